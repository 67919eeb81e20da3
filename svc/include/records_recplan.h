#pragma once
// Recording schedules: one weekly plan per camera, plan templates, and the
// per-device result of copying a schedule to many cameras.
//
// Times are "hh:mm:ss" texts, 24-hour, "24:00:00" being the end of the day
// (CCommonUtil::TimeStringToSecCount2 / SecCountToString2). A period whose
// start and end both count 0 seconds is empty.

#include <list>
#include <string>

// One time period.
class CPlanSection {
public:
    std::string strStart = "00:00:00";
    std::string strEnd = "00:00:00";
    int nReserved = 0;
    int nResId = -1; // a resource tied to the period; -1 none

    bool operator==(const CPlanSection& o) const
    {
        return strStart == o.strStart && strEnd == o.strEnd && nReserved == o.nReserved && nResId == o.nResId;
    }
    bool operator!=(const CPlanSection& o) const { return !(*this == o); }
};

// One day row: eight period slots, empty ones included.
class CPlanDay {
public:
    static constexpr int kSections = 8;

    int nReserved = 0;
    CPlanSection oSections[kSections];

    bool operator==(const CPlanDay& o) const
    {
        if (nReserved != o.nReserved)
            return false;
        for (int i = 0; i < kSections; ++i) {
            if (oSections[i] != o.oSections[i])
                return false;
        }
        return true;
    }
    bool operator!=(const CPlanDay& o) const { return !(*this == o); }
};

// One holiday with its own periods.
class CExPlanBean {
public:
    int nIndex = 0; // 1-based position in the list
    std::string strDate; // "yyyy-MM-dd", UTF-8
    CPlanSection oSections[CPlanDay::kSections];

    bool operator==(const CExPlanBean& o) const
    {
        if (nIndex != o.nIndex || strDate != o.strDate)
            return false;
        for (int i = 0; i < CPlanDay::kSections; ++i) {
            if (oSections[i] != o.oSections[i])
                return false;
        }
        return true;
    }
    bool operator!=(const CExPlanBean& o) const { return !(*this == o); }
};

// The weekly plan: element 0 is the "Holiday" row, 1 to 7 Monday to Sunday.
class CPlanBean {
public:
    static constexpr int kDays = 8;
    static constexpr int kMaxHolidays = 16;

    std::string strInfo;
    CPlanDay oDays[kDays];
    std::list<CExPlanBean> listHoliday;

    bool operator==(const CPlanBean& o) const
    {
        if (strInfo != o.strInfo || listHoliday != o.listHoliday)
            return false;
        for (int i = 0; i < kDays; ++i) {
            if (oDays[i] != o.oDays[i])
                return false;
        }
        return true;
    }
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }
};

class CPlanTemplateBean {
public:
    long long lTempId = 0; // 1 "All Day", 2 "Work Day" (read-only)
    std::string strTempName; // UTF-8
    CPlanBean oPlan;

    bool operator==(const CPlanTemplateBean& o) const
    {
        return lTempId == o.lTempId && strTempName == o.strTempName && oPlan == o.oPlan;
    }
    bool operator!=(const CPlanTemplateBean& o) const { return !(*this == o); }
};

// Where the recordings go: 24 bytes the client only carries.
class CStoreSrcBean {
public:
    int nSrcType = 0;
    int nDiskGroup = 0;
    int nReserved[4] = { 0, 0, 0, 0 };

    bool operator==(const CStoreSrcBean& o) const
    {
        if (nSrcType != o.nSrcType || nDiskGroup != o.nDiskGroup)
            return false;
        for (int i = 0; i < 4; ++i) {
            if (nReserved[i] != o.nReserved[i])
                return false;
        }
        return true;
    }
    bool operator!=(const CStoreSrcBean& o) const { return !(*this == o); }
};

// The recording schedule of one camera.
class CLocalRecordPlanBean {
public:
    int nEnable = 0; // 1 on, 0 off
    int nStorage = 0; // non-zero: the device reports its storage capacity
    int nHoliday = 0; // non-zero: the device keeps holidays
    CStoreSrcBean oStoreSrc;
    CPlanBean oPlan;
};

// The result of a schedule copy for one device (task event, payload kind 3).
class CNewSubRecplanBean {
public:
    int nTaskId = 0;
    long long lDevId = 0;
    int nResult = 0; // 0 success, else the error code
};
