#pragma once
// Alarm records: the alarm reported to IObserver<CAlarmBean>, the alarm trap
// of EVENT_GROUP_POP_ALARM and the alarm types and groups.
//
// Alarm types and sub-types are 64-bit numbers (tagAlarmType values); the
// sub-type matters for types 701 (alarm control panel) and 801 (door access
// control), whose sub-type ids the library lists with AlarmGetSubTypeList.

#include <list>
#include <map>
#include <string>

enum tagAlarmGroupType {
    ALARM_GROUP_DEVICE = 5000,
    ALARM_GROUP_SYSTEM = 5001,
    ALARM_GROUP_VIDEO = 5002,
    ALARM_GROUP_VCA = 5003,
    ALARM_GROUP_ALARM_INPUT = 5004,
    ALARM_GROUP_ALARM_PANEL = 5005,
    ALARM_GROUP_DOOR = 5006,
    ALARM_GROUP_EXTERNAL = 5007,
    ALARM_GROUP_EVENT = 5008
};

enum tagAlarmType {
    ALARM_TYPE_DISK_OFFLINE = 1,
    ALARM_TYPE_DISK_ABNORMAL = 9,
    ALARM_TYPE_ARRAY_NORMAL = 11,
    ALARM_TYPE_ARRAY_DAMAGED = 12,
    ALARM_TYPE_ARRAY_DEGRADED = 14,
    ALARM_TYPE_DISK_ONLINE = 16,
    ALARM_TYPE_DEVICE_ONLINE = 18,
    ALARM_TYPE_DEVICE_OFFLINE = 19,
    ALARM_TYPE_HIGH_TEMPERATURE = 22,
    ALARM_TYPE_LOW_TEMPERATURE = 23,
    ALARM_TYPE_TEMPERATURE_CLEARED = 24,
    ALARM_TYPE_ILLEGAL_ACCESS = 300,
    ALARM_TYPE_NETWORK_DISCONNECTED = 301,
    ALARM_TYPE_NETWORK_RECOVERED = 302,
    ALARM_TYPE_IP_CONFLICT = 303,
    ALARM_TYPE_MOTION_START = 501,
    ALARM_TYPE_MOTION_END = 502,
    ALARM_TYPE_TAMPERING_START = 503,
    ALARM_TYPE_TAMPERING_END = 504,
    ALARM_TYPE_VIDEO_LOSS_START = 505,
    ALARM_TYPE_VIDEO_LOSS_END = 506,
    ALARM_TYPE_IPC_ONLINE = 507,
    ALARM_TYPE_IPC_OFFLINE = 508,
    ALARM_TYPE_ALARM_INPUT_START = 601,
    ALARM_TYPE_ALARM_INPUT_END = 602,
    ALARM_TYPE_ALARM_PANEL = 701,
    ALARM_TYPE_DOOR_ACCESS = 801,
    ALARM_TYPE_AUDIO_START = 901,
    ALARM_TYPE_AUDIO_END = 902,
    ALARM_TYPE_FACE_DETECTION = 903,
    ALARM_TYPE_INTRUSION = 904,
    ALARM_TYPE_CROSS_LINE = 905,
    ALARM_TYPE_DEFOCUS_START = 906,
    ALARM_TYPE_DEFOCUS_END = 907,
    ALARM_TYPE_SCENE_CHANGE = 908,
    ALARM_TYPE_FACE_BLACKLIST = 909,
    ALARM_TYPE_FACE_BLACKLIST_CLEARED = 910,
    ALARM_TYPE_FACE_WHITELIST = 911,
    ALARM_TYPE_FACE_WHITELIST_CLEARED = 912,
    ALARM_TYPE_GATHERING = 913,
    ALARM_TYPE_OBJECT_LEFT = 914,
    ALARM_TYPE_AUTO_TRACKING = 915,
    ALARM_TYPE_AUTO_TRACKING_CLEARED = 916,
    ALARM_TYPE_LOITERING = 917,
    ALARM_TYPE_VEHICLE_BLACKLIST = 918,
    ALARM_TYPE_VEHICLE_BLACKLIST_CLEARED = 919,
    ALARM_TYPE_ENTER_AREA = 920,
    ALARM_TYPE_LEAVE_AREA = 921,
    ALARM_TYPE_OBJECT_REMOVED = 922,
    ALARM_TYPE_MANUAL = 1200
};

// One alarm. Strings are UTF-8. Compared member by member.
class CAlarmBean {
public:
    long long alarmId = 0; // 1 or more for a reported alarm
    long long alarmType = 0; // tagAlarmType
    long long subType = 0; // types 701 and 801: the sub-type id
    int alarmLevel = 0; // 0 ("Level 1", the highest) to 4
    int alarmGroup = 0; // tagAlarmGroupType of the type
    long long sourceId = 0; // the channel of a channel alarm, the device of a device alarm
    long long devId = 0; // the source's device
    long long orgId = 0; // the device's organisation
    int extra1 = 0;
    std::string alarmTime; // local time "yyyy-MM-dd HH:mm:ss"
    std::string sourceName;
    std::string devName;
    std::string orgName;
    std::string extra2;
    int checkStatus = 0; // non-zero: acknowledged
    std::string checkUser;
    std::string checkTime;
    std::string remark;
    int extra3 = 0;

    bool operator==(const CAlarmBean& o) const
    {
        return alarmId == o.alarmId && alarmType == o.alarmType && subType == o.subType
            && alarmLevel == o.alarmLevel && alarmGroup == o.alarmGroup && sourceId == o.sourceId
            && devId == o.devId && orgId == o.orgId && extra1 == o.extra1 && alarmTime == o.alarmTime
            && sourceName == o.sourceName && devName == o.devName && orgName == o.orgName
            && extra2 == o.extra2 && checkStatus == o.checkStatus && checkUser == o.checkUser
            && checkTime == o.checkTime && remark == o.remark && extra3 == o.extra3;
    }
    bool operator!=(const CAlarmBean& o) const { return !(*this == o); }
};

