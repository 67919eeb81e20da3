// CServiceManager: device management, discovery, device status and camera groups.
#include "service_manager.h"

#include <QDateTime>

#include "sim_cloud_devices.h"
#include "sim_core.h"
#include "sim_groups.h"
#include "sim_netkb.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {
sim::SimDevMgmt& DevMgmt()
{
    return SimCore::Instance().DevMgmt();
}

sim::SimCloudDevices Cloud()
{
    return sim::SimCloudDevices(SimCore::Instance().Site());
}

// A camera's element id (sim_groups.h) stands for its device here.
long long DeviceOf(long long id)
{
    if (id >= 0)
        return id;
    const long long chnId = sim::ChannelOfElement(id);
    return chnId != 0 ? CChannelBean::DevIdOf(chnId) : id;
}

CDeviceBean Known(long long id)
{
    CDeviceBean dev;
    SimCore::Instance().Site().Device(id, dev);
    return dev;
}
} // namespace

int CServiceManager::DevGetDeviceList(int kind, std::list<long long>& ids)
{
    ids.clear();
    SIM_ENTER();
    return DevMgmt().DeviceList(kind, ids);
}

// A cloud device (type DEVICE_TYPE_CLOUD_NEW) is added to the cloud account by its register code (serial).
int CServiceManager::DevAddElement(CDeviceBean& device, long long groupId)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(device.name, device.type == DEVICE_TYPE_CLOUD_NEW ? device.serial : device.ip));
    if (device.type == DEVICE_TYPE_CLOUD_NEW)
        return simAudit_.Finish(Cloud().AddByCode(device));
    return simAudit_.Finish(DevMgmt().Add(device, groupId));
}

int CServiceManager::DevModifyElement(CDeviceBean& device)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(device.name, device.ip));
    return simAudit_.Finish(DevMgmt().Modify(device));
}

// The cloud account's devices leave the account (or, shared ones, go back to
// their owner); keyboard entries of every device that left go too.
int CServiceManager::DevDelElements(std::list<long long>& ids)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    std::vector<CDeviceBean> named;
    for (long long id : ids)
        named.push_back(Known(id));
    std::list<long long> rest;
    int rc = Cloud().Delete(ids, rest);
    if (rc == 0 && !rest.empty())
        rc = DevMgmt().Delete(rest);
    sim::SimNetKB(SimCore::Instance().Site(), SimCore::Instance().Events()).DropOrphans();
    for (const CDeviceBean& dev : named)
        simAudit_.Record(rc, dev.name, dev.ip);
    return simAudit_.Finish(rc);
}

int CServiceManager::DevRebootSystem(std::list<long long>& ids)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    std::list<long long> devices;
    for (long long id : ids) {
        // A cloud device this client does not manage restarts in the cloud.
        if (!Cloud().IsUnmanaged(id))
            devices.push_back(DeviceOf(id));
    }
    return simAudit_.Finish(devices.empty() && !ids.empty() ? 0 : DevMgmt().Reboot(devices));
}

int CServiceManager::DevSyncTime(long long id)
{
    SIM_ENTER();
    const long long devId = DeviceOf(id);
    SIM_AUDIT(sim::OpCall::OnResource(devId, Known(devId).name,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString()));
    return simAudit_.Finish(DevMgmt().SyncTime(devId));
}

int CServiceManager::DevGotoRemoteConfig(long long id, int flag)
{
    SIM_ENTER();
    const long long devId = DeviceOf(id);
    SIM_AUDIT(sim::OpCall::OnResource(devId));
    if (Cloud().IsUnmanaged(devId))
        return simAudit_.Finish(0);
    return simAudit_.Finish(DevMgmt().RemoteConfig(devId, flag));
}

int CServiceManager::DevCheckExist(CDeviceBean& device)
{
    SIM_ENTER();
    return DevMgmt().CheckExist(device);
}

// "<model> <address>", or the address alone; at most 63 characters.
std::string CServiceManager::MakeupDevCamName(int kind, const std::string& model, const std::string& address)
{
    (void)kind; // devices and cameras are named alike
    QString name = QString::fromStdString(model).trimmed();
    name = name.isEmpty() ? QString::fromStdString(address) : name + QLatin1Char(' ') + QString::fromStdString(address);
    return name.left(63).toStdString();
}

int CServiceManager::DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& cameras)
{
    cameras.clear();
    SIM_ENTER();
    return DevMgmt().Cameras(cameras);
}

int CServiceManager::DevGetDiskStatus(long long devId, CDiskListInfo& info)
{
    SIM_ENTER();
    return DevMgmt().DiskStatus(devId, info);
}

int CServiceManager::AvIsRecording(const std::string& code, N_TIME_T time, int& recording)
{
    recording = 0;
    SIM_ENTER();
    return DevMgmt().IsRecording(code, time, recording);
}

int CServiceManager::GroupAddElement(CGroupBean& group)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(group.name));
    return simAudit_.Finish(DevMgmt().AddGroup(group));
}

int CServiceManager::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer)
{
    SIM_ENTER();
    return observer ? DevMgmt().AttachDiscovery(observer) : SVC_ERR_INVALID_ARG;
}

// Never fails (an injected delay applies): an observer left attached after its
// owner is gone would be called through a dangling pointer.
int CServiceManager::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer)
{
    SimCore::Instance().Faults().Enter(__func__);
    return observer ? DevMgmt().DetachDiscovery(observer) : SVC_ERR_INVALID_ARG;
}

int CServiceManager::DevOnvifDiscovery()
{
    SIM_ENTER();
    return DevMgmt().Discover(false, 0, 0);
}

int CServiceManager::DevOnvifDiscovery(unsigned long startIp, unsigned long endIp)
{
    SIM_ENTER();
    return DevMgmt().Discover(true, startIp, endIp);
}

int CServiceManager::DevOnvifModifyIpAddr(
    CDeviceMarker& marker, const std::string& user, const std::string& password, CDeviceAddrBean& address)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(marker.address, address.address));
    return simAudit_.Finish(DevMgmt().ModifyNetwork(marker, user, password, address));
}
