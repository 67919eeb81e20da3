#include "shell/startup_record.h"

#include "service_manager.h"

namespace {

std::string Protect(const std::string& clear, const char* what)
{
    if (clear.empty())
        return std::string();
    std::string sealed = CCommonUtil::EncryptPassword(clear);
    // Never fall back to clear text: without a key the password is not kept.
    if (sealed.empty())
        ORVANE_LOG(4, "cannot encrypt the %s; it is not stored", what);
    return sealed;
}

std::string Reveal(const std::string& stored, const char* what)
{
    if (stored.empty())
        return std::string();
    std::string clear = CCommonUtil::DecryptPassword(stored);
    if (clear.empty())
        ORVANE_LOG(4, "the stored %s cannot be decrypted; it is left empty", what);
    return clear;
}

} // namespace

int StartupRecord::Read(CStartupParam& record)
{
    CStartupParam stored;
    const int ret = CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_STARTUP, &stored);
    if (ret != 0) {
        record = CStartupParam();
        return ret;
    }
    stored.password = Reveal(stored.password, "password");
    stored.cloudPassword = Reveal(stored.cloudPassword, "cloud password");
    record = stored;
    return 0;
}

int StartupRecord::Write(const CStartupParam& record)
{
    CStartupParam stored = record;
    if (KeepsPasswords(record)) {
        stored.password = Protect(record.password, "password");
        stored.cloudPassword = Protect(record.cloudPassword, "cloud password");
    } else {
        stored.password.clear();
        stored.cloudPassword.clear();
    }
    return CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_STARTUP, &stored);
}

bool StartupRecord::KeepsPasswords(const CStartupParam& record)
{
    return record.savePassword == 1 || record.autoLogin == 1;
}
