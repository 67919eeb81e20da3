/*
 * Alarm-record tab of the vehicle page: VehicleRecordPage does the querying, paging and export.
 * This class supplies the alarm columns, the export texts and thread, and the detail panel.
 */
#include "vehicle/vehicle_record_alarm.h"

#include "ui_vehicle_record_alarm.h"
#include "vehicle/export_alarm_record_thread.h"
#include "vehicle/vehicle_record_alarm_detail.h"

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_ALARM, parent)
    , ui(new Ui::VehicleRecordAlarm)
{
    ui->setupUi(this);
    // The common controls come from the form; the cause box is added before InitControls takes
    // them.
    Controls c = ControlsOf(ui);
    c.cause = ui->oConReasonBox;
    InitControls(c);
}

VehicleRecordAlarm::~VehicleRecordAlarm()
{
    delete ui;
}

VehicleRecordAlarmDetail* VehicleRecordAlarm::GetDetailForm() const
{
    return ui->oDetailForm;
}

QStringList VehicleRecordAlarm::Headers() const
{
    // Ten headers: the plate image first and the cause before the speed.
    return { tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Cause"), tr("Speed") };
}

VehicleRecordPage::ExportTexts VehicleRecordAlarm::GetExportTexts() const
{
    return { tr("Export Alarm Records"), tr("Alarm Records"), tr("Alarm Records(*.csv)") };
}

VehicleRecordExportThread* VehicleRecordAlarm::MakeExportThread(
    const QString& path, const VehicleRecordQuery& query, int total) const
{
    // The export thread is built from the path, the query and the counted total the page passes
    // in.
    return new ExportAlarmRecordThread(path, query, total);
}

void VehicleRecordAlarm::ShowDetail(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->SetRecordInfo(record);
}

void VehicleRecordAlarm::ClearDetail()
{
    ui->oDetailForm->ClearInfo();
}

#include "moc_vehicle_record_alarm.cpp"
