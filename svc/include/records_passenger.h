#pragma once
// People-counting records: the search condition, one channel's counts per
// time unit, the totals of a realtime refresh and one row of a report table.

#include <list>
#include <string>

#include "svc_types.h"

// Time units of a people-counting search (CTrafficStatisticsCond::nTimeUnit).
enum tagTrafficTimeUnit {
    TRAFFIC_UNIT_MINUTE = 0,
    TRAFFIC_UNIT_HOUR = 1,
    TRAFFIC_UNIT_DAY = 2, // a calendar day in local time (23 or 25 hours across a clock change)
    TRAFFIC_UNIT_MONTH = 3 // a calendar month in local time
};

// CTrafficStatisticsData::nResult of a channel counted successfully.
constexpr int TRAFFIC_RESULT_OK = 1;
constexpr int TRAFFIC_RESULT_FAILED = 0;

// The most units a search covers; the count arrays hold one entry per unit.
constexpr int TRAFFIC_MAX_UNITS = 60;

class CTrafficStatisticsCond {
public:
    std::list<CHN_ID> oChnList;
    int nStatType = 3; // the kind of statistics; searches pass 2
    int nTimeUnit = 4; // tagTrafficTimeUnit; 4 is none
    int nBeginTime = -1; // first second counted, seconds since 1970
    int nEndTime = -1; // first second no longer counted

    bool operator==(const CTrafficStatisticsCond& o) const
    {
        return oChnList == o.oChnList && nStatType == o.nStatType && nTimeUnit == o.nTimeUnit
            && nBeginTime == o.nBeginTime && nEndTime == o.nEndTime;
    }
    bool operator!=(const CTrafficStatisticsCond& o) const { return !(*this == o); }
};

class CTrafficStatisticsData {
public:
    long long lChnId = 0;
    std::string strChnName; // UTF-8
    unsigned int nCount = 0; // units that carry values
    int nResult = TRAFFIC_RESULT_FAILED;
    unsigned int nEnterNum[TRAFFIC_MAX_UNITS] = {};
    unsigned int nLeaveNum[TRAFFIC_MAX_UNITS] = {};
};

class CPassengerRealData {
public:
    unsigned int nEnter = 0;
    unsigned int nLeave = 0; // never above nEnter
    unsigned int nRemain = 0; // nEnter - nLeave
    std::string strTime; // local time text of the refresh
};

// One row of the report table, UTF-8, in column order.
class CPassengerInfo {
public:
    std::string strChnName;
    std::string strStatTime;
    std::string strEnter;
    std::string strLeave;
    std::string strResult;
};
