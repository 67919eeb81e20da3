#pragma once
// The encoding device table: name, address, status, model, configuration,
// version and the operation column of the row buttons.

#include "device/device_list_model_ex.h"

class EncodeDevModelEx : public DevListModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck, ColName, ColAddress, ColStatus, ColModel, ColConfig, ColVersion, ColOperate, ColCount };

    EncodeDevModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // Some visible row unchecked: exactly the visible rows become checked;
    // otherwise every check goes.
    void ToggleCheckAll();

    static QString StatusText(int status);

protected:
    QVariant DisplayText(const CDeviceBean& dev, int column) const override;
};
