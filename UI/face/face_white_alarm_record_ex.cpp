/*
 * A single-selection table view that, after the base handles each selection change, emits
 * rowSelectChanged with the current row unless there is none.
 */
#include "face/face_white_alarm_record_ex.h"

FaceWhiteAlarmRecordEx::FaceWhiteAlarmRecordEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FaceWhiteAlarmRecordEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}

#include "moc_face_white_alarm_record_ex.cpp"
