#include "alarmrecord/alarm_record_link_action.h"

#include <QTabWidget>

#include "alarmrecord/alarm_record_link_picture.h"
#include "ui_alarm_record_link_action.h"

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkAction)
{
    ui->setupUi(this);
    m_pPicture = new AlarmRecordLinkPicture(ui->tabWidget);
    ui->tabWidget->addTab(m_pPicture, tr("Image"));
    connect(this, &AlarmRecordLinkAction::openPictureSignal, m_pPicture, &AlarmRecordLinkPicture::openPictureSlot);
    connect(m_pPicture, &AlarmRecordLinkPicture::openPictureResultSignal, this,
        &AlarmRecordLinkAction::openPictureResultSignal);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pPicture, &AlarmRecordLinkPicture::ResetCtrl);
}

AlarmRecordLinkAction::~AlarmRecordLinkAction()
{
    delete ui;
}

#include "moc_alarm_record_link_action.cpp"
