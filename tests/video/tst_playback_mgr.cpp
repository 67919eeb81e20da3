// The playback controller's record cache and choices: merging a day's
// answers by source, the source to play, "no recording" on the remembered
// day, what PlayRecord asks of the worker, smart-search answers, the slider
// and closing. The controller runs alone; its requests are read from spies.
#include <QSignalSpy>
#include <QtTest>

#include "playback_fixture.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_background_search.h"

using namespace playbacktest;

namespace {

// Every case in this file is built around this day. Other days come from addDays.
const QDate kDay(2026, 3, 10);

// Builds a heap answer from (source, records) pairs, casting each int key to a source. The caller
// passes the map to the controller, which takes it as an answer to free.
SOURCE_RECORD_MAP* Answer(std::initializer_list<std::pair<int, RECORD_LIST>> sources)
{
    auto* map = new SOURCE_RECORD_MAP;
    for (const auto& source : sources)
        map->insert(static_cast<RECORD_SRC_E>(source.first), source.second);
    return map;
}

// The day's records the controller announces, copied during the emission.
struct RecordRefreshes {
    // Connects with the controller as context and copies each announced map during the emission. A
    // null map is recorded as an empty one.
    explicit RecordRefreshes(VideoPlaybackMgr& mgr)
    {
        QObject::connect(&mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record), &mgr,
            [this](QDate& day, SOURCE_RECORD_MAP* records, int pane) {
                days << day;
                maps << (records ? *records : SOURCE_RECORD_MAP());
                panes << pane;
            });
    }
    // The three lists grow together, one entry per refresh, so the same index describes the same
    // emission.
    QList<QDate> days;
    QList<SOURCE_RECORD_MAP> maps;
    QList<int> panes;
};

// Keeps only the begin times in list order, so the order of a source's list can be compared.
QList<N_TIME_T> Begins(const RECORD_LIST& list)
{
    QList<N_TIME_T> begins;
    for (const CRecordBean& record : list)
        begins << record.beginTime;
    return begins;
}

} // namespace

