// The main window's page table: pages built on first ask, readied before
// their per-login hook, the hook once per login wherever the page was built.
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "shell/page_table.h"
#include "test_registry.h"

namespace {

class TablePage : public PageForm {
public:
    explicit TablePage(std::function<void()> onInit)
        : m_onInit(std::move(onInit))
    {
    }
    void InitPage() override
    {
        ++inits;
        if (m_onInit)
            m_onInit();
    }
    int inits = 0;

private:
    std::function<void()> m_onInit;
};

// A table over pages it owns, recording what the hooks saw.
struct Fixture {
    Fixture()
        : table(
            [this](TAB_PAGE_E page) -> PageForm* {
                ++builds[page];
                if (onBuild)
                    onBuild(page);
                pages.emplace_back(new TablePage(onInit));
                pages.back()->m_pageId = page;
                return pages.back().get();
            },
            [this](PageForm* page, bool loggedIn) {
                auto* own = static_cast<TablePage*>(page);
                prepared.push_back({page->m_pageId, loggedIn, own->inits});
            })
    {
    }
    TablePage* Get(int page) { return static_cast<TablePage*>(table.Get(page)); }

    struct Prepared {
        int page;
        bool loggedIn;
        int initsBefore;
    };
    std::function<void(TAB_PAGE_E)> onBuild;
    std::function<void()> onInit;
    std::vector<std::unique_ptr<TablePage>> pages;
    int builds[TAB_PAGE_COUNT] = {};
    std::vector<Prepared> prepared;
    PageTable table;
};

} // namespace

class TestPageTable : public QObject {
    Q_OBJECT

private slots:
    void builtOnFirstAskOnly()
    {
        Fixture f;
        QVERIFY(f.table.Built().isEmpty());
        QVERIFY(!f.table.Find(TAB_PAGE_LOG));
        TablePage* log = f.Get(TAB_PAGE_LOG);
        QVERIFY(log);
        QCOMPARE(f.Get(TAB_PAGE_LOG), log);
        QCOMPARE(f.table.Find(TAB_PAGE_LOG), static_cast<PageForm*>(log));
        QCOMPARE(f.builds[TAB_PAGE_LOG], 1);
        // Finding never builds.
        QVERIFY(!f.table.Find(TAB_PAGE_USER));
        QCOMPARE(f.builds[TAB_PAGE_USER], 0);
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("negative") << -1;
        QTest::newRow("no page") << int(TAB_PAGE_COUNT);
        QTest::newRow("far out") << 1000;
    }
    void outOfRange()
    {
        QFETCH(int, page);
        Fixture f;
        QVERIFY(!f.table.Get(page));
        QVERIFY(!f.table.Find(page));
        f.table.Put(static_cast<TAB_PAGE_E>(page), nullptr);
        QVERIFY(f.table.Built().isEmpty());
        QVERIFY(f.prepared.empty());
    }

    void builtInPageOrder()
    {
        Fixture f;
        TablePage home(nullptr);
        f.table.Put(TAB_PAGE_HOME, &home);
        PageForm* log = f.Get(TAB_PAGE_LOG);
        PageForm* live = f.Get(TAB_PAGE_LIVE2);
        QCOMPARE(f.table.Built(), (QVector<PageForm*>{&home, live, log}));
        // A page put in is not built again nor readied.
        QCOMPARE(f.table.Get(TAB_PAGE_HOME), static_cast<PageForm*>(&home));
        QCOMPARE(f.builds[TAB_PAGE_HOME], 0);
        QCOMPARE(f.prepared.size(), size_t(2));
    }

    void hookOncePerLogin()
    {
        Fixture f;
        // Built before the login: readied, no hook yet.
        TablePage* early = f.Get(TAB_PAGE_PLAYBACK);
        QCOMPARE(early->inits, 0);
        QVERIFY(!f.prepared.back().loggedIn);

        f.table.BeginLogin();
        QVERIFY(f.table.IsLoggedIn());
        QCOMPARE(early->inits, 1);
        // Built during the login: readied first, then its hook.
        TablePage* late = f.Get(TAB_PAGE_DEVICE);
        QCOMPARE(late->inits, 1);
        QVERIFY(f.prepared.back().loggedIn);
        QCOMPARE(f.prepared.back().initsBefore, 0);
        f.Get(TAB_PAGE_DEVICE);
        QCOMPARE(late->inits, 1);

        f.table.EndLogin();
        QVERIFY(!f.table.IsLoggedIn());
        TablePage* between = f.Get(TAB_PAGE_LOG);
        QCOMPARE(between->inits, 0);

        f.table.BeginLogin();
        QCOMPARE(early->inits, 2);
        QCOMPARE(late->inits, 2);
        QCOMPARE(between->inits, 1);
    }

    // A page whose construction or hook asks for pages.
    void askedFromInsideABuild()
    {
        Fixture f;
        PageForm* inner = nullptr;
        bool selfWasNull = false;
        f.onBuild = [&](TAB_PAGE_E page) {
            if (page != TAB_PAGE_EMAP)
                return;
            // Itself: not yet there, and not built twice.
            selfWasNull = !f.table.Get(TAB_PAGE_EMAP);
            inner = f.table.Get(TAB_PAGE_ALARM_RECORD);
        };
        PageForm* map = f.table.Get(TAB_PAGE_EMAP);
        QVERIFY(selfWasNull);
        QVERIFY(inner);
        QCOMPARE(f.builds[TAB_PAGE_EMAP], 1);
        QCOMPARE(f.table.Find(TAB_PAGE_EMAP), map);
        QCOMPARE(f.table.Find(TAB_PAGE_ALARM_RECORD), inner);
    }

    void pageBuiltByAHookGetsOneHook()
    {
        Fixture f;
        // Each page's hook asks for the schedules page: the user page's builds
        // it, and it gets its own hook once, at its build.
        f.onInit = [&f] { f.table.Get(TAB_PAGE_RECPLAN); };
        TablePage* first = f.Get(TAB_PAGE_USER);
        f.table.BeginLogin();
        TablePage* built = static_cast<TablePage*>(f.table.Find(TAB_PAGE_RECPLAN));
        QVERIFY(built);
        QCOMPARE(first->inits, 1);
        QCOMPARE(built->inits, 1);
    }

    void deleteFromKeepsTheOwnersPages()
    {
        Fixture f;
        auto* home = new TablePage(nullptr);
        f.table.Put(TAB_PAGE_HOME, home);
        QPointer<PageForm> log = f.Get(TAB_PAGE_LOG);
        f.pages.back().release();
        f.table.DeleteFrom(TAB_PAGE_LIVE1);
        QVERIFY(!log);
        QVERIFY(!f.table.Find(TAB_PAGE_LOG));
        QCOMPARE(f.table.Find(TAB_PAGE_HOME), static_cast<PageForm*>(home));
        delete home;
    }
};

ORVANE_TEST(TestPageTable);
#include "tst_page_table.moc"
