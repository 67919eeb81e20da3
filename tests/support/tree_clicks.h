#pragma once
// Device tree nodes found by id and clicked or ticked as the operator would.

#include <QAbstractItemView>
#include <QtTest>

#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"

namespace treetest {

// The first node with the id and node type; null when the tree has none.
inline TreeItem* NodeById(DevicePanel* panel, qint64 id, int nodeType)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.Id64() == id && item->bean.nodeType == nodeType)
            return item;
    }
    return nullptr;
}

// A left click on the node's row; false when the node is not shown.
inline bool ClickItem(DevicePanel* panel, TreeItem* item)
{
    if (!item)
        return false;
    TreeViewEx* view = panel->GetTreeView();
    view->expandAll();
    const QModelIndex index = panel->GetTreeModel()->FindIndex(item);
    view->scrollTo(index);
    // The row's shown part: long names make rows wider than the view.
    const QRect rect = view->visualRect(index).intersected(view->viewport()->rect());
    if (!rect.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return true;
}

inline bool Click(DevicePanel* panel, qint64 id, int nodeType)
{
    return ClickItem(panel, NodeById(panel, id, nodeType));
}

// Ticks the node's check box.
inline bool Tick(DevicePanel* panel, qint64 id, int nodeType)
{
    TreeItem* item = NodeById(panel, id, nodeType);
    return item
        && panel->GetTreeModel()->setData(panel->GetTreeModel()->FindIndex(item), Qt::Checked, Qt::CheckStateRole);
}

} // namespace treetest
