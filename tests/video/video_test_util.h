#pragma once
// Shared start of the grid suites: the service once per run, a fresh demo
// site with admin logged in before each case, small sites of plain cameras,
// and lookups of the demo site's channels by name.

#include <QtTest>

#include <QDropEvent>
#include <QMimeData>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "service_manager.h"
#include "sim_control.h"
#include "video/video_hooks.h"

namespace videotest {

inline bool StartService()
{
    simctl::SetActivity(false);
    const int rc = CServiceManager::GetInstance()->StartupService();
    if (rc != SVC_OK)
        qWarning("StartupService: %d", rc);
    return rc == SVC_OK;
}

// The demo site, no faults, admin logged in.
inline bool FreshDemoSite()
{
    simctl::ClearFaults();
    if (simctl::ResetSite() != SVC_OK)
        return false;
    return CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0) == SVC_OK;
}

// A site of one camera device with `count` video channels (in the default
// camera group, in order), admin logged in. Returns the channel ids.
inline std::vector<CHN_ID> SiteOfCameras(int count, long long* devId = nullptr)
{
    std::vector<CHN_ID> ids;
    simctl::ClearFaults();
    if (simctl::ClearSite() != SVC_OK)
        return ids;
    if (CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK)
        return ids;
    std::list<COrgBean> orgs;
    CServiceManager::GetInstance()->OrgGetOrgList(0, orgs);
    if (orgs.empty())
        return ids;
    CDeviceBean dev;
    dev.orgId = orgs.front().id;
    dev.name = "Grid test recorder";
    dev.category = DEVICE_KIND_ENCODING;
    dev.type = DEVICE_TYPE_NVR;
    dev.ip = "10.9.8.7";
    const long long id = simctl::AddDevice(dev);
    if (id <= 0)
        return ids;
    if (devId)
        *devId = id;
    for (int i = 1; i <= count; ++i) {
        const long long chn = simctl::AddChannel(id, CHANNEL_TYPE_VIDEO, "Cam " + std::to_string(i));
        if (chn > 0)
            ids.push_back(chn);
    }
    return ids;
}

// The first video channel of that name on the site; -1 when none.
inline CHN_ID ChannelNamed(const std::string& name)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (long long dev : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        svc->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            if (chn.name == name)
                return chn.id;
        }
    }
    return -1;
}

inline long long DeviceNamed(const std::string& name)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (long long dev : simctl::DeviceIds()) {
        CDeviceBean bean;
        if (svc->DevGetElement(dev, bean) == SVC_OK && bean.name == name)
            return dev;
    }
    return -1;
}

// The stand-in's play state of a window.
inline CPlayStatusBean StatusOf(N_HWND hwnd)
{
    CPlayStatusBean status;
    CServiceManager::GetInstance()->AvPlayGetStatus(hwnd, status);
    return status;
}

// As a drag does: the drop follows only an accepted enter. False when refused.
inline bool Drop(QWidget* target, QMimeData* mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// Hooks a case replaced, put back by reset() in the suite's cleanup.
struct HookBackup {
    std::optional<VideoHook<PtzPanelBase*()>::Function> ptz;
    std::optional<VideoHook<void(QWidget*)>::Function> sysConfig;

    void reset()
    {
        if (ptz)
            videohooks::CreatePtzPanel().Set(*ptz);
        if (sysConfig)
            videohooks::RunSysConfigDlg().Set(*sysConfig);
        ptz.reset();
        sysConfig.reset();
    }
};

inline HookBackup& Hooks()
{
    static HookBackup backup;
    return backup;
}

} // namespace videotest
