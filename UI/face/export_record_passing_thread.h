#pragma once
// The pass-through records' export: time, source, snapshot and face pictures.

#include "face/face_record_export_thread.h"

class ExportRecordPassingThread : public FaceRecordExportThread {
    Q_OBJECT

public:
    using FaceRecordExportThread::FaceRecordExportThread;

protected:
    QStringList Header() const override;
    QStringList Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const override;
    QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const override;
};
