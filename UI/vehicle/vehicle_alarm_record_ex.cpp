/*
 * An alarm table with mouse tracking and single selection. After the base class handles the
 * selection change, it reports the current row; when no row is current (-1), it reports nothing.
 */
#include "vehicle/vehicle_alarm_record_ex.h"

VehicleAlarmRecordEX::VehicleAlarmRecordEX(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void VehicleAlarmRecordEX::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}

#include "moc_vehicle_alarm_record_ex.cpp"
