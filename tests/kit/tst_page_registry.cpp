// The page registry: registration, replacement, building, and the stand-in
// for a page nobody registered.
#include <QtTest>

#include "kit/page_registry.h"
#include "kit/placeholder_page.h"
#include "test_registry.h"

namespace {

// value keeps the factory's argument so a test can tell which registration built a page; Q_OBJECT
// lets qobject_cast recognise the class.
class RegisteredPage : public PageForm {
    Q_OBJECT

public:
    RegisteredPage(int arg, QWidget* parent)
        : PageForm(parent)
        , value(arg)
    {
    }
    void InitPage() override {}
    int value;
};

// Keeps the registry as it was before the test.
class RegistryGuard {
public:
    // Copies each id's entry. Ids without one keep a default PageInfo, whose empty create marks
    // the slot as empty.
    RegistryGuard()
    {
        for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
            if (const PageInfo* info = pageregistry::Find(id))
                m_saved[id] = *info;
        }
    }
    // Entries with a saved factory are registered again, replacing anything a test put there.
    // Every other id is unregistered, so slots a test filled are emptied.
    ~RegistryGuard()
    {
        for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
            if (m_saved[id].create)
                pageregistry::Register(m_saved[id]);
            else
                pageregistry::Unregister(id);
        }
    }

private:
    PageInfo m_saved[TAB_PAGE_COUNT];
};

// Keeps the keyed pages as they were before the test.
class KeyGuard {
public:
    // Keys are saved from the list Keys() returns rather than a fixed array indexed by page id.
    KeyGuard()
    {
        for (int key : pageregistry::Keys())
            m_saved.push_back(*pageregistry::FindKey(key));
    }
    // Every key present now, including ones a test added, is removed first; then the saved entries
    // are registered again.
    ~KeyGuard()
    {
        for (int key : pageregistry::Keys())
            pageregistry::UnregisterKey(key);
        for (const PageInfo& info : m_saved)
            pageregistry::Register(info);
    }

private:
    std::vector<PageInfo> m_saved;
};

PageInfo KeyedEntry(int key, int value)
{
    PageInfo info;
    info.key = key;
    // The title is built from the key when asked for, for example "Keyed 25" for key 25.
    info.title = [key] { return QStringLiteral("Keyed %1").arg(key); };
    info.create = PageFactory<RegisteredPage>(value);
    return info;
}

} // namespace

class TestPageRegistry : public QObject {
    Q_OBJECT

private slots:
    void registerAndCreate()
    {
        RegistryGuard guard;
        QWidget parent;
        // The entry fields are page, button, title and factory; Register reports acceptance as a
        // bool.
        QVERIFY(pageregistry::Register(
            {TAB_PAGE_AUDIO, 10, [] { return QStringLiteral("Audio"); }, PageFactory<RegisteredPage>(7)}));
        QCOMPARE(pageregistry::Title(TAB_PAGE_AUDIO), QStringLiteral("Audio"));
        QCOMPARE(pageregistry::Button(TAB_PAGE_AUDIO), 10);
        PageForm* page = pageregistry::Create(TAB_PAGE_AUDIO, &parent);
        auto* registered = qobject_cast<RegisteredPage*>(page);
        QVERIFY(registered);
        QCOMPARE(registered->value, 7);
        // Create sets the page id on the built page and parents it to the given widget.
        QCOMPARE(page->m_pageId, TAB_PAGE_AUDIO);
        QCOMPARE(page->parentWidget(), &parent);
    }

