// The page base: defaults, hooks and the full-screen signal.
#include <QtTest>

#include <atomic>

#include "dialogs_test_util.h"
#include "kit/page_form.h"
#include "test_registry.h"

namespace {

class SamplePage : public PageForm {
public:
    // Counts each hook call. openWhenReset records m_bOpen as ResetPage saw it, starting true so
    // that only a reset after the flag was cleared reads false.
    void InitPage() override { ++inits; }
    void OnPageShown() override { ++shown; }
    void ResetPage() override
    {
        ++resets;
        openWhenReset = m_bOpen;
    }
    // Lets the test emit sig_full_screen from inside the class, carrying the page's own m_pageId.
    void GoFullScreen(bool on) { emit sig_full_screen(m_pageId, on); }

    int inits = 0;
    int shown = 0;
    int resets = 0;
    bool openWhenReset = true;
};

// Only the pure hook; the others keep the base's empty ones.
class PlainPage : public PageForm {
public:
    void InitPage() override {}
};

// What a tab bar does with a page.
void OpenTab(PageForm* page)
{
    // Both helpers change the flag before calling the hook, so the hook sees the new state;
    // hooksFollowTheTab checks this through openWhenReset.
    page->m_bOpen = true;
    page->OnPageShown();
}

void CloseTab(PageForm* page)
{
    page->m_bOpen = false;
    page->ResetPage();
}

} // namespace

class TestPageForm : public QObject {
    Q_OBJECT

private slots:
    void newPageHasNoId()
    {
        SamplePage page;
        // A new page carries TAB_PAGE_COUNT, which is 18 here, and starts closed.
        QCOMPARE(page.m_pageId, TAB_PAGE_COUNT);
        QCOMPARE(int(page.m_pageId), 18);
        QVERIFY(!page.m_bOpen);
    }

    void hooksFollowTheTab()
    {
        SamplePage page;
        PageForm* base = &page;
        OpenTab(base);
        QCOMPARE(page.shown, 1);
        CloseTab(base);
        QCOMPARE(page.resets, 1);
        QVERIFY(!page.openWhenReset);
        OpenTab(base);
        QVERIFY(page.m_bOpen);
        QCOMPARE(page.shown, 2);

        PlainPage plain;
        // The plain page checks that the base's own OnPageShown and ResetPage can be called.
        OpenTab(&plain);
        CloseTab(&plain);
        QVERIFY(!plain.m_bOpen);
    }

    void fullScreenSignalCarriesThePageId()
    {
        // QSignalSpy needs TAB_PAGE_E registered to store the enum argument.
        qRegisterMetaType<TAB_PAGE_E>();
        SamplePage page;
        page.m_pageId = TAB_PAGE_PLAYBACK;
        QSignalSpy spy(&page, &PageForm::sig_full_screen);
        page.GoFullScreen(true);
        page.GoFullScreen(false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<TAB_PAGE_E>(), TAB_PAGE_PLAYBACK);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QCOMPARE(spy.at(1).at(1).toBool(), false);
    }

    void taskCoversEveryVisiblePage()
    {
        SamplePage live, devices;
        live.resize(300, 200);
        devices.resize(300, 200);
        live.show();
        devices.show();
        auto* task = new dialogs_test::GateTask(0);
        // Starting one task on devices shows the waiting cover on every shown page, live included.
        QVERIFY(devices.StartTask(task));
        QVERIFY(live.IsWaitingShown());
        QVERIFY(devices.IsWaitingShown());
        task->Open();
        // QTRY_VERIFY keeps running the event loop after Open() until devices is no longer busy;
        // live's cover is expected gone by then.
        QTRY_VERIFY(!devices.IsBusy());
        QVERIFY(!live.IsWaitingShown());
    }
};

ORVANE_TEST(TestPageForm);
#include "tst_page_form.moc"
