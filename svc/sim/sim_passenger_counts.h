#pragma once
// The people a counting camera sees, generated from (channel, minute) so that
// any range can be counted without storing anything: nobody at night, a
// morning and an evening peak, quieter weekends, people leaving about an hour
// after they came, now and then an hour without data. Hours are the clock's
// (absolute) hours; the day profile follows local time. Only minutes that
// ended by "now" count.

#include <vector>

namespace sim {
namespace passenger {

struct Counts {
    unsigned enter = 0;
    unsigned leave = 0;
};

// One unit of a search: [begin, end) in seconds since 1970.
struct Unit {
    long long begin = 0;
    long long end = 0;
};

// The units of a range for a time unit (tagTrafficTimeUnit): minutes and
// hours of 60 and 3600 s, calendar days and months in local time. The last
// unit ends at `end`. Empty for an unknown unit or an empty range; never more
// than limit + 1 entries, so a caller sees that a range is too long.
std::vector<Unit> UnitsOf(int timeUnit, long long begin, long long end, int limit);

// The local hour of day and weekend flag of every clock hour a range touches
// (and the hour before, for people leaving), worked out once per search.
class HourTable {
public:
    HourTable(long long begin, long long end);

    int LocalHour(long long hour) const;
    bool Weekend(long long hour) const;

private:
    void Fill(long long hour, int& localHour, bool& weekend) const;

    long long m_first = 0;
    std::vector<signed char> m_hours; // local hour, +100 on a weekend
};

// The channel's counts in one clock hour (hour = seconds / 3600).
Counts HourCounts(long long chnId, long long hour, const HourTable& table);
// The channel's counts over [begin, end), minutes that ended by `now` only.
Counts CountRange(long long chnId, long long begin, long long end, long long now, const HourTable& table);

} // namespace passenger
} // namespace sim
