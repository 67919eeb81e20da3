/*
 * A dialog showing one live alarm. It fetches the record's control photo, fills the detail fields
 * shared with the other detail dialogs, and adds the cause. The photo is shown framed at 200 wide
 * only when it decodes. The previous and next buttons call show_pre and show_next.
 */
#include "vehicle/vehicle_live_alarm_detail.h"

#include <QPixmap>

#include "service_manager.h"
#include "ui_vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::VehicleLiveAlarmDetail)
{
    ui->setupUi(this);
    // The shared names and alignments come first; the cause caption and the control picture are
    // this dialog's own.
    vehicledisplay::NameDetailForm(ui);
    ui->Cause->setObjectName(QStringLiteral("OptionLabel"));
    ui->label_lConPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(ui->btnPre, &QPushButton::clicked, this, &VehicleLiveAlarmDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &VehicleLiveAlarmDetail::show_next);
}

VehicleLiveAlarmDetail::~VehicleLiveAlarmDetail()
{
    delete ui;
}

// The record is taken by non-const reference because the fetch writes the control photo into it.
void VehicleLiveAlarmDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    // A failed fetch shows as a missing photo.
    CServiceManager::GetInstance()->VehicleGetConPicSingle(record);
    vehicledisplay::FillDetailForm(ui, record);
    ui->labelCause->setText(VehicleForm::CauseText(record.nConReason));
    // A photo that does not decode hides the photo, never the plate.
    QImage photo;
    // Empty or undecodable bytes leave a null image, which the check below treats as missing.
    photo.loadFromData(record.baConPic);
    const bool decodes = !photo.isNull() && photo.width() > 0;
    ui->label_6->setVisible(decodes);
    ui->label_lConPic->setVisible(decodes);
    // The placeholder is still set when hidden, so the label never keeps the previous alarm's
    // photo.
    ui->label_lConPic->setPixmap(decodes
            ? QPixmap::fromImage(vehicledisplay::Framed(photo, 200, vehicledisplay::DetailOutline()))
            : QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png")));
}

void VehicleLiveAlarmDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_vehicle_live_alarm_detail.cpp"
