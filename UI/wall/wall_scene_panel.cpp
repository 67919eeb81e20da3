/*
 * Shows the stored scenes of one wall in a tree with a keyword filter, a start button on each
 * node, and Add, Edit and Delete buttons that only emit requests for the page to carry out.
 * SetWallId chooses the wall, enables the buttons when the id is not -1 and reloads the list.
 * Scene-change events come in through OnServiceEvent, which drops those of other walls. It copies
 * the rest into m_copies and posts them through report_event to OnEventReport on the panel's own
 * thread, which reloads only if the wall is still the same and then frees the copy.
 */
#include "wall/wall_scene_panel.h"
#include "ui_wall_scene_panel.h"

#include <QCursor>
#include <QPushButton>
#include <QToolTip>

#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "wall/wall_def_util.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

WallScenePanel::WallScenePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallScenePanel)
{
    // The page may join the requests queued.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    ui->setupUi(this);
    // The style sheet draws the strip and its buttons by these names; the
    // buttons' slots are already joined.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this, &WallScenePanel::On_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &WallScenePanel::OnMouseOverTreeButton);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallScenePanel::OnFilter);
    // report_event is emitted on the service's thread. The queued connection makes OnEventReport
    // run on the panel's thread, where the model may be touched.
    connect(this, &WallScenePanel::report_event, this, &WallScenePanel::OnEventReport, Qt::QueuedConnection);

    m_pModel = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragEnabled(true, true, false);
    UpdateButtons();
    // The panel is attached only once the model exists. Until SetWallId sets a wall,
    // OnServiceEvent drops every event, because m_wallId is still -1.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_WALL_RES);
}

WallScenePanel::~WallScenePanel()
{
    // No call-back runs once this returns.
    Svc()->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    // The model is taken off the view before it is deleted, so the view never holds a deleted
    // model.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
    m_scenes.clear();
}

TreeViewEx* WallScenePanel::GetTreeView() const
{
    return ui->treeView;
}

// The event is copied so that the queued slot owns its own object. m_copies records each copy, so
// OnEventReport accepts only copies made here, and the panel frees those never delivered.
void WallScenePanel::OnServiceEvent(CEventBean* event)
{
    if (!event || event->type != EVENT_WALL_SCENES_CHANGED)
        return;
    const long long wallId = m_wallId.load();
    if (wallId == -1 || event->lParam[0] != wallId)
        return;
    auto* copy = new CEventBean(*event);
    m_copies.Add(copy);
    emit report_event(copy);
}

void WallScenePanel::OnEventReport(CEventBean* event)
{
    // A pointer that m_copies no longer holds is neither used nor deleted.
    if (!m_copies.Take(event))
        return;
    // A copy still queued for a wall the page has left since is dropped.
    if (event->lParam[0] == m_wallId.load())
        RefreshSceneList();
    delete event;
}

void WallScenePanel::SetWallId(long long wallId)
{
    m_wallId.store(wallId);
    UpdateButtons();
    RefreshSceneList();
}

void WallScenePanel::UpdateButtons()
{
    SetButtonsDisabled(m_wallId.load() == -1);
}

void WallScenePanel::SetButtonsDisabled(bool disabled)
{
    ui->btnAdd->setDisabled(disabled);
    ui->btnEdit->setDisabled(disabled);
    ui->btnDel->setDisabled(disabled);
}

// A wall of -1 lists nothing. On a failed query, a refresh of the wall already listed keeps its
// old scenes: wall 5 with three scenes and a timeout still shows three. A switch to wall 7 that
// fails shows none.
void WallScenePanel::RefreshSceneList()
{
    const long long wallId = m_wallId.load();
    std::list<CVideoWallSceneInfo> scenes;
    if (wallId != -1) {
        const int rc = Svc()->VideoWallGetSceneList(wallId, scenes);
        // A wall another client has just deleted lists nothing and says
        // nothing: its deletion event follows and takes its tab away.
        if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
            walldef::PopError(rc);
        if (rc != SVC_OK) {
            // The same wall keeps what it listed; another wall lists nothing.
            scenes.clear();
            if (m_listedWall == wallId)
                scenes = m_scenes;
        }
    }
    // After the swap, the local list holds the previous scenes and discards them on return.
    m_scenes.swap(scenes);
    m_listedWall = wallId;

    m_pModel->BeginRefresh(false);
    for (const CVideoWallSceneInfo& scene : m_scenes) {
        TreeItem node;
        CTreeItemBean bean;
        bean.id = QVariant(static_cast<qlonglong>(scene.id));
        // The name is decoded as UTF-8 with its explicit length, not up to the first zero byte.
        bean.name = QString::fromUtf8(scene.name.c_str(), static_cast<int>(scene.name.size()));
        bean.nodeType = kSceneNodeType;
        node.SetBean(bean);
        node.SetButtons({ qMakePair(static_cast<int>(kStartButton), QStringLiteral(":/pic/button/play_normal.png")) });
        node.SetHoverIcons({ QStringLiteral(":/pic/button/play_active.png") });
        m_pModel->AddItem(node, nullptr);
    }
    m_pModel->EndRefresh(true, false);
    // The rebuilt model would otherwise show all nodes, so the stored keyword is applied again.
    if (!m_filter.isEmpty())
        m_pModel->SetFilter(m_filter);
}

void WallScenePanel::On_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    if (buttonId != kStartButton)
        return;
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    // The list is reloaded after the request is emitted.
    emit switch_scene(item->bean.Id64());
    RefreshSceneList();
}

void WallScenePanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kStartButton)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

void WallScenePanel::on_btnAdd_clicked()
{
    // Every scene counts, also those the keyword hides.
    emit add_scene(static_cast<COMMON_ID>(m_pModel->rowCount()));
}

bool WallScenePanel::CurrentSceneId(COMMON_ID& id) const
{
    const TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        walldef::PopNotice(tr("Please select a scene."));
        return false;
    }
    id = item->bean.Id64();
    return true;
}

void WallScenePanel::on_btnEdit_clicked()
{
    COMMON_ID id = 0;
    if (CurrentSceneId(id))
        emit edit_scene(id);
}

void WallScenePanel::on_btnDel_clicked()
{
    COMMON_ID id = 0;
    if (!CurrentSceneId(id))
        return;
    // del_scene is emitted only when the box returns 1.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) == 1)
        emit del_scene(id);
}

void WallScenePanel::OnFilter(const QString& keyword)
{
    // The keyword is kept so that RefreshSceneList can apply it to the next rebuilt model.
    m_filter = keyword;
    m_pModel->SetFilter(keyword);
}

#include "moc_wall_scene_panel.cpp"