class TestPlaybackMgr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoMetaTypes(); }

    // A later answer for a cached day replaces only the sources it brings;
    // the announced map is the merged day.
    void cacheMergesBySource()
    {
        ControllerRig rig;
        RecordRefreshes refreshes(rig.mgr);
        QSignalSpy errors(&rig.mgr, &VideoPlaybackMgr::set_err_msg);
        // The first answer brings centre and device recordings for channel 5.
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay,
            Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 1), At(kDay, 2)) } },
                { RECORD_SRC_DEVICE, { Rec(At(kDay, 3), At(kDay, 4), RECORD_SRC_DEVICE) } } }));
        // The second answer for the same day brings device and backup recordings. Centre must
        // survive from the first answer.
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay,
            Answer({ { RECORD_SRC_DEVICE, { Rec(At(kDay, 5), At(kDay, 6), RECORD_SRC_DEVICE) } },
                { RECORD_SRC_BACKUP, { Rec(At(kDay, 7), At(kDay, 8), RECORD_SRC_BACKUP) } } }));
        QCOMPARE(refreshes.maps.size(), 2);
        const SOURCE_RECORD_MAP merged = refreshes.maps.last();
        QCOMPARE(merged.keys(), (QList<RECORD_SRC_E>{ RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }));
        QCOMPARE(Begins(merged.value(RECORD_SRC_CENTER)), QList<N_TIME_T>{ At(kDay, 1) });
        // Device now holds only the 5 o'clock recording, so a source named in a later answer is
        // replaced, not appended.
        QCOMPARE(Begins(merged.value(RECORD_SRC_DEVICE)), QList<N_TIME_T>{ At(kDay, 5) });
        QCOMPARE(refreshes.panes.last(), kPane);
        // Every answer reports its status through set_err_msg, including success.
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.last().at(0).toInt(), SVC_OK);

        // The cached day answers at once, with reset_panel and no search.
        QSignalSpy searches(&rig.mgr, &VideoPlaybackMgr::search_record);
        QSignalSpy resets(&rig.mgr, &VideoPlaybackMgr::reset_panel);
        SOURCE_RECORD_MAP day;
        QVERIFY(rig.mgr.GetDayRecords(kDay, day));
        QCOMPARE(day.size(), 3);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(searches.count(), 0);
        // Another day is searched on all three sources.
        QVERIFY(!rig.mgr.GetDayRecords(kDay.addDays(1), day));
        QVERIFY(day.isEmpty());
        QCOMPARE(searches.count(), 1);
        QCOMPARE(searches.first().at(0).toLongLong(), CHN_ID(5));
        // 7 is 1|2|4, the three source values the playSource rows use for centre, device and
        // backup.
        QCOMPARE(searches.first().at(2).toUInt(), 7u);
    }

    // A failed search tells the pane and keeps the cache, but the channel
    // and day it reports are taken.
    void failedSearchKeepsCache()
    {
        ControllerRig rig;
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 1), At(kDay, 2)) } } }));
        QSignalSpy errors(&rig.mgr, &VideoPlaybackMgr::set_err_msg);
        RecordRefreshes refreshes(rig.mgr);
        // A failed search for channel 6 on the next day carries an empty answer.
        rig.mgr.OnFinishRecSearch(6, SVC_ERR_DEVICE_OFFLINE, kDay.addDays(1), Answer({}));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toInt(), SVC_ERR_DEVICE_OFFLINE);
        QVERIFY(refreshes.maps.isEmpty());
        QCOMPARE(rig.mgr.GetChannel(), CHN_ID(6));
        // The reported channel and day are taken as current even though the search failed.
        QCOMPARE(rig.mgr.GetPlayDate(), kDay.addDays(1));
        SOURCE_RECORD_MAP day;
        // kDay's earlier answer is still cached and still answers.
        QVERIFY(rig.mgr.GetDayRecords(kDay, day));
        QCOMPARE(day.size(), 1);
        // Every answer taken was freed: nothing stays in the ledger.
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }

    void playSource_data()
    {
        QTest::addColumn<int>("lastPlayed");
        QTest::addColumn<QList<int>>("sources"); // sources with a recording
        QTest::addColumn<bool>("endsAtMidnight"); // ...ending at 00:00:00 of the day
        QTest::addColumn<bool>("cached");
        QTest::addColumn<int>("expected");
        // Sources are 1 for centre, 2 for device and 4 for backup, and 99 marks an untouched
        // output. The last-played source 4 wins even though only 1 and 2 have recordings.
        QTest::newRow("last played wins") << 4 << QList<int>{ 1, 2 } << false << true << 4;
        QTest::newRow("centre before device") << 0 << QList<int>{ 2, 1 } << false << true << 1;
        QTest::newRow("device before backup") << 0 << QList<int>{ 4, 2 } << false << true << 2;
        // A recording from 22:00 of the day before up to exactly 00:00 of kDay still counts for
        // source 4 here.
        QTest::newRow("ending at midnight counts") << 0 << QList<int>{ 4 } << true << true << 4;
        QTest::newRow("day not cached: unchanged") << 0 << QList<int>{ 1 } << false << false << 99;
        QTest::newRow("nothing on the day: unchanged") << 0 << QList<int>{} << false << true << 99;
    }
    void playSource()
    {
        QFETCH(int, lastPlayed);
        QFETCH(QList<int>, sources);
        QFETCH(bool, endsAtMidnight);
        QFETCH(bool, cached);
        QFETCH(int, expected);
        ControllerRig rig;
        auto* map = new SOURCE_RECORD_MAP;
        // Each listed source gets one recording starting at 22:00 on the day before and ending at
        // 10:00 or 00:00 of kDay.
        for (int src : sources) {
            const N_TIME_T end = endsAtMidnight ? At(kDay, 0) : At(kDay, 10);
            (*map)[static_cast<RECORD_SRC_E>(src)].push_back(Rec(At(kDay.addDays(-1), 22), end, src));
        }
        // A recording of the day before alone never qualifies.
        (*map)[RECORD_SRC_CENTER].push_front(Rec(At(kDay.addDays(-1), 1), At(kDay.addDays(-1), 2)));
        // Uncached rows store the answer under kDay plus 3, so kDay itself has no cache entry.
        rig.mgr.OnFinishRecSearch(5, SVC_OK, cached ? kDay : kDay.addDays(3), map);
        // A finished playback records which source was last played.
        if (lastPlayed)
            rig.mgr.OnFinishPlayback(SVC_OK, static_cast<uint>(lastPlayed));
        QDate day = kDay;
        int src = 99;
        // src is overwritten only when a choice is found; otherwise it keeps 99.
        rig.mgr.GetPlaySrc(day, src);
        QCOMPARE(src, expected);
    }

    void dayHasNoRecord_data()
    {
        QTest::addColumn<bool>("cache");
        QTest::addColumn<int>("beginH"); // -1: yesterday 22:00
        QTest::addColumn<int>("endH"); // 24: tomorrow 00:00:00; 0: today 00:00:00
        QTest::addColumn<bool>("none");
        QTest::newRow("empty cache") << false << 0 << 0 << true;
        QTest::newRow("inside the day") << true << 1 << 2 << false;
        QTest::newRow("across the day") << true << -1 << 24 << false;
        // Unlike playSource, a recording that ends exactly at the day's start leaves the day
        // without a recording here.
        QTest::newRow("ends exactly at 00:00:00") << true << -1 << 0 << true;
        QTest::newRow("ends a second later") << true << -1 << 100 << false;
    }
    void dayHasNoRecord()
    {
        QFETCH(bool, cache);
        QFETCH(int, beginH);
        QFETCH(int, endH);
        QFETCH(bool, none);
        ControllerRig rig;
        if (cache) {
            const N_TIME_T begin = beginH < 0 ? At(kDay.addDays(-1), 22) : At(kDay, beginH);
            // endH % 24 maps 24 to 0, and 100 to 4. Both are overridden just below: 24 becomes
            // tomorrow at 00:00, and 100 becomes today at 00:00:01.
            N_TIME_T end = At(kDay, endH % 24);
            if (endH == 24)
                end = At(kDay.addDays(1), 0);
            if (endH == 100)
                end = At(kDay, 0, 0, 1);
            // The third argument 2 puts the recording under the device source, matching its key.
            rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_DEVICE, { Rec(begin, end, 2) } } }));
        }
        // The check applies to the remembered day, which the answer just set to kDay.
        QCOMPARE(rig.mgr.DayHasNoRecord(), none);
    }

    // An empty inner map for the remembered day, and a list without
    // recordings, both mean no recording.
    void dayHasNoRecordEmptyEntries()
    {
        ControllerRig rig;
        // An answer with no sources still caches kDay as the remembered day.
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({}));
        QVERIFY(rig.mgr.DayHasNoRecord());
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, {} } }));
        QVERIFY(rig.mgr.DayHasNoRecord());
    }

    void playRecordRequests_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("cachedDay"); // 0 none, 1 with the source, 2 source with an empty list, 3 other source
        QTest::addColumn<QString>("request");
        // Sources 0 and 65535 are refused just as a missing channel is. No request goes out.
        QTest::newRow("no channel") << false << 1 << 1 << "";
        QTest::newRow("source 0") << true << 0 << 1 << "";
        QTest::newRow("source 65535") << true << 65535 << 1 << "";
        QTest::newRow("day not cached") << true << 1 << 0 << "search_and_playback";
        QTest::newRow("source not cached") << true << 1 << 3 << "search_and_playback";
        QTest::newRow("cached list") << true << 1 << 1 << "play_record";
        QTest::newRow("cached empty list") << true << 1 << 2 << "play_record";
    }
    void playRecordRequests()
    {
        QFETCH(bool, channel);
        QFETCH(int, src);
        QFETCH(int, cachedDay);
        QFETCH(QString, request);
        ControllerRig rig;
        const N_TIME_T playTime = At(kDay, 9);
        if (channel) {
            RECORD_LIST list;
            if (cachedDay == 1)
                list.push_back(Rec(At(kDay, 8), At(kDay, 10)));
            auto* map = cachedDay == 3 ? Answer({ { RECORD_SRC_DEVICE, list } }) : Answer({ { RECORD_SRC_CENTER, list } });
            // cachedDay 0 caches kDay minus 2 instead, so kDay itself is unknown. Row 3 caches
            // only the device source while centre is requested.
            rig.mgr.OnFinishRecSearch(5, SVC_OK, cachedDay ? kDay : kDay.addDays(-2), map);
        }
        // This search is for another day. Its only use here is to set the record type that later
        // requests carry.
        rig.mgr.SearchRecord(5, 7, RECORD_TYPE_MOTION, kDay.addDays(-5)); // sets the record type
        QSignalSpy searchAndPlay(&rig.mgr, &VideoPlaybackMgr::search_and_playback);
        QSignalSpy play(&rig.mgr,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record));
        // The play time falls on kDay, so kDay's cache decides between playing the cached list and
        // searching first.
        rig.mgr.PlayRecord(playTime, src, PLAYBACK_SPEED_2X);
        QCOMPARE(searchAndPlay.count(), request == QLatin1String("search_and_playback") ? 1 : 0);
        QCOMPARE(play.count(), request == QLatin1String("play_record") ? 1 : 0);
        if (!searchAndPlay.isEmpty()) {
            auto* info = searchAndPlay.first().at(0).value<CSearchRecordInfo*>();
            QCOMPARE(int(info->channels.size()), 1);
            QCOMPARE(info->channels.front(), CHN_ID(5));
            QCOMPARE(int(info->recordType), int(RECORD_TYPE_MOTION));
            // The search-and-play request carries the source, the play time's day and the speed.
            QCOMPARE(searchAndPlay.first().at(1).toUInt(), uint(src));
            QCOMPARE(searchAndPlay.first().at(2).toDate(), kDay);
            QCOMPARE(searchAndPlay.first().at(4).toInt(), int(PLAYBACK_SPEED_2X));
        }
        if (!play.isEmpty()) {
            auto* list = play.first().at(1).value<RECORD_LIST*>();
            // A cached empty list still plays directly, without a new search.
            QCOMPARE(int(list->size()), cachedDay == 1 ? 1 : 0);
            QCOMPARE(play.first().at(2).toLongLong(), playTime);
            QCOMPARE(play.first().at(4).toInt(), int(RECORD_TYPE_MOTION));
            QCOMPARE(play.first().at(5).value<N_HWND>(), kNoWindow);
        }
        // Only a request that actually went out changes the pane's speed.
        if (!request.isEmpty())
            QCOMPARE(rig.bean.GetStatus().speed, int(PLAYBACK_SPEED_2X));
        // What went out is the worker's: held by its ledger until used.
        QCOMPARE(rig.requests.Count(), request.isEmpty() ? 0 : 1);
    }

    // The worker reads a copy of the recording of its own; the controller's
    // own remembered recording changes with the next play.
    void recordFileSentAsCopy()
    {
        ControllerRig rig;
        QSignalSpy play(&rig.mgr, qOverload<CRecordBean*, N_HWND, int>(&VideoPlaybackMgr::play_record));
        CRecordBean first = Rec(At(kDay, 1), At(kDay, 2));
        rig.mgr.PlayRecordBean(first);
        CRecordBean second = Rec(At(kDay, 5), At(kDay, 6));
        rig.mgr.PlayRecordBean(second);
        QCOMPARE(play.count(), 2);
        // Each play hands the worker a separate copy, so the second play cannot change what the
        // first request points to.
        auto* sentFirst = play.at(0).at(0).value<CRecordBean*>();
        auto* sentSecond = play.at(1).at(0).value<CRecordBean*>();
        QVERIFY(sentFirst != sentSecond);
        QCOMPARE(sentFirst->beginTime, At(kDay, 1));
        QCOMPARE(sentSecond->beginTime, At(kDay, 5));
        // Playing a single recording turns slider mode on.
        QVERIFY(rig.mgr.IsSliderMode());
        QCOMPARE(rig.requests.Count(), 2);
    }

    // Positions of a long span: 64-bit arithmetic, no overflow.
    void sliderPositionOfLongSpan_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("start") << 0 << qint64(0);
        // The slider position is in thousandths: 900 of 1000 over 3,000,000 seconds gives
        // 2,700,000. Multiplying 900 by 3,000,000 first gives 2,700,000,000, which is above the
        // 32-bit int maximum of 2,147,483,647.
        QTest::newRow("nine tenths") << 900 << qint64(2700000);
        QTest::newRow("end") << 1000 << qint64(3000000);
    }
    void sliderPositionOfLongSpan()
    {
        QFETCH(int, pos);
        QFETCH(qint64, offset);
        ControllerRig rig;
        RECORD_LIST records { Rec(At(kDay, 0), At(kDay, 0) + 3000000) };
        // The span runs 3,000,000 seconds from the start of kDay on channel 5.
        rig.mgr.PlayRecordList(5, records, At(kDay, 0), At(kDay, 0) + 3000000);
        QSignalSpy seek(&rig.mgr, &VideoPlaybackMgr::set_play_pos);
        rig.mgr.OnSetPlayPos(pos);
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().at(0).toLongLong(), At(kDay, 0) + offset);
        // Playing the list also makes its channel the current one.
        QCOMPARE(rig.mgr.GetChannel(), CHN_ID(5));
    }

    // The slider timer runs while a playback type plays in slider mode;
    // leaving the playback types hides the slider once.
    void sliderTimerFollowsPlayType()
    {
        ControllerRig rig;
        QSignalSpy slider(&rig.mgr, &VideoPlaybackMgr::refresh_slider);
        rig.SetStatus(VIDEO_PLAY_RECORD, 5);
        rig.mgr.RefreshPlayState();
        // Playing by record type alone does not start the timer without slider mode.
        QVERIFY(!rig.mgr.IsSliderTimerActive()); // not in slider mode
        CRecordBean record = Rec(At(kDay, 1), At(kDay, 2));
        rig.mgr.PlayRecordBean(record);
        rig.mgr.RefreshPlayState();
        QVERIFY(rig.mgr.IsSliderTimerActive());
        rig.mgr.OnFinishPlayback(SVC_OK, RECORD_SRC_CENTER);
        QCOMPARE(slider.count(), 1);
        // A finished playback resets the slider to position 0.
        QCOMPARE(slider.last().at(0).toInt(), 0);

        rig.SetStatus(VIDEO_PLAY_LIVE, 5);
        rig.mgr.RefreshPlayState();
        QVERIFY(!rig.mgr.IsSliderTimerActive());
        QCOMPARE(slider.count(), 2);
        // Leaving the playback types stops the timer and hides the slider with -1.
        QCOMPARE(slider.last().at(0).toInt(), -1);
        rig.mgr.RefreshPlayState();
        // A second refresh outside the playback types does not hide the slider again.
        QCOMPARE(slider.count(), 2);
        // A time-based play turns slider mode off: the timer is not restarted.
        rig.SetStatus(VIDEO_PLAY_RECORD, 5);
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { record } } }));
        rig.mgr.PlayRecord(At(kDay, 1), RECORD_SRC_CENTER, PLAYBACK_SPEED_NORMAL);
        rig.mgr.RefreshPlayState();
        QVERIFY(!rig.mgr.IsSliderTimerActive());
    }

    // Closing empties everything and says so, containers first.
    void closePlayback()
    {
        ControllerRig rig;
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 1), At(kDay, 2)) } } }));
        rig.mgr.OnFinishPlayback(SVC_OK, RECORD_SRC_CENTER);
        RecordRefreshes refreshes(rig.mgr);
        EmissionLog log(rig.mgr);
        // Closing announces empty containers first, then the channel change and the close, and
        // finally the status.
        rig.mgr.ClosePlayback();
        QCOMPARE(log.names,
            (QStringList{ "refresh_record", "refresh_recordTags", "refresh_recordLocks", "finish_setchannel",
                "finish_close_playback", "set_err_msg" }));
        QVERIFY(refreshes.maps.first().isEmpty());
        QCOMPARE(rig.mgr.GetChannel(), CHN_ID(-1));
        QCOMPARE(rig.mgr.GetRecordSource(), 0);
        // Channel, source and cache are all reset, so the remembered day reads as having no
        // recording.
        QVERIFY(rig.mgr.DayHasNoRecord());
    }

    // The play time: at once 0 outside the playback types, asked of the
    // worker in them, nothing without a channel.
    void playTimeQuery_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<int>("playType");
        QTest::addColumn<int>("immediate");
        QTest::addColumn<int>("asked");
        QTest::newRow("no channel") << false << int(VIDEO_PLAY_RECORD) << 0 << 0;
        // Idle and live answer at once with 0 for the rig's pane. The three playback types ask the
        // worker instead.
        QTest::newRow("idle") << true << int(VIDEO_PLAY_IDLE) << 1 << 0;
        QTest::newRow("live") << true << int(VIDEO_PLAY_LIVE) << 1 << 0;
        QTest::newRow("record") << true << int(VIDEO_PLAY_RECORD) << 0 << 1;
        QTest::newRow("by time") << true << int(VIDEO_PLAY_RECORD_BY_TIME) << 0 << 1;
        QTest::newRow("local file") << true << int(VIDEO_PLAY_LOCAL_FILE) << 0 << 1;
    }
    void playTimeQuery()
    {
        QFETCH(bool, channel);
        QFETCH(int, playType);
        QFETCH(int, immediate);
        QFETCH(int, asked);
        ControllerRig rig;
        // An empty answer is enough to give the controller channel 5.
        if (channel)
            rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({}));
        rig.SetStatus(playType, 5);
        QSignalSpy times(&rig.mgr, &VideoPlaybackMgr::refresh_play_time);
        QSignalSpy ask(&rig.mgr, &VideoPlaybackMgr::get_play_time);
        rig.mgr.GetPlayTime();
        QCOMPARE(times.count(), immediate);
        QCOMPARE(ask.count(), asked);
        if (immediate) {
            QCOMPARE(times.first().at(0).toLongLong(), N_TIME_T(0));
            QCOMPARE(times.first().at(1).toInt(), kPane);
        }
    }

    // The smart search: the worker gets its own copy of the cells; a full
    // answer replaces the cache and adds the hits to their source; a
    // smart-only answer takes the common recordings from the cache.
    void smartSearch()
    {
        ControllerRig rig;
        QSignalSpy request(&rig.mgr, &VideoPlaybackMgr::record_smartsearch);
        // One flag per grid cell; only cell 5 is set before the request.
        std::vector<N_BOOL> cells(SMART_GRID_CELLS, 0);
        cells[5] = 1;
        rig.mgr.RecordSmartSearch(5, RECORD_SRC_CENTER, kDay, cells.data(), 60, false);
        // Clearing the caller's cell after the call must not reach the copy that was sent.
        cells[5] = 0;
        QCOMPARE(request.count(), 1);
        auto* sent = request.first().at(4).value<N_BOOL*>();
        QVERIFY(sent != cells.data());
        QCOMPARE(sent[5], 1);
        // A smart search switches the controller's record type to smart.
        QCOMPARE(rig.mgr.GetRecordType(), int(RECORD_TYPE_SMART));

        // A cached day before kDay, used to show that a full smart answer drops it.
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay.addDays(-1), Answer({ { 1, { Rec(1, 2) } } }));
        RecordRefreshes refreshes(rig.mgr);
        // A full answer (last argument false): the 1:00 to 3:00 common recording plus a 2:00 hit
        // under the centre source.
        rig.mgr.OnFinishSmartSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 1), At(kDay, 3)) } } }),
            new SOURCE_RECORD_PAIR(RECORD_SRC_CENTER, { Rec(At(kDay, 2), At(kDay, 2, 5)) }), false);
        QCOMPARE(refreshes.maps.size(), 1);
        // The announced centre list holds the common recording followed by the hit.
        QCOMPARE(Begins(refreshes.maps.first().value(RECORD_SRC_CENTER)),
            (QList<N_TIME_T>{ At(kDay, 1), At(kDay, 2) }));
        // The day before is gone; the cache keeps the day without the hits.
        SOURCE_RECORD_MAP day;
        QVERIFY(!rig.mgr.GetDayRecords(kDay.addDays(-1), day));
        QVERIFY(rig.mgr.GetDayRecords(kDay, day));
        QCOMPARE(int(day.value(RECORD_SRC_CENTER).size()), 1);

        // A smart-only answer (true) brings no common recordings. They are taken from the cache,
        // and the earlier 2:00 hit is not kept.
        rig.mgr.OnFinishSmartSearch(5, SVC_OK, kDay, Answer({}),
            new SOURCE_RECORD_PAIR(RECORD_SRC_CENTER, { Rec(At(kDay, 2, 30), At(kDay, 2, 31)) }), true);
        QCOMPARE(Begins(refreshes.maps.last().value(RECORD_SRC_CENTER)),
            (QList<N_TIME_T>{ At(kDay, 1), At(kDay, 2, 30) }));

        QSignalSpy success(&rig.mgr, &VideoPlaybackMgr::smartplay_success);
        // smartplay_success is emitted while the record type is smart.
        rig.mgr.OnFinishSmartPlay(SVC_OK);
        QCOMPARE(success.count(), 1);
        rig.mgr.SearchRecord(5, 7, RECORD_TYPE_ALL, kDay);
        // A normal search has reset the record type to all, so the same success emits nothing.
        rig.mgr.OnFinishSmartPlay(SVC_OK);
        QCOMPARE(success.count(), 1);
        QCOMPARE(rig.mgr.ResultLedger()->Count(), 0);
    }

    // Playing a smart hit: only when one ends after the time.
    void playSmartRecord_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("src");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("noRecord");
        // The cache holds one centre recording from 2:00 to 3:00. Only a time before its end
        // plays, and only a time after every hit raises sig_norecord. Hour 30 is 6:00 on the
        // uncached next day.
        QTest::newRow("before the hit") << 1 << 1 << true << false;
        QTest::newRow("after every hit") << 5 << 1 << false << true;
        QTest::newRow("source not cached") << 1 << 2 << false << false;
        QTest::newRow("day not cached") << 30 << 1 << false << false;
    }
    void playSmartRecord()
    {
        QFETCH(int, hour);
        QFETCH(int, src);
        QFETCH(bool, plays);
        QFETCH(bool, noRecord);
        ControllerRig rig;
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 2), At(kDay, 3)) } } }));
        QSignalSpy play(&rig.mgr, &VideoPlaybackMgr::play_smartrecord);
        QSignalSpy none(&rig.mgr, &VideoPlaybackMgr::sig_norecord);
        const N_TIME_T time = hour >= 24 ? At(kDay.addDays(1), hour - 24) : At(kDay, hour);
        // Neither signal fires when the source or the day is not cached.
        rig.mgr.PlaySmartRecord(time, src);
        QCOMPARE(play.count(), plays ? 1 : 0);
        QCOMPARE(none.count(), noRecord ? 1 : 0);
    }

    // Synchronous play of a pane that plays nothing of that day starts it.
    void syncStartsIdlePane()
    {
        ControllerRig rig;
        rig.mgr.OnFinishRecSearch(5, SVC_OK, kDay, Answer({ { RECORD_SRC_CENTER, { Rec(At(kDay, 2), At(kDay, 3)) } } }));
        QSignalSpy sync(&rig.mgr, &VideoPlaybackMgr::sync_play_time);
        QSignalSpy play(&rig.mgr,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record));
        QSignalSpy resets(&rig.mgr, &VideoPlaybackMgr::reset_panel);
        // The pane plays nothing on kDay, so instead of a sync the record is started at 2:30 and
        // the panel is reset.
        rig.mgr.SyncPlayTime(RECORD_SRC_CENTER, At(kDay, 2, 30), 2, PLAYBACK_SPEED_NORMAL);
        QCOMPARE(sync.count(), 0);
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().at(2).toLongLong(), At(kDay, 2, 30));
        QCOMPARE(resets.count(), 1);
    }

    // Speed: only a change of a playing pane goes out.
    void playSpeed()
    {
        ControllerRig rig;
        QSignalSpy speed(&rig.mgr, &VideoPlaybackMgr::set_play_speed);
        // No pane is playing yet, so no speed change goes out.
        rig.mgr.SetPlaySpeed(PLAYBACK_SPEED_2X);
        QCOMPARE(speed.count(), 0);
        rig.SetStatus(VIDEO_PLAY_RECORD, 5);
        // The normal speed is treated as no change, so nothing goes out.
        rig.mgr.SetPlaySpeed(PLAYBACK_SPEED_NORMAL);
        QCOMPARE(speed.count(), 0);
        // A real change on a playing pane goes out once and is written into the pane's status.
        rig.mgr.SetPlaySpeed(PLAYBACK_SPEED_BACK_2X);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(rig.bean.GetStatus().speed, int(PLAYBACK_SPEED_BACK_2X));
    }
};

ORVANE_TEST(TestPlaybackMgr);
#include "tst_playback_mgr.moc"
