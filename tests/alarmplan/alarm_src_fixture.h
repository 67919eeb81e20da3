#pragma once
// The demo site for the alarm source tests: a fresh site with the admin
// logged in, and the ids of its devices and channels by name.

#include <QCoreApplication>
#include <QtTest>

#include <list>

#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "records_device.h"
#include "service_manager.h"
#include "sim_control.h"

namespace srctest {

// Demo site, no faults, admin logged in, nothing pending.
inline bool FreshSite()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    simctl::ResetSite();
    simctl::WaitEventsDelivered();
    return svc->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

inline long long DevId(const char* device)
{
    return simctl::DeviceIdByName(device);
}

// The device's channel of the kind at that position (0 first); 0 when none.
inline long long ChnId(const char* device, int kind, int position)
{
    std::list<CChannelBean> chns;
    CServiceManager::GetInstance()->DevGetChannelList(DevId(device), static_cast<tagChannelType>(kind), 0, chns);
    for (const CChannelBean& chn : chns) {
        if (position-- == 0)
            return chn.id;
    }
    return 0;
}

inline QString ChnName(long long chnId)
{
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(chnId, chn);
    return QString::fromStdString(chn.name);
}

// Lets queued service events reach their receivers.
inline void DeliverEvents()
{
    simctl::WaitEventsDelivered();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Every node of a tree panel with that node type.
inline QList<TreeItem*> Nodes(TreeModel* model, int nodeType)
{
    QList<TreeItem*> all;
    QList<TreeItem*> found;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.nodeType & nodeType)
            found << item;
    }
    return found;
}

} // namespace srctest
