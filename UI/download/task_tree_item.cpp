/*
 * A tree node that owns its children: deleting a node deletes its whole subtree, and removeChild
 * deletes the child it takes out.
 */
#include "download/task_tree_item.h"

TaskTreeItem::TaskTreeItem(TaskTreeItem* parent)
    : m_pParent(parent)
{
}

TaskTreeItem::~TaskTreeItem()
{
    qDeleteAll(m_children);
}

TaskTreeItem* TaskTreeItem::child(int row) const
{
    // Out-of-range rows, negative ones included, give null.
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TaskTreeItem::row() const
{
    // A linear search of the parent's list; it is -1 if this node is not among its parent's
    // children.
    return m_pParent ? m_pParent->m_children.indexOf(const_cast<TaskTreeItem*>(this)) : 0;
}

void TaskTreeItem::appendChild(TaskTreeItem* item)
{
    m_children.append(item);
}

void TaskTreeItem::prependChild(TaskTreeItem* item)
{
    m_children.prepend(item);
}

void TaskTreeItem::removeChild(TaskTreeItem* item)
{
    if (m_children.removeOne(item))
        delete item;
}

QVariant TaskTreeItem::data(int column) const
{
    if (column != 0)
        return QVariant();
    return value.title + QStringLiteral("\nDevType:") + value.devType + QStringLiteral(" Address:") + value.address;
}
