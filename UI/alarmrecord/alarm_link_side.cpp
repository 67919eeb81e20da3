#include "alarmrecord/alarm_link_side.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "alarmrecord/alarm_record_link_action.h"

void AlarmLinkSide::Build(QWidget* parent, QHBoxLayout* row)
{
    divider = new QFrame(parent);
    divider->setObjectName(QStringLiteral("frmDivider"));
    divider->setFixedWidth(10);
    auto* dividerLayout = new QVBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerBtn = new QPushButton(divider);
    dividerBtn->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    dividerBtn->setFixedSize(10, 80);
    dividerBtn->setFlat(true);
    dividerBtn->setCheckable(true);
    dividerLayout->addWidget(dividerBtn);
    link = new QFrame(parent);
    link->setObjectName(QStringLiteral("frmLink"));
    link->setFixedWidth(350);
    auto* linkLayout = new QHBoxLayout(link);
    linkLayout->setContentsMargins(1, 1, 1, 1);
    action = new AlarmRecordLinkAction(link);
    action->setObjectName(QStringLiteral("oLinkAction"));
    linkLayout->addWidget(action);
    row->addWidget(divider);
    row->addWidget(link);
    link->hide();
    action->hide();
    divider->hide();
}

void AlarmLinkSide::Toggle()
{
    const bool visible = link->isVisible();
    link->setVisible(!visible);
    dividerBtn->setChecked(visible);
}
