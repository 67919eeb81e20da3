#include "face/face_record_form.h"

FaceRecordForm::FaceRecordForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("FaceRecordForm"));
}
