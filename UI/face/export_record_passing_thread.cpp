/*
 * Supplies the pass-through export's layout: four header texts; two text cells per record, local
 * time and camera name, followed by the given picture cells; and two pictures, snapshot then face,
 * matching the last two headers.
 */
#include "face/export_record_passing_thread.h"

#include "service_manager.h"

QStringList ExportRecordPassingThread::Header() const
{
    return { tr("Alarm Time"), tr("Alarm Source"), tr("Snapshot Image"), tr("Face Image") };
}

QStringList ExportRecordPassingThread::Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const
{
    return QStringList { Utf8(CCommonUtil::GetLocalTimeString(record.time)), Utf8(record.cameraName) } + pictureCells;
}

QList<FaceRecordExportThread::Picture> ExportRecordPassingThread::Pictures(const CFaceAlarmLogInfo& record) const
{
    return { { &record.snapPicture, &record.snapFileName }, { &record.facePicture, &record.faceFileName } };
}

#include "moc_export_record_passing_thread.cpp"
