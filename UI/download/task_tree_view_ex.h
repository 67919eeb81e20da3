#pragma once
// The view of the batch configuration tree: rows keep their fold state in
// their items; a pointing hand over a task row's stop icon, which does
// nothing yet.

#include <QTreeView>

class TaskTreeViewEx : public QTreeView {
    Q_OBJECT

public:
    explicit TaskTreeViewEx(QWidget* parent = nullptr);

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool InIconStrip(const QPoint& pos) const;
};
