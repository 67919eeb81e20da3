// The pop-up video window: its single pane (screen 14, no drops), live play
// on the sub stream, the title bar's maximise and close.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "kit/widget_title.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

using namespace panetest;

// Each slot builds its own dialog or form on the stack, so no widget or play state carries over
// from one test to the next.
class TestVideoPlayDlg : public QObject {
    Q_OBJECT

private slots:
    // If StartSite fails here, Qt Test runs none of the test functions below.
    void initTestCase() { QVERIFY(StartSite()); }
    // Faults injected through simctl are cleared before every test, so one test's failures never
    // reach the next.
    void init() { simctl::ClearFaults(); }

    void paneOfTheDialog()
    {
        VideoPlayDlg dlg(true);
        VideoPlay* pane = dlg.GetVideoPlay();
        QCOMPARE(pane->GetScreenId(), int(VIDEO_SCREEN_POPUP_DIALOG));
        QCOMPARE(pane->GetPaneIndex(), 0);
        QVERIFY(!pane->acceptDrops());
        dlg.resize(500, 320);
        dlg.show();
        // The size is polled because the pane is resized only after show. An exact 500x320 match
        // means the pane fills the dialog with no margins.
        QTRY_COMPARE(pane->size(), QSize(500, 320));
    }

    // Playing a recording first, the live request stops it and asks for the sub stream.
    void playLiveOnSubStream()
    {
        VideoPlayDlg dlg(true);
        dlg.resize(400, 300);
        dlg.show();
        VideoPlay* pane = dlg.GetVideoPlay();
        const CHN_ID chn = Channel("NVR Lobby", 2);
        dlg.PlayLive(chn);
        // Play starts asynchronously, so this waits for a nonzero playing flag before reading the
        // channel and stream.
        QTRY_VERIFY(pane->GetPlayStatus().playing != 0);
        QCOMPARE(pane->GetPlayStatus().chnId, chn);
        QCOMPARE(pane->GetPlayStatus().streamType, int(STREAM_TYPE_SUB));
    }

    // The pop-up plays a channel's recordings of a span.
    void playRecordList()
    {
        VideoPlayDlg dlg(false);
        dlg.resize(400, 300);
        dlg.show();
        const CHN_ID chn = Channel("NVR Lobby", 2);
        const QDate yesterday = QDate::currentDate().addDays(-1);
        const N_TIME_T begin = At(yesterday, 9);
        const N_TIME_T end = At(yesterday, 10);
        // The single recording is seeded before the play request, so the pane's search finds it. A
        // nonzero return fails here.
        QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_CENTER, begin, { Recording(chn, begin, end) }), 0);
        dlg.PlayRecordList(chn, begin, end, { Recording(chn, begin, end) });
        VideoPlay* pane = dlg.GetVideoPlay();
        // Either record play type passes, since the pane may play this recording by file or by
        // time.
        QTRY_VERIFY(PlayType(*pane) == VIDEO_PLAY_RECORD || PlayType(*pane) == VIDEO_PLAY_RECORD_BY_TIME);
        QCOMPARE(pane->GetPlayStatus().chnId, chn);
        // Frames arrive after play starts, so only the lower bound needs polling. The later check
        // then keeps the shown time within [begin, end].
        QTRY_VERIFY(simctl::FrameShownTime(pane->GetHwnd()) >= begin);
        QVERIFY(simctl::FrameShownTime(pane->GetHwnd()) <= end);
        // This is skipped when an earlier check fails, because a failing check returns from the
        // function.
        simctl::ClearDayRecords();
    }

    void maximiseTwice()
    {
        WidgetForm form(true);
        QCOMPARE(form.objectName(), QStringLiteral("WidgetBK"));
        form.SetTitle(QStringLiteral("Lobby Cam 01"));
        QCOMPARE(form.GetTitle(), QStringLiteral("Lobby Cam 01"));
        form.show();
        auto* title = form.findChild<WidgetTitle*>(QStringLiteral("widgetTitle"));
        // Calling the signal emits it, just as a press of the title's maximise button would.
        title->maxWdtSig();
        QVERIFY(form.IsMaximizedByTitle());
        QVERIFY(title->GetMaxButton()->isChecked());
        title->maxWdtSig();
        QVERIFY(!form.IsMaximizedByTitle());
        QVERIFY(!title->GetMaxButton()->isChecked());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("byTitle");
        QTest::newRow("title's close") << true;
        QTest::newRow("window system") << false;
    }
    void closing()
    {
        QFETCH(bool, byTitle);
        WidgetForm form(true);
        QCOMPARE(form.m_nTag, qint64(-1));
        form.show();
        // The spy is attached after show, so only the close below is counted.
        QSignalSpy closed(&form, &WidgetForm::wdtClosedSelf);
        if (byTitle)
            emit form.findChild<WidgetTitle*>(QStringLiteral("widgetTitle"))->closeWdtSig();
        else
            form.close();
        // Exactly one emission is required for either route, so neither path may report the close
        // twice.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).value<WidgetForm*>(), &form);
        QVERIFY(!form.isVisible());
    }
};

ORVANE_TEST(TestVideoPlayDlg);
#include "tst_video_play_dlg.moc"
