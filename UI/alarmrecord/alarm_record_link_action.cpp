#include "alarmrecord/alarm_record_link_action.h"

#include <QTabWidget>

#include "alarmrecord/alarm_record_link_picture.h"
#include "ui_alarm_record_link_action.h"

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkAction)
{
    ui->setupUi(this);
    // Kept out of the widget tree until the area is first shown: the area
    // starts hidden inside its page, and a styled tree that is moved into
    // its page is styled again whole.
    m_pPicture = new AlarmRecordLinkPicture;
    connect(this, &AlarmRecordLinkAction::openPictureSignal, m_pPicture, &AlarmRecordLinkPicture::openPictureSlot);
    connect(m_pPicture, &AlarmRecordLinkPicture::openPictureResultSignal, this,
        &AlarmRecordLinkAction::openPictureResultSignal);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pPicture, &AlarmRecordLinkPicture::ResetCtrl);
}

AlarmRecordLinkAction::~AlarmRecordLinkAction()
{
    if (!m_pPicture->parent())
        delete m_pPicture;
    delete ui;
}

void AlarmRecordLinkAction::showEvent(QShowEvent* event)
{
    if (!m_pPicture->parent())
        ui->tabWidget->addTab(m_pPicture, tr("Image"));
    QWidget::showEvent(event);
}

#include "moc_alarm_record_link_action.cpp"
