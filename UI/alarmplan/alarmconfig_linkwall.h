#pragma once
// The "Alarm to Video Wall" action tab: the alarm-to-wall tasks (at most one
// per wall) put on the walls when the source raises its alarm, all for one
// play time.

#include <QWidget>

#include "records_alarmplan.h"

namespace Ui {
class AlarmConfigLinkWall;
}

class AlarmConfigLinkWall : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);
    ~AlarmConfigLinkWall() override;

    // Shows the wall list's tasks and the last record's play time.
    void SetActions(const CAlarmPlanActCfg& actions);
    // Replaces the wall list with the chosen tasks and the play time.
    void GetActions(CAlarmPlanActCfg& actions) const;
    // The play time as it is stored: an empty edit reads as 30 s, a value out
    // of 30 to 3600 s as the nearer limit.
    int PlayTime() const;

signals:
    void link_wall_changed(qint32& lOtherActionCount);

private:
    Ui::AlarmConfigLinkWall* ui;
};
