#include "wall/wall_pane_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

WallPaneStatus::WallPaneStatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallPaneStatus"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pAlarm = new QLabel(this);
    m_pAlarm->setObjectName(QStringLiteral("labelAlarm"));
    m_pAlarmBtn = new QPushButton(this);
    m_pAlarmBtn->setObjectName(QStringLiteral("AlarmChannel"));
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("labelStatus"));
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("CloseBtn3"));
    m_pClose->setFixedSize(16, 16);
    m_pClose->setToolTip(tr("Close"));
    for (QWidget* w : { static_cast<QWidget*>(m_pAlarm), static_cast<QWidget*>(m_pAlarmBtn),
             static_cast<QWidget*>(m_pStatus), static_cast<QWidget*>(m_pClose) }) {
        layout->addWidget(w);
        w->hide();
    }
}
