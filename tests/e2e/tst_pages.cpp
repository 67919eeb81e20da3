// Every module page opens from the home page of the real main window, built
// by the folder that registered it.
#include <QtTest>

#include "e2e_util.h"
#include "kit/page_registry.h"
#include "shell/module_btn.h"
#include "test_registry.h"

// Each data row starts its own client in m_pFrame, and cleanup stops it.
class TestPages : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init() { QCOMPARE(simctl::ResetSite(), 0); }
    void cleanup() { e2e::StopClient(m_pFrame); }
    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    void everyPageIsRegistered()
    {
        // Every id from TAB_PAGE_LIVE1 up to, but not including, TAB_PAGE_COUNT must be registered
        // with a non-empty title and a positive button id; QVERIFY2 names the failing id.
        for (int id = TAB_PAGE_LIVE1; id < TAB_PAGE_COUNT; ++id) {
            const PageInfo* info = pageregistry::Find(id);
            QVERIFY2(info, qPrintable(QStringLiteral("page %1").arg(id)));
            QVERIFY(!info->title().isEmpty());
            QVERIFY(info->button > 0);
        }
    }

    // Each row pairs a home tile button with the page id it must open; homeTileOpensPage runs once
    // per row.
    void homeTileOpensPage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("live view") << int(PAGE_BTN_LIVE) << int(TAB_PAGE_LIVE1);
        QTest::newRow("playback") << int(PAGE_BTN_PLAYBACK) << int(TAB_PAGE_PLAYBACK);
        QTest::newRow("e-map") << int(PAGE_BTN_EMAP) << int(TAB_PAGE_EMAP);
        QTest::newRow("video wall") << int(PAGE_BTN_WALL) << int(TAB_PAGE_WALL);
        QTest::newRow("view") << int(PAGE_BTN_VIEW) << int(TAB_PAGE_VIEW);
        QTest::newRow("alarm configuration") << int(PAGE_BTN_ALARM_CFG) << int(TAB_PAGE_ALARM_CFG);
        QTest::newRow("alarm records") << int(PAGE_BTN_ALARM_RECORD) << int(TAB_PAGE_ALARM_RECORD);
        QTest::newRow("sequence resource") << int(PAGE_BTN_SEQUENCE) << int(TAB_PAGE_SEQUENCE);
        QTest::newRow("audio") << int(PAGE_BTN_AUDIO) << int(TAB_PAGE_AUDIO);
        QTest::newRow("people counting") << int(PAGE_BTN_PASSENGER) << int(TAB_PAGE_PASSENGER);
        QTest::newRow("devices") << int(PAGE_BTN_DEVICE) << int(TAB_PAGE_DEVICE);
        QTest::newRow("users") << int(PAGE_BTN_USER) << int(TAB_PAGE_USER);
        QTest::newRow("schedules") << int(PAGE_BTN_RECPLAN) << int(TAB_PAGE_RECPLAN);
        QTest::newRow("log") << int(PAGE_BTN_LOG) << int(TAB_PAGE_LOG);
    }
    void homeTileOpensPage()
    {
        QFETCH(int, button);
        QFETCH(int, page);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(e2e::ClickModule(m_pFrame, button));
        // The tab widget's current page, the page's own id and its open flag must all agree with
        // the row.
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), page);
        PageForm* form = m_pFrame->GetPage(page);
        QCOMPARE(int(form->m_pageId), page);
        QVERIFY(form->m_bOpen);
        QTRY_VERIFY(form->isVisible());
        // The title the module button reports must equal the title the registry holds for that
        // page.
        QCOMPARE(ModuleBtn::GetPageTitle(static_cast<TAB_PAGE_E>(page)), pageregistry::Title(page));
    }
};

ORVANE_TEST(TestPages);
#include "tst_pages.moc"
