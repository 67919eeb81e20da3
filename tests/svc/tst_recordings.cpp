// Recordings of the stand-in: generated days per channel and source, kinds,
// smart (motion) search, month marks, test fixtures, failures and many
// searches at once from a thread pool.
#include <algorithm>

#include <QtConcurrent>
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// A day long enough ago to hold a full day of every source.
QDate PastDay(int daysAgo = 20)
{
    // Counting back from today's local date keeps the default day 20 days ago, far enough back
    // that every source has finished a whole day; tests that pass different counts, such as
    // PastDay(21) or PastDay(n), get different days and so different generated patterns.
    return QDate::currentDate().addDays(-daysAgo);
}

// QDateTime built from a date and a time uses local time, so begin is local midnight and end is
// one second before the next local midnight; the span is inclusive, e.g. a 24-hour day gives end -
// begin = 86399.
void Range(const QDate& day, long long& begin, long long& end)
{
    begin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    end = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1;
}

// Searches one whole local day from Range; the search's return code is dropped unless code is
// given, so callers that must tell an empty day from a failed search pass &code and check it.
std::list<CRecordBean> DayRecords(CHN_ID chn, int src, const QDate& day, int type = RECORD_TYPE_ALL, int* code = nullptr)
{
    long long begin = 0;
    long long end = 0;
    Range(day, begin, end);
    std::list<CRecordBean> records;
    const int result = Svc()->AvSearchRecord(chn, src, type, begin, end, records);
    if (code)
        *code = result;
    return records;
}

// Only the times and the kind are set; channel and source stay at their defaults, which lets
// fixtureReplacesADay check that the service fills them in itself.
CRecordBean Record(long long begin, long long end, int type = RECORD_TYPE_NORMAL)
{
    CRecordBean r;
    r.beginTime = begin;
    r.endTime = end;
    r.recordType = type;
    return r;
}

// An area mask for the smart search with every one of the SMART_GRID_CELLS cells set to 1, so the
// whole picture is searched.
std::vector<int> AllCells()
{
    return std::vector<int>(SMART_GRID_CELLS, 1);
}

} // namespace

// Qt Test runs these slots in declaration order and brackets each test function and each data row
// with init and cleanup, so no test depends on state another left behind.
class TestRecordings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sameDayGivesSameRecordings();
    void sourcesCoverTheirOwnSpans_data();
    void sourcesCoverTheirOwnSpans();
    void recordsAreSortedAndLieInTheSpan();
    void kindsOfASearch_data();
    void kindsOfASearch();
    void nothingInTheFuture();
    void recordingOverMidnightCountsForBothDays();
    void deviceSourceOfAnOfflineDevice();
    void recorderRecordsOnUpToNow_data();
    void recorderRecordsOnUpToNow();
    void invalidSearches_data();
    void invalidSearches();
    void smartSearchFindsMotionInTheArea();
    void monthMarks();
    void monthOfAnUnknownChannel();
    void fixtureReplacesADay();
    void searchesFailOnDemand();
    void concurrentSearchesFromAPool();
};

// Rebuilding the demo site before every function and data row gives each one the same devices,
// channels and logged-in session.
void TestRecordings::init()
{
    svctest::FreshDemoSite();
}

// Clears injected failures and day fixtures so a FailNext, SetDeviceStatus or SetDayRecords of one
// test cannot change the searches of the next.
void TestRecordings::cleanup()
{
    simctl::ClearFaults();
    simctl::ClearDayRecords();
}

// Generated recordings must depend only on channel, source and day; more than ten records are
// required so that the inequality checks below compare real patterns and not two near-empty lists.
void TestRecordings::sameDayGivesSameRecordings()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    const std::list<CRecordBean> first = DayRecords(chn, RECORD_SRC_CENTER, PastDay());
    QVERIFY(first.size() > 10);
    QVERIFY(first == DayRecords(chn, RECORD_SRC_CENTER, PastDay()));
    // Another channel, another day, another source: another pattern.
    QVERIFY(first != DayRecords(Chn("NVR Lobby", 2), RECORD_SRC_CENTER, PastDay()));
    QVERIFY(first != DayRecords(chn, RECORD_SRC_CENTER, PastDay(21)));
    QVERIFY(first != DayRecords(chn, RECORD_SRC_DEVICE, PastDay()));
    // After a restart of the service the same.
    Svc()->CleanupService();
    // CleanupService and StartupService end the session, so the super user has to log in again
    // before searching; equal results afterwards show the pattern is derived again, not kept in
    // state the restart drops.
    Svc()->StartupService();
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(first == DayRecords(chn, RECORD_SRC_CENTER, PastDay()));
}

