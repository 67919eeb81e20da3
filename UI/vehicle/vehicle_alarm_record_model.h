#pragma once
// The realtime plate alarm rows: the realtime tab's shown list, newest first.
// Column 0 gives the plate picture's bytes, which the delegate draws.

#include <QList>

#include "kit/model_ex.h"
#include "records_vehicle.h"

class VehicleAlarmRecordModel : public ModelEx {
    Q_OBJECT

public:
    static constexpr int kColumns = 10;

    VehicleAlarmRecordModel(QTableView* view, const QList<CVehicleRecordLogInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CVehicleRecordLogInfo>* m_rows;
};
