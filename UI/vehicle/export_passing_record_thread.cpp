/*
 * Gives the nine translated column titles written when passing records are exported, from plate
 * image to speed.
 */
#include "vehicle/export_passing_record_thread.h"

QStringList ExportPassingRecordThread::Header() const
{
    return { tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed") };
}

#include "moc_export_passing_record_thread.cpp"
