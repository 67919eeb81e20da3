#pragma once
// The blacklist alarms' export: time, source, the member's personal data,
// snapshot, face and library photo.

#include "face/face_record_export_thread.h"

class ExportBRecordThread : public FaceRecordExportThread {
    Q_OBJECT

public:
    using FaceRecordExportThread::FaceRecordExportThread;

protected:
    QStringList Header() const override;
    QStringList Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const override;
    QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const override;
};
