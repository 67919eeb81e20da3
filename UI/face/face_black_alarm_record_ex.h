#pragma once
// The realtime blacklist alarm table: single selection; the row that
// becomes current is reported for the comparison card.

#include "kit/table_view_ex.h"

class FaceBlackAlarmRecordEx : public TableViewEx {
    Q_OBJECT

public:
    explicit FaceBlackAlarmRecordEx(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
