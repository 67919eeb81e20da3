// CServiceManager: the cloud account's devices and sharings.
#include "service_manager.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "sim_cloud_devices.h"
#include "sim_core.h"
#include "sim_netkb.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

// Each call constructs a new SimCloudDevices over the core's site, so every wrapper below works
// through its own instance and this file keeps no cloud state between calls.
sim::SimCloudDevices Cloud()
{
    return sim::SimCloudDevices(SimCore::Instance().Site());
}

// Devices left the site: their keyboard entries go with them.
void DropKeyboardOrphans()
{
    sim::SimNetKB(SimCore::Instance().Site(), SimCore::Instance().Events()).DropOrphans();
}

// The log names each cloud device it acts on: its name and serial.
std::pair<std::string, std::string> CloudLogNames(long long id)
{
    // Lists fills own, shared, own-managed and shared-managed devices in that order. The scan
    // returns the name and serial of the first device whose id matches.
    std::list<CDeviceBean> lists[4];
    Cloud().Lists(lists[0], lists[1], lists[2], lists[3]);
    for (const std::list<CDeviceBean>& list : lists) {
        for (const CDeviceBean& d : list) {
            if (d.id == id)
                return { d.name, d.serial };
        }
    }
    // An id found in none of the four lists is logged as its number with an empty serial. For
    // example, id 42 gives ("42", "").
    return { std::to_string(id), std::string() };
}

} // namespace

int CServiceManager::MyCloudLogin(const char* user, const char* password)
{
    SIM_ENTER();
    // A null user or password returns before SIM_AUDIT, so no audit is started for that call.
    if (!user || !password)
        return SVC_ERR_INVALID_ARG;
    SIM_AUDIT(sim::OpCall::Params(user));
    const int rc = Cloud().Login(user, password);
    // On failure the audit parameters become the user and the numeric return code. For example,
    // user "ops" with rc 7 logs ("ops", "7").
    if (rc != SVC_OK)
        simAudit_.SetParams(user, std::to_string(rc));
    return simAudit_.Finish(rc);
}

int CServiceManager::MyCloudRefresh()
{
    SIM_ENTER();
    return Cloud().Refresh();
}

int CServiceManager::MyCloudLogout()
{
    SIM_ENTER();
    std::string account;
    // The account name is read before Logout so the audit can still name it. The return code of
    // LoginUser is ignored, so the audit gets whatever is left in account.
    Cloud().LoginUser(account);
    SIM_AUDIT(sim::OpCall::Params(account));
    return simAudit_.Finish(Cloud().Logout());
}

int CServiceManager::MyCloudGetLoginUser(std::string& user)
{
    // The output is cleared before SIM_ENTER so it starts empty on every path out of the method.
    user.clear();
    SIM_ENTER();
    return Cloud().LoginUser(user);
}

int CServiceManager::MyCloudGotoWebUrl(int page)
{
    SIM_ENTER();
    return Cloud().GotoWebUrl(page);
}

int CServiceManager::DevGetCloudDeviceList(int kind, std::list<CDeviceBean>& devices) const
{
    devices.clear();
    SIM_ENTER();
    const int rc = Cloud().List(kind, devices);
    // Secrets are hidden whatever rc is, so a partly filled list is masked too.
    sim::HideDeviceSecrets(devices);
    return rc;
}

int CServiceManager::DevGetCloudDeviceList(std::list<CDeviceBean>& own, std::list<CDeviceBean>& shared,
    std::list<CDeviceBean>& ownManaged, std::list<CDeviceBean>& sharedManaged) const
{
    own.clear();
    shared.clear();
    ownManaged.clear();
    sharedManaged.clear();
    SIM_ENTER();
    const int rc = Cloud().Lists(own, shared, ownManaged, sharedManaged);
    // Every one of the four out-lists is masked, not only the ones a caller reads.
    for (auto* list : { &own, &shared, &ownManaged, &sharedManaged })
        sim::HideDeviceSecrets(*list);
    return rc;
}

int CServiceManager::DevUpdateManageState(std::list<long long>& ids, int manage)
{
    SIM_ENTER();
    // The audit selector is 1 for manage and 0 for unmanage. Any nonzero manage counts as 1, and
    // the number of ids is logged as text.
    SIM_AUDIT(sim::OpCall::Selected(manage ? 1 : 0, std::to_string(ids.size())));
    std::vector<std::pair<std::string, std::string>> named;
    // Names and serials are collected before UpdateManageState, so devices that leave the cloud
    // lists because of the change can still be named. Each id costs one full Lists call.
    for (long long id : ids)
        named.push_back(CloudLogNames(id));
    const int rc = Cloud().UpdateManageState(ids, manage ? 1 : 0);
    // Each id gets one audit record, and every record carries the single rc of the whole update.
    for (const auto& n : named)
        simAudit_.Record(rc, n.first, n.second);
    // Keyboard orphans are dropped only after a successful unmanage; a successful manage leaves
    // them alone.
    if (rc == 0 && !manage)
        DropKeyboardOrphans();
    return simAudit_.Finish(rc);
}

int CServiceManager::MyCloudRenameDevice(long long id, const char* name, int sync)
{
    SIM_ENTER();
    // The device is named by its serial, which is empty when the id is unknown. A null name is
    // logged as empty and answered with SVC_ERR_INVALID_ARG without calling Rename.
    SIM_AUDIT(sim::OpCall::Params(name ? name : "", CloudLogNames(id).second));
    return simAudit_.Finish(name ? Cloud().Rename(id, name, sync) : SVC_ERR_INVALID_ARG);
}

std::string CServiceManager::MyCloudGetAlias(long long id) const
{
    SIM_ENTER_OR(std::string());
    return Cloud().Alias(id);
}

int CServiceManager::MyCloudShareDevice(long long id, const CShareDevInfo& info) const
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(Cloud().Share(id, info));
}

int CServiceManager::MyCloudGetShareList(std::list<CShareDevInfo>& records) const
{
    records.clear();
    SIM_ENTER();
    return Cloud().ShareList(records);
}

int CServiceManager::MyCloudUnShareDevice(const CShareDevInfo& record) const
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(Cloud().Unshare(record));
}

int CServiceManager::MyCloudUnShareDevice(long long id) const
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    const int rc = Cloud().GiveBack(id);
    // Keyboard orphans are dropped only when GiveBack returns 0.
    if (rc == 0)
        DropKeyboardOrphans();
    return simAudit_.Finish(rc);
}
