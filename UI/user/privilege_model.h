#pragma once
// The user dialog's permission table: a tick column, an empty narrow column
// and the permission names. The ticks are the permissions held.

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QTableView>

#include "user/permission_row.h"

class PrivilegeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    PrivilegeModel(QTableView* view, QList<PermissionRow>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetHoverRow(int row) { m_hoverRow = row; }
    int HoverRow() const { return m_hoverRow; }
    // All rows the view shows ticked, or none when every row is.
    void ToggleCheckAll();
    bool AllTicked() const { return m_allTicked; }

    // Permission ids of the ticked rows.
    QList<int>& TickedIds() { return m_tickedIds; }
    void Reset();
    // Ticks a row by permission id (no signal but the repaint).
    void Tick(int id);
    int IdOfRow(int row) const;

private:
    QList<PermissionRow>* m_rows;
    QPointer<QTableView> m_view;
    QList<int> m_tickedIds;
    bool m_allTicked = false;
    int m_hoverRow = -1;
    QStringList m_headers;
};
