// Every stand-in operation of searches and recorded play failing once: the
// answer carries the library's code, or the failure is logged; none is
// passed off as success.
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "pane_fixture.h"
#include "video/video_play_status_bean.h"
#include "popup_log.h"
#include "test_registry.h"
#include "worker_fixture.h"

using namespace workertest;

namespace {

// Every fault is armed with this code, and each answer's code is compared with it.
constexpr int kFault = SVC_ERR_TIMEOUT;
// A day four days back; At() builds times on it.
const QDate kDay = QDate::currentDate().addDays(-4);

CHN_ID Cam()
{
    return panetest::Channel(QStringLiteral("NVR Lobby"), 1);
}

// One device record on kDay from 10:00 to 10:29:59, allocated here and handed over through
// rig.Request.
RECORD_LIST* DayList()
{
    return new RECORD_LIST { Rec(Cam(), At(kDay, 10), At(kDay, 10, 29, 59), RECORD_SRC_DEVICE) };
}

void PlayDay(WorkerRig& rig)
{
    // Playback starts at 10:05, inside the record.
    rig.worker.OnPlayback(Cam(), rig.Request(DayList()), At(kDay, 10, 5), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rig.hWnd,
        PLAYBACK_SPEED_NORMAL);
}

// Runs the operation's path and returns the code the answer carries.
using Run = std::function<int(WorkerRig&)>;

template <class Signal>
int FirstCode(WorkerRig& rig, Signal signal, const std::function<void()>& call, int at = 0)
{
    QSignalSpy spy(&rig.worker, signal);
    call();
    // -1 when the signal never fired, which never equals kFault; at picks the argument that holds
    // the code, for example 1 for finish_recsearch.
    return spy.isEmpty() ? -1 : spy.first().at(at).toInt();
}

struct Row {
    const char* op;
    // Exactly one of run and trigger is set: run gives the code carried by the answer, while
    // trigger just calls the slot and logged is the text the log must then gain.
    Run run; // null: logged, see `logged`
    std::function<void(WorkerRig&)> trigger;
    const char* logged;
    // Before the fault is armed (the window plays the day).
    bool playFirst = false;
};

QList<CHN_ID>* Channels()
{
    return new QList<CHN_ID> { Cam() };
}

CPlaybackTagInfo* NewTag(const std::string& id = std::string())
{
    auto* tag = new CPlaybackTagInfo;
    tag->chnId = Cam();
    tag->tagId = id;
    tag->time = At(kDay, 10, 1);
    tag->name = "fault";
    return tag;
}

CPlaybackLockInfo* NewLock()
{
    auto* lock = new CPlaybackLockInfo;
    lock->chnId = Cam();
    lock->beginTime = At(kDay, 10, 1);
    lock->endTime = At(kDay, 10, 2);
    return lock;
}

const std::vector<Row>& Rows()
{
    using W = VideoBackground;
    // Built once; workerFailure_data names one row per entry and workerFailure looks rows up by
    // index.
    static const std::vector<Row> rows {
        { "AvSearchRecord",
            [](WorkerRig& r) {
                return FirstCode(r, &W::finish_recsearch,
                    [&r] { r.worker.OnStartSearch(Cam(), kDay, RECORD_SRC_CENTER, RECORD_TYPE_ALL); }, 1);
            },
            nullptr, nullptr },
        { "AvSmartRecordSearch",
            [](WorkerRig& r) {
                // A zero-filled cell array, adopted by the worker's request ledger so it is
                // released with the request.
                N_BOOL* cells = new N_BOOL[SMART_GRID_CELLS]();
                return FirstCode(r, &W::finish_smartsearch,
                    [&r, cells] {
                        r.worker.OnSmartSearchAndPlayback(Cam(), kDay, RECORD_SRC_CENTER, r.hWnd,
                            r.worker.RequestLedger()->AdoptArray(cells), 50, true);
                    },
                    1);
            },
            nullptr, nullptr },
        { "AvQureryRecordMonthStatus",
            [](WorkerRig& r) {
                QSignalSpy spy(&r.worker, &W::finish_rec_dailystatus);
                CRecMonthInfo info;
                info.channels = { Cam() };
                info.year = kDay.year();
                info.month = kDay.month();
                r.worker.OnSearchRecDailyStatus(RECORD_SRC_CENTER, r.Request(new CRecMonthInfo(info)));
                // The code sits in the result field of the CRecMonthResult the signal carries, not
                // in a plain int argument.
                return spy.first().at(0).value<CRecMonthResult*>()->result;
            },
            nullptr, nullptr },
        { "AvSearchSnap",
            [](WorkerRig& r) {
                // qOverload selects the finish_search overload that carries the snapshot map.
                return FirstCode(r, qOverload<int, CHN_SNAP_MAP*>(&W::finish_search),
                    [&r] { r.worker.OnStartSearchPic(r.Request(Channels()), At(kDay, 0), At(kDay, 23)); });
            },
            nullptr, nullptr },
        { "AvSearchChnsRecTags",
            [](WorkerRig& r) {
                return FirstCode(r, qOverload<int, CHN_TAG_MAP*>(&W::finish_tagsearch), [&r] {
                    r.worker.OnSearchRecordTags(r.Request(Channels()), At(kDay, 0), At(kDay, 23), 1, QString());
                });
            },
            nullptr, nullptr },
        { "AvSearchLockedRecord",
            [](WorkerRig& r) {
                return FirstCode(r, qOverload<int, QDate, RECORDLOCK_LIST*>(&W::finish_locksearch),
                    [&r] { r.worker.OnSearchOneChnLock(Cam(), kDay, RECORD_SRC_CENTER); });
            },
            nullptr, nullptr },
        { "AvSearchRecordTags",
            [](WorkerRig& r) {
                return FirstCode(r, qOverload<int, QDate, RECORDTAG_LIST*>(&W::finish_tagsearch),
                    [&r] { r.worker.OnSearchOneChnIdTag(Cam(), kDay, RECORD_SRC_CENTER); });
            },
            nullptr, nullptr },
        { "AvRecordPlay",
            [](WorkerRig& r) { return FirstCode(r, &W::finish_playback, [&r] { PlayDay(r); }); }, nullptr, nullptr },
        // The same day again: a seek, whose result the answer carries.
        { "AvSetPlayTime", [](WorkerRig& r) { return FirstCode(r, &W::finish_playback, [&r] { PlayDay(r); }); },
            nullptr, nullptr, true },
        { "AvPlayTransByTime",
            [](WorkerRig& r) {
                return FirstCode(r, &W::finish_playback, [&r] {
                    r.worker.OnPlayTrans(r.hWnd, Cam(), At(kDay, 10, 1), At(kDay, 10, 2), RECORD_SRC_DEVICE, 1);
                });
            },
            nullptr, nullptr },
        { "AvAddChnTag",
            [](WorkerRig& r) {
                return FirstCode(r, &W::finish_addtag, [&r] { r.worker.OnAddTag(r.Request(NewTag()), 1); });
            },
            nullptr, nullptr },
        { "AvModifyTagName",
            [](WorkerRig& r) {
                return FirstCode(r, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
                    [&r] { r.worker.OnModifyOrDelTag(r.Request(NewTag("1")), false, false); });
            },
            nullptr, nullptr },
        { "AvDeleteTag",
            [](WorkerRig& r) {
                return FirstCode(r, qOverload<int, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
                    [&r] { r.worker.OnModifyOrDelTag(r.Request(NewTag("1")), true, true); });
            },
            nullptr, nullptr },
        { "AvAddRecordLock",
            [](WorkerRig& r) {
                return FirstCode(r, &W::finish_addlock, [&r] { r.worker.OnAddLock(r.Request(NewLock())); });
            },
            nullptr, nullptr },
        { "AvDeleteReordLock",
            [](WorkerRig& r) {
                return FirstCode(r, &W::finish_dellock, [&r] { r.worker.OnDelLock(r.Request(NewLock())); });
            },
            nullptr, nullptr },
        // Results the answers do not carry: logged.
        { "AvSpeedPlay", nullptr, [](WorkerRig& r) { r.worker.OnSetPlaySpeed(r.hWnd, PLAYBACK_SPEED_2X); },
            "AvSpeedPlay failed", true },
        { "AvPausePlay", nullptr, [](WorkerRig& r) { r.worker.OnPausePlay(r.hWnd, true); }, "AvPausePlay failed", true },
        { "AvStepForward", nullptr, [](WorkerRig& r) { r.worker.OnStepForward(r.hWnd); }, "AvStepForward failed", true },
        { "AvStepBack", nullptr, [](WorkerRig& r) { r.worker.OnStepBack(r.hWnd); }, "AvStepBack failed", true },
    };
    return rows;
}

} // namespace

class TestPlaybackFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(panetest::StartSite()); }
    void cleanup()
    {
        // Faults and frame-clock driving are reset after each test, so no armed fault leaks into
        // the next one.
        simctl::ClearFaults();
        simctl::SetFrameClockDriven(false);
    }

    void workerFailure_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < Rows().size(); ++i)
            QTest::newRow(Rows()[i].op) << int(i);
    }
    void workerFailure()
    {
        QFETCH(int, row);
        const Row& r = Rows()[size_t(row)];
        // The frame clock is driven by the test while the row runs.
        simctl::SetFrameClockDriven(true);
        WorkerRig rig;
        // Played before the fault is armed, so the one failing call is the row's own operation.
        if (r.playFirst)
            PlayDay(rig);
        // Only log text added after this point counts, so an older matching line cannot pass the
        // check.
        const int logSize = panetest::TodaysLog().size();
        simctl::FailNext(r.op, 1, kFault);
        if (r.run) {
            QCOMPARE(r.run(rig), kFault);
        } else {
            r.trigger(rig);
            QVERIFY2(panetest::TodaysLog().mid(logSize).contains(r.logged), r.logged);
        }
        // Every payload handed over through Request has been released, even on failure.
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
    }

    // The controller's own calls on the UI thread.
    void controllerFailures()
    {
        PopupLog popups;
        // A playback pane that plays nothing yet; its manager's calls run on the UI thread.
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
        // A local file the library cannot open: the pane shows why.
        QSignalSpy errors(mgr, &VideoPlaybackMgr::set_err_msg);
        simctl::FailNext("AvFilePlay", 1, kFault);
        // The fault, not the made-up path, decides the outcome; the error signal carries kFault.
        mgr->OnPlayFile(pane.GetHwnd(), QStringLiteral("/nowhere/clip.ts"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toInt(), kFault);
        // The play time a mark needs.
        pane.GetStatusBean()->Status().chnId = Cam();
        simctl::FailNext("AvGetPlayTime", 1, kFault);
        mgr->RecordCut(true, false, false, 0);
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Failed to get playing time."));
        // With the play time unknown no begin mark is set, so the begin time stays -1.
        QCOMPARE(mgr->GetCutBeginTime(), N_TIME_T(-1));
    }
};

ORVANE_TEST(TestPlaybackFaults);
#include "tst_playback_faults.moc"
