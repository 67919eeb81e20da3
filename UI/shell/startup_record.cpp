/*
 * Reads and writes the start-up record through SysConfigAccess. A failed read gives a default
 * record, and a write blanks both passwords unless savePassword or autoLogin is 1.
 */
#include "shell/startup_record.h"

#include "common/sys_config_access.h"
#include "svc_codes.h"

int StartupRecord::Read(CStartupParam& record)
{
    CStartupParam stored;
    const int ret = SysConfigAccess::Get(stored);
    record = ret == SVC_OK ? stored : CStartupParam();
    return ret;
}

int StartupRecord::Write(const CStartupParam& record)
{
    CStartupParam stored = record;
    if (!KeepsPasswords(record)) {
        stored.password.clear();
        stored.cloudPassword.clear();
    }
    return SysConfigAccess::Set(stored);
}

bool StartupRecord::KeepsPasswords(const CStartupParam& record)
{
    return record.savePassword == 1 || record.autoLogin == 1;
}
