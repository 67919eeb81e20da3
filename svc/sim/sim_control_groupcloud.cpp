// simctl: network keyboards and cloud devices.
#include "sim_control.h"

#include "service_manager.h"
#include "sim_cloud_devices.h"
#include "sim_core.h"
#include "sim_netkb.h"

using sim::SimCore;

namespace simctl {
namespace {
// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Builds a temporary keyboard simulator over the site and event queue for each call.
void RaiseKeyboardUpdate(long long kind)
{
    sim::SimNetKB(Core().Site(), Core().Events()).Announce(kind);
}

std::vector<int> CloudWebRequests()
{
    return sim::SimCloudDevices(Core().Site()).WebUrlRequests();
}

std::vector<long long> AddCloudDevices(const std::string& account, int count, int managed)
{
    std::vector<long long> ids;
    Core().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>& events) {
        sim::SeedCloudData(site);
        for (int n = 0; n < count; ++n) {
            if (site.nextDevId > sim::kMaxDeviceId)
                break;
            sim::CloudDevice d;
            d.id = site.nextDevId++;
            d.account = account;
            d.serial = "ORVB" + std::to_string(d.id);
            d.name = "Bulk Cam " + std::to_string(n + 1);
            d.type = DEVICE_TYPE_CLOUD_IPC;
            d.model = "OIP-C20";
            d.configuration = "1CH";
            d.ip = "10.8." + std::to_string((n / 250) % 250) + "." + std::to_string(n % 250 + 1);
            d.channelPrefix = d.name;
            d.status = n % 3 == 2 ? sim::kDeviceOffline : 0;
            d.permissions = sim::kCloudPermissions;
            site.cloud.devices.push_back(d);
            if (n < managed)
                sim::ManageInSite(site, d, false, events);
            ids.push_back(d.id);
        }
        // Appended after the loop, so one cloud-change event is queued even when `count` is 0.
        events.push_back(CEventBean());
        events.back().type = EVENT_CLOUD_DEVICES_CHANGED;
        return 0;
    });
    return ids;
}

// Updates the first cloud device with the id. A site device with the same id is also updated, and
// a status event is queued only in that case. Returns 0 on a match and SVC_ERR_NOT_FOUND
// otherwise.
int SetCloudDeviceStatus(long long id, int status)
{
    return Core().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>& events) {
        for (sim::CloudDevice& d : site.cloud.devices) {
            if (d.id != id)
                continue;
            d.status = status;
            if (sim::SimDevice* dev = site.FindDevice(id)) {
                dev->bean.status = status;
                CEventBean e;
                e.type = EVENT_DEVICE_STATUS_CHANGED;
                e.lParam[0] = id;
                e.lParam[1] = status;
                events.push_back(e);
            }
            return 0;
        }
        return SVC_ERR_NOT_FOUND;
    });
}

} // namespace simctl
