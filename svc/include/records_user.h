#pragma once
// Users, their rights and the operation log.
//
// Rights come in two kinds. Menu permissions are held or not; resource
// permissions are held for a set of cameras (variant 0, channel ids) or
// devices (variant 1, device ids). The client's permission ids (100 ... 1200,
// PERMISSION_CAPABILITY_SET) convert to the service permission numbers that
// SessionQueryUserPermission and the account records use with
// CCommonUtil::ConvertPermToNormal. What a resource list means depends on the
// account's level: Super Administrators and Administrators hold a permission
// for every resource except the listed ones, Operators only for the listed ones.

#include <list>
#include <string>

// One held resource permission of an account.
class CUserPermissionParam {
public:
    int permission = -1; // service permission number, equal to its key in the account's map
    std::list<long long> resourceIds; // channel ids (variant 0) or device ids (variant 1)
};

// The client's permission ids, in the order the user dialog lists them.
extern const int PERMISSION_CAPABILITY_SET[];
extern const int PERMISSION_CAPABILITY_COUNT;

// Permission ids by name.
enum tagPermissionId {
    PERMISSION_ID_LIVE_VIEW = 100,
    PERMISSION_ID_PTZ = 101,
    PERMISSION_ID_SNAPSHOT = 102,
    PERMISSION_ID_LOCAL_RECORD = 103,
    PERMISSION_ID_LOCAL_PLAYBACK = 200,
    PERMISSION_ID_PLAYBACK = 201,
    PERMISSION_ID_DOWNLOAD = 202,
    PERMISSION_ID_EDIT_EMAP = 300,
    PERMISSION_ID_QV_WALL = 400,
    PERMISSION_ID_TWO_WAY_AUDIO = 500,
    PERMISSION_ID_BROADCAST = 501,
    PERMISSION_ID_GROUP = 600,
    PERMISSION_ID_ENCODING_DEVICES = 601,
    PERMISSION_ID_DECODING_DEVICES = 602,
    PERMISSION_ID_STORAGE_DEVICES = 603,
    PERMISSION_ID_MEDIA_SERVERS = 604,
    PERMISSION_ID_DEVICE_MANAGEMENT = 605,
    PERMISSION_ID_DEVICE_CONFIG = 700,
    PERMISSION_ID_TIME_SYNC = 701,
    PERMISSION_ID_ALARM_CONFIG = 800,
    PERMISSION_ID_ALARM_ACK = 801,
    PERMISSION_ID_RECORD_SCHEDULE = 900,
    PERMISSION_ID_USER_MANAGEMENT = 1000,
    PERMISSION_ID_CLIENT_CONFIG = 1100,
    PERMISSION_ID_EXIT = 1101,
    PERMISSION_ID_PEOPLE_COUNTING = 1200
};

// Variants of a resource permission (second argument of ConvertPermToNormal).
enum tagPermissionVariant { PERMISSION_VARIANT_CAMERA = 0, PERMISSION_VARIANT_DEVICE = 1 };

// Log types and modules of CLogBean.
enum tagLogType { LOG_TYPE_LOGIN = 0, LOG_TYPE_CONFIG = 1, LOG_TYPE_OPERATION = 2 };
enum tagLogModule {
    LOG_MODULE_VIDEO = 0,
    LOG_MODULE_DEVICE = 1,
    LOG_MODULE_STORAGE = 2,
    LOG_MODULE_ALARM = 3,
    LOG_MODULE_USER = 4,
    LOG_MODULE_SYSCONFIG = 5,
    LOG_MODULE_LOG = 6,
    LOG_MODULE_LOGIN = 7,
    LOG_MODULE_PTZ = 8,
    LOG_MODULE_WALL = 9,
    LOG_MODULE_EMAP = 10
};

// One operation-log record. LogQueryElement conditions name its columns
// fl_log_type, fl_log_module, fl_log_user, fl_log_result, fl_log_devname and
// fl_log_time (compared in the library's stored time form, UTC
// "yyyy-MM-dd hh:mm:ss").
class CLogBean {
public:
    long long logId = 0;
    int logType = LOG_TYPE_OPERATION; // tagLogType
    int logModule = 0; // tagLogModule
    int logResult = 0; // 0 success, else the code the operation returned
    std::string logTime; // local "yyyy-MM-dd hh:mm:ss"
    std::string logUser; // UTF-8
    int logTextId = 0; // key of the client's log text table
    std::string logParam1; // UTF-8
    std::string logParam2; // UTF-8
    std::string logDevName; // UTF-8; empty when no device was involved
};
