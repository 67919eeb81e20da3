// simctl: recording schedules.
#include "sim_control.h"

#include "service_manager.h"
#include "sim_core.h"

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

int SetDeviceParent(long long devId, long long parentDevId)
{
    return Core().Site().SetDeviceParent(devId, parentDevId);
}

// Fails with SVC_ERR_NOT_FOUND for an unknown device. Otherwise any earlier caps for that device
// are replaced whole.
int SetRecordPlanCaps(long long devId, bool supported, int storage, int holiday)
{
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        if (!site.FindDevice(devId))
            return SVC_ERR_NOT_FOUND;
        sim::RecPlanCaps caps;
        caps.supported = supported;
        caps.storage = storage;
        caps.holiday = holiday;
        site.recplans.caps[devId] = caps;
        return SVC_OK;
    });
}

// Replaces the whole template list, so an empty vector clears it.
int SetPlanTemplates(const std::vector<CPlanTemplateBean>& templates)
{
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        site.recplans.templates = templates;
        return SVC_OK;
    });
}

void SetRecordPlanCopyPace(int ms)
{
    Core().RecPlanCopies().SetPace(ms);
}

void FailRecordPlanCopy(long long devId, int code)
{
    Core().RecPlanCopies().FailDevice(devId, code);
}

std::vector<long long> LastRecordPlanCopy()
{
    return Core().RecPlanCopies().LastChannels();
}

// An unknown organisation returns an empty vector. Each name uses nextDevId as read before
// AddDevice, so a value of 40 gives "Recorder 40". All recorders share one IP. Channels are
// numbered from 1 and named "<recorder name> Cam c".
std::vector<long long> AddRecorders(long long orgId, int count, int channels)
{
    std::vector<long long> ids;
    Core().Site().UpdateData([&](sim::SiteData& site) {
        if (site.orgs.find(orgId) == site.orgs.end())
            return SVC_ERR_NOT_FOUND;
        for (int d = 0; d < count; ++d) {
            CDeviceBean dev;
            dev.orgId = orgId;
            dev.name = "Recorder " + std::to_string(site.nextDevId);
            dev.category = DEVICE_KIND_ENCODING;
            dev.type = DEVICE_TYPE_NVR;
            dev.model = "ONV-3216";
            dev.ip = "192.168.9.1";
            const long long devId = sim::AddDevice(site, dev, "Cam#2026!");
            // A failed add stops the loop with SVC_ERR_INVALID_ARG, but recorders added earlier
            // stay in `ids`.
            if (devId < 0)
                return SVC_ERR_INVALID_ARG;
            for (int c = 1; c <= channels; ++c)
                sim::AddChannel(site, devId, CHANNEL_TYPE_VIDEO, dev.name + " Cam " + std::to_string(c));
            ids.push_back(devId);
        }
        return SVC_OK;
    });
    return ids;
}

} // namespace simctl
