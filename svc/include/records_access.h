#pragma once
// Access control: door commands, the entry and exit log, persons and their
// cards. Texts are UTF-8. The state of a door is its channel's doorState
// (tagDoorState, records_device.h).

#include <list>
#include <string>

// Permissions of the access control page.
constexpr int PERMISSION_ACS_RECORDS = 16; // entry and exit records
constexpr int PERMISSION_ACS_DOOR_CONTROL = 17; // opening and closing doors
constexpr int PERMISSION_ACS_PERSONNEL = 18; // persons and cards

// DoorSetCommand. Every int is a value of these (any other number is refused
// by the call, not undefined), hence the fixed underlying type.
enum tagDoorAction : int { DOOR_ACTION_OPEN = 0, DOOR_ACTION_CLOSE = 1 };

// ACSPersonCtrl: read the person of the record's id, add the record as a new
// person (its id is written back), change the person of the record's id.
enum tagACSPersonType : int { ACS_PERSON_GET = 0, ACS_PERSON_ADD = 1, ACS_PERSON_MODIFY = 2 };

// One entry or exit event of a door.
class CAcsLog {
public:
    int nEventCode = 0; // the door access sub-type of the event (AlarmGetSubTypeName)
    int nEventTime = 0; // seconds since 1970 UTC
    std::string strDoorName;
    int nDoorNo = 0; // the door's number on its controller
    long long lDoorChnId = 0; // the door's channel
    std::string strCardNo;
    std::string strPersonName;
    std::string strTelephone;
    std::string strDepartment;
    std::string strCompany;
    std::string strAuthPeriod; // when the card opens doors
    std::string strAuthLocks; // the doors it opens
};

// Condition fields and comparisons of FindACSLogs.
enum tagAcsLogField {
    ACS_LOG_FIELD_PERSON_NAME = 0,
    ACS_LOG_FIELD_DOOR_NAME = 1,
    ACS_LOG_FIELD_TIME = 2, // decimal seconds since 1970
    ACS_LOG_FIELD_CARD_NO = 3
};
enum tagAcsLogCompare {
    ACS_LOG_CMP_NOT_BEFORE = 3, // time >= value
    ACS_LOG_CMP_NOT_AFTER = 4, // time <= value
    // The text holds the value, ignoring case; the value is a LIKE text (quotes
    // doubled; "\", "%" and "_" escaped by a backslash, a bare "%" or "_" a wildcard).
    ACS_LOG_CMP_CONTAINS = 5
};

class CAcsLogQueryCond {
public:
    int nField = 0; // tagAcsLogField
    int nCompare = 0; // tagAcsLogCompare
    std::string strValue;
};

// A page of the log: nCount records from nOffset among all that match.
class CAcsLogQueryInfo {
public:
    int nCount = 0;
    int nOffset = 0;
    int nCondCount = 0; // the number of conditions
    std::list<CAcsLogQueryCond> conds;
};

class CAcsPerson {
public:
    long long lPersonId = -1;
    std::string strName;
    int nGender = 1; // 1 male, 0 female
    std::string strIdNumber;
    std::string strPhone;
    std::string strCompany;
    std::string strDepartment;
    std::string strRemarks;

    bool operator==(const CAcsPerson& o) const
    {
        return lPersonId == o.lPersonId && strName == o.strName && nGender == o.nGender
            && strIdNumber == o.strIdNumber && strPhone == o.strPhone && strCompany == o.strCompany
            && strDepartment == o.strDepartment && strRemarks == o.strRemarks;
    }
    bool operator!=(const CAcsPerson& o) const { return !(*this == o); }
};

class CAcsPersonCard {
public:
    long long lCardId = -1;
    std::string strCardNo;
};
