/*
 * Edits or adds an alarm plan in three steps on a stacked widget: the plan's general info, its
 * alarm sources and its linked actions. In edit mode the plan is read first; a failed read leaves
 * the pages uncreated and exec returns Rejected without showing the dialog. Every step change goes
 * through ShowStep, which rechecks the info page before leaving step 0 and requires at least one
 * source before step 2, handing the sources to the action page. OK checks again, gathers the plan
 * from the pages, confirms its time template still exists, then adds or modifies it.
 */
#include "alarmplan/alarmconfig_dialog.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "alarmplan/alarmconfig_linkaction.h"
#include "alarmplan/alarmconfig_linkinfo.h"
#include "alarmplan/alarmconfig_source.h"
#include "common/common_def.h"
#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarmconfig_dialog.h"

namespace {

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

QString StepButtonStyle(int number, bool current)
{
    const QString normal = QStringLiteral(
        "QPushButton{background-image:url(:/pic/wizard/%1_normal.png);background-repeat:no-repeat;"
        "background-position:center;border:none;}"
        "QPushButton:hover{background-image:url(:/pic/wizard/%1_active.png);}");
    const QString active
        = QStringLiteral("QPushButton{background-image:url(:/pic/wizard/%1_active.png);"
                         "background-repeat:no-repeat;background-position:center;border:none;}");
    // The step number fills %1 in either template, picking that step's images.
    return (current ? active : normal).arg(number);
}

} // namespace

AlarmConfigDialog::AlarmConfigDialog(qint64 planId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigDialog)
    , m_bAdd(planId == -1)
{
    ui->setupUi(this);
    // The slots are connected by name already; these names are the style sheet's.
    ui->frame->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));
    ui->btnPrev->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    SetMaxEnabled(false);

    if (!m_bAdd) {
        const int rc = CServiceManager::GetInstance()->AlarmGetPlan(planId, m_plan);
        if (rc != 0) {
            // Returns before the pages are made; every slot that reaches them checks m_bLoaded
            // first.
            m_bLoaded = false;
            ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    m_pInfo = new AlarmConfigLinkInfo(this);
    m_pInfo->SetPlanInfo(m_plan);
    // Inserted at 0, 1 and 2 so stack indexes equal step numbers.
    ui->stackedWidget->insertWidget(0, m_pInfo);
    m_pSource = new AlarmConfigSource(this);
    m_pSource->InitSrcList(m_plan.rules);
    ui->stackedWidget->insertWidget(1, m_pSource);
    m_pAction = new AlarmConfigLinkAction(this);
    m_pAction->SetRules(m_plan.rules);
    ui->stackedWidget->insertWidget(2, m_pAction);
    ShowStep(0);
}

AlarmConfigDialog::~AlarmConfigDialog()
{
    delete ui;
}

int AlarmConfigDialog::exec()
{
    if (!m_bLoaded)
        return QDialog::Rejected;
    return DialogEx::exec();
}

int AlarmConfigDialog::CurrentStep() const
{
    return ui->stackedWidget->currentIndex();
}

void AlarmConfigDialog::StyleStepBar(int step)
{
    QPushButton* buttons[] = { ui->btnGlobal, ui->btnSrc, ui->btnLink };
    QLabel* labels[] = { ui->label, ui->label_2, ui->label_3 };
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setStyleSheet(StepButtonStyle(i + 1, i == step));
        // The other steps in the theme's text colour: black would vanish on the dark theme.
        labels[i]->setStyleSheet(i == step
                ? QStringLiteral("QLabel{color:#FF9933;}")
                : QStringLiteral("QLabel{color:%1;}").arg(THEME_COLORS[8 - 1].name()));
    }
}

void AlarmConfigDialog::ShowStep(int step)
{
    // Out-of-range steps are ignored, such as -1 from Prev on step 0.
    if (!m_bLoaded || step < 0 || step > 2)
        return;
    // Runs for any target past step 0, so going back from 2 to 1 also rechecks the info page.
    if (step > 0 && (!m_pInfo->CheckInput() || m_pInfo->IsNameUsed(m_plan.planId)))
        return;
    if (step == 2 && !CheckSources()) {
        // Falls back to the source step, which rechecks the info page on the way.
        ShowStep(1);
        return;
    }
    ui->btnPrev->setVisible(step > 0);
    ui->btnNext->setVisible(step < 2);
    ui->btnOK->setVisible(step > 0);
    StyleStepBar(step);
    if (step < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(step);
}

bool AlarmConfigDialog::CheckSources()
{
    QList<CAlarmSrcBean> sources;
    m_pSource->GetSrcList(sources);
    if (sources.isEmpty()) {
        ShowFailure(tr("Please add at least one alarm source."));
        return false;
    }
    // The action page is told the current sources each time they pass the check.
    m_pAction->SyncSources(sources);
    return true;
}

bool AlarmConfigDialog::ReadTemplateExists(bool& exists)
{
    std::list<CPlanTemplateInfo> templates;
    const int rc = CServiceManager::GetInstance()->TemplateGetAll(templates);
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    // True when any template has the plan's template id.
    exists = std::any_of(templates.begin(), templates.end(),
        [this](const CPlanTemplateInfo& info) { return info.templateId == m_plan.templateId; });
    return true;
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    ShowStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    ShowStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    ShowStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    ShowStep(CurrentStep() - 1);
}

void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_bLoaded)
        return;
    // No template picked: the operator stays on the current step.
    if (m_pInfo->GetTemplateIndex() == -1) {
        MyMessagBox::ShowMsg(2, tr("Please select one time template."));
        return;
    }
    ShowStep(CurrentStep() + 1);
}

void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_bLoaded)
        return;
    if (!CheckSources()) {
        ShowStep(1);
        return;
    }
    m_pInfo->GetPlanInfo(m_plan);
    m_pAction->GetRules(m_plan.rules);
    bool exists = false;
    if (!ReadTemplateExists(exists))
        return;
    if (!exists) {
        // The template was deleted meanwhile: the id is cleared, pushed back to the info page and
        // step 0 shown so another is picked.
        m_plan.templateId = -1;
        m_pInfo->SetPlanInfo(m_plan);
        ShowStep(0);
        m_pInfo->ClearTemplate();
        MyMessagBox::ShowMsg(2, tr("The time template has been deleted."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? svc->AlarmAddPlan(m_plan) : svc->AlarmModifyPlan(m_plan.planId, m_plan);
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Closed only after the service accepts the plan; on failure the dialog stays open with its
    // input.
    accept();
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}

#include "moc_alarmconfig_dialog.cpp"
