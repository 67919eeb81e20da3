// People counting in the stand-in: the condition a search accepts, units that
// follow the local calendar, counts generated per channel and minute (peaks,
// quiet weekends, leaving after entering, nothing past the library's clock),
// searches on their own threads at a pace, and the handles' life.
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "svc_codes.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Each call looks the device id up by name, so the result always matches the site as it stands
// after the last reset.
CHN_ID Lobby(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), number);
}

CHN_ID Parking(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Parking"), number);
}

// QDateTime reads these fields as local time, and initTestCase sets that to Europe/Berlin. So
// At(2026, 3, 29) and At(2026, 3, 30) lie 23 hours apart, not 24. The epoch seconds are narrowed
// to int.
int At(int y, int m, int d, int h = 0, int min = 0)
{
    return static_cast<int>(QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch());
}

// Assembles a search condition. The unit is 0 for minutes, 1 for hours, 2 for days or 3 for
// months, as the data rows below use it. nStatType is 2 in every search this file makes, and the
// channel list is moved in rather than copied.
CTrafficStatisticsCond Cond(std::list<CHN_ID> channels, int unit, int begin, int end)
{
    CTrafficStatisticsCond cond;
    cond.oChnList = std::move(channels);
    cond.nStatType = 2;
    cond.nTimeUnit = unit;
    cond.nBeginTime = begin;
    cond.nEndTime = end;
    return cond;
}

// Runs a search to its end and stops it; the records, or an empty list.
std::list<CTrafficStatisticsData> Search(CTrafficStatisticsCond cond)
{
    std::list<CTrafficStatisticsData> data;
    long long handle = 0;
    // A refused search gives no handle to poll or stop, so the empty list goes back at once.
    if (Svc()->AvSearchPassengerFlow(cond, handle) != SVC_OK)
        return data;
    unsigned percent = 0;
    // Polls at most 500 times with 10 ms waits, about five seconds in all, and stops early on an
    // error. The data is fetched whatever percent was reached, so a stalled search gives partial
    // records rather than hanging the test.
    for (int i = 0; i < 500 && percent < 100; ++i) {
        if (Svc()->AvGetTreafficSearchPro(handle, percent) != SVC_OK)
            break;
        if (percent < 100)
            QTest::qWait(10);
    }
    // The data is fetched before the stop because a stopped handle is unknown to every later call,
    // as handlesLiveUntilStopped shows.
    Svc()->AvGetTrafficData(handle, data);
    Svc()->AvStopTrafficSearch(handle);
    return data;
}

