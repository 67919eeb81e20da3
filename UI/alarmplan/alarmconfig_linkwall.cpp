/*
 * Edits the wall actions of an alarm plan: a task panel holds the chosen wall tasks and one edit
 * holds the play time, and the panel's change signal is passed on as this widget's own. SetActions
 * loads a CAlarmPlanActCfg into the panel and the edit, and GetActions rebuilds the wall list from
 * them.
 */
#include "alarmplan/alarmconfig_linkwall.h"

#include <QList>

#include <algorithm>

#include "alarmplan/alarmtask_panel.h"
#include "kit/custom_edit.h"
#include "ui_alarmconfig_linkwall.h"

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkWall)
{
    ui->setupUi(this);
    ui->oTime->SetRange(ALARM_PLAN_MAX_PLAY_TIME, ALARM_PLAN_MIN_PLAY_TIME, nullptr);
    // The default shown until SetActions writes a stored time over it.
    ui->oTime->setText(QStringLiteral("60"));
    connect(ui->oTaskPanel, &AlarmTaskPanel::link_wall_changed, this, &AlarmConfigLinkWall::link_wall_changed,
        Qt::DirectConnection);
}

AlarmConfigLinkWall::~AlarmConfigLinkWall()
{
    delete ui;
}

void AlarmConfigLinkWall::SetActions(const CAlarmPlanActCfg& actions)
{
    QList<qint64> tasks;
    // Each record writes the edit in turn, so the last record's time is the one left showing.
    for (const CLinkWallBean& wall : actions.walls) {
        tasks.append(wall.taskId);
        ui->oTime->setText(QString::number(wall.playTime));
    }
    ui->oTaskPanel->SetSelTasks(tasks);
    ui->oTaskPanel->ReloadTree();
}

int AlarmConfigLinkWall::PlayTime() const
{
    // The edit corrects only what was typed and left; an emptied edit, or
    // one still being typed in, must not store a time the service refuses.
    bool ok = false;
    const int seconds = ui->oTime->text().trimmed().toInt(&ok);
    if (!ok)
        return ALARM_PLAN_MIN_PLAY_TIME;
    return std::clamp(seconds, ALARM_PLAN_MIN_PLAY_TIME, ALARM_PLAN_MAX_PLAY_TIME);
}

void AlarmConfigLinkWall::GetActions(CAlarmPlanActCfg& actions) const
{
    // Cleared first, so a task unticked in the panel leaves no record behind.
    actions.walls.clear();
    QList<qint64> tasks;
    ui->oTaskPanel->GetSelTasks(tasks);
    // Read once, so every record gets the same time, already clamped.
    const int playTime = PlayTime();
    for (const qint64 taskId : qAsConst(tasks)) {
        CLinkWallBean wall;
        wall.taskId = taskId;
        wall.playTime = playTime;
        actions.walls.push_back(wall);
    }
}

#include "moc_alarmconfig_linkwall.cpp"
