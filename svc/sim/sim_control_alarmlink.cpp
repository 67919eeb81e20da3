// Test control of the device alarm linkage, alarm inputs and alarm points.
#include "service_manager.h"
#include "sim_control.h"
#include "sim_core.h"
#include "site_data.h"

using sim::SimCore;

namespace simctl {
namespace {
// Touches the service manager before returning the core singleton; the manager's result is
// ignored.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Copies each simulator key field by field into the control-side key, keeping the order that
// Keys() returns.
std::vector<AlarmLinkKey> AlarmLinkKeys()
{
    std::vector<AlarmLinkKey> keys;
    for (const sim::AlarmLinkKey& k : Core().AlarmLink().Keys())
        keys.push_back({ k.id, k.code, k.type, k.input });
    return keys;
}

int SetAlarmInputNumbers(long long devId, const std::vector<long long>& numbers)
{
    return Core().AlarmLink().SetInputNumbers(devId, numbers);
}

int SetAlarmPoint(long long chnId, int partitionFlag, int state)
{
    return Core().AlarmLink().SetPoint(chnId, partitionFlag, state);
}

// Changes no site data; it only posts the change event with the device id in lParam[0] under the
// device group.
void RaiseAlarmLinkChanged(long long devId)
{
    CEventBean event;
    event.type = EVENT_ALARM_LINK_CHANGED;
    event.lParam[0] = devId;
    Core().PostServiceEvent(EVENT_GROUP_DEVICE, event);
}

// Works in two passes: every device id is checked before any channel is touched, so a list like
// {1, 99} with device 99 missing returns SVC_ERR_NOT_FOUND and leaves device 1 unchanged. The
// second pass sets rights only on channels whose type equals `type`.
int SetChannelRightsOfDevices(const std::vector<long long>& devIds, int type, int rights)
{
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        for (long long id : devIds) {
            if (!site.FindDevice(id))
                return SVC_ERR_NOT_FOUND;
        }
        for (long long id : devIds) {
            for (sim::SimChannel& chn : site.FindDevice(id)->channels) {
                if (chn.bean.type == type)
                    chn.bean.rights = rights;
            }
        }
        return SVC_OK;
    });
}

} // namespace simctl
