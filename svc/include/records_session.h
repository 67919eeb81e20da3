#pragma once
// Session records: the logged-in user, the VMS devices of a cloud account,
// the server's version record and the modules the installation offers.

#include <list>
#include <map>
#include <string>

#include "records_user.h"

// Modules the installation offers, asked with CServiceManager::GetUiCapability.
enum tagUiCapability {
    UI_CAPABILITY_LIVE = 0,
    UI_CAPABILITY_PATROL = 1,
    UI_CAPABILITY_VIEW = 2,
    UI_CAPABILITY_PLAYBACK = 3,
    UI_CAPABILITY_DEVICE = 4,
    UI_CAPABILITY_USER = 5,
    UI_CAPABILITY_WALL = 6,
    UI_CAPABILITY_ALARM_CONFIG = 7,
    UI_CAPABILITY_ALARM_RECORD = 8,
    UI_CAPABILITY_9 = 9,
    UI_CAPABILITY_AUDIO = 10,
    UI_CAPABILITY_PASSENGER = 11,
    UI_CAPABILITY_SYSCONFIG = 12,
    UI_CAPABILITY_13 = 13,
    UI_CAPABILITY_EMAP = 14,
    UI_CAPABILITY_REC_PLAN = 15,
    UI_CAPABILITY_LOG = 16,
    UI_CAPABILITY_COUNT = 17
};

// User levels; a larger number is a lower rank.
enum tagUserLevel { USER_LEVEL_SUPER_ADMIN = 0, USER_LEVEL_ADMIN = 1, USER_LEVEL_OPERATOR = 2 };

// SessionGetLoginStatus answers.
constexpr int SESSION_STATUS_LOGGED_OUT = 0;
constexpr int SESSION_STATUS_LOGGED_IN = 1;

// Service areas of the cloud.
constexpr int CLOUD_AREA_CHINA = 0;
constexpr int CLOUD_AREA_INTERNATIONAL = 1;

// A user account. SessionQueryUserInfo fills it for the logged-in user; the
// password is then the one given at login, held in memory only. The account
// operations (UserQueryElement, UserGetElement) hand out a marker instead of
// the password: at most 32 characters, empty for an account without one.
// Given back unchanged to UserModifyElement it keeps the stored password;
// any other value must be the text of CCommonUtil::Encrypt.
class CUserBean {
public:
    long long userId = 0;
    std::string userName; // UTF-8
    std::string password;
    int userLevel = USER_LEVEL_OPERATOR; // tagUserLevel
    std::string serverAddr; // the server of the session (a cloud login: the VMS identifier)
    int port = 0;
    // Rights (records_user.h): service permission numbers of the menu
    // permissions held, in the order granted, and the held resource
    // permissions by number.
    std::list<int> menuPermissions;
    std::map<int, CUserPermissionParam> resourcePermissions;
};

// One VMS device of a cloud account (SessiongGetCloudDeviceInfo).
class CCloudDevBean {
public:
    std::string devId; // the key; empty means no device
    std::string name; // UTF-8 display name
    int state = 0; // 1 online, 0 offline
    std::string accountName; // the account that logs in to the device
    int devType = 0; // tagDeviceType (32: VMS)
    int area = CLOUD_AREA_INTERNATIONAL;
    std::string model;
    std::string version;
};

// Version of the server the session is connected to (GetDevVersion).
class CDeviceVerInfo {
public:
    int customized = 0; // non-zero: a customised server that brings its own customer service
    std::string version;
    std::string model;
    std::string buildDate; // "yyyy-MM-dd"
};
