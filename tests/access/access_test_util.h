#pragma once
// Shared pieces of the access control suites: the page built through the
// registry for a logged-in user, tree clicks, the door table's cells, and
// log ranges of whole generated days.

#include <QAbstractItemView>
#include <QDateTime>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <ctime>
#include <memory>

#include "access/accessctrl_form.h"
#include "kit/device_panel.h"
#include "kit/page_registry.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"

namespace accesstest {

inline const char* const kAdmin = "admin";
inline const char* const kAdminPwd = "Orvane#2026";

// Demo site, no faults, nobody logged in, nothing pending.
inline void FreshSite()
{
    CServiceManager::GetInstance()->SessionLogout();
    simctl::ResetSite();
    simctl::WaitEventsDelivered();
}

inline bool LoginAdmin()
{
    return CServiceManager::GetInstance()->SessionLogin(kAdmin, kAdminPwd, 0) == 0;
}

// The operator holding exactly these permissions, logged in.
inline bool LoginOperatorWith(const std::vector<int>& permissions)
{
    return simctl::SetUserPermissions("operator", permissions) == 0
        && CServiceManager::GetInstance()->SessionLogin("operator", "Operator#2026", 0) == 0;
}

// The access control page as a host builds it: through the registry by key.
inline std::unique_ptr<AccessCtrlForm> BuildPage()
{
    return std::unique_ptr<AccessCtrlForm>(
        qobject_cast<AccessCtrlForm*>(pageregistry::CreateKey(kAccessCtrlPageKey)));
}

// The first tree node of that name.
inline TreeItem* Node(DevicePanel* panel, const QString& name)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name == name)
            return item;
    }
    return nullptr;
}

// Clicks a node as the operator would.
inline bool ClickNode(DevicePanel* panel, const QString& name)
{
    TreeItem* item = Node(panel, name);
    if (!item)
        return false;
    TreeViewEx* view = panel->GetTreeView();
    const QModelIndex index = panel->GetTreeModel()->FindIndex(item);
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return true;
}

inline QString CellText(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        return item->text();
    if (auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, column)))
        return button->text();
    return QString();
}

// The row's operation button of that object name, when shown.
inline QPushButton* RowAction(QTableWidget* table, int row, const char* name)
{
    QWidget* cell = table->cellWidget(row, 5);
    auto* button = cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    return button && !button->isHidden() ? button : nullptr;
}

inline int RowOf(QTableWidget* table, const QString& door)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (CellText(table, row, 1) == door)
            return row;
    }
    return -1;
}

inline int DoorState(long long chnId)
{
    CChannelBean chn;
    return CServiceManager::GetInstance()->GetChnInfo(chnId, chn) == 0 ? chn.doorState : -1;
}

inline long long DoorId(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Whole generated days: from `from` days before today to `to` days before,
// as local date-times for the editors (the log's days are UTC days).
inline QPair<QDateTime, QDateTime> DaysBack(int from, int to)
{
    const qint64 today = static_cast<qint64>(std::time(nullptr)) / 86400;
    return { QDateTime::fromSecsSinceEpoch((today - from) * 86400),
        QDateTime::fromSecsSinceEpoch((today - to) * 86400 + 86399) };
}

} // namespace accesstest
