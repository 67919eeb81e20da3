#pragma once
// The rows of the device status window: name, type, address, online state,
// recording and, for recorders, the disks.

#include <QList>

#include "device/dev_status_bean.h"
#include "kit/model_ex.h"

class EncodeDevStatusModelEx : public ModelEx {
    Q_OBJECT

public:
    enum Column { ColName, ColType, ColAddress, ColStatus, ColRecording, ColDisk, ColCount };
    // Custom roles: whether the row is a device (bool), and in column 0 the
    // expander: 0 none, 1 closed, 2 open.
    enum Role { RoleIsDevice = 255, RoleExpander = 256 };

    EncodeDevStatusModelEx(QTableView* view, QList<CDevStatusBean>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Rows are not checkable: nothing is stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString DiskText(const CDiskListInfo& info);

private:
    QVariant Display(const CDevStatusBean& row, int column) const;

    QList<CDevStatusBean>* m_pRows;
};
