/*
 * Shows one passing record's fields and a framed snapshot, and opens the stored snapshot in a
 * full-screen viewer on request. SetRecordInfo asks the service for the record's big picture,
 * decodes it into m_snapshot and fills the value labels. The viewer reads m_snapshot later, so it
 * always shows the most recently set record.
 */
#include "vehicle/vehicle_record_passing_detail.h"

#include "face/face_pic_full_screen.h"
#include "service_manager.h"
#include "ui_vehicle_record_passing_detail.h"
#include "vehicle/vehicle_display.h"

VehicleRecordPassingDetail::VehicleRecordPassingDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleRecordPassingDetail)
{
    ui->setupUi(this);
    for (QLabel* caption : { ui->labelTime, ui->labelChnName, ui->labelPlateNum, ui->labelPlateCor, ui->labelPlateType,
             ui->labelVehicleType, ui->labelVehicleCor, ui->labelSpeed, ui->lableTitle })
        caption->setObjectName(QStringLiteral("OptionLabel"));
    for (QLabel* value : { ui->oTime, ui->oName, ui->oNum, ui->oPlateCor, ui->oPlateType, ui->oVheicleType,
             ui->oVehicleCor, ui->oSpeed })
        value->setObjectName(QStringLiteral("OptionValueLabel"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    ui->labelPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pViewer = new FacePicFullScreen(this);
}

VehicleRecordPassingDetail::~VehicleRecordPassingDetail()
{
    delete m_pViewer;
    delete ui;
}

void VehicleRecordPassingDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    // A service failure is only logged. Whatever baBigPic then holds is still decoded and shown.
    if (CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record) != 0)
        ORVANE_LOG(2, "Get bigpic failed");
    ui->btnShowOrgPic->show();
    // The placeholder is never opened full screen.
    ui->btnShowOrgPic->setVisible(vehicledisplay::StoreDecoded(record.baBigPic, m_snapshot));
    vehicledisplay::ShowFramed(ui->labelPic, m_snapshot, 260);
    vehicledisplay::FillRecordValues(ui, record);
}

void VehicleRecordPassingDetail::ClearInfo()
{
    // Only the labels are cleared. m_snapshot and the button's visibility stay as the last record
    // left them.
    for (QLabel* label : { ui->labelPic, ui->oName, ui->oNum, ui->oPlateCor, ui->oPlateType, ui->oSpeed, ui->oTime,
             ui->oVehicleCor, ui->oVheicleType })
        label->clear();
}

void VehicleRecordPassingDetail::on_btnShowOrgPic_clicked()
{
    m_pViewer->SetPixmap(m_snapshot);
    m_pViewer->showFullScreen();
}

#include "moc_vehicle_record_passing_detail.cpp"
