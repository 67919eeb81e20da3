// CServiceManager: device management, discovery, device status and camera groups.
#include "service_manager.h"

#include "sim_core.h"

using sim::SimCore;

namespace {
sim::SimDevMgmt& DevMgmt()
{
    return SimCore::Instance().DevMgmt();
}
} // namespace

int CServiceManager::DevGetDeviceList(int kind, std::list<long long>& ids)
{
    ids.clear();
    SIM_ENTER();
    return DevMgmt().DeviceList(kind, ids);
}

int CServiceManager::DevAddElement(CDeviceBean& device, long long groupId)
{
    SIM_ENTER();
    return DevMgmt().Add(device, groupId);
}

int CServiceManager::DevModifyElement(CDeviceBean& device)
{
    SIM_ENTER();
    return DevMgmt().Modify(device);
}

int CServiceManager::DevDelElements(std::list<long long>& ids)
{
    SIM_ENTER();
    return DevMgmt().Delete(ids);
}

int CServiceManager::DevRebootSystem(std::list<long long>& ids)
{
    SIM_ENTER();
    return DevMgmt().Reboot(ids);
}

int CServiceManager::DevSyncTime(long long id)
{
    SIM_ENTER();
    return DevMgmt().SyncTime(id);
}

int CServiceManager::DevGotoRemoteConfig(long long id, int flag)
{
    SIM_ENTER();
    return DevMgmt().RemoteConfig(id, flag);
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
    return DevMgmt().AddGroup(group);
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
    return DevMgmt().ModifyNetwork(marker, user, password, address);
}
