#pragma once
// The system configuration records kept with the site, their defaults and
// their stored form. Passwords are encrypted in the stored form only.

#include <string>

#include <QJsonObject>
#include <QStringList>

#include "records_session.h"
#include "records_sysconfig.h"

namespace sim {

struct SysConfigData {
    CStartupParam startup;
    CAlarmParam alarm;
    CEmailParam mail;
    std::string language = "Eng";
    // The settings dialog's records (sim_clientcfg.h).
    CVideoParam video;
    CAudioParam audio;
    CSnapshotParam snapshot;
    CRecordParam record;
    CCommParam comm;
    CLogParam log;
    CServiceParam service;
};

// The library's defaults, as ResetSysConfig gives them.
CStartupParam DefaultStartupParam();
CAlarmParam DefaultAlarmParam();
CEmailParam DefaultMailParam();
std::string DefaultLanguage();
SysConfigData DefaultSysConfig();

// The branding of this installation (configuration 900).
CCustomizedInfo Branding();
// The server's version (GetDevVersion); a test may give another (null: the
// stand-in's own again). Read and set from any thread.
CDeviceVerInfo ServerVersion();
void SetServerVersion(const CDeviceVerInfo* version);

QJsonObject SysConfigToJson(const SysConfigData& config);
// Missing fields keep their defaults; so do mistyped or out-of-range ones,
// each noted in `notes`.
SysConfigData SysConfigFromJson(const QJsonObject& json, QStringList* notes = nullptr);

} // namespace sim
