#pragma once
// Paints the batch configuration tree: a task row with its device count and
// either an overall progress bar (devices pending) or its summary; a device
// row with its title and status text. Every row is 30 pixels high.

#include <QStyledItemDelegate>

class QTreeView;
class TaskTreeItem;

class UpgradeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    UpgradeDelegate(QTreeView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Of a task row: the devices' average progress, whether any is pending,
    // and the summary shown once none is.
    static int AverageProgress(const TaskTreeItem* task);
    static bool AnyPending(const TaskTreeItem* task);
    static QString Summary(const TaskTreeItem* task);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTreeView* m_pView;
};