// Callers pass nCount, so slots past the search's units are left out of the sum.
unsigned Sum(const unsigned* values, unsigned count)
{
    unsigned sum = 0;
    for (unsigned i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

} // namespace

class TestPassengerSim : public QObject {
    Q_OBJECT

private:
    // Holds the TZ value from before the tests. An empty value is treated as unset, and
    // cleanupTestCase removes TZ again in that case.
    QByteArray m_oldTz;

private slots:
    void initTestCase()
    {
        // A zone with clock changes: 29 March and 25 October 2026 in Berlin.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C runtime read TZ again, so local-time conversions made after this, At()
        // among them, follow Berlin rules.
        tzset();
        // The service is started once for the whole class. init logs in again after each site
        // reset.
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
    }
    void init()
    {
        // Every test starts from a reset site, which also forgets earlier searches. The pace goes
        // back to 0 because two tests raise it.
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        simctl::SetTrafficSearchPace(0);
    }
    void cleanupTestCase()
    {
        // The site is reset before the service is cleaned up. TZ is restored last, and tzset is
        // run again, so later code in the same process sees the old zone.
        simctl::ResetSite();
        Svc()->CleanupService();
        if (m_oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }

    // Lobby cameras 1, 2, 3 and 14 and parking cameras 1 and 2 count people, while Lobby 4 does
    // not. Lobby 14 counts but is offline, which anOfflineChannelFails depends on.
    void theDemoCountsAtLobbyAndParking()
    {
        const std::vector<CHN_ID> counting
            = { Lobby(1), Lobby(2), Lobby(3), Lobby(14), Parking(1), Parking(2) };
        for (CHN_ID id : counting) {
            CChannelBean chn;
            QCOMPARE(Svc()->GetChnInfo(id, chn), 0);
            // The channel's name is printed on failure, so the camera that does not count is
            // known.
            QVERIFY2(chn.nPassengerFlow != 0, chn.name.c_str());
        }
        CChannelBean quiet;
        QCOMPARE(Svc()->GetChnInfo(Lobby(4), quiet), 0);
        QCOMPARE(quiet.nPassengerFlow, 0);
        CChannelBean offline;
        QCOMPARE(Svc()->GetChnInfo(Lobby(14), offline), 0);
        QVERIFY(!IsOnlineStatus(offline.status));
        // An id the site does not hold cannot be read.
        CChannelBean unknown;
        QVERIFY(Svc()->GetChnInfo(Lobby(99), unknown) != 0);
    }

    void elementsNameTheirDevice()
    {
        const long long nvr = simctl::DeviceIdByName("NVR Lobby");
        CDeviceBean element;
        // For a camera, DevGetElement keeps the camera's own id and sets lDevId to its NVR. For
        // the NVR itself, lDevId is the NVR's own id.
        QCOMPARE(Svc()->DevGetElement(Lobby(2), element), 0);
        QCOMPARE(element.id, Lobby(2));
        QCOMPARE(element.lDevId, nvr);
        QCOMPARE(Svc()->DevGetElement(nvr, element), 0);
        QCOMPARE(element.lDevId, nvr);
        std::list<CDeviceBean> cameras;
        QCOMPARE(Svc()->GetSubDevList(nvr, cameras), 0);
        // NVR Lobby holds 16 cameras, listed from Lobby(1), and each one names the NVR as its
        // device.
        QCOMPARE(int(cameras.size()), 16);
        QCOMPARE(cameras.front().id, Lobby(1));
        QCOMPARE(cameras.back().lDevId, nvr);
        // An unknown device gives SVC_ERR_NOT_FOUND and empties the list, even though it held 16
        // entries before the call.
        QCOMPARE(Svc()->GetSubDevList(nvr + 999, cameras), SVC_ERR_NOT_FOUND);
        QVERIFY(cameras.empty());
    }

    // Each row breaks one rule: no channel, an unknown or non-video channel, a unit outside 0 to
    // 3, an end not after its begin, or too many units. 10 March to 10 May is 61 days, and January
    // 2020 to February 2025 is 61 months. The accepted rows later in this file reach exactly 60
    // minutes and 60 months.
    void searchRefusesBadConditions_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("channels"); // 0 none, 1 Lobby 1, 2 an unknown id, 3 an alarm input
        const int day = At(2026, 3, 10);
        QTest::newRow("no channel") << 2 << day << day + 86400 << 0;
        QTest::newRow("unknown channel") << 2 << day << day + 86400 << 2;
        QTest::newRow("alarm input") << 2 << day << day + 86400 << 3;
        QTest::newRow("unit 4") << 4 << day << day + 86400 << 1;
        QTest::newRow("unit -1") << -1 << day << day + 86400 << 1;
        QTest::newRow("reversed") << 1 << day + 3600 << day << 1;
        QTest::newRow("empty range") << 1 << day << day << 1;
        QTest::newRow("61 minutes") << 0 << day << day + 61 * 60 << 1;
        QTest::newRow("61 days") << 2 << day << At(2026, 5, 10) << 1;
        QTest::newRow("61 months") << 3 << At(2020, 1, 1) << At(2025, 2, 1) << 1;
    }
    void searchRefusesBadConditions()
    {
        QFETCH(int, unit);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, channels);
        std::list<CHN_ID> ids;
        if (channels == 1)
            ids = { Lobby(1) };
        else if (channels == 2)
            ids = { Lobby(1), CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 99) };
        else if (channels == 3)
            ids = { CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 17) };
        CTrafficStatisticsCond cond = Cond(ids, unit, begin, end);
        // The handle is set to 77 beforehand to prove that a refused search leaves it untouched
        // and records no search.
        long long handle = 77;
        QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), SVC_ERR_INVALID_ARG);
        QCOMPARE(handle, 77LL);
        QVERIFY(simctl::TrafficSearches().empty());
    }

    // Units are counted on the local calendar. Midnight to 1:00 on 10 March gives 60 minutes. 29
    // March, when clocks go forward, has 23 hours, and 25 October, when they go back, has 25. A
    // week is 7 days across either change, and 2021 to 2026 is 60 months.
    void unitsFollowTheLocalCalendar_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("units");
        QTest::newRow("60 minutes") << 0 << At(2026, 3, 10) << At(2026, 3, 10, 1) << 60;
        QTest::newRow("spring day by hour") << 1 << At(2026, 3, 29) << At(2026, 3, 30) << 23;
        QTest::newRow("autumn day by hour") << 1 << At(2026, 10, 25) << At(2026, 10, 26) << 25;
        QTest::newRow("week over spring") << 2 << At(2026, 3, 26) << At(2026, 4, 2) << 7;
        QTest::newRow("week over autumn") << 2 << At(2026, 10, 22) << At(2026, 10, 29) << 7;
        QTest::newRow("one day") << 2 << At(2026, 3, 29) << At(2026, 3, 30) << 1;
        QTest::newRow("a year by month") << 3 << At(2026, 1, 1) << At(2027, 1, 1) << 12;
        QTest::newRow("five years by month") << 3 << At(2021, 1, 1) << At(2026, 1, 1) << 60;
    }
    void unitsFollowTheLocalCalendar()
    {
        QFETCH(int, unit);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, units);
        const std::list<CTrafficStatisticsData> data = Search(Cond({ Lobby(1) }, unit, begin, end));
        // Each channel gets one record, and its nCount is the number of units. The latest search
        // that simctl records reports the same number.
        QCOMPARE(int(data.size()), 1);
        QCOMPARE(int(data.front().nCount), units);
        QCOMPARE(simctl::TrafficSearches().back().units, units);
    }

    void dayUnitsHoldTheirWholeDay()
    {
        // The spring week's Sunday lasts 23 hours and holds what its hours hold.
        const int sunday = At(2026, 3, 29);
        const int monday = At(2026, 3, 30);
        // The week runs Thursday 26 March to Thursday 2 April. Index 3 of its days is Sunday 29
        // March, the 23-hour day.
        const std::list<CTrafficStatisticsData> byDay
            = Search(Cond({ Lobby(1) }, 2, At(2026, 3, 26), At(2026, 4, 2)));
        const std::list<CTrafficStatisticsData> byHour = Search(Cond({ Lobby(1) }, 1, sunday, monday));
        QCOMPARE(int(byDay.size()), 1);
        QCOMPARE(int(byHour.size()), 1);
        // The sum covers only the 23 hourly units of that Sunday, so a day of 23 hours must hold
        // exactly what its hours hold.
        QCOMPARE(byDay.front().nEnterNum[3], Sum(byHour.front().nEnterNum, byHour.front().nCount));
        QCOMPARE(byDay.front().nLeaveNum[3], Sum(byHour.front().nLeaveNum, byHour.front().nCount));
    }

    void countsAreGeneratedPerChannelAndMinute()
    {
        const int day = At(2026, 3, 11); // a Wednesday
        const std::list<CTrafficStatisticsData> first = Search(Cond({ Lobby(1), Lobby(2) }, 1, day, day + 86400));
        // The same search is run twice to check that the counts come out the same each time; this
        // is compared per hour below.
        const std::list<CTrafficStatisticsData> again = Search(Cond({ Lobby(1), Lobby(2) }, 1, day, day + 86400));
        QCOMPARE(int(first.size()), 2);
        QCOMPARE(first.front().lChnId, Lobby(1));
        QCOMPARE(first.back().lChnId, Lobby(2));
        const CTrafficStatisticsData& one = first.front();
        QCOMPARE(one.nResult, TRAFFIC_RESULT_OK);
        // An ordinary day has 24 hourly units.
        QCOMPARE(one.nCount, 24U);
        for (int h = 0; h < 6; ++h)
            QCOMPARE(one.nEnterNum[h], 0U); // nobody at night
        QVERIFY(one.nEnterNum[8] + one.nEnterNum[9] > one.nEnterNum[14] + one.nEnterNum[15]); // morning peak
        QVERIFY(one.nEnterNum[17] + one.nEnterNum[18] > one.nEnterNum[14] + one.nEnterNum[15]); // evening peak
        // Reading index 59 shows the arrays have room for at least 60 units. Slots past nCount
        // stay zero.
        QVERIFY(one.nEnterNum[24] == 0 && one.nEnterNum[59] == 0); // nothing past the units
        for (int h = 0; h < 24; ++h) {
            unsigned enter = 0;
            unsigned leave = 0;
            // TrafficCounts gives the counts of one channel over a span as seen at the given
            // clock. A clock two days later cuts nothing off, so every hour must equal the search
            // exactly, for both entering and leaving.
            simctl::TrafficCounts(Lobby(1), day + h * 3600, day + (h + 1) * 3600, day + 2 * 86400, enter, leave);
            QCOMPARE(one.nEnterNum[h], enter);
            QCOMPARE(one.nLeaveNum[h], leave);
            QCOMPARE(again.front().nEnterNum[h], one.nEnterNum[h]);
        }
        // The minutes of an hour add up to the hour.
        unsigned minutes = 0;
        unsigned unused = 0;
        // Adds up the 60 minutes from 08:00 to 09:00. The clock at the next midnight lies past
        // that hour, and the leave counts are dropped into unused.
        for (int m = 0; m < 60; ++m) {
            unsigned enter = 0;
            simctl::TrafficCounts(Lobby(1), day + 8 * 3600 + m * 60, day + 8 * 3600 + (m + 1) * 60, day + 86400,
                enter, unused);
            minutes += enter;
        }
        QCOMPARE(minutes, one.nEnterNum[8]);
    }

    void peopleLeaveAfterTheyCame()
    {
        const int day = At(2026, 3, 11);
        const CTrafficStatisticsData one = Search(Cond({ Lobby(2) }, 1, day, day + 86400)).front();
        unsigned entered = 0;
        unsigned left = 0;
        // Running totals are checked after each hour: at no hour may more people have left than
        // entered. The hour is printed on failure.
        for (int h = 0; h < 24; ++h) {
            entered += one.nEnterNum[h];
            left += one.nLeaveNum[h];
            QVERIFY2(left <= entered, qPrintable(QString::number(h)));
        }
        // Some people left during the day, but not everyone had left by midnight.
        QVERIFY(left > 0);
        QVERIFY(left < entered);
    }

    void weekendsAreQuieter()
    {
        // The week of 9 March 2026: Monday to Sunday.
        const CTrafficStatisticsData week
            = Search(Cond({ Lobby(1) }, 2, At(2026, 3, 9), At(2026, 3, 16))).front();
        // Indexes 0 to 4 are Monday 9 to Friday 13 March. Saturday and Sunday must each be below
        // the quietest weekday, and Saturday must still be above zero.
        const unsigned weekday = std::min({ week.nEnterNum[0], week.nEnterNum[1], week.nEnterNum[2],
            week.nEnterNum[3], week.nEnterNum[4] });
        QVERIFY(week.nEnterNum[5] < weekday);
        QVERIFY(week.nEnterNum[6] < weekday);
        QVERIFY(week.nEnterNum[5] > 0);
    }

    void someHoursHaveNoData()
    {
        // Over a month of day hours, the counter now and then has nothing.
        const int begin = At(2026, 2, 1);
        int silent = 0;
        for (int d = 0; d < 28; ++d) {
            for (int h = 9; h < 18; ++h) {
                unsigned enter = 0;
                unsigned leave = 0;
                // Checks 9:00 to 18:00 on each of the 28 days of February 2026. The clock at 1
                // February plus 60 days lies past all of them, so no hour is cut short.
                const int from = At(2026, 2, 1 + d, h);
                simctl::TrafficCounts(Lobby(3), from, from + 3600, begin + 60 * 86400, enter, leave);
                silent += enter == 0 && leave == 0 ? 1 : 0;
            }
        }
        QVERIFY(silent > 0);
        // Of the 252 hours, at least one and fewer than 63, a quarter, may be silent.
        QVERIFY(silent < 28 * 9 / 4);
    }

    void todayEndsAtTheLibraryClock()
    {
        const int day = At(2026, 3, 11);
        // SetCurTime fixes the library clock at 10:30 on 11 March, and CCommonUtil::GetCurTime
        // reads that value back.
        simctl::SetCurTime(At(2026, 3, 11, 10, 30));
        int now = 0;
        QCOMPARE(CCommonUtil::GetCurTime(now), 0);
        QCOMPARE(now, At(2026, 3, 11, 10, 30));
        const CTrafficStatisticsData today = Search(Cond({ Lobby(1) }, 1, day, day + 86400)).front();
        // Hours from 11:00 on lie after the library clock and hold nothing.
        for (int h = 11; h < 24; ++h)
            QCOMPARE(today.nEnterNum[h], 0U);
        unsigned enter = 0;
        unsigned leave = 0;
        simctl::TrafficCounts(Lobby(1), day + 10 * 3600, day + 11 * 3600, day + 86400, enter, leave);
        QVERIFY(today.nEnterNum[10] < enter); // half an hour of the hour
        // With the clock given as 10:30, the ten o'clock hour is cut at the half hour, and that
        // matches what the search returned.
        simctl::TrafficCounts(Lobby(1), day + 10 * 3600, day + 11 * 3600, At(2026, 3, 11, 10, 30), enter, leave);
        QCOMPARE(today.nEnterNum[10], enter);
        // A time of 0 gives the real clock back, within five seconds of std::time.
        simctl::SetCurTime(0);
        CCommonUtil::GetCurTime(now);
        QVERIFY(std::abs(now - static_cast<int>(std::time(nullptr))) < 5);
    }

    void anOfflineChannelFails()
    {
        const int day = At(2026, 3, 11);
        // The offline Lobby(14) is listed first, and the records keep the condition's order of
        // channels.
        const std::list<CTrafficStatisticsData> data = Search(Cond({ Lobby(14), Lobby(1) }, 2, day, day + 86400));
        QCOMPARE(int(data.size()), 2);
        const CTrafficStatisticsData& offline = data.front();
        QCOMPARE(offline.lChnId, Lobby(14));
        QCOMPARE(offline.nResult, TRAFFIC_RESULT_FAILED);
        // A failed channel still gets a record with its one day unit set to zero, and the other
        // channel's result is not affected.
        QCOMPARE(offline.nCount, 1U);
        QCOMPARE(offline.nEnterNum[0], 0U);
        QCOMPARE(data.back().nResult, TRAFFIC_RESULT_OK);
        QVERIFY(data.back().nEnterNum[0] > 0);
    }

    void searchesRunChannelByChannel()
    {
        // A pace of 300 slows the search enough to watch it move from one channel to the next.
        simctl::SetTrafficSearchPace(300);
        const int day = At(2026, 3, 11);
        CTrafficStatisticsCond cond = Cond({ Lobby(1), Lobby(2), Lobby(3) }, 2, day, day + 86400);
        long long handle = 0;
        QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), 0);
        QVERIFY(handle > 0xFFFFFFFFLL); // callers keep all 64 bits
        unsigned percent = 100;
        // percent is preset to 100 to prove the call writes 0 just after the start.
        QCOMPARE(Svc()->AvGetTreafficSearchPro(handle, percent), 0);
        QCOMPARE(percent, 0U);
        std::list<CTrafficStatisticsData> data;
        // After the first of three channels, progress reads 33, a third rounded down, and the data
        // already holds that channel's record. So results can be read while the search still runs.
        QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetTreafficSearchPro(handle, percent) == 0 && percent == 33, 3000);
        QCOMPARE(Svc()->AvGetTrafficData(handle, data), 0);
        QCOMPARE(int(data.size()), 1);
        QCOMPARE(data.front().lChnId, Lobby(1));
        QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetTreafficSearchPro(handle, percent) == 0 && percent == 100, 3000);
        QCOMPARE(Svc()->AvGetTrafficData(handle, data), 0);
        QCOMPARE(int(data.size()), 3);
        // simctl marks the search finished once it reaches 100.
        QVERIFY(simctl::TrafficSearches().back().finished);
        QCOMPARE(Svc()->AvStopTrafficSearch(handle), 0);
    }

    void handlesLiveUntilStopped()
    {
        const int day = At(2026, 3, 11);
        // A pace of 1000 keeps both searches running while the first one is stopped.
        simctl::SetTrafficSearchPace(1000);
        CTrafficStatisticsCond cond = Cond({ Lobby(1), Lobby(2) }, 2, day, day + 86400);
        long long first = 0;
        long long second = 0;
        QCOMPARE(Svc()->AvSearchPassengerFlow(cond, first), 0);
        QCOMPARE(Svc()->AvSearchPassengerFlow(cond, second), 0);
        QVERIFY(first != second);
        // Both handles are open, listed in the order they were started.
        QCOMPARE(simctl::OpenTrafficSearches(), (std::vector<long long> { first, second }));
        // Stopping frees the handle at once, even mid-run. Every later call on it gives
        // SVC_ERR_NOT_FOUND, just as the never-issued 12345 does.
        QCOMPARE(Svc()->AvStopTrafficSearch(first), 0); // while it runs
        unsigned percent = 0;
        std::list<CTrafficStatisticsData> data;
        QCOMPARE(Svc()->AvGetTreafficSearchPro(first, percent), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->AvGetTrafficData(first, data), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->AvStopTrafficSearch(first), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->AvStopTrafficSearch(12345), SVC_ERR_NOT_FOUND);
        QCOMPARE(simctl::OpenTrafficSearches(), (std::vector<long long> { second }));
        const std::vector<simctl::TrafficSearchInfo> all = simctl::TrafficSearches();
        QCOMPARE(int(all.size()), 2);
        // The first search's stops counts both stop calls, including the second one that got
        // SVC_ERR_NOT_FOUND. It also keeps the channels as plain 64-bit ids.
        QCOMPARE(all.front().stops, 2);
        QCOMPARE(all.front().channels, (std::vector<long long> { Lobby(1), Lobby(2) }));
        // The second search was never stopped.
        QCOMPARE(all.back().stops, 0);
        // A reset ends what still runs and forgets every search.
        QCOMPARE(simctl::ResetSite(), 0);
        QVERIFY(simctl::TrafficSearches().empty());
        QCOMPARE(Svc()->AvGetTreafficSearchPro(second, percent), SVC_ERR_NOT_FOUND);
    }

    void everyOperationFailsOnDemand_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("search") << "AvSearchPassengerFlow";
        QTest::newRow("progress") << "AvGetTreafficSearchPro";
        QTest::newRow("data") << "AvGetTrafficData";
        QTest::newRow("stop") << "AvStopTrafficSearch";
        QTest::newRow("elements") << "GetSubDevList";
    }
    void everyOperationFailsOnDemand()
    {
        QFETCH(QString, op);
        const int day = At(2026, 3, 11);
        CTrafficStatisticsCond cond = Cond({ Lobby(1) }, 2, day, day + 86400);
        long long handle = 0;
        // Every row except the search itself needs an open handle. It is opened before the fault
        // is set, so only the call under test fails.
        if (op != QLatin1String("AvSearchPassengerFlow"))
            QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), 0);
        // FailNext makes the next single call of the named operation return SVC_ERR_TIMEOUT.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        unsigned percent = 0;
        std::list<CTrafficStatisticsData> data;
        std::list<CDeviceBean> elements;
        int rc = 0;
        if (op == QLatin1String("AvSearchPassengerFlow"))
            rc = Svc()->AvSearchPassengerFlow(cond, handle);
        else if (op == QLatin1String("AvGetTreafficSearchPro"))
            rc = Svc()->AvGetTreafficSearchPro(handle, percent);
        else if (op == QLatin1String("AvGetTrafficData"))
            rc = Svc()->AvGetTrafficData(handle, data);
        else if (op == QLatin1String("AvStopTrafficSearch"))
            rc = Svc()->AvStopTrafficSearch(handle);
        else
            rc = Svc()->GetSubDevList(simctl::DeviceIdByName("NVR Lobby"), elements);
        QCOMPARE(rc, SVC_ERR_TIMEOUT);
        // The handle opened for the other rows is left open here. The next init resets the site,
        // which ends running searches.
        simctl::ClearFaults();
    }
};

ORVANE_TEST(TestPassengerSim);
#include "tst_passenger_sim.moc"
