#pragma once
// The table of the discovery panel: the found devices with address, model,
// configuration, serial, version and whether they are registered.

#include <QList>

#include "device/online_dev_bean.h"
#include "kit/model_ex.h"

class OnLineDevModelEx : public ModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck, ColAddress, ColModel, ColConfig, ColSerial, ColVersion, ColAdded, ColCount };

    OnLineDevModelEx(QTableView* view, QList<COnlineDevBean>* list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A registered device's row has no tick.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A row at the end, announced as an insertion.
    void AppendEntry(const COnlineDevBean& entry);
    // The whole list anew.
    void SetRows(const QList<COnlineDevBean>& rows);
    // The rows' "Added" cells changed.
    void AddedChanged();
    void ChecksChanged();

    // Some visible row that is not registered unchecked: every such row becomes
    // checked and every other one unchecked; otherwise every row becomes unchecked.
    void ToggleCheckAll();

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<COnlineDevBean>* m_pList;
};
