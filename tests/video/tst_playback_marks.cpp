// The playback controller's clip and lock marks, its caches of tags and
// locks per day (a lock over midnight in both days), and the searches it
// relays. The controller runs alone; answers are handed to its slots.
#include <QSignalSpy>
#include <QtTest>

#include "playback_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace playbacktest;

namespace {

// Every case in this file is built around this day. Neighbouring days come from addDays, so the
// over-midnight cases pair it with the following day.
const QDate kDay(2026, 3, 10);

// refresh_recordTags / refresh_recordLocks of one day, copied when emitted.
template <class List>
struct DayRefreshes {
    // The two lists grow together, one entry per emission, so the same index in days and lists
    // describes the same refresh.
    QList<QDate> days;
    QList<List> lists;
};

// The slot runs with the controller as its context, so the connection goes away with the
// controller. It holds out by reference, so out must live through every emission. The list is
// copied inside the slot because the signal passes a reference, which a QSignalSpy cannot keep.
// The int argument is ignored, and out is returned as given.
DayRefreshes<RECORDTAG_LIST>* WatchTags(VideoPlaybackMgr& mgr, DayRefreshes<RECORDTAG_LIST>& out)
{
    QObject::connect(&mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags), &mgr,
        [&out](QDate day, RECORDTAG_LIST& tags, int) {
            out.days << day;
            out.lists << tags;
        });
    return &out;
}

// Works the same way as WatchTags, but for the lock refreshes of one day. Each emitted list is
// copied into out, and the int argument is dropped.
DayRefreshes<RECORDLOCK_LIST>* WatchLocks(VideoPlaybackMgr& mgr, DayRefreshes<RECORDLOCK_LIST>& out)
{
    QObject::connect(&mgr, qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks), &mgr,
        [&out](QDate day, RECORDLOCK_LIST& locks, int) {
            out.days << day;
            out.lists << locks;
        });
    return &out;
}

// Counts a signal whose arguments a spy cannot keep (references).
template <class Signal>
int* Count(VideoPlaybackMgr& mgr, Signal signal)
{
    // The counter is on the heap because the lambda outlives this function. The caller reads it
    // through the returned pointer.
    auto* count = new int(0);
    QObject::connect(&mgr, signal, &mgr, [count] { ++*count; });
    // The counter is freed when the controller is destroyed, so the pointer must not be read after
    // the rig is gone.
    QObject::connect(&mgr, &QObject::destroyed, [count] { delete count; });
    return count;
}

// Projects tags to their displayed names, in list order, so QCOMPARE can check order and print a
// readable difference.
QStringList Names(const RECORDTAG_LIST& tags)
{
    QStringList names;
    for (const CPlaybackTagInfo& tag : tags)
        names << QString::fromStdString(tag.name);
    return names;
}

// Keeps only the begin times, in list order, so tests can check where a lock was placed.
QList<N_TIME_T> Begins(const RECORDLOCK_LIST& locks)
{
    QList<N_TIME_T> begins;
    for (const CPlaybackLockInfo& lock : locks)
        begins << lock.beginTime;
    return begins;
}

// The controller knows channel 1.
void KnowChannel(ControllerRig& rig)
{
    // An empty answer is enough to make channel 1 the controller's channel without caching any
    // recordings. The map is allocated with new because answers are handed to the controller to
    // own.
    rig.mgr.OnFinishRecSearch(1, SVC_OK, kDay, new SOURCE_RECORD_MAP);
    // Puts the pane into a by-time playback on channel 1, so the marking calls find both a channel
    // and a playback type.
    rig.SetStatus(VIDEO_PLAY_RECORD_BY_TIME, 1);
}

} // namespace

