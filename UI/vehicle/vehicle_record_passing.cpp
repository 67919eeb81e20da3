/*
 * Sets up the passing-records tab: builds its generated form, hands the form's controls to the
 * shared page through ControlsOf and InitControls, and answers the page's hooks with its headers,
 * export file texts, export thread and detail form.
 */
#include "vehicle/vehicle_record_passing.h"

#include "ui_vehicle_record_passing.h"
#include "vehicle/export_passing_record_thread.h"
#include "vehicle/vehicle_record_passing_detail.h"

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_PASSING, parent)
    , ui(new Ui::VehicleRecordPassing)
{
    // Must run before ControlsOf, because the form's widget pointers are set only here.
    ui->setupUi(this);
    Controls c = ControlsOf(ui);
    InitControls(c);
}

VehicleRecordPassing::~VehicleRecordPassing()
{
    delete ui;
}

VehicleRecordPassingDetail* VehicleRecordPassing::GetDetailForm() const
{
    return ui->oDetailForm;
}

// Nine headers: the thumbnail plus eight texts. ControlsOf never sets a cause box, so there is no
// cause column.
QStringList VehicleRecordPassing::Headers() const
{
    return { tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed") };
}

VehicleRecordPage::ExportTexts VehicleRecordPassing::GetExportTexts() const
{
    return { tr("Export Passing Records"), tr("Passing Records"), tr("Passing Records(*.csv)") };
}

VehicleRecordExportThread* VehicleRecordPassing::MakeExportThread(
    const QString& path, const VehicleRecordQuery& query, int total) const
{
    return new ExportPassingRecordThread(path, query, total);
}

void VehicleRecordPassing::ShowDetail(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->SetRecordInfo(record);
}

void VehicleRecordPassing::ClearDetail()
{
    ui->oDetailForm->ClearInfo();
}

#include "moc_vehicle_record_passing.cpp"
