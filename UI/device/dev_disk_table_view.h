#pragma once
// A table for distributing disk capacity: dragging across an entry's bar
// sets how much of its free part is added to it.

#include <QTableView>

#include "device/disk_distribute_delegate.h"

class DevDiskTableView : public QTableView {
    Q_OBJECT

public:
    explicit DevDiskTableView(QWidget* parent = nullptr);
    ~DevDiskTableView() override;

    void SetData(QList<CDiskEntry>* entries, QList<int>* addedParts);
    DiskDistributeDelegate* GetDelegate() const { return m_pDelegate; }

    // The added part for a pointer at x over a row's bar; -1 when x lies at or
    // before the free part or the entry has no capacity.
    int AddedAt(int row, int x) const;

signals:
    void data_changed(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<CDiskEntry>* m_pEntries = nullptr;
    QList<int>* m_pAdded = nullptr;
    DiskDistributeDelegate* m_pDelegate;
};
