// CServiceManager: login sessions, rights, the cloud account and the session's
// recent channels.
#include "service_manager.h"

#include <functional>

#include "sim_cfg_archive.h"
#include "sim_core.h"
#include "sys_config.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

sim::SimSessions& Sessions()
{
    return SimCore::Instance().Sessions();
}

std::string Text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// A login is logged under the name given, cut to the longest a name may be.
sim::OpCall LoginCall(const char* user)
{
    sim::OpCall call = sim::OpCall::Params(QString::fromUtf8(user).left(32).toStdString());
    call.user = call.param1;
    return call;
}

// A configuration imported while the client ran takes effect at the next
// login, before the credentials are checked against the new site.
void ApplyImportBeforeLogin()
{
    if (Sessions().Status() != SESSION_STATUS_LOGGED_OUT)
        return;
    if (const int rc = sim::ApplyStagedImport())
        ORVANE_LOG(4, "imported configuration not applied at login: %d", rc);
}

// A refused login names its code.
int FinishLogin(sim::OpAudit& audit, const char* user, int rc)
{
    if (rc != SVC_OK)
        audit.SetParams(LoginCall(user).param1, std::to_string(rc));
    return audit.Finish(rc);
}

// A login over an open one ends the first: its logout is logged before the new login.
int LoginOver(sim::OpAudit& audit, const char* user, const std::function<int()>& login)
{
    CUserBean before;
    const bool wasOpen = Sessions().UserInfo(before) == SVC_OK;
    const int rc = login();
    if (rc == SVC_OK && wasOpen)
        sim::LogSessionEnd(before);
    return FinishLogin(audit, user, rc);
}

} // namespace

int CServiceManager::SessionLogin(const char* user, const char* password, int flag)
{
    (void)flag;
    SIM_ENTER();
    if (!user || !password)
        return SVC_ERR_INVALID_ARG;
    ApplyImportBeforeLogin();
    SIM_AUDIT(LoginCall(user));
    return LoginOver(simAudit_, user, [&] { return Sessions().Login(std::string(), 0, user, password); });
}

int CServiceManager::SessionLogin(const char* server, int port, const char* user, const char* password)
{
    SIM_ENTER();
    if (!server || !user || !password || !*server)
        return SVC_ERR_INVALID_ARG;
    ApplyImportBeforeLogin();
    SIM_AUDIT(LoginCall(user));
    return LoginOver(simAudit_, user, [&] { return Sessions().Login(server, port, user, password); });
}

int CServiceManager::SessionLoginCloud(int area, const char* account, const char* password)
{
    SIM_ENTER();
    if (!account || !password)
        return SVC_ERR_INVALID_ARG;
    SIM_AUDIT(LoginCall(account));
    return FinishLogin(simAudit_, account, Sessions().LoginCloud(area, account, password));
}

int CServiceManager::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices)
{
    SIM_ENTER();
    devices.clear();
    return Sessions().CloudDevices(devices);
}

int CServiceManager::SessionLoginCloudDev(CCloudDevBean& device)
{
    SIM_ENTER();
    ApplyImportBeforeLogin();
    SIM_AUDIT(LoginCall(device.accountName.c_str()));
    return LoginOver(simAudit_, device.accountName.c_str(), [&] { return Sessions().LoginCloudDev(device); });
}

int CServiceManager::SessionLogout()
{
    SIM_ENTER();
    CUserBean user;
    Sessions().UserInfo(user);
    SIM_AUDIT(sim::OpCall::Params(user.userName));
    return simAudit_.Finish(Sessions().Logout());
}

int CServiceManager::SessionLock()
{
    SIM_ENTER();
    const int rc = Sessions().Lock();
    if (rc == SVC_OK)
        sim::MarkSessionLocked(true);
    return rc;
}

int CServiceManager::SessionUnlock(const char* password)
{
    SIM_ENTER();
    CUserBean user;
    Sessions().UserInfo(user);
    SIM_AUDIT(LoginCall(user.userName.c_str()));
    const int rc = Sessions().Unlock(Text(password));
    if (rc == SVC_OK)
        sim::MarkSessionLocked(false);
    // A wrong password is logged like a failed login; a right one is no new login.
    return rc == SVC_OK ? rc : FinishLogin(simAudit_, user.userName.c_str(), rc);
}

int CServiceManager::SessionGetLoginStatus()
{
    SIM_ENTER_OR(SESSION_STATUS_LOGGED_OUT);
    return Sessions().Status();
}

// Events reach observers whether or not this was called; it only checks the session.
int CServiceManager::SessionSetCallBack()
{
    SIM_ENTER();
    return Sessions().CheckSession();
}

int CServiceManager::SubscribePushInfo()
{
    SIM_ENTER();
    return Sessions().RenewPush();
}

int CServiceManager::SessionQueryUserInfo(CUserBean& user)
{
    SIM_ENTER();
    return Sessions().UserInfo(user);
}

int CServiceManager::SessionQueryUserPermission(int permission)
{
    SIM_ENTER_OR(0);
    return Sessions().HasPermission(permission) ? 1 : 0;
}

int CServiceManager::GetUiCapability(tagUiCapability capability)
{
    return GetUiCapability(static_cast<int>(capability));
}

int CServiceManager::GetUiCapability(int capability)
{
    SIM_ENTER_OR(0);
    return Sessions().HasCapability(capability) ? 1 : 0;
}

// The server's own version; the stand-in is not a customised server unless a test says so.
int CServiceManager::GetDevVersion(CDeviceVerInfo& info)
{
    SIM_ENTER();
    info = sim::ServerVersion();
    return 0;
}

int CServiceManager::GetNatType(int area, int& type)
{
    SIM_ENTER();
    return Sessions().NatType(area, type);
}

int CServiceManager::HisAddHistoryItems(std::list<CHN_ID>& ids)
{
    SIM_ENTER();
    return Sessions().AddHistory(ids);
}

int CServiceManager::HisGetHistoryList(std::list<CHN_ID>& ids)
{
    SIM_ENTER();
    ids.clear();
    return Sessions().History(ids);
}

int CServiceManager::HisDelHistoryItem(std::set<CHN_ID>& ids)
{
    SIM_ENTER();
    return Sessions().RemoveHistory(ids);
}

int CServiceManager::HisDelHistoryAllItems()
{
    SIM_ENTER();
    return Sessions().ClearHistory();
}