void TestRecordings::sourcesCoverTheirOwnSpans_data()
{
    // found tells whether the source keeps anything for the channel; onlyEvents marks the backup
    // source, where no normal recording may appear.
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("src");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("onlyEvents");
    QTest::newRow("recorder, centre") << "NVR Lobby" << int(RECORD_SRC_CENTER) << true << false;
    QTest::newRow("recorder, device") << "NVR Lobby" << int(RECORD_SRC_DEVICE) << true << false;
    QTest::newRow("recorder, backup") << "NVR Lobby" << int(RECORD_SRC_BACKUP) << true << true;
    QTest::newRow("camera, centre") << "PTZ Dome Entrance" << int(RECORD_SRC_CENTER) << true << false;
    QTest::newRow("camera keeps nothing itself") << "PTZ Dome Entrance" << int(RECORD_SRC_DEVICE) << false << false;
}

void TestRecordings::sourcesCoverTheirOwnSpans()
{
    QFETCH(QString, device);
    QFETCH(int, src);
    QFETCH(bool, found);
    QFETCH(bool, onlyEvents);
    int code = -1;
    const std::list<CRecordBean> records
        = DayRecords(Chn(device.toUtf8().constData(), 1), src, PastDay(), RECORD_TYPE_ALL, &code);
    // Even the camera row expects code 0: a source that keeps nothing answers with an empty list,
    // not an error.
    QCOMPARE(code, 0);
    QCOMPARE(!records.empty(), found);
    bool gap = false;
    long long lastEnd = -1;
    for (const CRecordBean& r : records) {
        QCOMPARE(r.recordSrc, src);
        QVERIFY(r.beginTime <= r.endTime);
        if (onlyEvents)
            QVERIFY(r.recordType != RECORD_TYPE_NORMAL);
        // A gap is a record starting more than one second after the previous end: previous end
        // 1000 and next begin 1001 join up, next begin 1002 leaves a gap. With the final compare,
        // every source that has records must show at least one gap, and an empty list shows none.
        gap = gap || (lastEnd >= 0 && r.beginTime > lastEnd + 1);
        lastEnd = r.endTime;
    }
    QCOMPARE(gap, found); // recordings with gaps between them
}

void TestRecordings::recordsAreSortedAndLieInTheSpan()
{
    const CHN_ID chn = Chn("NVR Lobby", 3);
    // Searches a two-hour window from 10:00 to 12:00 of the past day on channel 3 rather than a
    // whole day.
    const long long begin = QDateTime(PastDay(), QTime(10, 0)).toSecsSinceEpoch();
    const long long end = begin + 2 * 3600;
    std::list<CRecordBean> records;
    QCOMPARE(Svc()->AvSearchRecord(chn, RECORD_SRC_CENTER, RECORD_TYPE_ALL, begin, end, records), 0);
    QVERIFY(!records.empty());
    long long last = 0;
    for (const CRecordBean& r : records) {
        QCOMPARE(r.chnId, chn);
        // Records only need to overlap the window, not lie inside it: one running 09:50 to 10:05
        // is kept because its end is after begin and its begin before end.
        QVERIFY(r.endTime >= begin && r.beginTime <= end);
        // Begin times must not decrease, so records come sorted by start even when they overlap.
        QVERIFY(r.beginTime >= last);
        last = r.beginTime;
    }
}

