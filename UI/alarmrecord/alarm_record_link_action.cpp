#include "alarmrecord/alarm_record_link_action.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "alarmrecord/alarm_record_link_picture.h"

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkAction"));
    resize(350, 572);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pPicture = new AlarmRecordLinkPicture(m_pTabs);
    m_pTabs->addTab(m_pPicture, tr("Image"));
    layout->addWidget(m_pTabs);
    connect(this, &AlarmRecordLinkAction::openPictureSignal, m_pPicture, &AlarmRecordLinkPicture::openPictureSlot);
    connect(m_pPicture, &AlarmRecordLinkPicture::openPictureResultSignal, this,
        &AlarmRecordLinkAction::openPictureResultSignal);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pPicture, &AlarmRecordLinkPicture::ResetCtrl);
}