class TestPlaybackMarks : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all cases, so that QSignalSpy can store the custom argument types these
    // signals carry.
    void initTestCase() { RegisterVideoMetaTypes(); }

    // First click announces the start, second the span, in time order
    // whichever way it was marked.
    void clipMark_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The same two times are given in both orders. Both rows expect the span from the smaller
        // to the larger, so a backward mark must be reordered: 500 then 100 still yields (100,
        // 500).
        QTest::newRow("forward") << 100 << 500;
        QTest::newRow("backward") << 500 << 100;
    }
    void clipMark()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        ControllerRig rig;
        KnowChannel(rig);
        QSignalSpy begin(&rig.mgr, &VideoPlaybackMgr::setDownloadBeginTime);
        QSignalSpy reset(&rig.mgr, &VideoPlaybackMgr::resetDownloadStatus);
        QSignalSpy cut(&rig.mgr, &VideoPlaybackMgr::record_cut);
        // A true third argument makes the given time the mark. playTimeUnavailable passes false to
        // ask the window's play time instead.
        rig.mgr.RecordCut(true, false, true, first);
        QVERIFY(rig.bean.m_bClipping);
        QCOMPARE(rig.mgr.GetCutBeginTime(), N_TIME_T(first));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(begin.first().at(0).toLongLong(), N_TIME_T(first));
        // The start is announced together with the pane it belongs to.
        QCOMPARE(begin.first().at(1).toInt(), kPane);
        // The second click, with marking false, ends the clip. It resets the download status once
        // and emits one record_cut.
        rig.mgr.RecordCut(false, false, true, second);
        QVERIFY(!rig.bean.m_bClipping);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(cut.count(), 1);
        QCOMPARE(cut.first().at(0).toLongLong(), N_TIME_T(qMin(first, second)));
        QCOMPARE(cut.first().at(1).toLongLong(), N_TIME_T(qMax(first, second)));
        // -1 is the "no start" value the getters report once a mark has ended.
        QCOMPARE(rig.mgr.GetCutBeginTime(), N_TIME_T(-1));
    }

    void lockMark_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("forward") << 100 << 500;
        QTest::newRow("backward") << 500 << 100;
    }
    void lockMark()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        ControllerRig rig;
        KnowChannel(rig);
        QSignalSpy lock(&rig.mgr, &VideoPlaybackMgr::record_Lock);
        QSignalSpy begin(&rig.mgr, &VideoPlaybackMgr::setRecordLockBeginTime);
        // The first click sets the lock-marking flag. The second click clears it.
        rig.mgr.RecordLock(true, false, true, first);
        QVERIFY(rig.bean.m_bLockMarking);
        rig.mgr.RecordLock(false, false, true, second);
        QVERIFY(!rig.bean.m_bLockMarking);
        // The begin signal fires twice: once with the start, and once with -1 to clear it.
        QCOMPARE(begin.count(), 2);
        QCOMPARE(begin.last().at(0).toLongLong(), N_TIME_T(-1));
        QCOMPARE(lock.count(), 1);
        // As with clips, the emitted span is ordered, whichever way it was marked.
        QCOMPARE(lock.first().at(0).toLongLong(), N_TIME_T(qMin(first, second)));
        QCOMPARE(lock.first().at(1).toLongLong(), N_TIME_T(qMax(first, second)));
    }

    // A second click without a valid start, channel or time ends in
    // "Invalid parameters." and clears the mark all the same.
    void invalidEnd_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("firstClick");
        QTest::addColumn<bool>("channel");
        QTest::addColumn<int>("endTime");
        // The "without channel" row uses -1 as the pane's channel. An end time of -1 is rejected
        // even when a valid start and channel exist.
        QTest::newRow("clip without start") << false << false << true << 200;
        QTest::newRow("clip without channel") << false << true << false << 200;
        QTest::newRow("clip at -1") << false << true << true << -1;
        QTest::newRow("lock without start") << true << false << true << 200;
        QTest::newRow("lock at -1") << true << true << true << -1;
    }
    void invalidEnd()
    {
        QFETCH(bool, lock);
        QFETCH(bool, firstClick);
        QFETCH(bool, channel);
        QFETCH(int, endTime);
        PopupLog popups;
        ControllerRig rig;
        // Only the pane status is set here, with no record-search answer, so the channel comes
        // from this status alone.
        rig.SetStatus(VIDEO_PLAY_RECORD, channel ? 1 : -1);
        // Both kinds of mark run through one helper, so every row performs the same two clicks.
        auto click = [&rig, lock](bool marking, N_TIME_T time) {
            if (lock)
                rig.mgr.RecordLock(marking, false, true, time);
            else
                rig.mgr.RecordCut(marking, false, true, time);
        };
        // Rows without a first click reach the second click with no start recorded at all.
        if (firstClick)
            click(true, 100);
        // The spies are created after the first click, so they count only what the failing second
        // click emits.
        QSignalSpy cut(&rig.mgr, &VideoPlaybackMgr::record_cut);
        QSignalSpy locked(&rig.mgr, &VideoPlaybackMgr::record_Lock);
        QSignalSpy reset(&rig.mgr, &VideoPlaybackMgr::resetDownloadStatus);
        click(false, endTime);
        QCOMPARE(cut.count() + locked.count(), 0);
        // A clip's failed end still resets the download status, while a lock's failed end emits
        // nothing comparable.
        QCOMPARE(reset.count(), lock ? 0 : 1);
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_INFO));
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Invalid parameters."));
        // The start is cleared to -1 even though the end was refused.
        QCOMPARE(lock ? rig.mgr.GetLockBeginTime() : rig.mgr.GetCutBeginTime(), N_TIME_T(-1));
    }

    // Starting one marking cancels the other before it announces its start.
    void markingsExcludeEachOther()
    {
        ControllerRig rig;
        KnowChannel(rig);
        rig.mgr.RecordLock(true, false, true, 100);
        // log.names collects the emitted signal names in order, starting from here.
        EmissionLog log(rig.mgr);
        rig.mgr.RecordCut(true, false, true, 200);
        // The lock marking is cancelled first: its button status, then its start cleared. Only
        // after that does the clip announce its own start.
        QCOMPARE(log.names, (QStringList{ "setBtnLockStatus", "setRecordLockBeginTime", "setDownloadBeginTime" }));
        QVERIFY(!rig.bean.m_bLockMarking);
        QCOMPARE(rig.mgr.GetLockBeginTime(), N_TIME_T(-1));

        log.names.clear();
        rig.mgr.RecordLock(true, false, true, 300);
        // Going the other way, the clip's download status is reset before the lock start is
        // announced.
        QCOMPARE(log.names, (QStringList{ "resetDownloadStatus", "setRecordLockBeginTime" }));
        QVERIFY(!rig.bean.m_bClipping);
        QCOMPARE(rig.mgr.GetCutBeginTime(), N_TIME_T(-1));
        QCOMPARE(rig.mgr.GetLockBeginTime(), N_TIME_T(300));

        // Cancel ends a marking without asking for a time.
        rig.mgr.RecordLock(false, true, false, 0);
        // The second argument true cancels the mark. The time argument 0 is never used.
        QCOMPARE(rig.mgr.GetLockBeginTime(), N_TIME_T(-1));
        QVERIFY(!rig.bean.m_bLockMarking);
    }

    // Without a given time the window's play time is the mark; a window
    // that plays nothing has none: the marks stay as they were.
    void playTimeUnavailable()
    {
        PopupLog popups;
        ControllerRig rig;
        KnowChannel(rig);
        rig.mgr.RecordCut(true, false, true, 100);
        QSignalSpy cut(&rig.mgr, &VideoPlaybackMgr::record_cut);
        // A false third argument asks the window for its play time. The rig's window plays
        // nothing, so the end fails with a popup and no cut.
        rig.mgr.RecordCut(false, false, false, 0);
        QCOMPARE(cut.count(), 0);
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Failed to get playing time."));
        // Unlike the invalid-parameter case, a missing play time keeps both the start and the
        // clipping flag.
        QCOMPARE(rig.mgr.GetCutBeginTime(), N_TIME_T(100));
        QVERIFY(rig.bean.m_bClipping);
        // Leaving the playback types drops the mark.
        rig.SetStatus(VIDEO_PLAY_IDLE, 1);
        // The idle status set just before takes effect only when the play state is refreshed.
        rig.mgr.RefreshPlayState();
        QCOMPARE(rig.mgr.GetCutBeginTime(), N_TIME_T(-1));
        QVERIFY(!rig.bean.m_bClipping);
    }

    // Tags of a day: cached in time order (equal times in arrival order),
    // an added tag goes into its place, announced before the day's list.
    void dayTags()
    {
        ControllerRig rig;
        DayRefreshes<RECORDTAG_LIST> refreshes;
        WatchTags(rig.mgr, refreshes);

        // Before any channel: the list is cleared and the day remembered, nothing asked.
        QSignalSpy search(&rig.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags));
        // out starts with a stale entry, to prove that GetDayTags empties it even when it returns
        // nothing.
        RECORDTAG_LIST out { Tag("x", 1, "stale") };
        rig.mgr.GetDayTags(kDay.addDays(2), out);
        QVERIFY(out.empty());
        // The requested day is remembered as the play date even though there was no channel to
        // search.
        QCOMPARE(rig.mgr.GetPlayDate(), kDay.addDays(2));
        QCOMPARE(search.count(), 0);

        KnowChannel(rig);
        // Once a channel is known, an uncached day leads to one search_tags, whose third argument
        // is the centre source.
        rig.mgr.GetDayTags(kDay, out);
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(2).toUInt(), uint(RECORD_SRC_CENTER));
        // The answer arrives out of time order, with two tags sharing the 8 o'clock time.
        rig.mgr.OnFinishTagSearch(SVC_OK, kDay,
            new RECORDTAG_LIST { Tag("c", At(kDay, 9), "nine"), Tag("a", At(kDay, 8), "eight a"),
                Tag("b", At(kDay, 8), "eight b") });
        // The list is sorted by time. Tags "a" and "b" share a time and keep their arrival order.
        QCOMPARE(Names(refreshes.lists.last()), (QStringList{ "eight a", "eight b", "nine" }));

        EmissionLog log(rig.mgr);
        // The added tag shares the 8 o'clock time, so it goes after the two already there and
        // before "nine".
        rig.mgr.OnFinishAddTag(SVC_OK, kDay, new CPlaybackTagInfo(Tag("d", At(kDay, 8), "eight d")));
        // The single tag is announced before the refreshed day list.
        QCOMPARE(log.names, (QStringList{ "add_taginfo", "refresh_recordTags" }));
        QCOMPARE(Names(refreshes.lists.last()), (QStringList{ "eight a", "eight b", "eight d", "nine" }));

        // Renamed in the cache; a tag the cache does not hold changes
        // nothing but still refreshes the list.
        rig.mgr.OnFinishModifyDelTag(SVC_OK, kDay, new CPlaybackTagInfo(Tag("b", At(kDay, 8), "renamed")), false);
        // Three tags share this time, yet only "b" changed, so the match does not rest on the time
        // alone.
        QCOMPARE(Names(refreshes.lists.last()), (QStringList{ "eight a", "renamed", "eight d", "nine" }));
        const int before = refreshes.lists.size();
        rig.mgr.OnFinishModifyDelTag(SVC_OK, kDay, new CPlaybackTagInfo(Tag("zz", At(kDay, 8), "other")), false);
        // An unmatched tag still costs one refresh, with the list unchanged.
        QCOMPARE(refreshes.lists.size(), before + 1);
        QCOMPARE(Names(refreshes.lists.last()), (QStringList{ "eight a", "renamed", "eight d", "nine" }));
        // A true last argument deletes the tag. The empty text does not stop "a" from being found.
        rig.mgr.OnFinishModifyDelTag(SVC_OK, kDay, new CPlaybackTagInfo(Tag("a", At(kDay, 8), "")), true);
        QCOMPARE(Names(refreshes.lists.last()), (QStringList{ "renamed", "eight d", "nine" }));

        QSignalSpy resets(&rig.mgr, &VideoPlaybackMgr::reset_panel);
        // The day is cached now, so the answer comes from the cache with reset_panel and no new
        // search.
        rig.mgr.GetDayTags(kDay, out);
        QCOMPARE(Names(out), (QStringList{ "renamed", "eight d", "nine" }));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(search.count(), 1);
        // Every heap answer handed to the controller has been freed.
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }

    // Failures: an add or a change shows the library's text and leaves the
    // cache; a failed day search is silent and caches nothing.
    void tagFailures()
    {
        PopupLog popups;
        ControllerRig rig;
        KnowChannel(rig);
        DayRefreshes<RECORDTAG_LIST> refreshes;
        WatchTags(rig.mgr, refreshes);
        // A failed day search emits no refresh, even though its list holds a tag.
        rig.mgr.OnFinishTagSearch(SVC_ERR_TIMEOUT, kDay, new RECORDTAG_LIST { Tag("a", 1, "a") });
        QVERIFY(refreshes.lists.isEmpty());
        // A counter is used because add_taginfo carries a reference that a spy cannot store.
        const int* added = Count(rig.mgr, &VideoPlaybackMgr::add_taginfo);
        // A failed add shows one failure popup and announces nothing.
        rig.mgr.OnFinishAddTag(SVC_ERR_NOT_FOUND, kDay, new CPlaybackTagInfo(Tag("b", 2, "b")));
        QCOMPARE(*added, 0);
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        // This overload has no day. The failed change adds a second popup.
        rig.mgr.OnFinishModifyDelTag(SVC_ERR_NOT_FOUND, new CPlaybackTagInfo(Tag("b", 2, "b")), true);
        QCOMPARE(popups.Count(), 2);
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }

    // A tag added on a day never read: the whole day is read rather than
    // cached as that tag alone (which would hide the day's other tags).
    void tagOnUnreadDay()
    {
        ControllerRig rig;
        KnowChannel(rig);
        QSignalSpy search(&rig.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags));
        const int* added = Count(rig.mgr, &VideoPlaybackMgr::add_taginfo);
        // The day after kDay was never searched. The tag is still announced once, but the day is
        // searched rather than cached with this tag alone.
        rig.mgr.OnFinishAddTag(SVC_OK, kDay.addDays(1), new CPlaybackTagInfo(Tag("n", At(kDay.addDays(1), 3), "new")));
        QCOMPARE(*added, 1);
        QCOMPARE(search.count(), 1);
        // The search's second argument is the tag's own day.
        QCOMPARE(search.first().at(1).toDate(), kDay.addDays(1));
    }

    // A lock from 23:50 to 00:10 belongs to both days: two refreshes, one
    // announcement; deleting it reports it for each day and empties both.
    void lockOverMidnight_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("in order") << false;
        QTest::newRow("stored reversed") << true;
    }
    void lockOverMidnight()
    {
        QFETCH(bool, reversed);
        ControllerRig rig;
        KnowChannel(rig);
        const QDate next = kDay.addDays(1);
        // Both days are cached before the add: kDay with a 10:00 to 11:00 lock, and the next day
        // empty.
        rig.mgr.OnFinishLockSearch(SVC_OK, kDay, new RECORDLOCK_LIST { Lock(At(kDay, 10), At(kDay, 11)) });
        rig.mgr.OnFinishLockSearch(SVC_OK, next, new RECORDLOCK_LIST {});
        DayRefreshes<RECORDLOCK_LIST> refreshes;
        WatchLocks(rig.mgr, refreshes);
        const int* announced = Count(rig.mgr, &VideoPlaybackMgr::add_lockinfo);
        // The reversed row stores a begin later than its end. Both rows expect the same placement
        // on both days.
        const CPlaybackLockInfo lock
            = reversed ? Lock(At(next, 0, 10), At(kDay, 23, 50)) : Lock(At(kDay, 23, 50), At(next, 0, 10));
        rig.mgr.OnFinishAddLock(SVC_OK, new CPlaybackLockInfo(lock));
        // The earlier day is refreshed first, then the next day.
        QCOMPARE(refreshes.days, (QList<QDate>{ kDay, next }));
        // On kDay the new lock follows the 10:00 lock, and on the next day it stands alone.
        QCOMPARE(Begins(refreshes.lists.at(0)), (QList<N_TIME_T>{ At(kDay, 10), lock.beginTime }));
        QCOMPARE(Begins(refreshes.lists.at(1)), (QList<N_TIME_T>{ lock.beginTime }));
        // Two refreshes, but only one add_lockinfo for the lock.
        QCOMPARE(*announced, 1);

        QList<int> deletedPanes;
        // finish_del_lock passes a reference, so the slot keeps only the pane.
        connect(&rig.mgr, &VideoPlaybackMgr::finish_del_lock, this,
            [&deletedPanes](int pane, CPlaybackLockInfo&) { deletedPanes << pane; });
        rig.mgr.OnFinishDelLock(SVC_OK, new CPlaybackLockInfo(lock));
        // The deletion is reported once per day, both times for the rig's pane.
        QCOMPARE(deletedPanes, (QList<int>{ kPane, kPane }));
        RECORDLOCK_LIST out;
        rig.mgr.GetDayLocks(kDay, out);
        // Only the lock from the earlier answer is left on kDay.
        QCOMPARE(Begins(out), (QList<N_TIME_T>{ At(kDay, 10) }));
        rig.mgr.GetDayLocks(next, out);
        QVERIFY(out.empty());
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }

    // A lock over a day never read asks for that day instead of caching
    // the lock alone; a failed day search clears the page's list.
    void lockDays()
    {
        PopupLog popups;
        ControllerRig rig;
        KnowChannel(rig);
        const QDate next = kDay.addDays(1);
        // Only kDay is cached. The next day stays unread.
        rig.mgr.OnFinishLockSearch(SVC_OK, kDay, new RECORDLOCK_LIST {});
        QSignalSpy search(&rig.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks));
        // A lock from 23:00 to 01:00 reaches the unread next day, so exactly one search for that
        // day is emitted.
        rig.mgr.OnFinishAddLock(SVC_OK, new CPlaybackLockInfo(Lock(At(kDay, 23), At(next, 1))));
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(1).toDate(), next);

        DayRefreshes<RECORDLOCK_LIST> refreshes;
        WatchLocks(rig.mgr, refreshes);
        // Unlike tags, a failed lock search refreshes the page once with an empty list.
        rig.mgr.OnFinishLockSearch(SVC_ERR_TIMEOUT, kDay, new RECORDLOCK_LIST { Lock(1, 2) });
        QCOMPARE(refreshes.lists.size(), 1);
        QVERIFY(refreshes.lists.first().empty());
        // The cache keeps the day as it was.
        RECORDLOCK_LIST out;
        rig.mgr.GetDayLocks(kDay, out);
        // The cache still holds the over-midnight lock added above, not the failed answer's lock.
        QCOMPARE(int(out.size()), 1);

        // A failed add and a failed delete each show one popup and leave kDay's single lock in
        // place.
        rig.mgr.OnFinishAddLock(SVC_ERR_INVALID_ARG, new CPlaybackLockInfo(Lock(At(kDay, 5), At(kDay, 6))));
        rig.mgr.OnFinishDelLock(SVC_ERR_NOT_FOUND, new CPlaybackLockInfo(Lock(At(kDay, 23), At(next, 1))));
        QCOMPARE(popups.Count(), 2);
        rig.mgr.GetDayLocks(kDay, out);
        QCOMPARE(int(out.size()), 1);
    }

    // Requests leave as copies the worker owns.
    void requestsAreCopies()
    {
        // No channel is set up. These requests are relayed without one.
        ControllerRig rig;
        QSignalSpy addTag(&rig.mgr, &VideoPlaybackMgr::add_tag);
        QSignalSpy addLock(&rig.mgr, &VideoPlaybackMgr::add_lock);
        QSignalSpy month(&rig.mgr, &VideoPlaybackMgr::searchrec_dailystatus);
        QSignalSpy alarm(&rig.mgr, &VideoPlaybackMgr::search_alarmrec);
        CPlaybackTagInfo tag = Tag("", At(kDay, 3), "mine");
        rig.mgr.AddTag(tag, RECORD_SRC_CENTER);
        // The name is changed after the call; the emitted tag must still read "mine".
        tag.name = "changed";
        CPlaybackLockInfo lock = Lock(At(kDay, 1), At(kDay, 2));
        rig.mgr.AddLock(lock);
        CRecMonthInfo info;
        info.year = 2026;
        info.month = 3;
        info.requesterTag = 1;
        rig.mgr.SearchRecDailyStatus(3, info);
        QList<CHN_ID> channels { 11, 12 };
        rig.mgr.SearchAlarmRecord(channels, 7, RECORD_TYPE_EVENT, At(kDay, 0), At(kDay, 23));
        QCOMPARE(addTag.first().at(0).value<CPlaybackTagInfo*>()->name, std::string("mine"));
        // The emitted lock is a different object from the caller's.
        QVERIFY(addLock.first().at(0).value<CPlaybackLockInfo*>() != &lock);
        // The month request is the second argument, and it keeps the requester tag given.
        QCOMPARE(month.first().at(1).value<CRecMonthInfo*>()->requesterTag, 1);
        auto* search = alarm.first().at(0).value<CSearchRecordInfo*>();
        // The channel list is copied into the search request in its original order.
        QCOMPARE(std::vector<CHN_ID>(search->channels.begin(), search->channels.end()), (std::vector<CHN_ID>{ 11, 12 }));
        QCOMPARE(int(search->recordType), int(RECORD_TYPE_EVENT));
        // One held request for each of the four calls.
        QCOMPARE(rig.requests.Count(), 4);
    }

    // Relayed answers: lists sorted, a failure shown, what was found still
    // handed on.
    void relayedAnswers()
    {
        PopupLog popups;
        ControllerRig rig;
        QList<QStringList> tagNames;
        // The CHN_TAG_MAP overload of refresh_recordTags relays a per-channel answer. Each
        // channel's tags are collected in map order.
        connect(&rig.mgr, qOverload<CHN_TAG_MAP&>(&VideoPlaybackMgr::refresh_recordTags), this,
            [&tagNames](CHN_TAG_MAP& map) {
                for (auto& entry : map)
                    tagNames << Names(entry.second);
            });
        // Channel 11 has its tags out of time order, and channel 12 has none.
        auto* tags = new CHN_TAG_MAP;
        (*tags)[11] = { Tag("b", 20, "late"), Tag("a", 10, "early") };
        (*tags)[12] = {};
        // Even on failure the found tags are relayed, sorted by time, and one failure popup is
        // shown.
        rig.mgr.OnFinishTagsSearch(SVC_ERR_DEVICE_OFFLINE, tags);
        QCOMPARE(tagNames, (QList<QStringList>{ { "early", "late" }, {} }));
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));

        int monthTag = -1;
        connect(&rig.mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this,
            [&monthTag](CRecMonthResult& result) { monthTag = result.requesterTag; });
        auto* month = new CRecMonthResult;
        month->requesterTag = 1;
        // A month result is relayed with its requester tag and raises no popup.
        rig.mgr.OnFinshRecDailyStatus(month);
        QCOMPARE(monthTag, 1);
        QCOMPARE(popups.Count(), 1);

        int alarmChannels = -1;
        connect(&rig.mgr, &VideoPlaybackMgr::refresh_alarmrecord, this,
            [&alarmChannels](CHN_SOURCE_RECORD_MAP* map) { alarmChannels = map->size(); });
        auto* alarms = new CHN_SOURCE_RECORD_MAP;
        (*alarms)[11][RECORD_SRC_CENTER] = {};
        // The alarm answer is handed on as a map holding one channel.
        rig.mgr.OnFinishAlarmSearch(SVC_OK, alarms);
        QCOMPARE(alarmChannels, 1);
        // All three heap answers were freed after relaying.
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }
};

ORVANE_TEST(TestPlaybackMarks);
#include "tst_playback_marks.moc"