// A search may ask for one kind; what it finds reports the kind's family
// (normal, event or analysis recording), which every list of the client names.
void TestRecordings::kindsOfASearch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reported"); // what every result reports; -1: one of the three families
    QTest::addColumn<int>("within"); // the wider search that finds each of them too
    // "all" has no single reported kind, hence -1; each narrow row names the family its results
    // report and the search that must contain them, e.g. a motion search reports the event family
    // and is part of the event search.
    QTest::newRow("all") << int(RECORD_TYPE_ALL) << -1 << int(RECORD_TYPE_ALL);
    QTest::newRow("events") << int(RECORD_TYPE_EVENT) << int(RECORD_TYPE_EVENT) << int(RECORD_TYPE_ALL);
    QTest::newRow("motion") << int(RECORD_TYPE_MOTION) << int(RECORD_TYPE_EVENT) << int(RECORD_TYPE_EVENT);
    QTest::newRow("alarm input") << int(RECORD_TYPE_ALARM_INPUT) << int(RECORD_TYPE_EVENT) << int(RECORD_TYPE_EVENT);
    QTest::newRow("normal") << int(RECORD_TYPE_NORMAL) << int(RECORD_TYPE_NORMAL) << int(RECORD_TYPE_ALL);
    QTest::newRow("analysis") << int(RECORD_TYPE_VCA) << int(RECORD_TYPE_VCA) << int(RECORD_TYPE_ALL);
}

void TestRecordings::kindsOfASearch()
{
    QFETCH(int, type);
    QFETCH(int, reported);
    QFETCH(int, within);
    const QSet<int> families { RECORD_TYPE_NORMAL, RECORD_TYPE_EVENT, RECORD_TYPE_VCA };
    QSet<int> seen;
    int found = 0;
    int foundWider = 0;
    // Four days, 10 to 13 days back, give every kind a chance to occur; found and foundWider are
    // summed over all of them.
    for (int daysAgo = 10; daysAgo < 14; ++daysAgo) {
        const std::list<CRecordBean> wider = DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_CENTER, PastDay(daysAgo), within);
        foundWider += static_cast<int>(wider.size());
        for (const CRecordBean& r : DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_CENTER, PastDay(daysAgo), type)) {
            ++found;
            seen.insert(r.recordType);
            QVERIFY2(reported < 0 ? families.contains(r.recordType) : r.recordType == reported,
                qPrintable(QString::number(r.recordType)));
            // Records are matched against the wider search of the same day through operator== on
            // the whole bean, so times, kind and source must all agree.
            QVERIFY(std::find(wider.begin(), wider.end(), r) != wider.end());
        }
    }
    QVERIFY(found > 0);
    // For motion within events this means the event search must also hold event recordings of
    // other kinds.
    if (type != within) // a part of the wider search, not all of it
        QVERIFY2(found < foundWider, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(foundWider)));
    if (type == RECORD_TYPE_ALL) // normal and event recordings both occur
        QVERIFY(seen.contains(RECORD_TYPE_NORMAL) && seen.contains(RECORD_TYPE_EVENT));
}

void TestRecordings::nothingInTheFuture()
{
    // The one-second allowance covers the clock ticking between reading now and the search.
    const long long now = QDateTime::currentSecsSinceEpoch();
    const std::list<CRecordBean> today = DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_DEVICE, QDate::currentDate());
    for (const CRecordBean& r : today)
        QVERIFY(r.endTime <= now + 1);
    // A day three days ahead must be empty for the centre too, not only the device.
    QVERIFY(DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_CENTER, QDate::currentDate().addDays(3)).empty());
    // Backups are made at night: none of today yet, and what a night kept
    // ends with its day, also a recording that ran on past midnight (every
    // other day has one).
    QVERIFY(DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_BACKUP, QDate::currentDate()).empty());
    // Checks yesterday and the day before: since every other day has a recording over midnight,
    // one of two consecutive days has one, and its backup copy must still be cut at that day's
    // inclusive end.
    for (int back = 1; back <= 2; ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        long long begin = 0;
        long long end = 0;
        Range(day, begin, end);
        const std::list<CRecordBean> kept = DayRecords(Chn("NVR Lobby", 1), RECORD_SRC_BACKUP, day);
        QVERIFY(!kept.empty());
        for (const CRecordBean& r : kept)
            QVERIFY2(r.endTime <= end, qPrintable(day.toString()));
    }
}

