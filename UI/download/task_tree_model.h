#pragma once
// The batch configuration tree: one row per task, newest first, with one row
// per device under it. Rows are inserted and changed with their own
// notifications, so expansion and hidden empty tasks survive every change.

#include <QAbstractItemModel>
#include <QList>

#include "download/task_tree_item.h"

class QTreeView;
class UpgradeDelegate;

class TaskTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // Installs its painter on the view; the model has no parent object.
    explicit TaskTreeModel(QTreeView* view, QObject* parent = nullptr);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A task on top with one device row per value, in order.
    TaskTreeItem* AddTask(int taskId, const QList<TaskItemValue>& values, int nodeType);
    // The first row (top down) whose item has the task id of `item`.
    QModelIndex FindTaskIndex(const TaskTreeItem* item) const;
    // A task without device rows is hidden.
    void HideEmptyTasks();
    // The first device row of the task; sets its result and reports the change.
    bool SetResult(int taskId, qint64 devId, const QString& text, int statusCode);

    static TaskTreeItem* ItemOf(const QModelIndex& index);
    TaskTreeItem* Root() const { return m_pRoot; }
    UpgradeDelegate* Delegate() const { return m_pDelegate; }

private:
    QModelIndex IndexOf(TaskTreeItem* item) const;

    QTreeView* m_pView;
    TaskTreeItem* m_pRoot;
    UpgradeDelegate* m_pDelegate;
};