// An alarm whose linkage asks for an alarm mail (EVENT_ALARM_TRAP).
class CAlarmTrapBean {
public:
    long long devId = 0;
    long long alarmType = 0; // tagAlarmType
    int alarmLevel = 0; // 0 to 4
    std::string devName;
    std::string sourceName;
    std::string description;
    std::string alarmTime; // local time "yyyy-MM-dd HH:mm:ss"
    std::string remark;
};

// ---- Alarm history ----
// Codes of CAlarmQueryCondItem::field for alarm records.
enum tagAlarmQueryField {
    ALARM_FIELD_TIME = 1,
    ALARM_FIELD_TYPE = 2,
    ALARM_FIELD_SOURCE = 3,
    ALARM_FIELD_LEVEL = 4,
    ALARM_FIELD_CHECK_STATUS = 5,
    ALARM_FIELD_CHECK_USER = 6,
    ALARM_FIELD_SUB_TYPE = 10
};

// Codes of CAlarmQueryCondItem::oper.
enum tagQueryOperator {
    QUERY_OP_EQUAL = 0,
    QUERY_OP_TIME_FROM = 3, // seconds since 1970, inclusive
    QUERY_OP_TIME_TO = 4, // seconds since 1970, inclusive
    // The text anywhere in the field, ignoring case. Face and vehicle records
    // read the value as a LIKE text (quotes doubled; "\", "%" and "_" escaped
    // by a backslash, a bare "%" or "_" a wildcard); alarm history takes it literally.
    QUERY_OP_TEXT_MATCH = 5,
    QUERY_OP_END = 7, // closes every condition (field ALARM_FIELD_TIME, empty value)
    QUERY_OP_IN_LIST = 9 // one of the comma-separated numbers; an empty list matches nothing
};

class CAlarmQueryCondItem {
public:
    int field = 0; // tagAlarmQueryField
    int oper = 0; // tagQueryOperator
    std::string value; // UTF-8
};

// Items combine with "and". count and start pick the window of a windowed query.
class CAlarmQueryCond {
public:
    int count = 0;
    int start = 0;
    std::list<CAlarmQueryCondItem> items;
};

// A linked action of an alarm (the part every kind shares).
class CLinkActBean {
public:
    virtual ~CLinkActBean() = default;
    long long actId = 0;
    long long planId = 0;
    long long sourceId = 0;
    int actType = 0;
};

// Live view of a channel for `duration` seconds, linked to an alarm. Carried
// with the alarm by EVENT_ALARM_LIVE_VIEW.
class CLinkLiveBean : public CLinkActBean {
public:
    long long chnId = 0;
    int duration = 0;
    std::string extra;
};

// One stored picture of an alarm; `url` is handed back to AlarmSaveSnapshotFile.
class CAlarmSnapshotPic {
public:
    std::string url;
};

// ---- Device alarm linkage ----
// The alarm types a device-side linkage can be set for, in the library's order.
extern const int ALARM_CAPABILITY_SET[];
extern const int ALARM_CAPABILITY_COUNT;

// What one alarm does on one linked device. Equal to a default record: no action.
class CAlarmLinkActBean {
public:
    CAlarmLinkActBean() = default;
    CAlarmLinkActBean(const CAlarmLinkActBean&) = default;
    CAlarmLinkActBean& operator=(const CAlarmLinkActBean&) = default;
    virtual ~CAlarmLinkActBean() = default;

    long long devId = -1; // the linked device; its key in CAlarmLinkActCfg::linkMap
    int qvWall = 0; // 1: the device's video goes to the QV video wall
    int presetNo = -1; // preset to call; -1 none
    int liveTime = -1; // seconds of live view; -1 none
    int switchNo = -1; // alarm output to trigger (DevGetSwitchOutList number); -1 none
    std::string devCode; // the linked device's code (CDeviceBean::deviceCode)
    std::string presetName; // UTF-8
    std::string switchName; // UTF-8

    bool operator==(const CAlarmLinkActBean& o) const
    {
        return devId == o.devId && qvWall == o.qvWall && presetNo == o.presetNo && liveTime == o.liveTime
            && switchNo == o.switchNo && devCode == o.devCode && presetName == o.presetName
            && switchName == o.switchName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }
};

// The linkage of one alarm source for one alarm type.
class CAlarmLinkActCfg {
public:
    int sendMail = 0; // 1: an alarm mail goes out when the alarm occurs
    std::map<long long, CAlarmLinkActBean> linkMap; // by linked device id

    void Clear()
    {
        sendMail = 0;
        linkMap.clear();
    }
    bool operator==(const CAlarmLinkActCfg& o) const { return sendMail == o.sendMail && linkMap == o.linkMap; }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }
};

// One alarm input of a device (DevGetAlarmInputConfig, DevSetAlarmInputConfig).
struct tagAlarmInputParam {
    int enable = 0; // non-zero: the input raises alarms
    int extra = 0; // the device's own word for the input; sent back as read
    int status = 0; // contact: 1 normally open, 2 normally closed
    std::string alarmName; // UTF-8, 1-20 letters, digits, "_-+." and spaces
    std::string alarmIdText; // UTF-8, at most 20 characters
    long long inputIndex = 0; // the input's number (DevGetSwitchInList)
};

// Commands of AlarmPointSetCommand: arming and disarming partitions, bypassing
// and unbypassing zones. The resulting states (CChannelBean::pointState) carry
// the same numbers: 0 armed, 1 disarmed, 2 bypassed, 3 unbypassed.
enum tagAlarmPointAction {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3
};
