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
    // Checks in column 0, white or grey by status, the subclass's texts.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Reads the devices of a list (tagDeviceListKind) into the host's list,
    // leaving out (and logging) those that cannot be read, and drops the
    // checks of devices that left. The service's code of the list; the list
    // is empty after a failure.
    int Reload(int listKind);

    const QList<qint64>& CheckedIds() const { return m_checkedIds; }
    void SetCheckedIds(const QList<qint64>& ids) { m_checkedIds = ids; }
    void ClearChecks() { m_checkedIds.clear(); }
    // Drops the checks of devices no longer in the list (after a reload).
    void PruneChecks();
    // The first device of the list, in row order, whose id is checked; nullptr for none.
    const CDeviceBean* FirstChecked() const;
    // For actions on one device: the checked device, or nullptr after saying
    // "Please select a device." when not exactly one is checked (or nullptr
    // quietly when the checked one left the list).
    const CDeviceBean* TakeOneChecked() const;
    // The rows the view does not hide, in row order.
    QList<qint64> VisibleIds() const;

    // Foreground of a device row: white online, grey offline.
    static QColor StatusColor(int status);
    // The address a table shows: the one the library filled in, else the registered one.
    static QString ShownAddress(const CDeviceBean& dev);

protected:
    // The text of a cell; an invalid value where the row shows none.
    virtual QVariant DisplayText(const CDeviceBean& device, int column) const = 0;
    bool ApplyRowOrder(const QVector<int>& order) override;
    bool ValidRow(const QModelIndex& index) const;

    QList<CDeviceBean>* m_pList;
    QList<qint64> m_checkedIds;
};
