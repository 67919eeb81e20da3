#include "sim_control.h"

#include "service_manager.h"
#include "sim_core.h"

using sim::SimCore;

namespace simctl {
namespace {
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

void FailNext(const std::string& op, int count, int code)
{
    Core().Faults().FailNext(op, count, code);
}

void FailAlways(const std::string& op, int code)
{
    Core().Faults().FailNext(op, -1, code);
}

void SetLatency(const std::string& op, int ms)
{
    Core().Faults().SetLatency(op, ms);
}

void ClearFaults()
{
    Core().Faults().Clear();
}

void InjectEvent(int group, const CEventBean& event)
{
    Core().PostServiceEvent(group, event);
}

bool WaitEventsDelivered(int timeoutMs)
{
    return Core().Events().WaitIdle(timeoutMs);
}

int ResetSite()
{
    SimCore& core = Core();
    core.Faults().Clear();
    return core.Site().Replace(sim::MakeDemoSite());
}

int ClearSite()
{
    return Core().Site().Replace(sim::MakeEmptySite());
}

int SetDeviceStatus(long long devId, int status)
{
    return Core().Site().SetDeviceStatus(devId, status);
}

int SetChannelStatus(long long chnId, int status)
{
    return Core().Site().SetChannelStatus(chnId, status);
}

int RenameDevice(long long devId, const std::string& name)
{
    return Core().Site().RenameDevice(devId, name);
}

int RenameChannel(long long chnId, const std::string& name)
{
    return Core().Site().RenameChannel(chnId, name);
}

long long AddOrg(long long parentId, const std::string& name)
{
    return Core().Site().AddOrg(parentId, name);
}

long long AddLogicGroup(long long parentId, const std::string& name)
{
    return Core().Site().AddGroup(parentId, name);
}

long long AddDevice(const CDeviceBean& dev)
{
    return Core().Site().AddDevice(dev);
}

long long AddChannel(long long devId, int type, const std::string& name, int status)
{
    return Core().Site().AddChannel(devId, type, name, status);
}

int RemoveDevice(long long devId)
{
    return Core().Site().RemoveDevice(devId);
}

int PlaceChannel(long long chnId, long long groupId)
{
    return Core().Site().PlaceChannel(chnId, groupId);
}

int SetLogicRoots(const std::vector<long long>& ids)
{
    return Core().Site().SetLogicRoots(ids);
}

int SetChannelFlags(long long chnId, int ptz, int fisheye, int audioSource)
{
    return Core().Site().SetChannelFlags(chnId, ptz, fisheye, audioSource);
}

int SetPresets(long long chnId, const std::vector<CResourceBean>& presets)
{
    return Core().Site().SetPresets(chnId, presets);
}

std::vector<long long> DeviceIds()
{
    return Core().Site().DeviceIds();
}

void SetActivity(bool on, int intervalMs)
{
    Core().SetActivity(on, intervalMs);
}

bool IsActivityRunning()
{
    return Core().Activity().IsRunning();
}

} // namespace simctl