void TestRecordings::recordingOverMidnightCountsForBothDays()
{
    // Odd days run their last recording past midnight.
    QDate day = PastDay();
    // Parity is taken on the Julian day number: an even one, such as 2461000, steps back to the
    // odd 2460999.
    if (day.toJulianDay() % 2 == 0)
        day = day.addDays(-1);
    long long begin = 0;
    long long end = 0;
    Range(day, begin, end);
    const CHN_ID chn = Chn("NVR Lobby", 1);
    const std::list<CRecordBean> records = DayRecords(chn, RECORD_SRC_CENTER, day);
    QVERIFY(!records.empty());
    const CRecordBean last = records.back();
    // The last record ends after the day's inclusive end, so it runs past midnight.
    QVERIFY(last.endTime > end);
    const std::list<CRecordBean> next = DayRecords(chn, RECORD_SRC_CENTER, day.addDays(1));
    QVERIFY(!next.empty());
    // Because a search keeps any record overlapping its day, the next day's search finds the same
    // recording first.
    QVERIFY(next.front() == last); // the same recording, found from the next day
    // The second record is the next day's first own recording, which must start after the
    // carried-over one ends.
    auto second = std::next(next.begin());
    QVERIFY(second->beginTime > last.endTime); // and the next day goes on after it
}

void TestRecordings::deviceSourceOfAnOfflineDevice()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    // Sets the offline status on the device that holds the channel, found by DevIdOf, not on the
    // channel.
    QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(chn), SVC_ERR_DEVICE_OFFLINE), 0);
    int code = -1;
    // Only the code matters here; the returned list is discarded.
    DayRecords(chn, RECORD_SRC_DEVICE, PastDay(), RECORD_TYPE_ALL, &code);
    QCOMPARE(code, SVC_ERR_DEVICE_OFFLINE);
    // The centre keeps its recordings of the camera.
    QVERIFY(!DayRecords(chn, RECORD_SRC_CENTER, PastDay(), RECORD_TYPE_ALL, &code).empty());
    QCOMPARE(code, 0);
}

// A recorder records on: its last half hour has no gap and its current
// recording reaches now, so the last minutes can always be played again.
// A camera that keeps nothing itself still has nothing.
void TestRecordings::recorderRecordsOnUpToNow_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("records");
    // Every channel 1 to 16 of NVR Lobby, and channels 1, 6, 11 and 16 of NVR Parking, stepping by
    // five.
    for (int number = 1; number <= 16; ++number)
        QTest::addRow("NVR Lobby %d", number) << "NVR Lobby" << number << true;
    for (int number = 1; number <= 16; number += 5)
        QTest::addRow("NVR Parking %d", number) << "NVR Parking" << number << true;
    QTest::newRow("IP camera") << "PTZ Dome Entrance" << 1 << false;
}

void TestRecordings::recorderRecordsOnUpToNow()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(bool, records);
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    CChannelBean channel;
    QCOMPARE(Svc()->GetChnInfo(chn, channel), 0);
    // Channels without the playback right are skipped, so such rows pass without checking
    // coverage.
    if (!(channel.rights & CHANNEL_RIGHT_PLAYBACK))
        QSKIP("not a recorded camera");
    const long long now = QDateTime::currentSecsSinceEpoch();
    // Two windows ending now: 330 seconds, five and a half minutes, and 1800 seconds, half an
    // hour.
    for (const long long span : { 330LL, 1800LL }) {
        std::list<CRecordBean> found;
        QCOMPARE(Svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, now - span, now, found), 0);
        QCOMPARE(!found.empty(), records);
        if (!records)
            continue;
        // One unbroken run from before the span up to now.
        long long covered = found.front().beginTime;
        // The first record must begin at or before the window's start, so the window is covered
        // from its very beginning.
        QVERIFY(covered <= now - span);
        for (const CRecordBean& r : found) {
            QCOMPARE(r.recordSrc, int(RECORD_SRC_DEVICE));
            // Each record may start at most one second after what is covered so far; covered then
            // moves to the largest end seen, so nested records do not shrink it: [100,200],
            // [150,180], [201,300] give covered 200, 200, 300.
            QVERIFY2(r.beginTime <= covered + 1, qPrintable(QString::number(covered - r.beginTime)));
            covered = std::max(covered, r.endTime);
        }
        // The run must reach the last second before now.
        QVERIFY(covered >= now - 1);
        // The clock is read again after the search so no record may end later than the moment the
        // check runs.
        QVERIFY(found.back().endTime <= QDateTime::currentSecsSinceEpoch());
    }
}

