/*
 * Shows the alarm plans in a table whose model reads the heap copies held in m_plans. Reload
 * replaces those copies from the service and resets the model's caches and ticks. The add and edit
 * buttons open the plan wizard and reload when it is accepted. Delete, enable and disable send the
 * ticked plan ids as one batch command, and each of them reloads once the batch is done.
 */
#include "alarmplan/alarmconfig_plan.h"

#include <QHeaderView>
#include <QScrollBar>

#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "common/txt_err_code.h"
#include "kit/batch_command.h"
#include "kit/my_messag_box.h"
#include "kit/no_focus_delegate.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarmconfig_plan.h"

namespace {

// Every error and prompt on this tab goes out as a failure popup.
void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigPlan)
{
    ui->setupUi(this);
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    // Each button gets its normal and active images from its name, so btnAdd uses add_normal.png
    // and add_active.png.
    const struct {
        CustomIconBtn* button;
        const char* name;
    } icons[] = { { ui->btnAdd, "add" }, { ui->btnEdit, "edit" }, { ui->btnDel, "del" },
        { ui->btnEnable, "enable" }, { ui->btnDisable, "disable" } };
    for (const auto& icon : icons) {
        icon.button->SetIcons(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(icon.name)),
            QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(icon.name)), QString());
    }

    // The model gets a pointer to m_plans rather than a copy, so it sees the list that Reload
    // rebuilds.
    m_pModel = new AlarmConfigPlanModel(ui->oTableView, &m_plans);
    ui->oTableView->setModel(m_pModel);
    ui->oTableView->setItemDelegate(new NoFocusDelegate(ui->oTableView));
    ui->oTableView->setMouseTracking(true);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 150);

    // Hovering a cell passes its row to the model, a press on the header toggles the ticks, and
    // text typed in the search box filters the rows.
    connect(ui->oTableView, &QTableView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
}

AlarmConfigPlan::~AlarmConfigPlan()
{
    delete ui;
    delete m_pModel;
    ClearPlans();
}

TableViewEx* AlarmConfigPlan::GetTableView() const
{
    return ui->oTableView;
}

void AlarmConfigPlan::ClearPlans()
{
    qDeleteAll(m_plans);
    m_plans.clear();
}

void AlarmConfigPlan::Reload()
{
    std::list<CAlarmPlanInfo> plans;
    const int rc = CServiceManager::GetInstance()->AlarmGetAllPlans(plans);
    if (rc != 0) {
        // The rows and ticks shown stay: a failed read loses nothing.
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The scroll position is saved before the rows are replaced and is set back after the refresh,
    // so the view stays at the same place in the list.
    const int scroll = ui->oTableView->verticalScrollBar()->value();
    ClearPlans();
    for (const CAlarmPlanInfo& plan : plans)
        m_plans.append(new CAlarmPlanInfo(plan));
    // The cached names are dropped before the refresh, so a template that was renamed shows its
    // new name.
    m_pModel->DropTemplateNames();
    m_pModel->ClearCheckedIds();
    m_pModel->Refresh();
    ui->oTableView->verticalScrollBar()->setValue(scroll);
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void AlarmConfigPlan::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigPlan::onFilter(QString str)
{
    m_pModel->FilterRows(str);
}

void AlarmConfigPlan::showContextMenu(QPoint) { }

void AlarmConfigPlan::RunWizard(qint64 planId)
{
    AlarmConfigDialog dialog(planId, this);
    if (dialog.exec() == QDialog::Accepted)
        Reload();
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    RunWizard(-1);
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    // Edit needs exactly one tick: none or two both give the same message.
    const QList<qint64>& ticked = m_pModel->CheckedIds();
    if (ticked.size() != 1) {
        ShowFailure(tr("Please select one item."));
        return;
    }
    const qint64 id = ticked.first();
    // The ticked id is looked up in the loaded list, and the wizard opens only when the plan is
    // still there.
    for (const CAlarmPlanInfo* plan : qAsConst(m_plans)) {
        if (plan->planId == id) {
            RunWizard(id);
            return;
        }
    }
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    // Copied rather than held by reference, because the Reload at the end of the batch clears the
    // model's ticks.
    const QList<qint64> ticked = m_pModel->CheckedIds();
    if (ticked.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return;
    }
    // The delete goes ahead only when the box returns 1.
    if (MyMessagBox::ShowMsg(1, tr("Deleting the plan(s) may affect existing services. Continue?")) != 1)
        return;
    // The batch runs over the ticked ids, the command fills the per-item result list, and the
    // final callback rebuilds the table.
    BatchCommand::Run(
        this, ticked,
        [](std::list<CBatchTaskResult>& results) {
            return CServiceManager::GetInstance()->AlarmDelPlan(results);
        },
        false, [this] { Reload(); });
}

void AlarmConfigPlan::SetPlansEnabled(int enable)
{
    const QList<qint64> ticked = m_pModel->CheckedIds();
    if (ticked.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return;
    }
    BatchCommand::Run(
        this, ticked,
        [enable](std::list<CBatchTaskResult>& results) {
            return CServiceManager::GetInstance()->AlarmEnablePlan(enable, results);
        },
        false, [this] { Reload(); });
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    SetPlansEnabled(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    SetPlansEnabled(0);
}

#include "moc_alarmconfig_plan.cpp"
