/*
 * Holds the form's divider, button, link frame and picture area, so both alarm tabs hide them
 * alike and flip the link frame from the divider's button.
 */
#include "alarmrecord/alarm_link_side.h"

#include <QFrame>
#include <QPushButton>

#include "alarmrecord/alarm_record_link_action.h"

void AlarmLinkSide::Bind(QFrame* dividerFrame, QPushButton* button, QFrame* linkFrame, AlarmRecordLinkAction* area)
{
    divider = dividerFrame;
    dividerBtn = button;
    link = linkFrame;
    action = area;
    // Renamed after the form connected its by-name slot.
    dividerBtn->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    dividerBtn->setCheckable(true);
    link->hide();
    action->hide();
    divider->hide();
}

void AlarmLinkSide::Toggle()
{
    // The button ends checked when the frame becomes hidden and unchecked when it is shown.
    const bool visible = !link->isHidden();
    link->setVisible(!visible);
    dividerBtn->setChecked(visible);
}
