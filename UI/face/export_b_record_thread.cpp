/*
 * Fills the three hooks of FaceRecordExportThread for blacklist alarms. Header's twelve texts
 * match Line's nine text cells followed by the picture cells it is given, and Pictures names three
 * pictures in the order the last three headers list them.
 */
#include "face/export_b_record_thread.h"

#include "face/face_lib_form.h"
#include "service_manager.h"

QStringList ExportBRecordThread::Header() const
{
    return { tr("Alarm Time"), tr("Alarm Source"), tr("Name"), tr("Gender"), tr("Date of Birth"), tr("ID No."),
        tr("Country"), tr("Province"), tr("City"), tr("Snapshot Image"), tr("Face Image"), tr("Library Photo") };
}

// The gender text is chosen by whether m.gender is nonzero; every other member field goes through
// Utf8.
QStringList ExportBRecordThread::Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const
{
    const CFaceInfo& m = record.member;
    return QStringList { Utf8(CCommonUtil::GetLocalTimeString(record.time)), Utf8(record.cameraName), Utf8(m.name),
               FaceLibForm::GetGenderText(m.gender != 0), Utf8(m.birthDate), Utf8(m.idNumber), Utf8(m.country),
               Utf8(m.province), Utf8(m.city) }
        + pictureCells;
}

// Each pair points into record's own members, so the list is only usable while record lives.
QList<FaceRecordExportThread::Picture> ExportBRecordThread::Pictures(const CFaceAlarmLogInfo& record) const
{
    return { { &record.snapPicture, &record.snapFileName }, { &record.facePicture, &record.faceFileName },
        { &record.member.photoData, &record.member.photoFileName } };
}

#include "moc_export_b_record_thread.cpp"
