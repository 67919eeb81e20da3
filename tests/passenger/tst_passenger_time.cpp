// Time arithmetic of the people-counting tabs in a zone with clock changes:
// report ranges and their unit counts, quick ranges, default ranges, unit
// labels of the four counting types, the export title and the realtime day.
#include <QtTest>

#include "passenger/passenger_time.h"
#include "passenger_test_util.h"
#include "records_passenger.h"
#include "test_registry.h"

using namespace passengertest;

namespace {
QDateTime Local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}
} // namespace

// The rows rely on a zone whose clocks go forward on 2026-03-29 and back on 2026-10-25, as the 23-
// and 25-hour days and the skipped and repeated 02 labels show.
class TestPassengerTime : public QObject {
    Q_OBJECT

private:
    // Held for the test object's whole life, so the zone it sets up covers every slot and row
    // below.
    PinnedZone m_zone;

private slots:
    // Types 0 to 3 are minute, hour, day and month, matching the row names and the export texts.
    // Verdict 0 is a valid range, 1 a range longer than its type allows, and 2 an end that does
    // not come after the begin.
    void checkRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("units");
        QTest::addColumn<QDateTime>("rangeBegin");
        QTest::addColumn<QDateTime>("rangeEnd");
        // Rows that fail the check leave the expected range invalid; checkRange only compares the
        // range when the verdict is valid.
        const QDateTime none;
        QTest::newRow("minutes 00:00-01:00") << 0 << Local(2026, 3, 10) << Local(2026, 3, 10, 1) << 0 << 60
                                             << Local(2026, 3, 10) << Local(2026, 3, 10, 1);
        // One minute over the limit: 00:00 to 01:01 is 61 minutes, so there are no units and no
        // range.
        QTest::newRow("minutes 00:00-01:01") << 0 << Local(2026, 3, 10) << Local(2026, 3, 10, 1, 1) << 1 << 0
                                             << none << none;
        // Seconds are cut from both ends before counting: 08:00:59 becomes 08:00 and 08:30:01
        // becomes 08:30, giving 30 units.
        QTest::newRow("minutes drop seconds") << 0 << Local(2026, 3, 10, 8, 0, 59) << Local(2026, 3, 10, 8, 30, 1)
                                              << 0 << 30 << Local(2026, 3, 10, 8) << Local(2026, 3, 10, 8, 30);
        // Once the seconds are cut, both ends fall on 08:05, which leaves an empty range.
        QTest::newRow("same minute") << 0 << Local(2026, 3, 10, 8, 5, 1) << Local(2026, 3, 10, 8, 5, 50) << 2 << 0
                                     << none << none;
        // Both ends are floored to the hour, 10:30 to 10:00 and 12:15 to 12:00, giving 2 units.
        QTest::newRow("hours 10:30-12:15") << 1 << Local(2026, 3, 10, 10, 30) << Local(2026, 3, 10, 12, 15) << 0 << 2
                                           << Local(2026, 3, 10, 10) << Local(2026, 3, 10, 12);
        QTest::newRow("same hour") << 1 << Local(2026, 3, 10, 10, 5) << Local(2026, 3, 10, 10, 55) << 2 << 0 << none
                                   << none;
        // Midnight to 04:00 on the spring day lasts only three real hours, so units come from
        // elapsed time, not from clock readings.
        QTest::newRow("spring night by hour") << 1 << Local(2026, 3, 29) << Local(2026, 3, 29, 4) << 0 << 3
                                              << Local(2026, 3, 29) << Local(2026, 3, 29, 4);
        // Day rounding makes an end earlier in the same day valid: 15:00 and 09:00 both become
        // 03/10, the end moves to the next midnight, and there is 1 unit.
        QTest::newRow("one day") << 2 << Local(2026, 3, 10, 15) << Local(2026, 3, 10, 9) << 0 << 1
                                 << Local(2026, 3, 10) << Local(2026, 3, 11);
        // The end date counts as included, so the range ends at the following midnight; a 23-hour
        // day still counts as one of the 7.
        QTest::newRow("week over spring change") << 2 << Local(2026, 3, 26) << Local(2026, 4, 1) << 0 << 7
                                                 << Local(2026, 3, 26) << Local(2026, 4, 2);
        QTest::newRow("week over autumn change") << 2 << Local(2026, 10, 22) << Local(2026, 10, 28) << 0 << 7
                                                 << Local(2026, 10, 22) << Local(2026, 10, 29);
        QTest::newRow("end before begin by day") << 2 << Local(2026, 3, 10) << Local(2026, 3, 9) << 2 << 0 << none
                                                 << none;
        // 1 March to 29 April is 31 + 29 = 60 days, the most a day range accepts; the row below
        // adds one day and is refused.
        QTest::newRow("60 days") << 2 << Local(2026, 3, 1) << Local(2026, 4, 29) << 0 << 60 << Local(2026, 3, 1)
                                 << Local(2026, 4, 30);
        QTest::newRow("61 days") << 2 << Local(2026, 3, 1) << Local(2026, 4, 30) << 1 << 0 << none << none;
        // Month ranges grow to whole months, from the first of the begin month to the first of the
        // month after the end, so 15 Jan to 3 Dec gives 12 units.
        QTest::newRow("a year by month") << 3 << Local(2026, 1, 15) << Local(2026, 12, 3) << 0 << 12
                                         << Local(2026, 1, 1) << Local(2027, 1, 1);
        // November, December, January and February make 4 months across the year change.
        QTest::newRow("months over new year") << 3 << Local(2026, 11, 30) << Local(2027, 2, 1) << 0 << 4
                                              << Local(2026, 11, 1) << Local(2027, 3, 1);
        QTest::newRow("end month before begin") << 3 << Local(2026, 5, 1) << Local(2026, 3, 1) << 2 << 0 << none
                                                << none;
        // Five years and one month are 61 months, one over what the rows accept.
        QTest::newRow("61 months") << 3 << Local(2021, 1, 1) << Local(2026, 1, 1) << 1 << 0 << none << none;
    }
    void checkRange()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, verdict);
        QFETCH(int, units);
        QFETCH(QDateTime, rangeBegin);
        QFETCH(QDateTime, rangeEnd);
        // The range goes in as local QDateTime values; its bounds come back as epoch seconds, so
        // the test converts them back before comparing.
        const passengertime::CheckedRange checked = passengertime::CheckRange(type, begin, end);
        QCOMPARE(int(checked.verdict), verdict);
        QCOMPARE(checked.units, units);
        if (verdict == passengertime::RANGE_OK) {
            QCOMPARE(QDateTime::fromSecsSinceEpoch(checked.begin), rangeBegin);
            QCOMPARE(QDateTime::fromSecsSinceEpoch(checked.end), rangeEnd);
        }
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("days"); // 0: Today
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("units");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("endEdit");
        // Today is an hour range over the day of now, so its unit count equals the day's real
        // length in hours: 24 here, 23 and 25 on the change days.
        QTest::newRow("today") << 0 << Local(2026, 3, 10, 14) << 1 << 24 << Local(2026, 3, 10) << Local(2026, 3, 11)
                               << Local(2026, 3, 11);
        QTest::newRow("today, spring change") << 0 << Local(2026, 3, 29, 14) << 1 << 23 << Local(2026, 3, 29)
                                              << Local(2026, 3, 30) << Local(2026, 3, 30);
        QTest::newRow("today, autumn change") << 0 << Local(2026, 10, 25, 1) << 1 << 25 << Local(2026, 10, 25)
                                              << Local(2026, 10, 26) << Local(2026, 10, 26);
        // A last-N-days range begins N-1 days before now's date and ends at the next midnight. Its
        // end edit holds the last included day: at 03/10 23:59 that gives 03/04 to 03/11, with the
        // edit on 03/10.
        QTest::newRow("last 7 days") << 7 << Local(2026, 3, 10, 23, 59) << 2 << 7 << Local(2026, 3, 4)
                                     << Local(2026, 3, 11) << Local(2026, 3, 10);
        QTest::newRow("last 7 days over spring") << 7 << Local(2026, 4, 1, 8) << 2 << 7 << Local(2026, 3, 26)
                                                 << Local(2026, 4, 2) << Local(2026, 4, 1);
        // From 11/10, going back 29 days reaches 10/12, so the range crosses the autumn change and
        // still counts 30 days.
        QTest::newRow("last 30 days over autumn") << 30 << Local(2026, 11, 10) << 2 << 30 << Local(2026, 10, 12)
                                                  << Local(2026, 11, 11) << Local(2026, 11, 10);
    }
    void quickRanges()
    {
        QFETCH(int, days);
        QFETCH(QDateTime, now);
        QFETCH(int, type);
        QFETCH(int, units);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, endEdit);
        const passengertime::QuickRange range = days == 0 ? passengertime::Today(now.toSecsSinceEpoch())
                                                          : passengertime::LastDays(now.toSecsSinceEpoch(), days);
        QCOMPARE(range.type, type);
        QCOMPARE(range.units, units);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(range.begin), begin);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(range.end), end);
        QCOMPARE(range.beginEdit, begin);
        QCOMPARE(range.endEdit, endEdit);
        // The edits' values pass the range check with the same range, as a Count would.
        const passengertime::CheckedRange again = passengertime::CheckRange(type, range.beginEdit, range.endEdit);
        // Only day ranges are checked again. Their edit end, 03/10 for example, is rounded up by
        // CheckRange to the same next-midnight end that LastDays gives.
        if (type == TRAFFIC_UNIT_DAY) {
            QCOMPARE(again.units, units);
            QCOMPARE(again.begin, range.begin);
            QCOMPARE(again.end, range.end);
        }
    }

    void defaultRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("by minute") << 0 << Local(2026, 3, 30) << Local(2026, 3, 30, 1);
        // The default ranges all follow from 2026-03-30 09:41: the first hour of that day, the
        // whole day, the seven days ending that day, or January to December of that year.
        QTest::newRow("by hour") << 1 << Local(2026, 3, 30) << Local(2026, 3, 31);
        QTest::newRow("by day, spring change inside") << 2 << Local(2026, 3, 24) << Local(2026, 3, 30);
        QTest::newRow("by month") << 3 << Local(2026, 1, 1) << Local(2026, 12, 1);
    }
    void defaultRanges()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QDateTime b;
        QDateTime e;
        passengertime::DefaultRange(type, Local(2026, 3, 30, 9, 41).toSecsSinceEpoch(), b, e);
        QCOMPARE(b, begin);
        QCOMPARE(e, end);
    }

    void unitLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        // A unit label names the end of that unit, so minute 1 counted from 08:00 reads 08:01.
        QTest::newRow("minute 1 ends at 08:01") << 0 << Local(2026, 3, 10, 8) << 1 << "08:01" << "2026/03/10 08:01";
        QTest::newRow("minute 60") << 0 << Local(2026, 3, 10, 8) << 60 << "09:00" << "2026/03/10 09:00";
        QTest::newRow("hour 1 ends at 09") << 1 << Local(2026, 3, 10, 8) << 1 << "09" << "2026/03/10 09";
        // The last hour of a day ends at the next midnight, so its long label carries the next
        // date.
        QTest::newRow("hour 24 is tomorrow 00") << 1 << Local(2026, 3, 10) << 24 << "00" << "2026/03/11 00";
        // Hours step in elapsed time: two hours from midnight on the spring day reach 03, since 02
        // never shows on the clock.
        QTest::newRow("spring hours skip 02") << 1 << Local(2026, 3, 29) << 2 << "03" << "2026/03/29 03";
        // Three elapsed hours on the autumn day reach the second 02:00.
        QTest::newRow("autumn hour 02 twice") << 1 << Local(2026, 10, 25) << 3 << "02" << "2026/10/25 02";
        // Day labels name the day itself, not its end, so day 1 is the start date.
        QTest::newRow("day 1 is the start day") << 2 << Local(2026, 12, 1) << 1 << "12/01" << "2026/12/01";
        QTest::newRow("day after spring change") << 2 << Local(2026, 3, 26) << 5 << "03/30" << "2026/03/30";
        QTest::newRow("day after autumn change") << 2 << Local(2026, 10, 22) << 7 << "10/28" << "2026/10/28";
        QTest::newRow("month 1") << 3 << Local(2026, 11, 1) << 1 << "2026/11" << "2026/11";
        QTest::newRow("month over new year") << 3 << Local(2026, 11, 1) << 3 << "2027/01" << "2027/01";
        // From November 2026, 26 months on gives December 2028.
        QTest::newRow("month 26") << 3 << Local(2026, 11, 1) << 26 << "2028/12" << "2028/12";
        // A type outside 0 to 3 gives empty text in both forms.
        QTest::newRow("unknown type") << 5 << Local(2026, 11, 1) << 1 << "" << "";
    }
    void unitLabels()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, start);
        QFETCH(int, unit);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        // Epoch seconds for these dates are still below the 32-bit limit, which is reached in
        // 2038, so the cast keeps the value.
        const int s = static_cast<int>(start.toSecsSinceEpoch());
        QCOMPARE(passengertime::UnitLabel(type, s, unit, true), shortText);
        QCOMPARE(passengertime::UnitLabel(type, s, unit, false), longText);
    }

    void exportTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("title");
        // Day titles show the last included day, so an end at 12/08 midnight prints as 2020-12-07.
        QTest::newRow("by day") << 2 << Local(2020, 12, 1) << Local(2020, 12, 8) << "By Day_2020-12-01_2020-12-07";
        QTest::newRow("by day over spring") << 2 << Local(2026, 3, 26) << Local(2026, 4, 2)
                                            << "By Day_2026-03-26_2026-04-01";
        // Minute titles use hyphens between the hour and minute, and show the end as it is.
        QTest::newRow("by minute") << 0 << Local(2020, 12, 7, 10) << Local(2020, 12, 7, 11)
                                   << "By Minute_2020-12-07 10-00_2020-12-07 11-00";
        QTest::newRow("by hour") << 1 << Local(2020, 12, 7) << Local(2020, 12, 8) << "By Hour_2020-12-07 00_2020-12-08 00";
        // A month range ending on 2027-01-01 prints its last included month, 2026-12.
        QTest::newRow("by month") << 3 << Local(2026, 1, 1) << Local(2027, 1, 1) << "By Month_2026-01_2026-12";
        QTest::newRow("no type") << 4 << Local(2026, 1, 1) << Local(2027, 1, 1) << "";
    }
    void exportTitles()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QString, title);
        // The list is indexed by type; type 4 picks its empty entry, and the row expects an empty
        // title.
        const QStringList texts { "By Minute", "By Hour", "By Day", "By Month", "" };
        QCOMPARE(passengertime::ExportTitle(type, texts.value(type), static_cast<int>(begin.toSecsSinceEpoch()),
                     static_cast<int>(end.toSecsSinceEpoch())),
            title);
    }

    void realtimeDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("hours");
        QTest::newRow("ordinary day") << Local(2026, 3, 10, 12) << 24;
        QTest::newRow("spring day") << Local(2026, 3, 29, 12) << 23;
        QTest::newRow("autumn day") << Local(2026, 10, 25, 12) << 25;
    }
    void realtimeDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, hours);
        const qint64 start = passengertime::DayStart(now.toSecsSinceEpoch());
        const qint64 next = passengertime::NextDayStart(now.toSecsSinceEpoch());
        QCOMPARE(QDateTime::fromSecsSinceEpoch(start), QDateTime(now.date(), QTime(0, 0)));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(next), QDateTime(now.date().addDays(1), QTime(0, 0)));
        // The gap between the two day starts, in whole hours, gives the real length of the day.
        QCOMPARE(int((next - start) / 3600), hours);
    }
};

ORVANE_TEST(TestPassengerTime);
#include "tst_passenger_time.moc"
