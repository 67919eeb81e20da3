/*
 * Gives the nine translated column titles written when alarm records are exported, from plate
 * image to speed.
 */
#include "vehicle/export_alarm_record_thread.h"

QStringList ExportAlarmRecordThread::Header() const
{
    return { tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed") };
}

#include "moc_export_alarm_record_thread.cpp"
