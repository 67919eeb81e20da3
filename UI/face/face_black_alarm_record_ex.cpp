/*
 * Turns selection changes into a row number for listeners, after the base view has handled them.
 */
#include "face/face_black_alarm_record_ex.h"

FaceBlackAlarmRecordEx::FaceBlackAlarmRecordEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FaceBlackAlarmRecordEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // Nothing is emitted when there is no current index, where row() gives -1.
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}

#include "moc_face_black_alarm_record_ex.cpp"
