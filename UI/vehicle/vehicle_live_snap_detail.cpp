/*
 * Dialog for one passing vehicle. SetRecordInfo fetches the record's pictures into it and fills
 * the named form. Previous and Next only emit signals, so the owner can step its list and call
 * SetRecordInfo again.
 */
#include "vehicle/vehicle_live_snap_detail.h"

#include "service_manager.h"
#include "ui_vehicle_live_snap_detail.h"
#include "vehicle/vehicle_display.h"

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::VehicleLiveSnapDetail)
{
    ui->setupUi(this);
    vehicledisplay::NameDetailForm(ui);
    connect(ui->btnPre, &QPushButton::clicked, this, &VehicleLiveSnapDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &VehicleLiveSnapDetail::show_next);
}

VehicleLiveSnapDetail::~VehicleLiveSnapDetail()
{
    delete ui;
}

void VehicleLiveSnapDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    // A failed fetch shows as the placeholder.
    CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record);
    vehicledisplay::FillDetailForm(ui, record);
}

void VehicleLiveSnapDetail::on_btnCancel_clicked()
{
    // Closes the dialog as rejected, which ends the owner's exec().
    reject();
}

#include "moc_vehicle_live_snap_detail.cpp"
