// The pane worker's searches through the stand-in: the day search fanned
// out over the sources (a failing source among them), search and play,
// the smart, alarm and month searches, one day's tags and locks and the
// searches over several channels.
#include <QSignalSpy>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "worker_fixture.h"

using namespace workertest;

namespace {

// Every recording, tag and lock in these tests is placed on this day or the next one, and the next
// one is yesterday, so all the data stays in the past.
const QDate kDay = QDate::currentDate().addDays(-2);

// Channel n of the recorder named "NVR Lobby". The tests that add tags and locks through the
// service each use channels that no other test touches (5, then 6 and 7), so their entries cannot
// show up in another test's counts.
CHN_ID Cam(int n = 1)
{
    return panetest::Channel(QStringLiteral("NVR Lobby"), n);
}

// Device id of the same recorder. Setting its status to SVC_ERR_DEVICE_OFFLINE makes the device
// source fail, and init sets it back to online.
long long LobbyRecorder()
{
    return panetest::Device(QStringLiteral("NVR Lobby"));
}

} // namespace

// Qt Test runs initTestCase once, then runs init before each test function and before each data
// row.
class TestPlaybackWorker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(panetest::StartSite()); }
    // daySearch, alarmSearch and monthStatus can leave the recorder offline, so every test starts
    // with no faults, no day records set by SetDay, and the recorder back online.
    void init()
    {
        simctl::ClearFaults();
        simctl::ClearDayRecords();
        QCOMPARE(simctl::SetDeviceStatus(LobbyRecorder(), DEVICE_STATUS_ONLINE), 0);
    }

    // One day over the sources of the mask. centre/device/backup: hours with
    // recordings on the day (an empty list: none); offline: the recorder
    // (device source) cannot be asked.
    void daySearch_data()
    {
        // The mask is a sum of source bits: 1 is the centre, 2 the device and 4 the backup, so 7
        // asks all three and 3 asks only the centre and the device.
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("code");
        // These are the keys of the answer map as listed by Sources. A failing source is left out,
        // as in the row with {1, 4}, while a source that answers with nothing is kept.
        QTest::addColumn<QList<int>>("sources"); // in the answer
        // Whether one tag answer and one lock answer follow. Across the rows this is true only
        // when the centre was asked and has recordings on the day.
        QTest::addColumn<bool>("tagsAndLocks");
        QTest::newRow("no source asked") << 0u << true << true << false << 0 << QList<int>{} << false;
        QTest::newRow("centre has recordings") << 7u << true << true << false << 0 << QList<int>{ 1, 2, 4 } << true;
        QTest::newRow("only the device has") << 7u << false << true << false << 0 << QList<int>{ 1, 2, 4 } << false;
        // The device's failure code is dropped when another source has recordings, so the answer's
        // code is 0.
        QTest::newRow("device fails, centre has") << 7u << true << true << true << 0 << QList<int>{ 1, 4 } << true;
        // With no recordings anywhere, the device's failure code becomes the answer's code.
        QTest::newRow("device fails, none has: its code")
            << 7u << false << true << true << SVC_ERR_DEVICE_OFFLINE << QList<int>{ 1, 4 } << false;
        // The backup is not in the mask, so it is missing from the map, even though nothing
        // failed.
        QTest::newRow("all asked succeed, none has") << 3u << false << false << false << 0 << QList<int>{ 1, 2 } << false;
    }
    void daySearch()
    {
        QFETCH(uint, mask);
        QFETCH(bool, centre);
        QFETCH(bool, device);
        QFETCH(bool, offline);
        QFETCH(int, code);
        QFETCH(QList<int>, sources);
        QFETCH(bool, tagsAndLocks);
        const CHN_ID chn = Cam();
        // Each pair gives a start hour and an end hour. The conditional operator needs both
        // branches to have the same type, and a bare braced list has no type, so both branches
        // spell out the initializer_list.
        QVERIFY(SetDay(chn, RECORD_SRC_CENTER, kDay, centre ? std::initializer_list<std::pair<int, int>>{ { 8, 9 } }
                                                             : std::initializer_list<std::pair<int, int>>{}));
        QVERIFY(SetDay(chn, RECORD_SRC_DEVICE, kDay, device ? std::initializer_list<std::pair<int, int>>{ { 10, 11 } }
                                                             : std::initializer_list<std::pair<int, int>>{}));
        QVERIFY(SetDay(chn, RECORD_SRC_BACKUP, kDay, {}));
        if (offline)
            QCOMPARE(simctl::SetDeviceStatus(LobbyRecorder(), SVC_ERR_DEVICE_OFFLINE), 0);
        // The slots are called directly on the worker, so each signal is emitted before the call
        // returns and the spies can be checked right away.
        WorkerRig rig;
        QSignalSpy answer(&rig.worker, &VideoBackground::finish_recsearch);
        // qOverload selects the per-day overloads. The map overloads of the same signals are
        // checked in severalChannels.
        QSignalSpy tags(&rig.worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(&rig.worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
        rig.worker.OnStartSearch(chn, kDay, mask, RECORD_TYPE_ALL);
        QCOMPARE(answer.count(), 1);
        // The answer's arguments are, in order, the channel, the code, the day and the map of
        // records by source.
        QCOMPARE(answer.first().at(0).toLongLong(), chn);
        QCOMPARE(answer.first().at(1).toInt(), code);
        QCOMPARE(answer.first().at(2).toDate(), kDay);
        const SOURCE_RECORD_MAP* map = answer.first().at(3).value<SOURCE_RECORD_MAP*>();
        QCOMPARE(Sources(*map), sources);
        QCOMPARE(tags.count(), tagsAndLocks ? 1 : 0);
        QCOMPARE(locks.count(), tagsAndLocks ? 1 : 0);
        // Every answer went to the receiver's ledger.
        QCOMPARE(rig.results.Count(), 1 + tags.count() + locks.count());
    }

    // Search and play: the day's list of the source found plays from the
    // start of the day; a request of more than one channel is dropped.
    void searchAndPlay()
    {
        const CHN_ID chn = Cam(2);
        QVERIFY(SetDay(chn, RECORD_SRC_CENTER, kDay, {}));
        QVERIFY(SetDay(chn, RECORD_SRC_DEVICE, kDay, { { 6, 7 }, { 9, 10 } }));
        WorkerRig rig;
        QSignalSpy answer(&rig.worker, &VideoBackground::finish_recsearch);
        QSignalSpy played(&rig.worker, &VideoBackground::finish_playback);
        // A request that names two channels is dropped without any signal. A pending payload count
        // of 0 shows the request was freed anyway.
        auto* info = new CSearchRecordInfo;
        info->channels = { chn, Cam(3) };
        // The 3 asks the centre and the device, and the answer is read below.
        rig.worker.OnSearchAndPlayback(rig.Request(info), 3, kDay, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        QCOMPARE(answer.count() + played.count(), 0);
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);

        info = new CSearchRecordInfo;
        info->channels = { chn };
        info->recordType = RECORD_TYPE_ALL;
        rig.worker.OnSearchAndPlayback(rig.Request(info), 3, kDay, rig.hWnd, PLAYBACK_SPEED_NORMAL);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().at(0).toInt(), SVC_OK);
        // The centre has nothing on this day, and the first source in the order 1, 2, 4 that holds
        // a recording is chosen, so the device plays.
        QCOMPARE(played.first().at(1).toUInt(), uint(RECORD_SRC_DEVICE));
        QVERIFY(PlayType(rig.hWnd) == VIDEO_PLAY_RECORD || PlayType(rig.hWnd) == VIDEO_PLAY_RECORD_BY_TIME);
        // Nothing before 06:00 on the day: the play stands at the first recording.
        QVERIFY(PlayTime(rig.hWnd) >= At(kDay, 6));
        QVERIFY(PlayTime(rig.hWnd) < At(kDay, 7));
        // Both requests have been freed, the one that was dropped and the one that played.
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
    }

    // The smart search: the day's common recordings, then the hits of the
    // area; a smart-only search asks the given source directly; without
    // any recording on the day no smart search is made.
    void smartSearch_data()
    {
        QTest::addColumn<bool>("smartOnly");
        QTest::addColumn<bool>("recorded");
        // When this is false, only the plain day answer (finish_recsearch) comes and no smart
        // search is made.
        QTest::addColumn<bool>("smartAnswer");
        QTest::newRow("full") << false << true << true;
        QTest::newRow("smart only") << true << true << true;
        QTest::newRow("nothing on the day") << false << false << false;
    }
    void smartSearch()
    {
        QFETCH(bool, smartOnly);
        QFETCH(bool, recorded);
        QFETCH(bool, smartAnswer);
        const CHN_ID chn = Cam(4);
        // When recorded is true, the centre holds the whole day, from hour 0 to hour 24.
        QVERIFY(SetDay(chn, RECORD_SRC_CENTER, kDay, recorded ? std::initializer_list<std::pair<int, int>>{ { 0, 24 } }
                                                               : std::initializer_list<std::pair<int, int>>{}));
        QVERIFY(SetDay(chn, RECORD_SRC_DEVICE, kDay, {}));
        QVERIFY(SetDay(chn, RECORD_SRC_BACKUP, kDay, {}));
        WorkerRig rig;
        QSignalSpy smart(&rig.worker, &VideoBackground::finish_smartsearch);
        QSignalSpy day(&rig.worker, &VideoBackground::finish_recsearch);
        QSignalSpy smartPlay(&rig.worker, &VideoBackground::finish_smartplay);
        // The worker's request ledger adopts the cell array, so the test never deletes it. The
        // pending payload count of 0 below shows the ledger freed it.
        N_BOOL* cells = new N_BOOL[SMART_GRID_CELLS];
        std::fill(cells, cells + SMART_GRID_CELLS, 1);
        // A smart-only search asks the centre alone, and the full search asks all three sources.
        rig.worker.OnSmartSearchAndPlayback(chn, kDay, smartOnly ? uint(RECORD_SRC_CENTER) : 7u, rig.hWnd,
            rig.worker.RequestLedger()->AdoptArray(cells), 50, smartOnly);
        QCOMPARE(smart.count(), smartAnswer ? 1 : 0);
        QCOMPARE(day.count(), smartAnswer ? 0 : 1);
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
        if (!smartAnswer)
            return;
        QCOMPARE(smart.first().at(1).toInt(), SVC_OK);
        const auto* common = smart.first().at(3).value<SOURCE_RECORD_MAP*>();
        const auto* hits = smart.first().at(4).value<SOURCE_RECORD_PAIR*>();
        // The common map is empty only in a smart-only search, because that search skips the day's
        // search for common recordings.
        QCOMPARE(common->isEmpty(), smartOnly);
        QCOMPARE(int(hits->first), int(RECORD_SRC_CENTER));
        // Argument 5 of the smart answer echoes the smartOnly flag.
        QCOMPARE(smart.first().at(5).toBool(), smartOnly);
        // Each smart answer is followed by exactly one smart play.
        QCOMPARE(smartPlay.count(), 1);
    }

    // Alarm recordings of two channels over all sources: one map, each
    // channel with its three sources; a failing source still has its entry
    // and the first failure is reported.
    void alarmSearch_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("code");
        QTest::newRow("all answer") << false << 0;
        QTest::newRow("recorder offline") << true << SVC_ERR_DEVICE_OFFLINE;
    }
    void alarmSearch()
    {
        QFETCH(bool, offline);
        QFETCH(int, code);
        if (offline)
            QCOMPARE(simctl::SetDeviceStatus(LobbyRecorder(), SVC_ERR_DEVICE_OFFLINE), 0);
        WorkerRig rig;
        QSignalSpy answer(&rig.worker, &VideoBackground::finish_alarmrec_search);
        auto* info = new CSearchRecordInfo;
        info->channels = { Cam(1), Cam(2) };
        info->recordType = RECORD_TYPE_EVENT;
        // The search covers the whole local day, from 00:00:00 to 23:59:59.
        videosearch::GetDayRange(kDay, info->beginTime, info->endTime);
        rig.worker.OnAlarmRecordSearch(rig.Request(info), 7);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().at(0).toInt(), code);
        const auto* map = answer.first().at(1).value<CHN_SOURCE_RECORD_MAP*>();
        // The map has an entry for both channels, each with all three sources, even when the
        // recorder is offline.
        QCOMPARE(map->keys(), (QList<CHN_ID>{ Cam(1), Cam(2) }));
        for (const auto& sources : *map)
            QCOMPARE(Sources(sources), (QList<int>{ 1, 2, 4 }));

        // No channel: nothing answered, the request freed.
        rig.worker.OnAlarmRecordSearch(rig.Request(new CSearchRecordInfo), 7);
        // The empty request is dropped, so the count stays at 1.
        QCOMPARE(answer.count(), 1);
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
    }

    // The month over centre and device: the day marks merged, the request
    // echoed; a failing source's code leads the answer.
    void monthStatus_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("both answer") << false;
        QTest::newRow("device fails") << true;
    }
    void monthStatus()
    {
        QFETCH(bool, offline);
        const CHN_ID chn = Cam(1);
        CRecMonthInfo info;
        info.channels = { chn };
        info.year = kDay.year();
        info.month = kDay.month();
        info.requesterTag = 1;
        auto* svc = CServiceManager::GetInstance();
        // The service is asked directly for each source's month while the recorder is still
        // online, which gives the marks the merged answer must match.
        CRecMonthResult centre;
        CRecMonthResult device;
        info.recordSource = RECORD_SRC_CENTER;
        QCOMPARE(svc->AvQureryRecordMonthStatus(info, centre), SVC_OK);
        info.recordSource = RECORD_SRC_DEVICE;
        QCOMPARE(svc->AvQureryRecordMonthStatus(info, device), SVC_OK);
        if (offline)
            QCOMPARE(simctl::SetDeviceStatus(LobbyRecorder(), SVC_ERR_DEVICE_OFFLINE), 0);

        WorkerRig rig;
        QSignalSpy answer(&rig.worker, &VideoBackground::finish_rec_dailystatus);
        // The worker adopts a copy of the question. The 3 asks the centre and the device.
        rig.worker.OnSearchRecDailyStatus(3, rig.Request(new CRecMonthInfo(info)));
        QCOMPARE(answer.count(), 1);
        const auto* result = answer.first().at(0).value<CRecMonthResult*>();
        // When the device fails, its code leads the answer even though the centre's marks are
        // still filled in.
        QCOMPARE(result->result, offline ? SVC_ERR_DEVICE_OFFLINE : SVC_OK);
        QCOMPARE(result->requesterTag, 1);
        QCOMPARE(result->month, kDay.month());
        // The answer reports the centre as its source although two sources were asked.
        QCOMPARE(result->recordSource, int(RECORD_SRC_CENTER));
        for (int d = 1; d <= kDay.daysInMonth(); ++d) {
            // An offline device adds 0 to every day. For example, MergeDayMark(0, 2) is 2,
            // MergeDayMark(2, 1) is 1, and MergeDayMark(5, 5) is 0.
            const int expected = offline ? videosearch::MergeDayMark(0, centre.DayStatus(d))
                                         : videosearch::MergeDayMark(centre.DayStatus(d), device.DayStatus(d));
            QCOMPARE(result->DayStatus(d), expected);
        }
        // This check makes sure at least one compared day carries a non-zero mark, so the loop is
        // not only comparing zeros.
        QVERIFY(centre.DayStatus(kDay.day()) != 0);
    }

    // One day's tags and locks of a channel, on the centre only; a lock over
    // midnight belongs to the next day too.
    void oneDayTagsAndLocks()
    {
        auto* svc = CServiceManager::GetInstance();
        const CHN_ID chn = Cam(5);
        CPlaybackTagInfo tag;
        tag.chnId = chn;
        tag.time = At(kDay, 14);
        QCOMPARE(svc->AvAddChnTag(tag, RECORD_SRC_CENTER, "door left open"), SVC_OK);
        CPlaybackLockInfo lock;
        lock.chnId = chn;
        lock.beginTime = At(kDay, 23, 50);
        // The lock runs from 23:50 to 00:10, so it crosses into the next day.
        lock.endTime = At(kDay.addDays(1), 0, 10);
        QCOMPARE(svc->AvAddRecordLock(lock), SVC_OK);

        WorkerRig rig;
        QSignalSpy tags(&rig.worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(&rig.worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
        // Tags and locks are searched on the centre only. Asking the device emits nothing for
        // either one.
        rig.worker.OnSearchOneChnIdTag(chn, kDay, RECORD_SRC_DEVICE);
        rig.worker.OnSearchOneChnLock(chn, kDay, RECORD_SRC_DEVICE);
        QCOMPARE(tags.count() + locks.count(), 0);
        rig.worker.OnSearchOneChnIdTag(chn, kDay, RECORD_SRC_CENTER);
        QCOMPARE(tags.count(), 1);
        QCOMPARE(tags.first().at(0).toInt(), SVC_OK);
        const auto* tagList = tags.first().at(2).value<RECORDTAG_LIST*>();
        QCOMPARE(int(tagList->size()), 1);
        QCOMPARE(tagList->front().name, std::string("door left open"));
        // The service gives each added tag a non-empty id.
        QVERIFY(!tagList->front().tagId.empty());
        // The lock crosses midnight, so a search of either day finds it once.
        for (const QDate& day : { kDay, kDay.addDays(1) }) {
            rig.worker.OnSearchOneChnLock(chn, day, RECORD_SRC_CENTER);
            const auto* lockList = locks.last().at(2).value<RECORDLOCK_LIST*>();
            QCOMPARE(locks.last().at(1).toDate(), day);
            QCOMPARE(int(lockList->size()), 1);
        }
        rig.worker.OnSearchOneChnIdTag(chn, kDay.addDays(1), RECORD_SRC_CENTER);
        // A day with no tag still gets an answer, but its list is empty.
        QVERIFY(tags.last().at(2).value<RECORDTAG_LIST*>()->empty());
    }

    // Searches over several channels answer every channel asked.
    void severalChannels()
    {
        auto* svc = CServiceManager::GetInstance();
        CPlaybackTagInfo tag;
        tag.chnId = Cam(6);
        tag.time = At(kDay, 9);
        // The search text is "deliv" while the tag is named "Delivery", and the check below still
        // finds that one tag on Cam(6).
        QCOMPARE(svc->AvAddChnTag(tag, RECORD_SRC_CENTER, "Delivery"), SVC_OK);
        N_TIME_T begin = 0;
        N_TIME_T end = 0;
        videosearch::GetDayRange(kDay, begin, end);
        WorkerRig rig;
        QSignalSpy tags(&rig.worker, qOverload<int, CHN_TAG_MAP*>(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(&rig.worker, qOverload<int, CHN_LOCK_MAP*>(&VideoBackground::finish_locksearch));
        QSignalSpy local(&rig.worker, qOverload<int, CHN_RECORD_MAP*>(&VideoBackground::finish_search));
        QSignalSpy pics(&rig.worker, qOverload<int, CHN_SNAP_MAP*>(&VideoBackground::finish_search));
        rig.worker.OnSearchRecordTags(rig.Request(new QList<CHN_ID>{ Cam(6), Cam(7) }), begin, end, RECORD_SRC_CENTER,
            QStringLiteral("deliv"));
        rig.worker.OnSearchRecordLocks(rig.Request(new QList<CHN_ID>{ Cam(6), Cam(7) }), begin, end, RECORD_SRC_CENTER);
        // Cam(6) is asked twice, yet the map holds two entries, so the duplicate collapses into
        // one.
        rig.worker.OnStartSearchLocalRec(rig.Request(new QList<CHN_ID>{ Cam(6), Cam(6), Cam(7) }), begin, end);
        rig.worker.OnStartSearchPic(rig.Request(new QList<CHN_ID>{ Cam(6) }), begin, end);
        QCOMPARE(tags.first().at(0).toInt(), SVC_OK);
        const auto* tagMap = tags.first().at(1).value<CHN_TAG_MAP*>();
        QCOMPARE(int(tagMap->size()), 2);
        QCOMPARE(int(tagMap->at(Cam(6)).size()), 1);
        // Cam(7) has no tag but still gets an empty entry, because every channel asked gets one.
        QVERIFY(tagMap->at(Cam(7)).empty());
        QCOMPARE(int(locks.first().at(1).value<CHN_LOCK_MAP*>()->size()), 2);
        QCOMPARE(int(local.first().at(1).value<CHN_RECORD_MAP*>()->size()), 2);
        QCOMPARE(pics.count(), 1);
        // All four requests were freed after their answers.
        QCOMPARE(rig.worker.PendingPayloadCount(), 0);
    }
};

ORVANE_TEST(TestPlaybackWorker);
#include "tst_playback_worker.moc"
