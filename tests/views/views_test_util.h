#pragma once
// The small world of the view, sequence and favourites tests: a logged-in
// demo site and the lookups the cases share.

#include <QtTest>

#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace viewstest {

using ::Svc;

// Started service, demo site, the administrator logged in, nothing pending.
inline bool FreshSite(const char* user = "admin")
{
    simctl::SetActivity(false);
    simctl::ClearFaults();
    Svc()->StartupService();
    if (simctl::ResetSite() != 0)
        return false;
    const char* password = QByteArray(user) == "admin" ? "Orvane#2026" : "Operator#2026";
    return Svc()->SessionLogin(user, password, 0) == 0 && simctl::WaitEventsDelivered();
}

inline void EndSite()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
}

inline CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The first node of the type and name below `start` (the whole tree when invalid).
inline QModelIndex FindNode(const TreeModel* model, int nodeType, const QString& name,
    const QModelIndex& start = QModelIndex())
{
    for (int row = 0; row < model->rowCount(start); ++row) {
        const QModelIndex index = model->index(row, 0, start);
        const TreeItem* item = TreeModel::ItemFromIndex(index);
        if (item && item->bean.nodeType == nodeType && item->bean.name == name)
            return index;
        const QModelIndex below = FindNode(model, nodeType, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// The texts of the direct children, in order.
inline QStringList ChildNames(const TreeModel* model, const QModelIndex& parent)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << TreeModel::ItemFromIndex(model->index(row, 0, parent))->bean.name;
    return names;
}

inline long long AddFolder(long long parent, const char* name)
{
    COrgBean org;
    org.parentId = parent;
    org.type = 3;
    org.name = name;
    return Svc()->AddOrgInfo(org) == 0 ? org.id : -1;
}

inline long long Root()
{
    long long root = -1;
    return Svc()->GetCollectRoot(root) == 0 ? root : -1;
}

} // namespace viewstest
