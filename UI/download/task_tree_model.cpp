/*
 * A Qt item model over a TaskTreeItem tree with an invisible root. Each index carries its item
 * pointer, so index and parent turn pointers back into rows. AddTask, SetResult, FindTaskIndex and
 * HideEmptyTasks build, update and look up task rows in place.
 */
#include "download/task_tree_model.h"

#include <QTreeView>

#include "download/upgrade_delegate.h"

TaskTreeModel::TaskTreeModel(QTreeView* view, QObject* parent)
    : QAbstractItemModel(parent)
    , m_pView(view)
    , m_pRoot(new TaskTreeItem)
    , m_pDelegate(new UpgradeDelegate(view, this))
{
    if (m_pView)
        m_pView->setItemDelegate(m_pDelegate);
}

TaskTreeModel::~TaskTreeModel()
{
    // Deletes the whole tree, since each item deletes its children.
    delete m_pRoot;
}

TaskTreeItem* TaskTreeModel::ItemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // Top-level rows hang off the root; the root itself never gets an index.
    const TaskTreeItem* owner = parent.isValid() ? ItemOf(parent) : m_pRoot;
    TaskTreeItem* item = owner->child(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& index) const
{
    const TaskTreeItem* item = ItemOf(index);
    // Tasks, which are children of the root, and the root itself have no parent index; a device's
    // parent is its task, at the task's row.
    if (!item || item->parent() == m_pRoot || !item->parent())
        return QModelIndex();
    return createIndex(item->parent()->row(), 0, item->parent());
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as Qt's model rules expect.
    if (parent.column() > 0)
        return 0;
    const TaskTreeItem* owner = parent.isValid() ? ItemOf(parent) : m_pRoot;
    return owner->childCount();
}

int TaskTreeModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return 1;
}

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    const TaskTreeItem* item = ItemOf(index);
    if (!item || role != Qt::DisplayRole)
        return QVariant();
    return item->data(index.column());
}

bool TaskTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(index);
    Q_UNUSED(value);
    Q_UNUSED(role);
    return true;
}

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QModelIndex TaskTreeModel::IndexOf(TaskTreeItem* item) const
{
    return item && item != m_pRoot ? createIndex(item->row(), 0, item) : QModelIndex();
}

TaskTreeItem* TaskTreeModel::AddTask(int taskId, const QList<TaskItemValue>& values, int nodeType)
{
    auto* task = new TaskTreeItem(m_pRoot);
    task->nodeType = nodeType;
    task->value.taskId = taskId;
    for (const TaskItemValue& value : values) {
        auto* device = new TaskTreeItem(task);
        device->value = value;
        task->appendChild(device);
    }
    // The device rows are attached before insertion, so one notification for row 0 covers the task
    // and its children; every earlier task moves down one row.
    beginInsertRows(QModelIndex(), 0, 0);
    m_pRoot->prependChild(task);
    endInsertRows();
    return task;
}

QModelIndex TaskTreeModel::FindTaskIndex(const TaskTreeItem* item) const
{
    if (!item)
        return QModelIndex();
    for (int row = 0; row < m_pRoot->childCount(); ++row) {
        TaskTreeItem* task = m_pRoot->child(row);
        // Task rows are matched before their devices: for a device of task 7, the row of task 7
        // itself is returned, because it is checked first.
        if (task->value.taskId == item->value.taskId)
            return createIndex(row, 0, task);
        for (TaskTreeItem* device : task->children()) {
            if (device->value.taskId == item->value.taskId)
                return createIndex(device->row(), 0, device);
        }
    }
    return QModelIndex();
}

void TaskTreeModel::HideEmptyTasks()
{
    if (!m_pView)
        return;
    for (int row = 0; row < m_pRoot->childCount(); ++row)
        m_pView->setRowHidden(row, QModelIndex(), m_pRoot->child(row)->childCount() == 0);
}

bool TaskTreeModel::SetResult(int taskId, qint64 devId, const QString& text, int statusCode)
{
    bool found = false;
    for (TaskTreeItem* task : m_pRoot->children()) {
        if (task->value.taskId != taskId)
            continue;
        for (TaskTreeItem* device : task->children()) {
            if (device->value.devId != devId)
                continue;
            device->value.statusText = text;
            device->value.statusCode = statusCode;
            device->value.progress = 100;
            const QModelIndex changed = IndexOf(device);
            emit dataChanged(changed, changed);
            // Both the device and its task row are notified; within a matching task, the search
            // stops at the first matching device.
            const QModelIndex taskRow = IndexOf(task);
            emit dataChanged(taskRow, taskRow);
            found = true;
            break;
        }
    }
    return found;
}

#include "moc_task_tree_model.cpp"
