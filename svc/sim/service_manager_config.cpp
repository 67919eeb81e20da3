// CServiceManager: system configuration records by id (records_sysconfig.h).
// 200 tells the alarm-sound observers when its switch changes.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;
using sim::SysConfigData;

namespace {

bool ValidSeconds(int s)
{
    return s >= 0 && s <= 86400;
}

bool ValidLanguage(const std::string& code)
{
    if (code.empty() || code.size() > 16)
        return false;
    for (char c : code) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool ValidSnapshot(const CSnapshotParam& p)
{
    return (p.format == 0 || p.format == 1) && p.burstCount >= 2 && p.burstCount <= 10 && p.burstInterval >= 1
        && p.burstInterval <= 10 && (p.mode == 0 || p.mode == 1) && !p.picturePath.empty();
}

int Update(const std::function<int(SysConfigData&)>& change)
{
    return SimCore::Instance().Site().UpdateConfig(change);
}

// Changes the alarm record; the sound observers hear of a changed switch.
int UpdateAlarm(const CAlarmParam& value)
{
    int before = 0;
    const int rc = Update([&](SysConfigData& c) {
        before = c.alarm.enableSound;
        c.alarm = value;
        return 0;
    });
    if (rc == SVC_OK && before != value.enableSound)
        SimCore::Instance().Alarms().NotifySound(value.enableSound);
    return rc;
}

} // namespace

int CServiceManager::GetSysConfig(int id, void* record)
{
    SIM_ENTER();
    if (!record)
        return SVC_ERR_INVALID_ARG;
    if (id == SYSCONFIG_CUSTOMIZED) {
        *static_cast<CCustomizedInfo*>(record) = sim::Branding();
        return 0;
    }
    if (id != SYSCONFIG_STARTUP && id != SYSCONFIG_ALARM && id != SYSCONFIG_MAIL && id != SYSCONFIG_LANGUAGE
        && id != SYSCONFIG_VIDEO && id != SYSCONFIG_SNAPSHOT)
        return SVC_ERR_NOT_SUPPORTED;
    const SysConfigData config = SimCore::Instance().Site().Config();
    switch (id) {
    case SYSCONFIG_VIDEO:
        *static_cast<CVideoParam*>(record) = config.video;
        break;
    case SYSCONFIG_SNAPSHOT:
        *static_cast<CSnapshotParam*>(record) = config.snapshot;
        break;
    case SYSCONFIG_STARTUP:
        *static_cast<CStartupParam*>(record) = config.startup;
        break;
    case SYSCONFIG_ALARM:
        *static_cast<CAlarmParam*>(record) = config.alarm;
        break;
    case SYSCONFIG_MAIL:
        *static_cast<CEmailParam*>(record) = config.mail;
        break;
    default:
        *static_cast<std::string*>(record) = config.language;
        break;
    }
    return 0;
}

static int StoreConfig(int id, void* record)
{
    if (!record)
        return SVC_ERR_INVALID_ARG;
    switch (id) {
    case SYSCONFIG_VIDEO: {
        const CVideoParam value = *static_cast<const CVideoParam*>(record);
        if (value.shortPtz < 0 || value.shortPtz > 1 || value.gpuDraw < 0 || value.gpuDraw > 1)
            return SVC_ERR_INVALID_ARG;
        return Update([&](SysConfigData& c) {
            c.video = value;
            return 0;
        });
    }
    case SYSCONFIG_SNAPSHOT: {
        const CSnapshotParam value = *static_cast<const CSnapshotParam*>(record);
        if (!ValidSnapshot(value))
            return SVC_ERR_INVALID_ARG;
        return Update([&](SysConfigData& c) {
            c.snapshot = value;
            return 0;
        });
    }
    case SYSCONFIG_STARTUP: {
        const CStartupParam value = *static_cast<const CStartupParam*>(record);
        if (value.port < 0 || value.port > 65535)
            return SVC_ERR_INVALID_ARG;
        return Update([&](SysConfigData& c) {
            c.startup = value;
            return 0;
        });
    }
    case SYSCONFIG_ALARM: {
        const CAlarmParam value = *static_cast<const CAlarmParam*>(record);
        if (!ValidSeconds(value.playBeforeSec) || !ValidSeconds(value.playAfterSec))
            return SVC_ERR_INVALID_ARG;
        return UpdateAlarm(value);
    }
    case SYSCONFIG_MAIL: {
        const CEmailParam value = *static_cast<const CEmailParam*>(record);
        if (value.port < 0 || value.port > 65535)
            return SVC_ERR_INVALID_ARG;
        return Update([&](SysConfigData& c) {
            c.mail = value;
            return 0;
        });
    }
    case SYSCONFIG_LANGUAGE: {
        const std::string value = *static_cast<const std::string*>(record);
        if (!ValidLanguage(value))
            return SVC_ERR_INVALID_ARG;
        return Update([&](SysConfigData& c) {
            c.language = value;
            return 0;
        });
    }
    default:
        return SVC_ERR_NOT_SUPPORTED; // 900 is read only; other ids are not kept here
    }
}

int CServiceManager::SetSysConfig(int id, void* record)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(id));
    return simAudit_.Finish(StoreConfig(id, record));
}

static int ResetConfig(int id)
{
    switch (id) {
    case SYSCONFIG_VIDEO:
        return Update([](SysConfigData& c) {
            c.video = sim::DefaultVideoParam();
            return 0;
        });
    case SYSCONFIG_SNAPSHOT:
        return Update([](SysConfigData& c) {
            c.snapshot = sim::DefaultSnapshotParam();
            return 0;
        });
    case SYSCONFIG_STARTUP:
        return Update([](SysConfigData& c) {
            c.startup = sim::DefaultStartupParam();
            return 0;
        });
    case SYSCONFIG_ALARM:
        return UpdateAlarm(sim::DefaultAlarmParam());
    case SYSCONFIG_MAIL:
        return Update([](SysConfigData& c) {
            c.mail = sim::DefaultMailParam();
            return 0;
        });
    case SYSCONFIG_LANGUAGE:
        return Update([](SysConfigData& c) {
            c.language = sim::DefaultLanguage();
            return 0;
        });
    default:
        return SVC_ERR_NOT_SUPPORTED;
    }
}

int CServiceManager::ResetSysConfig(int id)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(id));
    return simAudit_.Finish(ResetConfig(id));
}
