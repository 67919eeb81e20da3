#pragma once
// One node of the batch configuration tree: a task (under the root) or one
// device of a task with its state.

#include <QList>
#include <QString>
#include <QVariant>

// What the window hands to the model for a device row.
struct TaskItemValue {
    int kind = 0; // 2: recording schedule configuration
    int taskId = 0;
    QString title;
    QString devType;
    QString address;
    int progress = 0; // 0 pending, 100 answered
    QString statusText;
    int statusCode = 1; // TaskTreeItem::Status
    qint64 devId = 0;
};

class TaskTreeItem {
public:
    enum Status { STATUS_SUCCEEDED = 0, STATUS_PENDING = 1, STATUS_FAILED = 2 };
    enum NodeType { NODE_RECORD_PLAN = 2 };

    explicit TaskTreeItem(TaskTreeItem* parent = nullptr);
    ~TaskTreeItem();
    TaskTreeItem(const TaskTreeItem&) = delete;
    TaskTreeItem& operator=(const TaskTreeItem&) = delete;

    TaskTreeItem* child(int row) const;
    int childCount() const { return m_children.size(); }
    // Position among the parent's children; 0 without a parent.
    int row() const;
    TaskTreeItem* parent() const { return m_pParent; }
    const QList<TaskTreeItem*>& children() const { return m_children; }
    void appendChild(TaskTreeItem* item);
    void prependChild(TaskTreeItem* item);
    // Takes the child out and deletes it.
    void removeChild(TaskTreeItem* item);
    // Column 0: the title with the device type and address below it.
    QVariant data(int column) const;

    TaskItemValue value;
    bool expanded = false;
    int nodeType = 0; // of a task item

private:
    TaskTreeItem* m_pParent;
    QList<TaskTreeItem*> m_children;
};
