/*
 * The tab's table of alarm-to-wall tasks. The tab owns m_tasks, and the model reads and reorders
 * it through a pointer. Reload replaces the list from the service after Add or Edit is accepted
 * and after a delete. Wall-change events come on the service thread; an atomic flag and a queued
 * signal fold a burst of them into one clearing of the model's wall-name cache on the widget's
 * thread. The check state lives in the model as task ids, which Edit and Delete read.
 */
#include "alarmplan/alarmconfig_wall.h"

#include <algorithm>
#include <list>

#include <QHeaderView>
#include <QScrollBar>

#include "alarmplan/alarmconfig_wall_model.h"
#include "alarmplan/alarmconfig_walldlg.h"
#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "records_event.h"
#include "service_manager.h"
#include "ui_alarmconfig_wall.h"

namespace {

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

AlarmConfigWall::AlarmConfigWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigWall)
{
    ui->setupUi(this);
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->btnEdit->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());

    // The model keeps a pointer to m_tasks; the destructor detaches and deletes it explicitly.
    m_pModel = new AlarmConfigWallModel(ui->oTableView, &m_tasks, this);
    ui->oTableView->setModel(m_pModel);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 150);

    connect(ui->oTableView, &QTableView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    // Queued, so OnWallsChanged runs in this widget's event loop even though the signal is emitted
    // from the service thread.
    connect(this, &AlarmConfigWall::walls_changed, this, &AlarmConfigWall::OnWallsChanged, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_WALL_RES);
    Reload();
}

AlarmConfigWall::~AlarmConfigWall()
{
    // Detaching first means no service event arrives while the model is being torn down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    ui->oTableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void AlarmConfigWall::Reload()
{
    // Kept so a reload leaves the table where the operator was looking.
    const int scroll = ui->oTableView->verticalScrollBar()->value();
    std::list<CVideoWallSceneInfo> tasks;
    if (const int rc = CServiceManager::GetInstance()->AlarmGetAllTasks(tasks)) {
        // An unreadable list is not an empty one: the rows stay as they were.
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Reached only after a successful read, so a failure keeps the old rows and ticks.
    m_tasks.clear();
    for (const CVideoWallSceneInfo& task : tasks)
        m_tasks.append(task);
    m_pModel->ForgetWallNames();
    // Ticks are cleared because the ticked ids may no longer exist after a reload.
    m_pModel->ClearCheckedIds();
    m_pModel->Refresh();
    ui->oTableView->verticalScrollBar()->setValue(scroll);
}

void AlarmConfigWall::OnServiceEvent(CEventBean* event)
{
    // exchange returns the previous value, so only the first event of a burst emits: three events
    // before the widget thread runs give one signal.
    if (event && event->type == EVENT_WALL_DEFINITION_CHANGED && !m_wallsPending.exchange(true))
        emit walls_changed();
}

void AlarmConfigWall::OnWallsChanged()
{
    // Cleared before the cache is dropped, so an event that arrives during this refresh schedules
    // another.
    m_wallsPending = false;
    m_pModel->ForgetWallNames();
}

void AlarmConfigWall::Reset()
{
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int column)
{
    // Column 0 is the check column; other headers do nothing here.
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void AlarmConfigWall::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigWall::onFilter(QString str)
{
    m_pModel->FilterRows(str);
}

void AlarmConfigWall::showContextMenu(QPoint pos)
{
    Q_UNUSED(pos)
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    // -1, -1: a new task with no wall chosen in advance.
    AlarmConfigWallDlg dialog(-1, -1, this);
    if (dialog.exec() == QDialog::Accepted)
        Reload();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    const QList<COMMON_ID>& checked = m_pModel->GetCheckedIds();
    // Edit needs exactly one tick; zero or several are both refused.
    if (checked.size() != 1) {
        ShowFailure(tr("Please select one item."));
        return;
    }
    const COMMON_ID taskId = checked.first();
    const bool listed = std::any_of(
        m_tasks.cbegin(), m_tasks.cend(), [taskId](const CVideoWallSceneInfo& t) { return t.id == taskId; });
    // A ticked id no longer in the list is ignored without a message.
    if (!listed)
        return;
    AlarmConfigWallDlg dialog(taskId, -1, this);
    if (dialog.exec() == QDialog::Accepted)
        Reload();
}

void AlarmConfigWall::on_btnDel_clicked()
{
    const QList<COMMON_ID> checked = m_pModel->GetCheckedIds();
    if (checked.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Deleting the task(s) may affect existing services. Continue?"))
        != QDialog::Accepted)
        return;
    // One entry per ticked id. The list goes by reference to AlarmDelTask and the same list is
    // then shown as the batch result.
    std::list<CBatchTaskResult> results;
    for (COMMON_ID id : checked) {
        CBatchTaskResult entry;
        entry.id = id;
        results.push_back(entry);
    }
    if (const int rc = CServiceManager::GetInstance()->AlarmDelTask(results))
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    // Runs whether or not the call failed, and clears all ticks.
    Reload();
}

#include "moc_alarmconfig_wall.cpp"
