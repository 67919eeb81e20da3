/*
 * Fills the blacklist record panel from one alarm: the framed snapshot at 380 by 250, the member's
 * personal rows and attributes through the facemember helpers, then the camera, local time and
 * similarity.
 */
#include "face/face_recordblackdetail.h"

#include "face/face_member_rows.h"
#include "face/face_record_pictures.h"
#include "service_manager.h"
#include "ui_face_recordblackdetail.h"

FaceRecordBlackDetail::FaceRecordBlackDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordBlackDetail)
{
    ui->setupUi(this);
}

FaceRecordBlackDetail::~FaceRecordBlackDetail()
{
    delete ui;
}

void FaceRecordBlackDetail::SetAlarmInfo(const CFaceAlarmLogInfo& info)
{
    ui->labelPic->setPixmap(facerecpic::FramedScene(info, 380, 250));
    // The helper writes only into the labels set here, so each of the form's labels is mapped to
    // its field one by one.
    facemember::PersonalRows rows;
    rows.name = ui->oName;
    rows.gender = ui->oGender;
    rows.birth = ui->oBirth;
    rows.place = ui->oOrigo;
    rows.idNumber = ui->oId;
    facemember::FillPersonal(rows, info.member);
    ui->oAlarmSrc->setText(QString::fromUtf8(info.cameraName.c_str()));
    ui->oTime->setText(QString::fromUtf8(CCommonUtil::GetLocalTimeString(info.time).c_str()));
    // The similarity is shown as a percentage; for example, 87 becomes "87%".
    ui->oSimilar->setText(QStringLiteral("%1%").arg(info.similarity));
    // The five name labels pair index by index with the five value labels below.
    QLabel* const names[] = { ui->labelProperty1, ui->labelProperty2, ui->labelProperty3, ui->labelProperty4,
        ui->labelProperty5 };
    QLabel* const values[] = { ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4, ui->oProperty5 };
    facemember::FillAttributes(names, values, info.member);
}

#include "moc_face_recordblackdetail.cpp"
