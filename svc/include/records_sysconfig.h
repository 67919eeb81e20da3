#pragma once
// System configuration records, read and written by id through
// CServiceManager::GetSysConfig / SetSysConfig / ResetSysConfig.
//
//   0, 1, 2, 3, 101, 102, 201   the settings dialog's records (records_clientcfg.h)
//   100  CStartupParam
//   200  CAlarmParam
//   202  CEmailParam
//   900  CCustomizedInfo   (read only)
//   901  std::string       language code, "Eng" by default
//
// The caller passes a pointer to a record of the type that belongs to the id.

#include <map>
#include <string>

#include "records_clientcfg.h"

enum tagSysConfigId {
    SYSCONFIG_VIDEO = 0,
    SYSCONFIG_AUDIO = 1,
    SYSCONFIG_SNAPSHOT = 2,
    SYSCONFIG_RECORD = 3,
    SYSCONFIG_STARTUP = 100,
    SYSCONFIG_COMM = 101,
    SYSCONFIG_LOG = 102,
    SYSCONFIG_ALARM = 200,
    SYSCONFIG_SERVICE = 201,
    SYSCONFIG_MAIL = 202,
    SYSCONFIG_CUSTOMIZED = 900,
    SYSCONFIG_LANGUAGE = 901
};

// The account used to log in at start-up. Passwords are held in clear here;
// the library encrypts them whenever it stores the record.
class CStartupParam {
public:
    int autoLogin = 0; // 1: log in without asking at start-up
    int savePassword = 0; // 1: the login dialog keeps the password
    std::string serverAddr = "127.0.0.1";
    int port = 6003;
    std::string userName; // UTF-8
    std::string password; // UTF-8
    std::string sysUserName; // operating-system login, UTF-8
    std::string sysPassword;
    int cloudLogin = 0; // 1: log in through a cloud account
    int serviceArea = 1; // 1 international, 0 China service area
    std::string cloudAccount;
    std::string cloudPassword;
    std::string cloudDevId; // chosen cloud device
    int sysAutoLogin = 0; // 1: log in to the operating system automatically

    bool operator==(const CStartupParam& o) const
    {
        return autoLogin == o.autoLogin && savePassword == o.savePassword && serverAddr == o.serverAddr
            && port == o.port && userName == o.userName && password == o.password
            && sysUserName == o.sysUserName && sysPassword == o.sysPassword && cloudLogin == o.cloudLogin
            && serviceArea == o.serviceArea && cloudAccount == o.cloudAccount
            && cloudPassword == o.cloudPassword && cloudDevId == o.cloudDevId
            && sysAutoLogin == o.sysAutoLogin;
    }
    bool operator!=(const CStartupParam& o) const { return !(*this == o); }
};

// Alarm sounds and alarm playback. Sound paths are UTF-8 paths of WAV files;
// a default-constructed record has none, the library's defaults (after
// ResetSysConfig) point into the data folder's "sound/" folder.
class CAlarmParam {
public:
    int enableSound = 1; // 1: alarm sounds on
    int reserved1 = 0; // kept for the record layout; not used by the client
    int reserved2 = 0;
    int playBeforeSec = 10; // alarm playback starts this long before the alarm
    int playAfterSec = 20; // and stops this long after it
    std::string soundFile; // common alarm sound
    int soundType = 0; // 1 text-to-speech, 0 local sound file
    int repeatTimes = 1; // 1, 3, 5 or 10
    std::string alarmInputSound;
    std::string deviceOfflineSound;
    std::string tamperingSound;
    std::string motionDetectSound;
    std::string otherAlarmSound;

    bool operator==(const CAlarmParam& o) const
    {
        return enableSound == o.enableSound && reserved1 == o.reserved1 && reserved2 == o.reserved2
            && playBeforeSec == o.playBeforeSec && playAfterSec == o.playAfterSec && soundFile == o.soundFile
            && soundType == o.soundType && repeatTimes == o.repeatTimes
            && alarmInputSound == o.alarmInputSound && deviceOfflineSound == o.deviceOfflineSound
            && tamperingSound == o.tamperingSound && motionDetectSound == o.motionDetectSound
            && otherAlarmSound == o.otherAlarmSound;
    }
    bool operator!=(const CAlarmParam& o) const { return !(*this == o); }
};

// Branding of this installation (read only). Integer switches: 1 on, 0 off.
class CCustomizedInfo {
public:
    std::string appName;
    std::string outVersion;
    std::string copyrightText;
    std::string copyrightUrl;
    int manualEnabled = 0;
    int hideService = 0;
    int mobileAppEnabled = 0;
    std::map<std::string, std::string> langTable; // language code -> display name
    std::string langCode; // default language of the installation
    int cloudDevEnabled = 0; // device management offers cloud devices
    int netKeyboardEnabled = 0; // device management offers network keyboards
    std::string ddnsLabel; // empty: the client's own label
    std::string smartEncodingLabel;
};

// The mail account with which the library sends mail (SendMail). The password
// is held in clear here; the library encrypts it whenever it stores the record.
class CEmailParam {
public:
    std::string smtpServer; // UTF-8
    int port = 25;
    int enableSsl = 0; // 1: TLS/SSL
    int useAuth = 0; // 1: log in with userName and password
    std::string userName;
    std::string password;
    std::string sender; // mail address
    std::string receiver1; // up to three recipient addresses; empty ones are skipped
    std::string receiver2;
    std::string receiver3;

    bool operator==(const CEmailParam& o) const
    {
        return smtpServer == o.smtpServer && port == o.port && enableSsl == o.enableSsl
            && useAuth == o.useAuth && userName == o.userName && password == o.password
            && sender == o.sender && receiver1 == o.receiver1 && receiver2 == o.receiver2
            && receiver3 == o.receiver3;
    }
    bool operator!=(const CEmailParam& o) const { return !(*this == o); }
};
