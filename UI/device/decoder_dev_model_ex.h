#pragma once
// The decoder table: name, address, model, type ("ADU", "CDU") and status.

#include "device/device_list_model_ex.h"

class DecoderDevModelEx : public DevListModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck, ColName, ColAddress, ColModel, ColType, ColStatus, ColCount };

    DecoderDevModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // Fewer checks than rows: exactly the visible rows become checked;
    // otherwise every check goes. The checks only count devices in the list.
    void ToggleCheckAll();

    static QString StatusText(int status);
    static QString TypeText(const CDeviceBean& dev);

protected:
    QVariant DisplayText(const CDeviceBean& dev, int column) const override;
};
