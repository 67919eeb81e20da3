// Recorded play through the pane worker and through real panes: which
// recording a time plays, seeking on the same day instead of restarting,
// record files, smart hits, keeping a pane within the sync window, tags
// and locks; and in a pane: search and play, the slider, "No Video" and
// two panes in step.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "video/custom_slider.h"
#include "worker_fixture.h"

using namespace workertest;

namespace {

// Three days before the run's current date, fixed once when the test binary loads, so every test
// and data row uses the same day even if the run crosses midnight.
const QDate kDay = QDate::currentDate().addDays(-3);

// Channel n of the one named device; the default, channel 1, is the channel whose day init
// prepares.
CHN_ID Cam(int n = 1)
{
    return panetest::Channel(QStringLiteral("NVR Lobby"), n);
}

// The device holds 10:00-10:29:59 and 11:00-11:29:59 on the day; the
// centre 12:00-12:29:59; the backup nothing.
bool DaySet(CHN_ID chn)
{
    std::list<CRecordBean> device { Rec(chn, At(kDay, 10), At(kDay, 10, 29, 59), 2),
        Rec(chn, At(kDay, 11), At(kDay, 11, 29, 59), 2) };
    std::list<CRecordBean> centre { Rec(chn, At(kDay, 12), At(kDay, 12, 29, 59), 1) };
    // Empties the day before on sources 1, 2 and 4 first, stopping at the first nonzero status.
    for (int src : { 1, 2, 4 }) {
        if (simctl::SetDayRecords(chn, src, At(kDay.addDays(-1), 12), {}) != 0)
            return false;
    }
    // True only when all three sets for the day return 0; the && chain stops at the first failure,
    // and later sources then keep whatever they held.
    return simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, At(kDay, 12), device) == 0
        && simctl::SetDayRecords(chn, RECORD_SRC_CENTER, At(kDay, 12), centre) == 0
        && simctl::SetDayRecords(chn, RECORD_SRC_BACKUP, At(kDay, 12), {}) == 0;
}

// A new list on each call, with the same two recordings DaySet gives the device, to be handed to
// rig.Request as a play request's record list.
RECORD_LIST* DeviceList(CHN_ID chn)
{
    return new RECORD_LIST { Rec(chn, At(kDay, 10), At(kDay, 10, 29, 59), 2),
        Rec(chn, At(kDay, 11), At(kDay, 11, 29, 59), 2) };
}

// The status of GetWindowState is ignored, so a failed read yields a default-constructed state.
simctl::WindowState Window(N_HWND hWnd)
{
    simctl::WindowState state;
    simctl::GetWindowState(hWnd, state);
    return state;
}

} // namespace

class TestPlaybackPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(panetest::StartSite()); }
    void init()
    {
        // Each test starts without injected faults and with channel 1's day freshly set, so no row
        // depends on what an earlier test left.
        simctl::ClearFaults();
        // Switched off again in cleanup; the tests below compare exact play positions straight
        // after calls and seeks.
        simctl::SetFrameClockDriven(true);
        QVERIFY(DaySet(Cam()));
    }
    void cleanup()
    {
        simctl::SetFrameClockDriven(false);
        // Also drops the days that single tests set for Cam(2) and Cam(3).
        simctl::ClearDayRecords();
    }

    // The first recording of the day ahead of the time in the play
    // direction decides; without one the pane hears "no record", or in
    // synchronous play simply stops.
    void recordChoice_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<qint64>("position"); // -1: not checked
        const int fwd = PLAYBACK_SPEED_NORMAL;
        const int back = PLAYBACK_SPEED_BACK_1X;
        QTest::newRow("forward inside") << QTime(10, 10) << fwd << false << true << At(kDay, 10, 10);
        // 10:45 lies between the two device recordings, so forward play goes on to the 11:00 one;
        // the position is left unchecked.
        QTest::newRow("forward in a gap") << QTime(10, 45) << fwd << false << true << qint64(-1);
        // 11:29:59 is the last device end, and nothing later exists in the forward direction, so
        // nothing plays.
        QTest::newRow("forward at the last end") << QTime(11, 29, 59) << fwd << false << false << qint64(-1);
        // Same time as the row above, but in synchronous play the pane only stops and no
        // sig_norecord is expected.
        QTest::newRow("forward at the last end, sync") << QTime(11, 29, 59) << fwd << true << false << qint64(-1);
        QTest::newRow("backward inside the first") << QTime(10, 10) << back << false << true << At(kDay, 10, 10);
        // Backward from 10:00, the first begin, finds no earlier recording.
        QTest::newRow("backward at the first begin") << QTime(10, 0) << back << false << false << qint64(-1);
    }
    void recordChoice()
    {
        QFETCH(QTime, time);
        QFETCH(int, speed);
        QFETCH(bool, sync);
        QFETCH(bool, plays);
        QFETCH(qint64, position);
        WorkerRig rig;
        // Sync must be set before the play request, because the request alone decides between
        // emitting sig_norecord and stopping.
        rig.worker.OnSetSync(sync);
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        QSignalSpy none(&rig.worker, &VideoBackground::sig_norecord);
        // The row's clock time is placed on kDay second by second; At takes the hour, minute and
        // second separately.
        rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), At(kDay, time.hour(), time.minute(), time.second()),
            RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rig.hWnd, speed);
        QCOMPARE(played.count(), plays ? 1 : 0);
        // sig_norecord is expected only when nothing plays outside sync: once for "forward at the
        // last end", zero for its sync twin.
        QCOMPARE(none.count(), !plays && !sync ? 1 : 0);
        // Every request payload must be consumed whether the play starts or not.
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
        if (plays) {
            QCOMPARE(played.first().at(0).toInt(), SVC_OK);
            QCOMPARE(Window(rig.hWnd).speed, speed);
        } else {
            // A play that finds no recording leaves the window idle, not holding a stale play.
            QCOMPARE(PlayType(rig.hWnd), int(VIDEO_PLAY_IDLE));
        }
        if (position >= 0)
            QCOMPARE(PlayTime(rig.hWnd), N_TIME_T(position));
    }

    // A null list stops the window and answers nothing.
    void nullListStops()
    {
        WorkerRig rig;
        // Starts a play first so the window is busy; the spies are created afterwards so this
        // answer is not counted.
        rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), At(kDay, 10, 5), RECORD_SRC_DEVICE,
            RECORD_TYPE_ALL, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        QSignalSpy none(&rig.worker, &VideoBackground::sig_norecord);
        rig.worker.OnPlayback(Cam(), nullptr, At(kDay, 10, 5), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rig.hWnd,
            PLAYBACK_SPEED_NORMAL);
        // The sum catches either signal: a null list must produce neither.
        QCOMPARE(played.count() + none.count(), 0);
        QCOMPARE(PlayType(rig.hWnd), int(VIDEO_PLAY_IDLE));
    }

    // The same source again on the day the window plays: a seek that keeps
    // the speed. Another source, or the five-argument form, plays afresh.
    void sameDaySeek_data()
    {
        QTest::addColumn<int>("src");
        QTest::addColumn<bool>("fiveArgs");
        QTest::addColumn<int>("speedAfter");
        QTest::newRow("same source: seek") << int(RECORD_SRC_DEVICE) << false << int(PLAYBACK_SPEED_2X);
        QTest::newRow("other source: new play") << int(RECORD_SRC_CENTER) << false << int(PLAYBACK_SPEED_NORMAL);
        QTest::newRow("without source: new play") << int(RECORD_SRC_DEVICE) << true << int(PLAYBACK_SPEED_NORMAL);
    }
    void sameDaySeek()
    {
        QFETCH(int, src);
        QFETCH(bool, fiveArgs);
        QFETCH(int, speedAfter);
        WorkerRig rig;
        rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), At(kDay, 10, 5), RECORD_SRC_DEVICE,
            RECORD_TYPE_ALL, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        // 2x marks the running play: a seek keeps it, while a fresh play resets the window to the
        // normal speed passed below.
        rig.worker.OnSetPlaySpeed(rig.hWnd, PLAYBACK_SPEED_2X);
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        // Each target lies inside the chosen source's list: 12:05 in the centre recording, 11:05
        // in the second device recording.
        const N_TIME_T target = src == RECORD_SRC_CENTER ? At(kDay, 12, 5) : At(kDay, 11, 5);
        RECORD_LIST* list = src == RECORD_SRC_CENTER
            ? new RECORD_LIST { Rec(Cam(), At(kDay, 12), At(kDay, 12, 29, 59), 1) }
            : DeviceList(Cam());
        // The five-argument overload carries no source; its row still expects the device source
        // back in the answer.
        if (fiveArgs)
            rig.worker.OnPlayback(Cam(), rig.Request(list), target, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        else
            rig.worker.OnPlayback(Cam(), rig.Request(list), target, uint(src), RECORD_TYPE_ALL, rig.hWnd,
                PLAYBACK_SPEED_NORMAL);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().at(0).toInt(), SVC_OK);
        // The answer's second argument echoes the source the play ran on.
        QCOMPARE(played.first().at(1).toUInt(), uint(src));
        QCOMPARE(PlayTime(rig.hWnd), target);
        QCOMPARE(Window(rig.hWnd).speed, speedAfter);
    }

    // One recording file: from its begin forward, from its end backward.
    void recordFile_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("fromEnd");
        QTest::newRow("forward") << int(PLAYBACK_SPEED_NORMAL) << false;
        QTest::newRow("backward") << int(PLAYBACK_SPEED_BACK_2X) << true;
    }
    void recordFile()
    {
        QFETCH(int, speed);
        QFETCH(bool, fromEnd);
        WorkerRig rig;
        QSignalSpy played(&rig.worker, &VideoBackground::finish_fileplayback);
        const CRecordBean record = Rec(Cam(), At(kDay, 11), At(kDay, 11, 29, 59), RECORD_SRC_DEVICE);
        // The single-record overload takes a CRecordBean instead of a channel, list and time.
        rig.worker.OnPlayback(rig.Request(new CRecordBean(record)), rig.hWnd, speed);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().at(0).toLongLong(), Cam());
        QCOMPARE(played.first().at(1).toInt(), SVC_OK);
        // Forward starts at the begin, 11:00:00; backward at 2x starts at the end, 11:29:59.
        QCOMPARE(PlayTime(rig.hWnd), fromEnd ? record.endTime : record.beginTime);
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
    }

    // A smart hit in a window that plays that day and source only seeks.
    void smartHit_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("smartPlays");
        QTest::newRow("fresh window") << false << 1;
        QTest::newRow("already on the day") << true << 0;
    }
    void smartHit()
    {
        QFETCH(bool, playing);
        QFETCH(int, smartPlays);
        WorkerRig rig;
        // Only the "already on the day" row starts a device play at 10:05 first.
        if (playing)
            rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), At(kDay, 10, 5), RECORD_SRC_DEVICE,
                RECORD_TYPE_ALL, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        QSignalSpy smart(&rig.worker, &VideoBackground::finish_smartplay);
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        // 11:10 falls inside the second device recording on the same day and source as that play.
        rig.worker.OnPlaySmartRecord(Cam(), At(kDay, 11, 10), RECORD_SRC_DEVICE, rig.hWnd);
        // Both rows answer once through finish_playback, but only the fresh window also emits
        // finish_smartplay.
        QCOMPARE(smart.count(), smartPlays);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().at(0).toInt(), SVC_OK);
    }

    // Within the window of the reference time nothing happens; ahead of it
    // the pane pauses; behind it, forward play jumps to it, backward play
    // resumes where it stands.
    void syncWindow_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("offset"); // the pane's position - the reference
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("positionAfter"); // offset after the call
        const int fwd = PLAYBACK_SPEED_NORMAL;
        const int back = PLAYBACK_SPEED_BACK_1X;
        QTest::newRow("forward, ahead") << fwd << 3 << true << 3;
        QTest::newRow("forward, at the upper edge") << fwd << 2 << false << 2;
        QTest::newRow("forward, at the lower edge") << fwd << -2 << false << -2;
        QTest::newRow("forward, behind") << fwd << -3 << false << 0;
        QTest::newRow("backward, ahead") << back << -3 << true << -3;
        QTest::newRow("backward, at the lower edge") << back << -2 << false << -2;
        QTest::newRow("backward, at the upper edge") << back << 2 << false << 2;
        QTest::newRow("backward, behind") << back << 3 << false << 3;
    }
    void syncWindow()
    {
        QFETCH(int, speed);
        QFETCH(int, offset);
        QFETCH(bool, paused);
        QFETCH(int, positionAfter);
        // 10:20 lies inside the first device recording, so every start from 10:19:57 to 10:20:03
        // plays.
        const N_TIME_T reference = At(kDay, 10, 20);
        WorkerRig rig;
        rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), reference + offset, RECORD_SRC_DEVICE,
            RECORD_TYPE_ALL, rig.hWnd, speed);
        QCOMPARE(PlayTime(rig.hWnd), reference + offset);
        // The window is 2 seconds either side. For example, forward at offset 3 stands at
        // 10:20:03, 3 > 2, so the pane pauses there; at -3 it is behind and jumps to 10:20:00; at
        // ±2 it is inside the window, edge included, and nothing changes.
        rig.worker.OnSyncPlayTime(rig.hWnd, reference, 2, speed);
        QCOMPARE(Window(rig.hWnd).paused, paused);
        QCOMPARE(PlayTime(rig.hWnd), reference + positionAfter);
        // Pausing or jumping never changes the play speed.
        QCOMPARE(Window(rig.hWnd).speed, speed);
    }

    // The play position: 0 when the window has none.
    void playTime()
    {
        WorkerRig rig;
        QSignalSpy times(&rig.worker, &VideoBackground::finish_get_play_time);
        // Asked before any play, so the first answer is 0.
        rig.worker.OnGetPlayTime(rig.hWnd);
        rig.worker.OnPlayback(Cam(), rig.Request(DeviceList(Cam())), At(kDay, 10, 7), RECORD_SRC_DEVICE,
            RECORD_TYPE_ALL, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        rig.worker.OnGetPlayTime(rig.hWnd);
        QCOMPARE(times.count(), 2);
        QCOMPARE(times.at(0).at(0).toLongLong(), N_TIME_T(0));
        QCOMPARE(times.at(1).at(0).toLongLong(), At(kDay, 10, 7));
    }

    // Tags added, renamed and deleted on the centre, locks added and deleted:
    // each record comes back with the answer.
    void tagsAndLocks()
    {
        WorkerRig rig;
        QSignalSpy added(&rig.worker, &VideoBackground::finish_addtag);
        QSignalSpy changedDay(&rig.worker,
            qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del));
        QSignalSpy changedList(&rig.worker, qOverload<int, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del));
        auto* tag = new CPlaybackTagInfo;
        tag->chnId = Cam();
        tag->time = At(kDay, 12, 10);
        tag->name = "van";
        // Added on the centre source; its answer carries the day of the tag's time, the same tag
        // pointer and a filled-in tagId.
        rig.worker.OnAddTag(rig.Request(tag), RECORD_SRC_CENTER);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toInt(), SVC_OK);
        QCOMPARE(added.first().at(1).toDate(), kDay);
        CPlaybackTagInfo* back = added.first().at(2).value<CPlaybackTagInfo*>();
        QCOMPARE(back, tag);
        QVERIFY(!back->tagId.empty());

        // A copy of the returned tag keeps its tagId, so the rename and delete address the tag
        // just added.
        auto* renamed = new CPlaybackTagInfo(*back);
        renamed->name = "white van";
        // With both flags false the answer comes through the day-carrying overload of
        // finish_modify_del.
        rig.worker.OnModifyOrDelTag(rig.Request(renamed), false, false);
        QCOMPARE(changedDay.count(), 1);
        QCOMPARE(changedDay.first().at(0).toInt(), SVC_OK);
        // With both flags true it comes through the list overload, and the answer's third argument
        // is true.
        rig.worker.OnModifyOrDelTag(rig.Request(new CPlaybackTagInfo(*back)), true, true);
        QCOMPARE(changedList.count(), 1);
        QCOMPARE(changedList.first().at(0).toInt(), SVC_OK);
        QCOMPARE(changedList.first().at(2).toBool(), true);
        RECORDTAG_LIST left;
        // Searches the whole day's tags on the centre up to 23:00; after the delete none is left.
        QCOMPARE(CServiceManager::GetInstance()->AvSearchRecordTags(
                     Cam(), RECORD_SRC_CENTER, At(kDay, 0), At(kDay, 23), std::string(), left),
            SVC_OK);
        QVERIFY(left.empty());

        QSignalSpy lockAdded(&rig.worker, &VideoBackground::finish_addlock);
        QSignalSpy lockDeleted(&rig.worker, &VideoBackground::finish_dellock);
        auto* lock = new CPlaybackLockInfo;
        lock->chnId = Cam();
        lock->beginTime = At(kDay, 12, 1);
        lock->endTime = At(kDay, 12, 2);
        rig.worker.OnAddLock(rig.Request(lock));
        // The lock spans 12:01 to 12:02 inside the centre recording, and its delete passes a copy.
        QCOMPARE(lockAdded.first().at(0).toInt(), SVC_OK);
        rig.worker.OnDelLock(rig.Request(new CPlaybackLockInfo(*lock)));
        QCOMPARE(lockDeleted.first().at(0).toInt(), SVC_OK);
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
        // Five requests were made here (tag, rename, delete, lock, unlock), and the results ledger
        // counts one record for each.
        QCOMPARE(rig.results.Count(), 5);
    }

    // Transfer play of a span answers like any playback.
    void transferPlay()
    {
        WorkerRig rig;
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        // The span 10:01 to 10:09 lies inside the first device recording.
        rig.worker.OnPlayTrans(rig.hWnd, Cam(), At(kDay, 10, 1), At(kDay, 10, 9), RECORD_SRC_DEVICE, 7);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().at(0).toInt(), SVC_OK);
        QCOMPARE(PlayType(rig.hWnd), int(VIDEO_PLAY_RECORD_BY_TIME));
    }

    // ---- Through a pane -----------------------------------------------------------

    // A day searched and played in a pane; a later time of the same day
    // seeks in the running play.
    void paneSearchAndPlay()
    {
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(400, 300);
        pane.show();
        VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
        QList<int> finished;
        // Records the source of each finish_playback, so the test can wait on the count and check
        // where the play ran.
        connect(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
            [&finished](RECORD_SRC_E src, int) { finished << src; });
        mgr->SearchAndPlay(Cam(), 7, RECORD_TYPE_ALL, kDay);
        QTRY_COMPARE(finished.count(), 1);
        // For this day set the search and play finishes on the centre source.
        QCOMPARE(finished.first(), int(RECORD_SRC_CENTER));
        QCOMPARE(mgr->GetChannel(), Cam());
        QCOMPARE(mgr->GetRecordSource(), int(RECORD_SRC_CENTER));
        QTRY_COMPARE(panetest::PlayType(pane), int(VIDEO_PLAY_RECORD_BY_TIME));
        QVERIFY(!mgr->DayHasNoRecord());

        QDate day = kDay;
        int src = 0;
        // GetPlaySrc fills src with the source the pane plays for the day.
        mgr->GetPlaySrc(day, src);
        QCOMPARE(src, int(RECORD_SRC_CENTER));
        // 12:20 lies inside the 12:00 centre recording on the same day, so the running play seeks;
        // the second answer below confirms it.
        mgr->PlayRecord(At(kDay, 12, 20), src, PLAYBACK_SPEED_NORMAL);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(PlayTime(pane.GetHwnd()), At(kDay, 12, 20));
        QCOMPARE(pane.GetWorker()->PendingPayloadCount(), 0);
        // Both the pane's worker and the manager's ledger must be drained once the answers arrive.
        QCOMPARE(mgr->ResultLedger()->Count(), 0);
    }

    // One recording alone: the slider shows where it stands and moves the
    // play; leaving playback hides it.
    void paneSlider()
    {
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        CustomSlider* slider = pane.GetPlaybackSlider();
        CRecordBean record = Rec(Cam(), At(kDay, 10), At(kDay, 10, 29, 59), RECORD_SRC_DEVICE);
        pane.GetPlaybackMgr()->PlayRecordBean(record);
        QTRY_VERIFY(slider->isVisible());
        // The slider starts at 0 because play begins at the recording's begin.
        QCOMPARE(slider->value(), 0);
        // A third of the way through (driven clock: seek there).
        const N_TIME_T third = record.beginTime + (record.endTime - record.beginTime) / 3;
        QCOMPARE(CServiceManager::GetInstance()->AvSetPlayTime(pane.GetHwnd(), third), SVC_OK);
        // The slider counts in thousandths of the recording: 599 * 1000 / 1799 = 332.
        QTRY_COMPARE(N_TIME_T(slider->value()), (third - record.beginTime) * 1000 / (record.endTime - record.beginTime));
        // A release at three quarters of the slider's width seeks there.
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() * 3 / 4, 2));
        // Same integer steps as the slider: if it were 400 pixels wide, 300 * 1000 / 400 = 750 and
        // 1799 * 750 / 1000 = 1349 s, at 10:22:29.
        const N_TIME_T expected = record.beginTime + (record.endTime - record.beginTime) * (slider->width() * 3 / 4 * 1000 / slider->width()) / 1000;
        // Allows 2 seconds of rounding between the click position and the seek.
        QTRY_VERIFY(qAbs(PlayTime(pane.GetHwnd()) - expected) <= 2);
        pane.StopPlay();
        // Stopping leaves playback, and the slider must then be hidden.
        QTRY_VERIFY(!slider->isVisible());
    }

    // A day without recordings: the idle pane says "No Video".
    void paneNoVideo()
    {
        // Channel 2 gets an empty day on all three sources, so the search finds nothing.
        for (int src : { 1, 2, 4 })
            QVERIFY(SetDay(Cam(2), src, kDay, {}));
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(400, 300);
        pane.show();
        pane.GetPlaybackMgr()->SearchRecord(Cam(2), 7, RECORD_TYPE_ALL, kDay);
        // The channel switch shows the search has finished before the no-record state is read.
        QTRY_COMPARE(pane.GetPlaybackMgr()->GetChannel(), Cam(2));
        QVERIFY(pane.GetPlaybackMgr()->DayHasNoRecord());
        // The "No Video" text is checked after ResetPanel.
        pane.ResetPanel();
        QCOMPARE(pane.GetErrorText(), QStringLiteral("No Video"));
    }

    // Two panes in synchronous play: each ends within the window of the
    // reference time, the one ahead paused, the one behind brought to it.
    void twoPanesInStep()
    {
        VideoPlay ahead(false, 0, VIDEO_SCREEN_PLAYBACK);
        // The second pane is created with index 1 instead of 0.
        VideoPlay behind(false, 1, VIDEO_SCREEN_PLAYBACK);
        // Channel 3 gets the same day as channel 1, so both panes find the 10:00 device recording.
        QVERIFY(DaySet(Cam(3)));
        const N_TIME_T reference = At(kDay, 10, 20);
        struct Start {
            VideoPlay* pane;
            CHN_ID chn;
            N_TIME_T at;
        };
        // "ahead" starts 10 s past the reference, at 10:20:10, and "behind" 10 s before it, at
        // 10:19:50.
        for (const Start& s : { Start { &ahead, Cam(), reference + 10 }, Start { &behind, Cam(3), reference - 10 } }) {
            VideoPlaybackMgr* mgr = s.pane->GetPlaybackMgr();
                mgr->SearchRecord(s.chn, 7, RECORD_TYPE_ALL, kDay);
            QTRY_COMPARE(mgr->GetChannel(), s.chn);
            // Sync is switched on before the play request, as in recordChoice.
            mgr->SetSync(true);
            mgr->PlayRecord(s.at, RECORD_SRC_DEVICE, PLAYBACK_SPEED_NORMAL);
            QTRY_COMPARE(PlayTime(s.pane->GetHwnd()), s.at);
            QTRY_COMPARE(panetest::PlayType(*s.pane), int(VIDEO_PLAY_RECORD_BY_TIME));
        }
        for (VideoPlay* pane : { &ahead, &behind })
            pane->GetPlaybackMgr()->SyncPlayTime(RECORD_SRC_DEVICE, reference, 2, PLAYBACK_SPEED_NORMAL);
        // 10 s ahead is beyond the window, so the pane pauses; its position must stay at reference
        // + 10, as the last check confirms.
        QTRY_VERIFY(Window(ahead.GetHwnd()).paused);
        // 10 s behind in forward play jumps to the reference and keeps playing.
        QTRY_COMPARE(PlayTime(behind.GetHwnd()), reference);
        QVERIFY(!Window(behind.GetHwnd()).paused);
        QCOMPARE(PlayTime(ahead.GetHwnd()), reference + 10);
    }
};

// Registers the test class with the project's test runner.
ORVANE_TEST(TestPlaybackPlay);
#include "tst_playback_play.moc"
