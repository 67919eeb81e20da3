/*
 * Builds the wall-and-task tree and keeps the choice of one task per wall behind it. The choice
 * lives in m_selTasks (wall id to task id). SetSelTasks fills it from task ids, checked against
 * the service's task list. ReloadTree shows it as radio icons, and clicks on task nodes toggle it.
 * Service events come in on another thread and are folded into one queued rebuild on the panel's
 * thread. Ids given while the task list cannot be read wait in m_unresolved until a rebuild can
 * read it.
 */
#include "alarmplan/alarmtask_panel.h"

#include <list>

#include <QCoreApplication>
#include <QThread>

#include "alarmplan/alarmconfig_walldlg.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "records_event.h"
#include "service_manager.h"
#include "ui_alarmtask_panel.h"

namespace {

constexpr int kWallNodeType = TREE_NODE_ANY;
constexpr int kTaskNodeType = TREE_NODE_WALL_TASK;

// Shows the service's error text for rc as a failure pop-up; the failed task and wall reads use
// it.
void ShowFailure(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
}

} // namespace

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmTaskPanel)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &AlarmTaskPanel::on_pushTreeItemButton);
    m_pModel = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragEnabled(false, false, false);
    ui->treeView->SetExpandAll(true);
    // Queued, so OnUpdate runs on the panel's thread even when the signal is emitted from the
    // service thread.
    connect(this, &AlarmTaskPanel::update_signal, this, &AlarmTaskPanel::OnUpdate, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_CFG);
}

AlarmTaskPanel::~AlarmTaskPanel()
{
    // Detached first so no event reaches the panel while it is torn down; the view lets go of the
    // model before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_CFG);
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TreeViewEx* AlarmTaskPanel::GetTreeView() const
{
    return ui->treeView;
}

// Service thread: only the signal crosses over.
void AlarmTaskPanel::OnServiceEvent(CEventBean* event)
{
    // exchange returns the old flag, so only the first event of a burst emits; later ones are
    // absorbed until OnUpdate clears the flag.
    if (event && event->type == EVENT_ALARM_TASKS_CHANGED && !m_updatePending.exchange(true))
        emit update_signal();
}

void AlarmTaskPanel::OnUpdate()
{
    // Cleared before the rebuild, so an event that arrives during ReloadTree schedules one more
    // rebuild instead of being lost.
    m_updatePending = false;
    ReloadTree();
}

void AlarmTaskPanel::SetSelTasks(QList<qint64>& tasks)
{
    m_selTasks.clear();
    m_unresolved.clear();
    std::list<CVideoWallSceneInfo> stored;
    // A nonzero rc is a failure; the choice then stays empty and the ids are parked as given.
    if (const int rc = CServiceManager::GetInstance()->AlarmGetAllTasks(stored)) {
        ShowFailure(rc);
        m_unresolved = tasks;
        return;
    }
    ResolveChoice(tasks, stored);
}

// emplace never overwrites, so with ids {5, 7} naming two tasks on wall 2 the choice becomes 2 ->
// 5. Ids that no stored task has are dropped.
void AlarmTaskPanel::ResolveChoice(const QList<qint64>& ids, const std::list<CVideoWallSceneInfo>& stored)
{
    for (qint64 id : ids) {
        for (const CVideoWallSceneInfo& task : stored) {
            if (task.id != id)
                continue;
            // The first task given for a wall stays its choice.
            m_selTasks.emplace(task.wallId, task.id);
            break;
        }
    }
}

void AlarmTaskPanel::GetSelTasks(QList<qint64>& tasks) const
{
    tasks.clear();
    // m_selTasks is a std::map, so tasks come out by ascending wall id; parked ids follow, without
    // duplicates.
    for (const auto& choice : m_selTasks)
        tasks.append(choice.second);
    for (qint64 id : m_unresolved) {
        if (!tasks.contains(id))
            tasks.append(id);
    }
}

void AlarmTaskPanel::ReloadTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    std::list<CVideoWallSceneInfo> tasks;
    // Walls are read before tasks; either failure leaves the old tree and the parked ids
    // untouched.
    int rc = svc->VideoWallGetList(walls);
    if (rc == SVC_OK)
        rc = svc->AlarmGetAllTasks(tasks);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // A choice given while the tasks could not be read is settled now.
    if (!m_unresolved.isEmpty()) {
        // Choices already made win over parked ids for the same wall, since ResolveChoice only
        // adds walls not yet chosen.
        ResolveChoice(m_unresolved, tasks);
        m_unresolved.clear();
    }
    // Each task is placed under the wall with the same id; tasks whose wall is not in the list are
    // not shown.
    m_pModel->BeginRefresh(false);
    for (const CVideoWallInfo& wall : walls) {
        TreeItem* wallItem = AddWallNode(wall);
        for (const CVideoWallSceneInfo& task : tasks) {
            if (task.wallId == wall.id)
                AddTaskNode(task, wallItem);
        }
    }
    m_pModel->EndRefresh(true, false);
    ui->treeView->expandAll();
}

