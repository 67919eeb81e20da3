/*
 * Declares the alarm-output action tab on top of AlarmLinkChnTab. SetActions shows a list of
 * CLinkSwitchBean records and GetActions writes them back, while the base class's row and count
 * hooks are routed to this class.
 */
#pragma once
// The "Alarm Output" action tab: alarm outputs switched when the source
// raises its alarm.

#include <list>

#include "alarmplan/alarm_link_chn_tab.h"
#include "records_alarmplan.h"

namespace Ui {
class AlarmConfigLinkSwitch;
}

class AlarmConfigLinkSwitch : public AlarmLinkChnTab {
    Q_OBJECT

public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);
    ~AlarmConfigLinkSwitch() override;

    void SetActions(const std::list<CLinkSwitchBean>& actions);
    void GetActions(std::list<CLinkSwitchBean>& actions) const;
    void AddRow(int row, CHN_ID chnId);

signals:
    void link_switch_changed(qint32& lOtherActionCount);

protected:
    qint32 QueryOtherCount() override;
    // The base class adds its rows through this hook, so a row it adds is filled just as one added
    // through AddRow.
    void AddNewRow(int row, CHN_ID chnId) override { AddRow(row, chnId); }

private:
    Ui::AlarmConfigLinkSwitch* ui;
};
