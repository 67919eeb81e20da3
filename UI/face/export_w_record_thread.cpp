/*
 * Overrides only Header; rows and pictures come from ExportRecordPassingThread.
 */
#include "face/export_w_record_thread.h"

QStringList ExportWRecordThread::Header() const
{
    return { tr("Alarm Time"), tr("Alarm Source"), tr("Snapshot Image"), tr("Face Image") };
}

#include "moc_export_w_record_thread.cpp"
