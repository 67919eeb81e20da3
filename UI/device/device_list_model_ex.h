#pragma once
// Base of the two registered-device tables: rows are the host tab's device
// list (read in place), column 0 checks rows by device id in the order they
// were checked, and sorting reorders the host's list.

#include <QList>

#include "kit/model_ex.h"
#include "records_device.h"

class DevListModelEx : public ModelEx {
    Q_OBJECT

public:
    DevListModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const QList<qint64>& CheckedIds() const { return m_checkedIds; }
    void SetCheckedIds(const QList<qint64>& ids) { m_checkedIds = ids; }
    void ClearChecks() { m_checkedIds.clear(); }
    // Drops the checks of devices no longer in the list (after a reload).
    void PruneChecks();
    // The first device of the list, in row order, whose id is checked; nullptr for none.
    const CDeviceBean* FirstChecked() const;
    // The rows the view does not hide, in row order.
    QList<qint64> VisibleIds() const;

    // Foreground of a device row: white online, grey offline.
    static QColor StatusColor(int status);
    // The address a table shows: the one the library filled in, else the registered one.
    static QString ShownAddress(const CDeviceBean& dev);

protected:
    // The check state of column 0, or an invalid value for other cells.
    QVariant CheckState(const QModelIndex& index) const;
    bool ApplyRowOrder(const QVector<int>& order) override;
    bool ValidRow(const QModelIndex& index) const;

    QList<CDeviceBean>* m_pList;
    QList<qint64> m_checkedIds;
};