void TestRecordings::invalidSearches_data()
{
    // Raw integers are passed for source and kind so that combinations no named constant offers
    // can be sent; the channel column is a plain qint64 for the same reason.
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<int>("code");
    const qint64 cam = Chn("NVR Lobby", 1);
    QTest::newRow("two sources at once") << cam << 3 << 18 << qint64(3600) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("no source") << cam << 0 << 18 << qint64(3600) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("unknown kind") << cam << 1 << 19 << qint64(3600) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("end before begin") << cam << 1 << 18 << qint64(-1) << int(SVC_ERR_INVALID_ARG);
    // Forty days from a begin fifty days back ends ten days ago, longer than the month one search
    // may span.
    QTest::newRow("more than a month") << cam << 1 << 18 << qint64(40 * 86400) << int(SVC_ERR_OUT_OF_RANGE);
    QTest::newRow("unknown camera") << qint64(CChannelBean::MakeId(9999, 1)) << 1 << 18 << qint64(3600)
                                    << int(SVC_ERR_NOT_FOUND);
    // Adds 1 << 32 to the camera's id, which the row names an audio channel; the search reports it
    // as not found.
    QTest::newRow("an audio channel") << qint64(Chn("PTZ Dome Entrance", 1) + (1LL << 32)) << 1 << 18
                                      << qint64(3600) << int(SVC_ERR_NOT_FOUND);
}

void TestRecordings::invalidSearches()
{
    QFETCH(qint64, chn);
    QFETCH(int, src);
    QFETCH(int, type);
    QFETCH(qint64, span);
    QFETCH(int, code);
    // Fifty days back leaves room for the forty-day row to end in the past.
    const long long begin = QDateTime(PastDay(50), QTime(8, 0)).toSecsSinceEpoch();
    // The list is filled in advance so the check below shows a refused search empties it instead
    // of leaving old content.
    std::list<CRecordBean> records { Record(1, 2) };
    QCOMPARE(Svc()->AvSearchRecord(chn, src, type, begin, begin + span, records), code);
    QVERIFY(records.empty());
}

void TestRecordings::smartSearchFindsMotionInTheArea()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    long long begin = 0;
    long long end = 0;
    Range(PastDay(), begin, end);
    const std::vector<int> all = AllCells();
    std::list<CRecordBean> hits;
    // The sensitivity argument is 100 here and 30 below; results are motion hits of type
    // RECORD_TYPE_SMART, not recordings.
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, all.data(), 100, hits), 0);
    QVERIFY(hits.size() > 10);
    const std::list<CRecordBean> recorded = DayRecords(chn, RECORD_SRC_CENTER, PastDay());
    for (const CRecordBean& hit : hits) {
        QCOMPARE(hit.recordType, int(RECORD_TYPE_SMART));
        QCOMPARE(hit.recordSrc, int(RECORD_SRC_CENTER));
        // Only recorded motion is found.
        QVERIFY(std::any_of(recorded.begin(), recorded.end(), [&](const CRecordBean& r) {
            // Each hit must lie wholly inside one recorded interval of the same day and source.
            return r.beginTime <= hit.beginTime && hit.endTime <= r.endTime;
        }));
    }
    // Less sensitivity, a smaller area: fewer hits; no area: none.
    std::list<CRecordBean> fewer;
    // fewer is reused across the calls; after the corner search it holds hits, so finding it empty
    // after the empty mask shows each call replaces the list rather than appending to it.
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, all.data(), 30, fewer), 0);
    QVERIFY(fewer.size() < hits.size());
    std::vector<int> corner(SMART_GRID_CELLS, 0);
    corner[0] = 1;
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, corner.data(), 100, fewer), 0);
    QVERIFY(fewer.size() < hits.size());
    const std::vector<int> none(SMART_GRID_CELLS, 0);
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, none.data(), 100, fewer), 0);
    QVERIFY(fewer.empty());
    // A null mask and a sensitivity of 0 are both refused as invalid arguments.
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, nullptr, 100, fewer),
        SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, begin, end, all.data(), 0, fewer),
        SVC_ERR_INVALID_ARG);
}

