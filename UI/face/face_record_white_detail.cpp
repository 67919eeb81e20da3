/*
 * Fills the whitelist record panel from one alarm: the snapshot at 380 by 250 with the face
 * framed, the camera name, and the alarm time as local time text.
 */
#include "face/face_record_white_detail.h"

#include "face/face_record_pictures.h"
#include "service_manager.h"
#include "ui_face_record_white_detail.h"

FaceRecordWhiteDetail::FaceRecordWhiteDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordWhiteDetail)
{
    ui->setupUi(this);
}

FaceRecordWhiteDetail::~FaceRecordWhiteDetail()
{
    delete ui;
}

void FaceRecordWhiteDetail::SetAlarmInfo(const CFaceAlarmLogInfo& info)
{
    ui->labelPic->setPixmap(facerecpic::FramedScene(info, 380, 250));
    ui->oAlarmSrc->setText(QString::fromUtf8(info.cameraName.c_str()));
    ui->oTime->setText(QString::fromUtf8(CCommonUtil::GetLocalTimeString(info.time).c_str()));
}

#include "moc_face_record_white_detail.cpp"
