// The timeline form: the synchronous clock and its realignment every fifth
// tick, zoom at both ends of the slider, a result of another day moving the
// ruler once, the played source's label, the lock highlight, and what the
// wall windows switch on and off.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "playback/play_back_timeline_form.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_view.h"
#include "service_manager.h"
#include "test_registry.h"

namespace {

const QDate kDay(2026, 5, 12);

N_TIME_T Local(int h, int m = 0, int s = 0)
{
    return QDateTime(kDay, QTime(h, m, s)).toSecsSinceEpoch();
}

} // namespace

class TestTimelineForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), SVC_OK); }

    // The clock advances by the speed's multiplier each tick and realigns the
    // panes on the fifth with a positive threshold.
    void syncClock_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("perTick");
        QTest::addColumn<int>("threshold");
        QTest::newRow("normal") << int(PLAYBACK_SPEED_NORMAL) << 1 << 5;
        QTest::newRow("16 times") << int(PLAYBACK_SPEED_16X) << 16 << 80;
        QTest::newRow("4 times backwards") << int(PLAYBACK_SPEED_BACK_4X) << -4 << 20;
    }
    void syncClock()
    {
        QFETCH(int, speed);
        QFETCH(int, perTick);
        QFETCH(int, threshold);
        PlayBackTimelineForm form;
        form.SetSync(true);
        form.SetPlaySpeed(speed);
        struct Sync {
            int src;
            N_TIME_T time;
            N_TIME_T threshold;
        };
        QList<Sync> sync;
        connect(&form, &PlayBackTimelineForm::sync_play_time, this,
            [&sync](RECORD_SRC_E src, N_TIME_T time, N_TIME_T threshold) { sync << Sync { src, time, threshold }; });
        int play = 0;
        connect(&form, &PlayBackTimelineForm::playSyncRecord, this, [&play] { ++play; });
        QSignalSpy asked(&form, &PlayBackTimelineForm::get_play_time);
        form.OnPlayRecord(Local(10), RECORD_SRC_DEVICE);
        QCOMPARE(play, 1);
        for (int tick = 1; tick <= 4; ++tick)
            form.OnSyncTimeOut();
        QCOMPARE(sync.count(), 0);
        form.OnSyncTimeOut();
        QCOMPARE(sync.count(), 1);
        QCOMPARE(sync.first().src, int(RECORD_SRC_DEVICE));
        QCOMPARE(sync.first().time, Local(10) + 5 * perTick);
        QCOMPARE(sync.first().threshold, N_TIME_T(threshold));
        for (int tick = 1; tick <= 5; ++tick)
            form.OnSyncTimeOut();
        QCOMPARE(sync.count(), 2);
        QCOMPARE(asked.count(), 0);
        // The marker follows the clock; pausing stops it.
        QCOMPARE(form.View()->Header()->GetPlayPos(), Local(10) + 10 * perTick);
        form.SetSyncPause(true);
        form.OnSyncTimeOut();
        QCOMPARE(form.GetSyncClock(), double(Local(10) + 10 * perTick));
    }

    // Outside synchronous play the clock asks the page for the pane's time.
    void normalClockAsks()
    {
        PlayBackTimelineForm form;
        QSignalSpy asked(&form, &PlayBackTimelineForm::get_play_time);
        int play = 0;
        connect(&form, &PlayBackTimelineForm::playRecord, this, [&play] { ++play; });
        form.OnSyncTimeOut();
        QCOMPARE(asked.count(), 1);
        form.OnPlayRecord(Local(9), RECORD_SRC_CENTER);
        QCOMPARE(play, 1);
        // Resuming a reset clock starts at the window's start.
        form.SetSync(true);
        form.SetSyncTime(0);
        form.SetSyncPause(false);
        QCOMPARE(form.GetSyncClock(), double(form.GetStartTime()));
    }

    // Zoom out below the full day is absorbed; zoom in stops at 5 minutes.
    void zoomEnds()
    {
        PlayBackTimelineForm form;
        form.SetDate(kDay);
        TimeLineViewHeader* header = form.View()->Header();
        auto* zoomIn = form.findChild<QPushButton*>(QStringLiteral("TimelineZoomin"));
        auto* zoomOut = form.findChild<QPushButton*>(QStringLiteral("TimelineZoomout"));
        QCOMPARE(header->GetSpan(), 86400);
        zoomOut->click();
        QCOMPARE(form.GetZoomValue(), 0);
        QCOMPARE(header->GetSpan(), 86400);
        zoomOut->click();
        QCOMPARE(form.GetZoomValue(), 0);
        zoomIn->click();
        QCOMPARE(header->GetSpan(), 86400);
        zoomIn->click();
        QCOMPARE(header->GetSpan(), 72000);
        for (int i = 0; i < 12; ++i)
            form.OnTimelineWheel(true);
        QCOMPARE(form.GetZoomValue(), 11);
        QCOMPARE(header->GetSpan(), 300);
    }

    // A result of the shown day moves nothing; of another day recentres once.
    void resultOfAnotherDay()
    {
        PlayBackTimelineForm form;
        form.SetDate(kDay);
        SOURCE_RECORD_MAP map;
        QSignalSpy dates(&form, &PlayBackTimelineForm::date_changed);
        form.SetRecordResult(0x100000001LL, kDay, &map, RECORD_TYPE_ALL, 0);
        QCOMPARE(dates.count(), 0);
        form.SetRecordResult(0x100000001LL, kDay.addDays(1), &map, RECORD_TYPE_ALL, 0);
        QCOMPARE(dates.count(), 1);
        QCOMPARE(form.GetShownDate(), kDay.addDays(1));
        QCOMPARE(form.View()->Header()->GetCenterTime(), double(QDateTime(kDay.addDays(1), QTime(12, 0)).toSecsSinceEpoch()));
        // Only the device row stays visible.
        QVERIFY(form.View()->isRowHidden(0));
        QVERIFY(!form.View()->isRowHidden(1));
        QVERIFY(form.View()->isRowHidden(2));
    }

    // The played source's label is white, the others grey; a mask greys all.
    void playedLabel_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("white");
        QTest::newRow("device") << int(RECORD_SRC_DEVICE) << "label_device";
        QTest::newRow("centre") << int(RECORD_SRC_CENTER) << "label_center";
        QTest::newRow("mask") << 3 << "";
        QTest::newRow("none") << 0 << "";
    }
    void playedLabel()
    {
        QFETCH(int, source);
        QFETCH(QString, white);
        PlayBackTimelineForm form;
        form.SetPlaySrc(source);
        for (const char* name : { "label_center", "label_device", "label_backup" }) {
            auto* label = form.findChild<QLabel*>(QLatin1String(name));
            QCOMPARE(label->styleSheet().contains(QLatin1String("#ffffff")), white == QLatin1String(name));
        }
    }

    // A lock shows as the highlight unless a new lock is being marked.
    void lockHighlight()
    {
        PlayBackTimelineForm form;
        CPlaybackLockInfo lock;
        lock.lockId = "L1";
        lock.beginTime = Local(10);
        lock.endTime = Local(11);
        form.OnShowLock(&lock);
        QCOMPARE(form.GetRangeBegin(), Local(10));
        QCOMPARE(form.GetRangeEnd(), Local(11));
        form.OnShowLock(nullptr);
        QCOMPARE(form.GetRangeBegin(), N_TIME_T(-1));
        form.SetClipBegin(Local(8));
        form.OnShowLock(&lock);
        QCOMPARE(form.GetRangeBegin(), Local(8));
        QCOMPARE(form.GetRangeEnd(), N_TIME_T(0));
    }

    // The wall windows hide the date and legend and the title, show the
    // search button and keep only the rows of their sources.
    void wallWindowControls()
    {
        PlayBackTimelineForm form;
        form.resize(600, 143);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* panel = form.findChild<QFrame*>(QStringLiteral("PanelBackgroud3"));
        auto* title = form.findChild<QWidget*>(QStringLiteral("oTitle"));
        auto* search = form.findChild<QPushButton*>(QStringLiteral("WallCalendar"));
        QVERIFY(panel && title && search);
        QVERIFY(panel->isVisible() && title->isVisible() && !search->isVisible());
        form.SetPanelVisible(false);
        form.SetTitleVisible(false);
        form.SetSearchBtnVisible(true);
        QVERIFY(!panel->isVisible() && !title->isVisible() && search->isVisible());
        QSignalSpy clicked(&form, &PlayBackTimelineForm::click_search);
        search->click();
        QCOMPARE(clicked.count(), 1);
        form.SetCrossDay(false);
        form.SetDate(kDay);
        // The full day cannot fit 00:00:00-23:59:59: it ends at 23:59:59.
        QCOMPARE(form.View()->Header()->GetCenterTime(), double(Local(11, 59, 59)));
        form.ShowSrcRows(true, true, false);
        QCOMPARE(form.View()->maximumHeight(), 68);
        QVERIFY(!form.View()->isRowHidden(0));
        QVERIFY(form.View()->isRowHidden(2));
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("label_backup"))->isVisible());
    }
};

ORVANE_TEST(TestTimelineForm);
#include "tst_timeline_form.moc"
