/*
 * Gives the button base class the preview button's column and position, emits hiddenAlarmList on a
 * left double click and hideViewSig on hiding, each before the table's own handling.
 */
#include "alarmrecord/alarm_record_view_ex.h"

#include <QMouseEvent>

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent)
    : AlarmButtonViewEx(kButtonColumn, kRectCount, kButtonLeft, kButtonRight, parent)
{
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    TableViewEx::mouseDoubleClickEvent(event);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    emit hideViewSig();
    TableViewEx::hideEvent(event);
}

#include "moc_alarm_record_view_ex.cpp"