    void laterEntryReplaces()
    {
        RegistryGuard guard;
        pageregistry::Register({TAB_PAGE_LOG, 15, [] { return QStringLiteral("first"); }, PageFactory<RegisteredPage>(1)});
        // A second entry for the same page replaces the first, so both title and factory come from
        // it.
        pageregistry::Register({TAB_PAGE_LOG, 15, [] { return QStringLiteral("second"); }, PageFactory<RegisteredPage>(2)});
        QCOMPARE(pageregistry::Title(TAB_PAGE_LOG), QStringLiteral("second"));
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_LOG));
        QCOMPARE(qobject_cast<RegisteredPage*>(page.get())->value, 2);
    }

    void refused_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("withFactory");
        // Three rows are refused: a negative id, an id equal to TAB_PAGE_COUNT, and an entry
        // without a factory.
        QTest::newRow("negative") << -1 << true;
        QTest::newRow("past the last") << int(TAB_PAGE_COUNT) << true;
        QTest::newRow("no factory") << int(TAB_PAGE_WALL) << false;
    }
    void refused()
    {
        QFETCH(int, page);
        QFETCH(bool, withFactory);
        RegistryGuard guard;
        const PageInfo* before = pageregistry::Find(page);
        PageInfo info;
        info.page = static_cast<TAB_PAGE_E>(page);
        if (withFactory)
            info.create = PageFactory<RegisteredPage>(0);
        QVERIFY(!pageregistry::Register(info));
        // Pointer equality shows the stored entry was neither replaced nor removed.
        QCOMPARE(pageregistry::Find(page), before);
    }

    void unknownPages()
    {
        QVERIFY(!pageregistry::Find(-1));
        QVERIFY(!pageregistry::Find(TAB_PAGE_COUNT));
        // Ids outside the page range give a null entry, button -1 and an empty title.
        QCOMPARE(pageregistry::Button(TAB_PAGE_COUNT), -1);
        QVERIFY(pageregistry::Title(-5).isEmpty());
    }

    void unregisteredPageBecomesStandIn()
    {
        RegistryGuard guard;
        pageregistry::Unregister(TAB_PAGE_USER);
        QVERIFY(!pageregistry::Find(TAB_PAGE_USER));
        // With no entry, Create builds a PlaceholderPage that still carries the requested id.
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_USER));
        QVERIFY(qobject_cast<PlaceholderPage*>(page.get()));
        QCOMPARE(page->m_pageId, TAB_PAGE_USER);
    }

    // A page no menu opens is built by its key and stays none of the main
    // window's pages.
    void keyedPageBuilds()
    {
        KeyGuard guard;
        QWidget parent;
        QVERIFY(pageregistry::Register(KeyedEntry(25, 3)));
        QCOMPARE(pageregistry::KeyTitle(25), QStringLiteral("Keyed 25"));
        PageForm* page = pageregistry::CreateKey(25, &parent);
        auto* registered = qobject_cast<RegisteredPage*>(page);
        QVERIFY(registered);
        QCOMPARE(registered->value, 3);
        // A page built by key keeps TAB_PAGE_COUNT as its id.
        QCOMPARE(page->m_pageId, TAB_PAGE_COUNT);
        QCOMPARE(page->parentWidget(), &parent);
    }

    // Keys and page numbers are separate: a key equal to a page number
    // leaves that page alone, and the other way round.
    void keysAndPagesApart()
    {
        RegistryGuard pages;
        KeyGuard keys;
        pageregistry::Register({TAB_PAGE_SEQUENCE, 12, [] { return QStringLiteral("Tours"); },
            PageFactory<RegisteredPage>(1)});
        // TAB_PAGE_SEQUENCE is 11 here, as the key title "Keyed 11" shows. Used as a key, that
        // number gets its own entry and the page's entry is not touched.
        QVERIFY(pageregistry::Register(KeyedEntry(TAB_PAGE_SEQUENCE, 2)));
        QCOMPARE(pageregistry::Title(TAB_PAGE_SEQUENCE), QStringLiteral("Tours"));
        QCOMPARE(pageregistry::KeyTitle(TAB_PAGE_SEQUENCE), QStringLiteral("Keyed 11"));
        pageregistry::UnregisterKey(TAB_PAGE_SEQUENCE);
        // Removing the key leaves the page entry in place, so Create still uses the page's factory
        // and gives value 1.
        QVERIFY(pageregistry::Find(TAB_PAGE_SEQUENCE));
        QVERIFY(!pageregistry::FindKey(TAB_PAGE_SEQUENCE));
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_SEQUENCE));
        QCOMPARE(qobject_cast<RegisteredPage*>(page.get())->value, 1);
    }

    void keysAscendingAndReplaced()
    {
        KeyGuard guard;
        for (int key : pageregistry::Keys())
            pageregistry::UnregisterKey(key);
        // Registering 28, 24, then 28 again makes Keys list each key once in ascending order, {24,
        // 28}. The later 28 entry, with value 9, replaces the first.
        pageregistry::Register(KeyedEntry(28, 1));
        pageregistry::Register(KeyedEntry(24, 1));
        pageregistry::Register(KeyedEntry(28, 9));
        QCOMPARE(pageregistry::Keys(), (std::vector<int> { 24, 28 }));
        std::unique_ptr<PageForm> page(pageregistry::CreateKey(28));
        QCOMPARE(qobject_cast<RegisteredPage*>(page.get())->value, 9);
    }

    void keyedRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("withFactory");
        // A keyed entry is refused for a negative key, for naming a real page, for carrying a
        // button number such as 3, or for lacking a factory.
        QTest::newRow("negative key") << -2 << int(TAB_PAGE_COUNT) << -1 << true;
        QTest::newRow("key and page number") << 26 << int(TAB_PAGE_AUDIO) << -1 << true;
        QTest::newRow("key and button") << 26 << int(TAB_PAGE_COUNT) << 3 << true;
        QTest::newRow("no factory") << 26 << int(TAB_PAGE_COUNT) << -1 << false;
    }
    void keyedRefused()
    {
        QFETCH(int, key);
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(bool, withFactory);
        RegistryGuard pages;
        KeyGuard keys;
        const PageInfo* pageBefore = pageregistry::Find(page);
        PageInfo info = KeyedEntry(key, 0);
        info.page = static_cast<TAB_PAGE_E>(page);
        info.button = button;
        if (!withFactory)
            info.create = nullptr;
        // After a refusal the key has no entry and the page named in the entry keeps its old one.
        QVERIFY(!pageregistry::Register(info));
        QVERIFY(!pageregistry::FindKey(key));
        QCOMPARE(pageregistry::Find(page), pageBefore);
    }

    void unknownKeyBuildsNothing()
    {
        KeyGuard guard;
        pageregistry::UnregisterKey(90);
        QVERIFY(!pageregistry::CreateKey(90));
        QVERIFY(pageregistry::KeyTitle(90).isEmpty());
        PageInfo empty = KeyedEntry(91, 0);
        empty.create = [](QWidget*) -> PageForm* { return nullptr; };
        // A factory returning null is still accepted, and CreateKey then returns null; building by
        // key has no placeholder fallback.
        QVERIFY(pageregistry::Register(empty));
        QVERIFY(!pageregistry::CreateKey(91));
    }

    void factoryBuildingNothing()
    {
        RegistryGuard guard;
        pageregistry::Register({TAB_PAGE_RECPLAN, 14, [] { return QStringLiteral("Plans"); },
            [](QWidget*) -> PageForm* { return nullptr; }});
        // When a page factory builds nothing, Create falls back to a PlaceholderPage carrying the
        // id and the registered title, which the static_cast relies on.
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_RECPLAN));
        QVERIFY(page);
        QCOMPARE(page->m_pageId, TAB_PAGE_RECPLAN);
        QCOMPARE(static_cast<PlaceholderPage*>(page.get())->GetTitle(), QStringLiteral("Plans"));
    }
};

ORVANE_TEST(TestPageRegistry);
#include "tst_page_registry.moc"
