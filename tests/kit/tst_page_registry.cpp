// The page registry: registration, replacement, building, and the stand-in
// for a page nobody registered.
#include <QtTest>

#include "kit/page_registry.h"
#include "kit/placeholder_page.h"
#include "test_registry.h"

namespace {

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
    RegistryGuard()
    {
        for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
            if (const PageInfo* info = pageregistry::Find(id))
                m_saved[id] = *info;
        }
    }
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

} // namespace

class TestPageRegistry : public QObject {
    Q_OBJECT

private slots:
    void registerAndCreate()
    {
        RegistryGuard guard;
        QWidget parent;
        QVERIFY(pageregistry::Register(
            {TAB_PAGE_AUDIO, 10, [] { return QStringLiteral("Audio"); }, PageFactory<RegisteredPage>(7)}));
        QCOMPARE(pageregistry::Title(TAB_PAGE_AUDIO), QStringLiteral("Audio"));
        QCOMPARE(pageregistry::Button(TAB_PAGE_AUDIO), 10);
        PageForm* page = pageregistry::Create(TAB_PAGE_AUDIO, &parent);
        auto* registered = qobject_cast<RegisteredPage*>(page);
        QVERIFY(registered);
        QCOMPARE(registered->value, 7);
        QCOMPARE(page->m_pageId, TAB_PAGE_AUDIO);
        QCOMPARE(page->parentWidget(), &parent);
    }

    void laterEntryReplaces()
    {
        RegistryGuard guard;
        pageregistry::Register({TAB_PAGE_LOG, 15, [] { return QStringLiteral("first"); }, PageFactory<RegisteredPage>(1)});
        pageregistry::Register({TAB_PAGE_LOG, 15, [] { return QStringLiteral("second"); }, PageFactory<RegisteredPage>(2)});
        QCOMPARE(pageregistry::Title(TAB_PAGE_LOG), QStringLiteral("second"));
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_LOG));
        QCOMPARE(qobject_cast<RegisteredPage*>(page.get())->value, 2);
    }

    void refused_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("withFactory");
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
        QCOMPARE(pageregistry::Find(page), before);
    }

    void unknownPages()
    {
        QVERIFY(!pageregistry::Find(-1));
        QVERIFY(!pageregistry::Find(TAB_PAGE_COUNT));
        QCOMPARE(pageregistry::Button(TAB_PAGE_COUNT), -1);
        QVERIFY(pageregistry::Title(-5).isEmpty());
    }

    void unregisteredPageBecomesStandIn()
    {
        RegistryGuard guard;
        pageregistry::Unregister(TAB_PAGE_USER);
        QVERIFY(!pageregistry::Find(TAB_PAGE_USER));
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_USER));
        QVERIFY(qobject_cast<PlaceholderPage*>(page.get()));
        QCOMPARE(page->m_pageId, TAB_PAGE_USER);
    }

    void factoryBuildingNothing()
    {
        RegistryGuard guard;
        pageregistry::Register({TAB_PAGE_RECPLAN, 14, [] { return QStringLiteral("Plans"); },
            [](QWidget*) -> PageForm* { return nullptr; }});
        std::unique_ptr<PageForm> page(pageregistry::Create(TAB_PAGE_RECPLAN));
        QVERIFY(page);
        QCOMPARE(page->m_pageId, TAB_PAGE_RECPLAN);
        QCOMPARE(static_cast<PlaceholderPage*>(page.get())->GetTitle(), QStringLiteral("Plans"));
    }
};

ORVANE_TEST(TestPageRegistry);
#include "tst_page_registry.moc"
