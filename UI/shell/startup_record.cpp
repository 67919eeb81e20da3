#include "shell/startup_record.h"

#include "service_manager.h"

int StartupRecord::Read(CStartupParam& record)
{
    CStartupParam stored;
    const int ret = CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_STARTUP, &stored);
    record = ret == 0 ? stored : CStartupParam();
    return ret;
}

int StartupRecord::Write(const CStartupParam& record)
{
    CStartupParam stored = record;
    if (!KeepsPasswords(record)) {
        stored.password.clear();
        stored.cloudPassword.clear();
    }
    return CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_STARTUP, &stored);
}

bool StartupRecord::KeepsPasswords(const CStartupParam& record)
{
    return record.savePassword == 1 || record.autoLogin == 1;
}
