/*
 * Detail panel of the alarm records page. SetRecordInfo fetches the snapshot and the watch-list
 * vehicle photo into the record. It keeps each decoded picture in its own pixmap for the
 * full-screen viewer, shows them framed at 260 and 160, fills the texts and widens the scroll area
 * to fit them. A full-screen button shows only for a picture that decoded.
 */
#include "vehicle/vehicle_record_alarm_detail.h"

#include <QLayout>
#include <QScrollBar>

#include "face/face_pic_full_screen.h"
#include "service_manager.h"
#include "ui_vehicle_record_alarm_detail.h"
#include "vehicle/vehicle_display.h"

VehicleRecordAlarmDetail::VehicleRecordAlarmDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleRecordAlarmDetail)
{
    ui->setupUi(this);
    // The photo frame stays hidden until a record's photo is fetched.
    ui->frameConPic->hide();
    for (QLabel* caption : { ui->labelTime, ui->labelChnName, ui->labelConReason, ui->labelPlateNum, ui->labelPlateCor,
             ui->labelPlateType, ui->labelVehicleType, ui->labelVehicleCor, ui->labelSpeed, ui->lableTitle })
        caption->setObjectName(QStringLiteral("OptionLabel"));
    for (QLabel* value : { ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor, ui->oPlateType, ui->oVheicleType,
             ui->oVehicleCor, ui->oSpeed, ui->oConPic })
        value->setObjectName(QStringLiteral("OptionValueLabel"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnShowOrgSnap->setObjectName(QStringLiteral("btnOk"));
    ui->btnShowOrgVeh->setObjectName(QStringLiteral("btnOk"));
    for (QLabel* picture : { ui->labelPic, ui->label, ui->oConPic })
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden until a record is shown; SetRecordInfo then decides each one.
    ui->btnShowOrgSnap->hide();
    ui->btnShowOrgVeh->hide();
    m_pViewer = new FacePicFullScreen(this);
}

VehicleRecordAlarmDetail::~VehicleRecordAlarmDetail()
{
    delete m_pViewer;
    delete ui;
}

void VehicleRecordAlarmDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    ui->btnShowOrgSnap->show();
    ui->btnShowOrgVeh->show();
    // A failed snapshot fetch is only logged; StoreDecoded then decides whether the button shows.
    if (svc->VehicleGetRecordPicSingle(record) != 0)
        ORVANE_LOG(2, "Get bigpic failed");
    // The placeholder is never opened full screen.
    ui->btnShowOrgSnap->setVisible(vehicledisplay::StoreDecoded(record.baBigPic, m_snapshot));
    vehicledisplay::ShowFramed(ui->labelPic, m_snapshot, 260);
    // When the photo fetch fails, the whole photo frame and its button are hidden, so an earlier
    // record's photo does not stay visible.
    if (svc->VehicleGetConPicSingle(record) != 0) {
        ui->frameConPic->hide();
        ui->btnShowOrgVeh->hide();
        ORVANE_LOG(2, "Get conpic failed");
    } else {
        ui->btnShowOrgVeh->setVisible(vehicledisplay::StoreDecoded(record.baConPic, m_photo));
        vehicledisplay::ShowFramed(ui->oConPic, m_photo, 160);
        ui->frameConPic->show();
    }
    vehicledisplay::FillRecordValues(ui, record);
    ui->oReason->setText(VehicleForm::CauseText(record.nConReason));
    // The sheet never scrolls sideways: the view grows to the longest value.
    ui->scrollAreaWidgetContents->layout()->activate();
    ui->scrollArea->setMinimumWidth(ui->scrollAreaWidgetContents->minimumSizeHint().width()
        + ui->scrollArea->verticalScrollBar()->sizeHint().width() + 2 * ui->scrollArea->frameWidth());
}

void VehicleRecordAlarmDetail::ClearInfo()
{
    // Only label contents are cleared; buttons, frames and the stored pixmaps keep their state.
    for (QLabel* label : { ui->labelPic, ui->oName, ui->oConPic, ui->oNum, ui->oPlateCor, ui->oPlateType, ui->oReason,
             ui->oSpeed, ui->oTime, ui->oVehicleCor, ui->oVheicleType })
        label->clear();
}

void VehicleRecordAlarmDetail::on_btnShowOrgSnap_clicked()
{
    // Opens the kept pixmap, not the framed picture in the label.
    m_pViewer->SetPixmap(m_snapshot);
    m_pViewer->showFullScreen();
}

void VehicleRecordAlarmDetail::on_btnShowOrgVeh_clicked()
{
    m_pViewer->SetPixmap(m_photo);
    m_pViewer->showFullScreen();
}

#include "moc_vehicle_record_alarm_detail.cpp"
