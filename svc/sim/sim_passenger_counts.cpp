/*
 * Generates repeatable people counts for a channel and a span of time, computed from a hash rather
 * than stored. An hour's entries come from a fixed 24-hour profile scaled by a per-channel size, a
 * per-hour jitter and a weekend factor. Leaves come from this hour's and the previous hour's
 * entries, and part of an hour is its share of hashed per-minute weights. HourTable works out the
 * local hour and weekend flag of each clock hour of a range once, and falls back to QDateTime
 * outside that range. UnitsOf cuts a range into search units, and CountRange sums whole and
 * partial hours up to the last full minute before now.
 */
#include "sim_passenger_counts.h"

#include <algorithm>
#include <cstdint>

#include <QDateTime>

#include "records_passenger.h"

namespace sim {
namespace passenger {
namespace {

constexpr long long kHour = 3600;
constexpr int kMinutesPerHour = 60;
// Local hour and weekend flag share one signed char: hour 13 on a weekend is stored as 113, % 100
// gives the hour back and >= 100 the flag.
constexpr int kWeekendMark = 100;

// People entering in an ordinary weekday hour, by local hour of day.
constexpr int kProfile[24] = { 0, 0, 0, 0, 0, 0, 3, 14, 42, 36, 18, 15, 21, 19, 13, 11, 17, 38, 43, 22, 11, 7, 3, 1 };

// The same (a, b, salt) always gives the same value; the salt separates the uses, so one channel
// and hour give different draws for each purpose.
std::uint64_t Mix(long long a, long long b, int salt)
{
    std::uint64_t x = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ULL
        ^ (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ULL * static_cast<std::uint64_t>(salt + 1));
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

long long FloorDiv(long long a, long long b)
{
    // Rounds toward minus infinity for positive b: FloorDiv(-1, 60) is -1, where -1 / 60 is 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

long long CeilDiv(long long a, long long b)
{
    // CeilDiv(61, 60) = -FloorDiv(-61, 60) = -(-2) = 2.
    return -FloorDiv(-a, b);
}

// An hour of the day without people, or the counter had nothing for it.
bool HasData(long long chnId, long long hour, int localHour)
{
    // Hours with a zero profile never have data; otherwise an hour whose hash is divisible by 23
    // has none.
    return kProfile[localHour] > 0 && Mix(chnId, hour, 1) % 23 != 0;
}

unsigned EnterOfHour(long long chnId, long long hour, const HourTable& table)
{
    const int localHour = table.LocalHour(hour);
    if (!HasData(chnId, hour, localHour))
        return 0;
    // Size is 60-149 %, fixed per channel because it hashes hour 0; jitter is 75-124 % per hour;
    // weekends get 35 %.
    const long long size = 60 + static_cast<long long>(Mix(chnId, 0, 7) % 90); // percent
    const long long jitter = 75 + static_cast<long long>(Mix(chnId, hour, 2) % 50); // percent
    const long long day = table.Weekend(hour) ? 35 : 100; // percent
    // Adding 500000 rounds to the nearest person: profile 42 at 100 % each gives 42; on a weekend,
    // (14700000 + 500000) / 1000000 = 15.
    return static_cast<unsigned>((kProfile[localHour] * size * jitter * day + 500000) / 1000000);
}

// The part of an hour's total falling on its minutes [k0, k1): the total is
// spread over the minutes by weights, and the parts of all minutes add up to it.
unsigned SplitHour(unsigned total, long long chnId, long long hour, int salt, int k0, int k1)
{
    if (total == 0 || k0 >= k1)
        return 0;
    // Each minute weighs 1 to 4, so the sum is 60-240. upTo rounds the cumulative share down, and
    // differences of one floor function telescope, so the parts of adjacent minute ranges add up
    // exactly to the total.
    unsigned cumulative[kMinutesPerHour + 1];
    cumulative[0] = 0;
    for (int k = 0; k < kMinutesPerHour; ++k)
        cumulative[k + 1] = cumulative[k] + 1 + static_cast<unsigned>(Mix(chnId, hour * 64 + k, salt) % 4);
    const unsigned long long all = cumulative[kMinutesPerHour];
    // The product stays within 64 bits even for the largest unsigned total times 240.
    const auto upTo = [&](int k) { return total * static_cast<unsigned long long>(cumulative[k]) / all; };
    return static_cast<unsigned>(upTo(k1) - upTo(k0));
}

} // namespace

std::vector<Unit> UnitsOf(int timeUnit, long long begin, long long end, int limit)
{
    std::vector<Unit> units;
    if (begin >= end || timeUnit < TRAFFIC_UNIT_MINUTE || timeUnit > TRAFFIC_UNIT_MONTH)
        return units;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(begin);
    long long start = begin;
    // The size check runs before each push, so up to limit + 1 units are made.
    for (int i = 1; start < end && static_cast<int>(units.size()) <= limit; ++i) {
        long long next = 0;
        switch (timeUnit) {
        case TRAFFIC_UNIT_MINUTE:
            // Each unit boundary is computed from begin times i rather than from the previous
            // boundary; days and months keep the first unit's local time of day.
            next = begin + 60LL * i;
            break;
        case TRAFFIC_UNIT_HOUR:
            next = begin + kHour * i;
            break;
        case TRAFFIC_UNIT_DAY:
            next = QDateTime(first.date().addDays(i), first.time()).toSecsSinceEpoch();
            break;
        default:
            // Qt's addMonths moves to the last valid day, so a range beginning on January 31 steps
            // to the end of February.
            next = QDateTime(first.date().addMonths(i), first.time()).toSecsSinceEpoch();
            break;
        }
        if (next <= start) // a local time the clock skipped; never a step back
            next = start + 1;
        units.push_back({ start, std::min(next, end) });
        start = next;
    }
    return units;
}

HourTable::HourTable(long long begin, long long end)
    : m_first(FloorDiv(begin, kHour) - 1)
{
    // Ends at the hour holding end - 1: begin 7200 and end 10800 give hours 1 and 2. An empty
    // range still covers begin's hour.
    const long long last = FloorDiv(std::max(begin, end - 1), kHour);
    m_hours.resize(static_cast<size_t>(last - m_first + 1));
    for (size_t i = 0; i < m_hours.size(); ++i) {
        int localHour = 0;
        bool weekend = false;
        Fill(m_first + static_cast<long long>(i), localHour, weekend);
        m_hours[i] = static_cast<signed char>(localHour + (weekend ? kWeekendMark : 0));
    }
}

void HourTable::Fill(long long hour, int& localHour, bool& weekend) const
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(hour * kHour);
    localHour = local.time().hour();
    // Qt numbers Monday 1 to Sunday 7, so this takes Saturday and Sunday.
    weekend = local.date().dayOfWeek() >= Qt::Saturday;
}

int HourTable::LocalHour(long long hour) const
{
    const long long i = hour - m_first;
    if (i >= 0 && i < static_cast<long long>(m_hours.size()))
        return m_hours[static_cast<size_t>(i)] % kWeekendMark;
    int localHour = 0;
    bool weekend = false;
    Fill(hour, localHour, weekend);
    return localHour;
}

bool HourTable::Weekend(long long hour) const
{
    const long long i = hour - m_first;
    if (i >= 0 && i < static_cast<long long>(m_hours.size()))
        return m_hours[static_cast<size_t>(i)] >= kWeekendMark;
    int localHour = 0;
    bool weekend = false;
    Fill(hour, localHour, weekend);
    return weekend;
}

Counts HourCounts(long long chnId, long long hour, const HourTable& table)
{
    Counts counts;
    counts.enter = EnterOfHour(chnId, hour, table);
    if (!HasData(chnId, hour, table.LocalHour(hour)))
        return counts;
    // Most leave about an hour after they came, a few within the hour.
    counts.leave = (7 * EnterOfHour(chnId, hour - 1, table) + 2 * counts.enter) / 10;
    return counts;
}

Counts CountRange(long long chnId, long long begin, long long end, long long now, const HourTable& table)
{
    Counts sum;
    // Now rounded down to a whole minute, so the minute still running is left out.
    const long long cut = FloorDiv(now, 60) * 60;
    // Minutes counted are those starting at or after begin and before min(end, cut): begin 90 and
    // end 150 count only minute 2, the one from 120 s.
    const long long m0 = CeilDiv(begin, 60);
    const long long m1 = CeilDiv(std::min(end, cut), 60);
    for (long long hour = FloorDiv(m0, kMinutesPerHour); hour * kMinutesPerHour < m1; ++hour) {
        const int k0 = static_cast<int>(std::max<long long>(m0 - hour * kMinutesPerHour, 0));
        const int k1 = static_cast<int>(std::min<long long>(m1 - hour * kMinutesPerHour, kMinutesPerHour));
        const Counts c = HourCounts(chnId, hour, table);
        // Whole hours take the hour totals directly; partial hours use separate weight sets for
        // entries (salt 3) and leaves (salt 4).
        if (k0 == 0 && k1 == kMinutesPerHour) {
            sum.enter += c.enter;
            sum.leave += c.leave;
        } else {
            sum.enter += SplitHour(c.enter, chnId, hour, 3, k0, k1);
            sum.leave += SplitHour(c.leave, chnId, hour, 4, k0, k1);
        }
    }
    return sum;
}

} // namespace passenger
} // namespace sim