void TestRecordings::monthMarks()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    // A month two months back is wholly past, so every day has its generated recordings.
    const QDate month = QDate::currentDate().addMonths(-2);
    CRecMonthInfo info;
    info.channels = { chn };
    info.recordSource = RECORD_SRC_CENTER;
    info.year = month.year();
    info.month = month.month();
    info.requesterTag = 1;
    CRecMonthResult result;
    // The answer echoes the requester tag, the year and the channel list of the request.
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), 0);
    QCOMPARE(result.requesterTag, 1);
    QCOMPARE(result.year, month.year());
    QCOMPARE(result.channels, info.channels);
    // A day with alarm recordings is 1, a day with other recordings only is 2.
    for (int d = 1; d <= month.daysInMonth(); ++d) {
        const QDate day(month.year(), month.month(), d);
        const std::list<CRecordBean> records = DayRecords(chn, RECORD_SRC_CENTER, day);
        const bool events = std::any_of(records.begin(), records.end(),
            [](const CRecordBean& r) { return r.recordType != RECORD_TYPE_NORMAL; });
        // The expected mark is built from the day's own search: no records gives 0, any record of
        // another kind than normal gives 1, and normal records only give 2.
        QCOMPARE(result.DayStatus(d), records.empty() ? 0 : events ? 1 : 2);
    }
    // Days beyond the month, such as day 31 of a 30-day month, stay 0.
    QCOMPARE(result.DayStatus(month.daysInMonth() + 1), 0);

    // Days only with normal recordings are marked 2.
    long long begin = 0;
    long long end = 0;
    Range(QDate(month.year(), month.month(), 5), begin, end);
    // Replaces day 5 with one normal recording from 60 to 600 seconds after midnight and day 6,
    // begin plus 86400, with nothing, so the marks must become 2 and 0.
    QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_CENTER, begin, { Record(begin + 60, begin + 600) }), 0);
    QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_CENTER, begin + 86400, {}), 0);
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), 0);
    QCOMPARE(result.DayStatus(5), 2);
    QCOMPARE(result.DayStatus(6), 0);

    // The future has no marks; a month that is no month is refused.
    info.year = QDate::currentDate().year() + 1;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), 0);
    QVERIFY(std::all_of(std::begin(result.dayStatus), std::end(result.dayStatus), [](int m) { return m == 0; }));
    info.month = 13;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), SVC_ERR_INVALID_ARG);
    // The refused request still comes back with its month copied into the result.
    QCOMPARE(result.month, 13); // the answer still echoes the request
}

void TestRecordings::monthOfAnUnknownChannel()
{
    const QDate month = QDate::currentDate().addMonths(-1);
    CRecMonthInfo info;
    // Device id 9999 has no device, so only the second channel can be searched.
    info.channels = { CChannelBean::MakeId(9999, 1), Chn("NVR Lobby", 1) };
    info.recordSource = RECORD_SRC_CENTER;
    info.year = month.year();
    info.month = month.month();
    CRecMonthResult result;
    // The failure is reported; the channel that can be searched still marks its days.
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), SVC_ERR_NOT_FOUND);
    // The call returns the failure code but still fills the marks of the channel it could search,
    // so the result is partial, not empty.
    QVERIFY(std::any_of(std::begin(result.dayStatus), std::end(result.dayStatus), [](int m) { return m != 0; }));
}

