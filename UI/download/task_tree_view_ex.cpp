/*
 * The tree view for batch tasks, with no header and no editing. It mirrors expand and collapse
 * into each item's expanded flag. With mouse tracking on, it shows a pointing hand over the
 * right-hand strip of rows that have children.
 */
#include "download/task_tree_view_ex.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "download/task_tree_model.h"

namespace {
// Width in pixels of the strip at the view's right edge that InIconStrip measures.
constexpr int kIconStrip = 33;
}

TaskTreeViewEx::TaskTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    header()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TaskTreeItem* item = TaskTreeModel::ItemOf(index))
        item->expanded = false;
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TaskTreeItem* item = TaskTreeModel::ItemOf(index))
        item->expanded = true;
}

bool TaskTreeViewEx::InIconStrip(const QPoint& pos) const
{
    const TaskTreeItem* item = TaskTreeModel::ItemOf(indexAt(pos));
    return item && item->childCount() > 0 && pos.x() > width() - kIconStrip;
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // Over empty space the cursor is left as it was.
    if (indexAt(event->pos()).isValid())
        setCursor(InIconStrip(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(event);
}

#include "moc_task_tree_view_ex.cpp"
