#include "face/face_record_passing.h"

FaceRecordPassing::FaceRecordPassing(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("FaceRecordPassing"));
}

void FaceRecordPassing::ResetQuery()
{
    ++m_resets;
}
