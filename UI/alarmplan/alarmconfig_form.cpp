/*
 * Builds the alarm plan page from two tabs, the plan list and the video wall tasks. Both are
 * loaded at construction and reset by InitPage. Library events reach OnServiceEvent, are copied
 * into the queued report_event signal and handled in OnReportEvent on the form's thread. There,
 * plan events reload the plan tab and task events reload the wall tab.
 */
#include "alarmplan/alarmconfig_form.h"

#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_wall.h"
#include "service_manager.h"
#include "ui_alarmconfig_form.h"

AlarmConfigForm::AlarmConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmConfigForm)
{
    ui->setupUi(this);
    // Queued, so OnReportEvent runs in the form's thread rather than in the library thread that
    // emits report_event.
    connect(
        this, &AlarmConfigForm::report_event, this, &AlarmConfigForm::OnReportEvent, Qt::QueuedConnection);
    m_pPlan = new AlarmConfigPlan(ui->tabWidget);
    m_pWall = new AlarmConfigWall(ui->tabWidget);
    ui->tabWidget->addTab(m_pPlan, tr("Alarm Plan"));
    ui->tabWidget->addTab(m_pWall, tr("Alarm to Video Wall Task"));
    m_pPlan->Reload();
    m_pWall->Reload();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_CFG);
}

AlarmConfigForm::~AlarmConfigForm()
{
    // Detached before the tabs are deleted, so OnServiceEvent is no longer called while the form
    // is being torn down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_CFG);
    delete m_pPlan;
    delete m_pWall;
    delete ui;
}

void AlarmConfigForm::InitPage()
{
    m_pPlan->Reset();
    m_pWall->Reset();
}

void AlarmConfigForm::OnServiceEvent(CEventBean* pEvent)
{
    // Library thread: copy and hand over, touch no widget.
    if (pEvent->type == EVENT_ALARM_PLAN_ADDED || pEvent->type == EVENT_ALARM_PLANS_CHANGED
        || pEvent->type == EVENT_ALARM_TASKS_CHANGED)
        emit report_event(*pEvent);
}

void AlarmConfigForm::OnReportEvent(const CEventBean& event)
{
    // Added plans and changed plans both reload the whole plan list. Task changes reload only the
    // wall tab.
    if (event.type == EVENT_ALARM_PLAN_ADDED || event.type == EVENT_ALARM_PLANS_CHANGED)
        m_pPlan->Reload();
    else if (event.type == EVENT_ALARM_TASKS_CHANGED)
        m_pWall->Reload();
}

#include "moc_alarmconfig_form.cpp"