void TestRecordings::fixtureReplacesADay()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    long long begin = 0;
    long long end = 0;
    Range(PastDay(), begin, end);
    // A recording from the evening before over midnight, and one in the morning.
    QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, begin - 100,
                 { Record(begin - 3600, begin + 1800, RECORD_TYPE_EVENT) }),
        0);
    // The searched day itself is replaced with one normal recording from 02:00 to 02:30.
    QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, begin, { Record(begin + 7200, begin + 9000) }), 0);
    const std::list<CRecordBean> records = DayRecords(chn, RECORD_SRC_DEVICE, PastDay());
    // Exactly the two fixture records come back, the carried-over one first, and none of the
    // generated ones.
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records.front().beginTime, begin - 3600);
    // chnId and recordSrc were left unset by Record, so the service fills them from the search.
    QCOMPARE(records.front().chnId, chn);
    QCOMPARE(records.front().recordSrc, int(RECORD_SRC_DEVICE));
    QCOMPARE(records.back().beginTime, begin + 7200);
    // Source 3 is refused for fixtures just as for searches.
    QCOMPARE(simctl::SetDayRecords(chn, 3, begin, {}), SVC_ERR_INVALID_ARG);
    simctl::ClearDayRecords();
    // Clearing the fixtures brings back the generated day with its many records.
    QVERIFY(DayRecords(chn, RECORD_SRC_DEVICE, PastDay()).size() > 2);
}

void TestRecordings::searchesFailOnDemand()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    // FailNext fails only the given number of calls, here one: the first search returns the code
    // and an empty list, the next one works again.
    simctl::FailNext("AvSearchRecord", 1, SVC_ERR_TIMEOUT);
    int code = 0;
    QVERIFY(DayRecords(chn, RECORD_SRC_CENTER, PastDay(), RECORD_TYPE_ALL, &code).empty());
    QCOMPARE(code, SVC_ERR_TIMEOUT);
    QVERIFY(!DayRecords(chn, RECORD_SRC_CENTER, PastDay(), RECORD_TYPE_ALL, &code).empty());
    QCOMPARE(code, 0);
    simctl::FailNext("AvSmartRecordSearch", 1, SVC_ERR_SERVER_BUSY);
    std::list<CRecordBean> hits;
    const std::vector<int> all = AllCells();
    QCOMPARE(Svc()->AvSmartRecordSearch(chn, RECORD_SRC_CENTER, 1000, 2000, all.data(), 50, hits),
        SVC_ERR_SERVER_BUSY);
    simctl::FailNext("AvQureryRecordMonthStatus", 1, SVC_ERR_SERVER_BUSY);
    CRecMonthInfo info;
    CRecMonthResult result;
    // The injected code comes back even for a default-constructed request.
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(info, result), SVC_ERR_SERVER_BUSY);
    simctl::FailNext("AvSearchSnap", 1, SVC_ERR_SERVER_BUSY);
    std::map<CHN_ID, SNAP_LIST> snaps;
    QCOMPARE(Svc()->AvSearchSnap({ chn }, 0, 10, snaps), SVC_ERR_SERVER_BUSY);
}

// Many searches of several channels and sources at once, as the panes' fan-outs
// make them, with a latency on every call: each gives what a lone search gives.
void TestRecordings::concurrentSearchesFromAPool()
{
    // Each job keeps the result of a lone, serial search made before any latency is set, to
    // compare with the pooled one.
    struct Job {
        CHN_ID chn;
        int src;
        std::list<CRecordBean> expected;
    };
    std::vector<Job> jobs;
    // Eight channels times sources 1, 2 and 4 give 24 jobs, each channel on its own day
    // PastDay(n).
    for (int n = 1; n <= 8; ++n) {
        for (int src : { 1, 2, 4 })
            jobs.push_back({ Chn("NVR Lobby", n), src, DayRecords(Chn("NVR Lobby", n), src, PastDay(n)) });
    }
    // A latency on every search keeps calls running long enough that pool threads overlap; it is
    // reset to 0 once all jobs finish.
    simctl::SetLatency("AvSearchRecord", 5);
    const std::function<bool(const Job&)> same = [](const Job& job) {
        // The channel number is taken back from the id to search the same day the job's expected
        // list came from.
        const int n = CChannelBean::NumberOf(job.chn);
        return DayRecords(job.chn, job.src, PastDay(n)) == job.expected;
    };
    QFuture<bool> results = QtConcurrent::mapped(jobs, same);
    results.waitForFinished();
    simctl::SetLatency("AvSearchRecord", 0);
    // results() holds one value per job in job order, so each search is checked against its own
    // lone result.
    for (bool ok : results.results())
        QVERIFY(ok);
}

ORVANE_TEST(TestRecordings);
#include "tst_recordings.moc"
