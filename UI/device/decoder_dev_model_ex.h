#pragma once
// The decoder table: name, address, model, type ("ADU", "CDU") and status.

#include "device/device_list_model_ex.h"

class DecoderDevModelEx : public DevListModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck, ColName, ColAddress, ColModel, ColType, ColStatus, ColCount };

    DecoderDevModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Fewer checks than rows: exactly the visible rows become checked;
    // otherwise every check goes. The checks only count devices in the list.
    void ToggleCheckAll();

    static QString StatusText(int status);
    static QString TypeText(const CDeviceBean& dev);
};
