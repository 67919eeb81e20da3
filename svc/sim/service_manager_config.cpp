// CServiceManager: system configuration records by id (records_sysconfig.h,
// records_clientcfg.h). A record is checked whole before anything changes;
// 200 tells the alarm-sound observers when its switch changes, 102 trims the
// alarm history.
#include "service_manager.h"

#include "sim_clientcfg.h"
#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;
using sim::SysConfigData;

int CServiceManager::GetSysConfig(int id, void* record)
{
    SIM_ENTER();
    if (!record)
        return SVC_ERR_INVALID_ARG;
    if (id == SYSCONFIG_CUSTOMIZED) {
        *static_cast<CCustomizedInfo*>(record) = sim::Branding();
        return 0;
    }
    if (id == SYSCONFIG_MAIL) {
        // The mail account's password goes only to who may change it.
        if (SimCore::Instance().Sessions().CheckSession() != SVC_OK)
            return SVC_ERR_NOT_LOGGED_IN;
        CEmailParam mail = SimCore::Instance().Site().Config().mail;
        if (!sim::CallerHolds(PERMISSION_ID_CLIENT_CONFIG))
            mail.password.clear();
        *static_cast<CEmailParam*>(record) = mail;
        return 0;
    }
    return sim::WithRecord(id, [record](auto member, auto) {
        *static_cast<sim::RecordOf<decltype(member)>*>(record) = SimCore::Instance().Site().Config().*member;
        return 0;
    });
}

namespace {

int StoreConfig(int id, void* record)
{
    if (!record)
        return SVC_ERR_INVALID_ARG;
    // 900 is read only.
    return sim::WithRecord(id, [record](auto member, auto) {
        using Record = sim::RecordOf<decltype(member)>;
        const Record value = *static_cast<const Record*>(record);
        if (const int rc = sim::CheckRecord(value))
            return rc;
        return sim::StoreRecord(member, value, sim::MayConfigure());
    });
}

int ResetConfig(int id)
{
    return sim::WithRecord(id, [](auto member, auto defaults) {
        using Record = sim::RecordOf<decltype(member)>;
        if (!sim::MayConfigure())
            return SVC_ERR_NO_PERMISSION;
        // The defaults name folders and sounds of the data folder.
        sim::EnsureDefaultFiles();
        const Record value = defaults();
        return sim::StoreRecord(member, value, true);
    });
}

} // namespace

int CServiceManager::SetSysConfig(int id, void* record)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(id));
    return simAudit_.Finish(StoreConfig(id, record));
}

int CServiceManager::ResetSysConfig(int id)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(id));
    return simAudit_.Finish(ResetConfig(id));
}
