#pragma once
// The realtime plate alarm table: single selection; the row that becomes
// current is reported so the tab fills its alarm details.

#include "kit/table_view_ex.h"

class VehicleAlarmRecordEX : public TableViewEx {
    Q_OBJECT

public:
    explicit VehicleAlarmRecordEX(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