TreeItem* AlarmTaskPanel::AddWallNode(const CVideoWallInfo& wall)
{
    TreeItem node;
    node.bean.id = QVariant::fromValue<qlonglong>(wall.id);
    node.bean.name = QString::fromStdString(wall.name);
    node.bean.nodeType = kWallNodeType;
    node.icon = QStringLiteral(":/pic/tree_node/wall.png");
    node.SetButtons({ qMakePair(int(BTN_ADD_TASK), QStringLiteral(":/pic/tree/add_normal.png")) });
    node.SetHoverIcons({ QStringLiteral(":/pic/tree/add_active.png") });
    node.SetBean(node.bean);
    // Walls go at the top level (no parent).
    return m_pModel->AddItem(node, nullptr);
}

TreeItem* AlarmTaskPanel::AddTaskNode(const CVideoWallSceneInfo& task, TreeItem* wallItem)
{
    TreeItem node;
    node.bean.id = QVariant::fromValue<qlonglong>(task.id);
    node.bean.name = QString::fromStdString(task.name);
    node.bean.nodeType = kTaskNodeType;
    const auto choice = m_selTasks.find(task.wallId);
    // A task gets the checked radio icon only when it is its wall's current choice.
    const bool chosen = choice != m_selTasks.end() && choice->second == task.id;
    node.icon = chosen ? QStringLiteral(":/pic/widget/radiobox_checked.png") : QStringLiteral(":/pic/widget/radiobox.png");
    node.SetButtons({ qMakePair(int(BTN_EDIT_TASK), QStringLiteral(":/pic/button/edit_normal.png")) });
    node.SetHoverIcons({ QStringLiteral(":/pic/button/edit_active.png") });
    node.SetBean(node.bean);
    return m_pModel->AddItem(node, wallItem);
}

bool AlarmTaskPanel::RunTaskDialog(qint64 taskId, qint64 wallId)
{
    // Modal. The add path passes taskId -1 with the wall id; the edit path passes the task id with
    // wallId -1.
    AlarmConfigWallDlg dialog(taskId, wallId, this);
    return dialog.exec() == QDialog::Accepted;
}

void AlarmTaskPanel::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    const qint64 id = item->bean.Id64();
    // The tree is rebuilt only when the dialog was accepted.
    if (buttonId == BTN_ADD_TASK && item->bean.nodeType == kWallNodeType) {
        if (RunTaskDialog(-1, id))
            ReloadTree();
        return;
    }
    if (buttonId == BTN_EDIT_TASK && item->bean.nodeType == kTaskNodeType) {
        if (RunTaskDialog(id, -1))
            ReloadTree();
        return;
    }
    // Any other click on a task toggles its wall's choice. With wall 3 choosing task 10, clicking
    // 10 clears the choice and clicking 11 makes it 3 -> 11.
    if (item->bean.nodeType == kTaskNodeType) {
        TreeItem* wallItem = item->GetParent();
        if (!wallItem || m_pModel->IsRoot(wallItem)) {
            ORVANE_LOG(4, "pWallItem is null");
            return;
        }
        const WALL_ID wallId = wallItem->bean.Id64();
        const auto choice = m_selTasks.find(wallId);
        if (choice != m_selTasks.end() && choice->second == id)
            m_selTasks.erase(choice);
        else
            m_selTasks[wallId] = id;
    }
    // Every click that gets this far rebuilds the tree, which repaints the radio icons.
    ReloadTree();
}

#include "moc_alarmtask_panel.cpp"
