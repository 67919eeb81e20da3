#pragma once
// The system configuration records kept with the site, their defaults and
// their stored form. Passwords are encrypted in the stored form only.

#include <string>

#include <QJsonObject>

#include "records_sysconfig.h"

namespace sim {

struct SysConfigData {
    CStartupParam startup;
    CAlarmParam alarm;
    CEmailParam mail;
    std::string language = "Eng";
};

// The library's defaults, as ResetSysConfig gives them.
CStartupParam DefaultStartupParam();
CAlarmParam DefaultAlarmParam();
CEmailParam DefaultMailParam();
std::string DefaultLanguage();
SysConfigData DefaultSysConfig();

// The branding of this installation (configuration 900).
CCustomizedInfo Branding();

QJsonObject SysConfigToJson(const SysConfigData& config);
// Missing or mistyped fields keep their defaults.
SysConfigData SysConfigFromJson(const QJsonObject& json);

} // namespace sim
