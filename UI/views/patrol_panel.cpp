/*
 * Loads the enabled sequence resources from the service into the tree and carries out the panel's
 * add, edit, delete, search and double-click actions. The constructor joins the buttons, tree and
 * search box to slots, builds and loads the model, and only then attaches to the service's
 * sequence events; the destructor detaches before it frees the model. A sequence change becomes
 * report_event, whose queued connection runs ResetModel later from this object's event loop
 * instead of inside the service's callback. Each rebuild reapplies the stored keyword and the
 * bound marks held in m_bound.
 */
#include "views/patrol_panel.h"
#include "ui_patrol_panel.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "views/patrol_dlg.h"
#include "views/views_popups.h"

namespace {

// Shorthand for the service singleton used by the calls below.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

PatrolPanel::PatrolPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolPanel)
{
    ui->setupUi(this);
    // The style sheet draws the bar and its buttons by these names.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnPatrolToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnPatrolToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    m_pBar = ui->frame;
    m_pSearch = ui->oSearchEdit;
    m_pTree = ui->treeView;
    m_pBtnToSel = ui->btnPatrolToSel;
    m_pBtnToAll = ui->btnPatrolToAll;
    connect(ui->btnAdd, &QPushButton::clicked, this, &PatrolPanel::OnAdd);
    connect(ui->btnEdit, &QPushButton::clicked, this, &PatrolPanel::OnEdit);
    connect(ui->btnDel, &QPushButton::clicked, this, &PatrolPanel::OnDelete);
    connect(m_pBtnToSel, &QPushButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(m_pBtnToAll, &QPushButton::clicked, this, &PatrolPanel::PatrolToAll);
    // ShowPlayOnScreenBtn can show the selected-window button; the wall button stays hidden in
    // this file.
    m_pBtnToSel->hide();
    m_pBtnToAll->hide();

    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(m_pSearch, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    // Queued, so a reload is not done inside OnServiceEvent, whichever thread the service calls it
    // from.
    connect(this, &PatrolPanel::report_event, this, &PatrolPanel::ResetModel, Qt::QueuedConnection);

    m_pModel = new TreeModel(m_pTree, false, false, false, false, 0, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->SetDragEnabled(true, true, false);
    // The first load happens before attaching, so the tree is filled even if no event ever
    // arrives.
    ResetModel();
    Svc()->AttachServiceEvent(this, EVENT_GROUP_SEQUENCE);
}

PatrolPanel::~PatrolPanel()
{
    // Detached first, so notifications stop before the model and form are freed; the view then
    // drops its model so it never keeps a freed pointer.
    Svc()->DetachServiceEvent(this, EVENT_GROUP_SEQUENCE);
    m_pTree->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void PatrolPanel::OnServiceEvent(CEventBean* event)
{
    // Null events and other event types are ignored.
    if (event && event->type == EVENT_SEQUENCES_CHANGED)
        emit report_event();
}

void PatrolPanel::ResetModel()
{
    m_pModel->BeginRefresh(true);
    std::list<CPatrolBean> patrols;
    // When the query fails, no items are added between BeginRefresh and EndRefresh.
    if (Svc()->PatrolQueryElement(patrols, 1) == SVC_OK) {
        for (const CPatrolBean& patrol : patrols) {
            if (!patrol.enable)
                continue;
            TreeItem templ;
            // Stored as qlonglong, the same QVariant type SetSelPatrol searches with, so lookups
            // by id match.
            templ.bean.id = QVariant(static_cast<qlonglong>(patrol.id));
            templ.bean.name = QString::fromStdString(patrol.name);
            templ.bean.nodeType = TREE_NODE_SEQUENCE;
            templ.icon = QStringLiteral(":/pic/tree_node/patrol_res.png");
            // m_bound gets one entry per binding and RemoveBindPatrol removes one, so a sequence
            // bound to two panes keeps its mark until both bindings are gone.
            if (m_bound.contains(patrol.id))
                templ.overlayIcons << QStringLiteral(":/pic/status/res_bind.png");
            m_pModel->AddItem(templ, nullptr);
        }
    }
    m_pModel->EndRefresh(false, true);
    // The rebuild drops the filter, so the saved keyword is applied again.
    if (!m_filter.isEmpty())
        m_pModel->SetFilter(m_filter);
}

void PatrolPanel::DelayResetModel()
{
    // The timer is tied to this panel, so the reload is dropped if the panel is destroyed first;
    // each call schedules its own reload.
    QTimer::singleShot(kReloadDelayMs, this, &PatrolPanel::ResetModel);
}

void PatrolPanel::SetBtnFrameVisible(bool visible)
{
    m_pBar->setVisible(visible);
}

void PatrolPanel::ShowPlayOnScreenBtn()
{
    m_pBtnToSel->show();
}

bool PatrolPanel::GetSelPatrol(COMMON_ID& id, bool showTip)
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        if (showTip)
            viewsui::ShowInfo(tr("Please select one sequence resource."));
        return false;
    }
    id = item->bean.Id64();
    return true;
}

void PatrolPanel::SetSelPatrol(COMMON_ID id)
{
    m_pModel->SetCurrentById(QVariant(static_cast<qlonglong>(id)), TREE_NODE_SEQUENCE, QModelIndex());
}

void PatrolPanel::OnSetSelectPatrol(COMMON_ID id)
{
    // Reloads first so a sequence that has only just been added exists before it is made current.
    ResetModel();
    SetSelPatrol(id);
}

void PatrolPanel::on_Filter(const QString& keyword)
{
    // Kept so ResetModel can reapply it after each rebuild.
    m_filter = keyword;
    m_pModel->SetFilter(keyword);
}

void PatrolPanel::OnDoubleClickItem(QModelIndex& index)
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    // Items with a negative id start no playback.
    if (item && item->bean.Id64() >= 0)
        emit play_Patrol(item->bean.Id64());
}

void PatrolPanel::OnAdd()
{
    PatrolDlg dialog(nullptr, this);
    dialog.exec();
}

void PatrolPanel::OnEdit()
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        viewsui::ShowFailure(tr("Please select one item."));
        return;
    }
    CPatrolBean patrol;
    // The record is fetched again from the service; when that fails, the edit silently does
    // nothing.
    if (Svc()->PatrolGetElement(item->bean.Id64(), patrol) != SVC_OK)
        return;
    PatrolDlg dialog(&patrol, this);
    dialog.exec();
}

void PatrolPanel::OnDelete()
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        viewsui::ShowFailure(tr("Please select one item."));
        return;
    }
    const COMMON_ID id = item->bean.Id64();
    // Any answer other than 1 cancels the delete.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> batch { CBatchTaskResult(id, 0) };
    const int rc = Svc()->PatrolDelElements(batch);
    // A failure of the whole call is reported first; otherwise the result stored for the single
    // item decides.
    const int result = rc != SVC_OK ? rc : batch.front().result;
    if (result != SVC_OK) {
        viewsui::ShowCode(result);
        return;
    }
    // Emitted only after the service confirms the delete.
    emit delete_Patrol(id);
}

#include "moc_patrol_panel.cpp"
