#pragma once
// Recording records: the month recording-status query and its answer.

#include <list>

#include "svc_types.h"

// A month calendar query: which days of a month hold recordings on the channels.
class CRecMonthInfo {
public:
    std::list<CHN_ID> channels;
    int recordSource = 0;
    int year = 0;
    int month = 0;    // 1 to 12
    int requesterTag = 0; // comes back unchanged in the answer
};

// The answer. Day d (1 to 31) has the mark dayStatus[d - 1]: 1 and 2 are two
// kinds of recording day, any other value means none. A default record marks
// no day.
class CRecMonthResult {
public:
    static constexpr int kDays = 32;

    int result = 0;
    int dayStatus[kDays] = {};
    // Echo of the query.
    std::list<CHN_ID> channels;
    int recordSource = 0;
    int year = 0;
    int month = 0;
    int requesterTag = 0;

    int DayStatus(int day) const { return day >= 1 && day <= kDays ? dayStatus[day - 1] : 0; }
};
