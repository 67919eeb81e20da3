/*
 * Shows the favourites as a tree: a top "My Favorites" node for the service's collect root, and
 * under each folder its video channels followed by its subfolders, loaded recursively. ResetModel
 * rebuilds the whole model. It runs on show, after setup changes and after folder edits, and,
 * while the panel is shown, a short delay after device or favourites events. m_bRefresh merges
 * those events into one rebuild and also holds event rebuilds off while a folder name is being
 * edited. Channel adds and deletes only call the service; the tree shows them after a later
 * rebuild, such as one a favourites event schedules.
 */
#include "views/collect_panel.h"
#include "ui_collect_panel.h"

#include <QCursor>
#include <QFrame>
#include <QHideEvent>
#include <QMap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

#include "common/txt_rc.h"
#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "views/add_channel_dialog.h"
#include "views/folder_names.h"
#include "views/views_popups.h"

namespace {

const char* const kFolderIcon = ":/pic/widget/folder_expand.png";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

bool IsFolder(const TreeItem* item)
{
    // Null counts as not a folder, so callers can pass a parent pointer without checking it first.
    return item && item->bean.nodeType == TREE_NODE_FOLDER;
}

} // namespace

CollectPanel::CollectPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CollectPanel)
{
    BuildForm();
    connect(m_pBtnAdd, &QPushButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(m_pBtnDel, &QPushButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &CollectPanel::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &CollectPanel::OnFilter);
    // The connection is queued, so whatever thread calls OnServiceEvent, OnEventReport and its
    // timer run on the panel's thread.
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport, Qt::QueuedConnection);

    m_pModel = new TreeModel(m_pTree, false, true, true, false, 0, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->SetExpandAll(true);
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));
    connect(m_pModel, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_pModel, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    // The lambda passes the end-edit hint on, so OnEditorClosed can tell a revert from a commit.
    connect(m_pTree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) { OnEditorClosed(hint); });

    ResetModel();
    Svc()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

CollectPanel::~CollectPanel()
{
    // Events are detached first, and the view drops the model before the model is deleted.
    Svc()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pTree->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void CollectPanel::BuildForm()
{
    ui->setupUi(this);
    // The style sheet draws the bar and its buttons by these names.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("AddChannel"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pBar = ui->frame;
    m_pSearch = ui->oSearchEdit;
    m_pTree = ui->treeView;
    m_pBtnAdd = ui->btnAdd;
    m_pBtnDel = ui->btnDel;
}

void CollectPanel::OnServiceEvent(CEventBean* event)
{
    // Hidden panels ignore events; showEvent rebuilds on its own when the panel appears, so
    // nothing is lost.
    if (!m_bShown.load() || !event)
        return;
    if (event->type == EVENT_DEVICE_DATA_CHANGED || event->type == EVENT_FAVOURITES_CHANGED)
        emit report_event();
}

void CollectPanel::OnEventReport()
{
    // A pending rebuild or an open editor absorbs the event; for example, three events in a row
    // start only one timer.
    if (m_bRefresh)
        return;
    m_bRefresh = true;
    // ResetModel clears m_bRefresh once it has rebuilt, which allows the next timer.
    QTimer::singleShot(kRefreshDelayMs, this, &CollectPanel::ResetModel);
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_bShown is set before the rebuild, so events arriving from now on schedule refreshes.
    m_bShown = true;
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_bShown = false;
}

void CollectPanel::SetDragEnabled(bool drag, bool allowOffline, bool allowParents)
{
    m_pTree->SetDragEnabled(drag, allowOffline, allowParents);
    ResetModel();
}

void CollectPanel::SetCheckable(bool checkable)
{
    m_bCheckable = checkable;
    // m_bCheckable also chooses OnMutiDeleteCollection's path: checked items, or else the current
    // item.
    m_pModel->SetCheckable(checkable);
}

void CollectPanel::SetModuleType(int moduleType)
{
    // The value is only stored here; it takes effect at the next ResetModel.
    m_nModuleType = moduleType;
}

bool CollectPanel::GetCheckedChns(QList<CHN_ID>& ids, bool showTip)
{
    ids.clear();
    QList<qint64> checked;
    m_pModel->GetCheckedIds(checked, TREE_NODE_VIDEO, false, true);
    for (qint64 id : checked)
        ids.append(id);
    if (ids.isEmpty() && showTip)
        viewsui::ShowInfo(tr("Please select at least one channel."));
    // The result is true when any channel is checked; the tip shows only when none is and showTip
    // is set.
    return !ids.isEmpty();
}

void CollectPanel::SetCheckedChns(QList<CHN_ID>& ids, int nodeTypeMask, bool flag)
{
    QList<qint64> list;
    for (CHN_ID id : ids)
        list.append(id);
    // The ids are widened to qint64 for the model, and the search starts from the root index.
    m_pModel->SetCheckedIds(list, nodeTypeMask, flag, QModelIndex());
}

void CollectPanel::UncheckAll()
{
    m_pModel->UncheckAll();
}

void CollectPanel::HideButtonBar()
{
    m_pBar->hide();
    ResetModel();
}

void CollectPanel::ResetModel()
{
    if (!m_pModel)
        return;
    // BeginRefresh and EndRefresh bracket the rebuild, and EndRefresh also runs on the failure
    // path, so the model is never left mid-refresh.
    m_pModel->BeginRefresh(true);
    long long root = -1;
    // Without a collect root, the refresh ends with nothing added by this call.
    if (Svc()->GetCollectRoot(root) != SVC_OK) {
        m_pModel->EndRefresh(false, true);
        return;
    }
    COrgBean top;
    top.id = root;
    top.parentId = -1;
    // The same type 3 is used when subfolders are listed and created.
    top.type = 3;
    top.name = tr("My Favorites").toStdString();
    // The top node is not renamable, so it gets only the new-folder button.
    TreeItem* topItem = AddFolderNode(top, nullptr, false);
    if (topItem)
        LoadFolder(topItem);
    // The library's order is kept: no sort. Every folder opens, new ones too.
    m_pModel->EndRefresh(false, true);
    m_pTree->expandAll();
    // m_bRefresh is cleared only after the tree is complete, and check_changed tells listeners the
    // check state may differ after the rebuild.
    m_bRefresh = false;
    ++m_nRebuilds;
    emit check_changed();
}

TreeItem* CollectPanel::AddFolderNode(const COrgBean& org, TreeItem* parentItem, bool renamable)
{
    TreeItem templ;
    templ.bean.id = QVariant(static_cast<qlonglong>(org.id));
    templ.bean.name = QString::fromStdString(org.name);
    templ.bean.nodeType = TREE_NODE_FOLDER;
    templ.icon = QString::fromLatin1(kFolderIcon);
    // Hover icons are appended in the same order as the buttons: new-folder first, then rename
    // when renamable.
    QList<QPair<int, QString>> buttons { { BTN_NEW_FOLDER, QStringLiteral(":/pic/tree/add_folder_normal.png") } };
    QStringList hover { QStringLiteral(":/pic/tree/add_folder_active.png") };
    if (renamable) {
        buttons.append({ BTN_RENAME, QStringLiteral(":/pic/tree/edit_normal.png") });
        hover << QStringLiteral(":/pic/tree/edit_active.png");
    }
    templ.SetButtons(buttons);
    templ.SetHoverIcons(hover);
    // The model's item may be null; callers then skip loading beneath it.
    return m_pModel->AddItem(templ, parentItem);
}

void CollectPanel::LoadFolder(TreeItem* folderItem)
{
    const long long folder = folderItem->bean.Id64();
    std::list<CChannelBean> channels;
    // Channels are added before subfolders, so inside every folder the channels are listed first.
    Svc()->DevGetLogicChannelList(folder, CHANNEL_TYPE_VIDEO, m_nModuleType, channels);
    for (const CChannelBean& listed : channels) {
        CChannelBean chn;
        // Each listed channel is looked up again for its current name, status and icon.
        if (Svc()->GetChnInfo(listed.id, chn) != SVC_OK)
            continue; // gone from the site or not readable: no node
        TreeItem templ;
        templ.bean.id = QVariant(static_cast<qlonglong>(chn.id));
        templ.bean.name = QString::fromStdString(chn.name);
        templ.bean.nodeType = TREE_NODE_VIDEO;
        templ.bean.status = chn.status;
        templ.icon = TxtRc::GetChnIconPath(chn, false);
        m_pModel->AddItem(templ, folderItem);
    }
    std::list<COrgBean> folders;
    Svc()->OrgGetSubOrgList(folder, folders, 3);
    for (const COrgBean& sub : folders) {
        // Subfolders get the rename button and are loaded depth-first.
        if (TreeItem* item = AddFolderNode(sub, folderItem, true))
            LoadFolder(item);
    }
}

// Every click that reaches a valid item emits select_chn, with the channel id for a video node and
// -1 otherwise, whichever button was hit.
void CollectPanel::OnLeftButtonClieck(long buttonId, QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    const int nodeType = item->bean.nodeType;
    const qint64 id = item->bean.Id64();
    if (buttonId == BTN_RENAME) {
        // m_bRefresh keeps event timers from rebuilding under the open editor; OnEditorClosed or
        // ChangeCollectName clears it.
        m_bRefresh = true;
        m_bEditing = true;
        m_pTree->setCurrentIndex(index);
        m_pTree->edit(index);
    } else if (buttonId == BTN_NEW_FOLDER) {
        AddSubFolder(index);
    }
    emit select_chn(nodeType == TREE_NODE_VIDEO ? id : -1);
}

// Counts valid indexes up to the root: the top node, whose parent index is invalid, is level 1 and
// its child folder level 2.
int CollectPanel::LevelOf(const QModelIndex& index) const
{
    int level = 0;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        ++level;
    return level;
}

void CollectPanel::AddSubFolder(const QModelIndex& index)
{
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!IsFolder(item))
        return;
    // A new folder lands one level below this one, so a folder at level kMaxLevel - 1 can still
    // get children at level kMaxLevel.
    if (LevelOf(index) >= kMaxLevel) {
        viewsui::ShowInfo(tr("The level of folders reached the upper limit."));
        return;
    }
    // Every child's name goes in, channels included, so the new name differs from all of them.
    QStringList names;
    for (const TreeItem* child : item->children)
        names << child->bean.name;
    COrgBean org;
    org.name = foldernames::NextFolderName(tr("My Favorites"), names).toStdString();
    org.parentId = item->bean.Id64();
    org.type = 3;
    // org.id is read after this call to select the new node.
    const int rc = Svc()->AddOrgInfo(org);
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        return;
    }
    // The rebuild comes first so the new folder exists in the model; m_bRefresh is set only
    // afterwards because ResetModel clears it.
    ResetModel();
    m_pModel->SetCurrentById(QVariant(static_cast<qlonglong>(org.id)), TREE_NODE_FOLDER, QModelIndex());
    m_bRefresh = true;
    m_bEditing = true;
    m_pTree->edit(m_pTree->currentIndex());
}

void CollectPanel::OnEditorClosed(int hint)
{
    // Escape commits nothing: the tree must follow the library's events again.
    if (m_bEditing && hint == QAbstractItemDelegate::RevertModelCache)
        m_bRefresh = false;
    m_bEditing = false;
}

void CollectPanel::ChangeCollectName(const QModelIndex& index, const QVariant& value)
{
    // Every early return below clears m_bRefresh because no rebuild follows; the success path
    // leaves it set until the deferred ResetModel clears it.
    m_bEditing = false;
    TreeItem* item = index.isValid() ? TreeModel::ItemFromIndex(index) : nullptr;
    TreeItem* parentItem = item ? item->GetParent() : nullptr;
    // Only folders below "My Favorites" have names of their own.
    if (!IsFolder(item) || !parentItem || m_pModel->IsRoot(parentItem)) {
        m_bRefresh = false;
        return;
    }
    QString name = value.toString();
    // Only sibling folders are compared, so a folder may share a channel's name.
    QStringList siblings;
    for (const TreeItem* sibling : parentItem->children) {
        if (sibling != item && IsFolder(sibling))
            siblings << sibling->bean.name;
    }
    switch (foldernames::CheckFolderName(name, item->bean.name, siblings)) {
    case foldernames::NameCheck::Empty:
        viewsui::ShowFailure(tr("The name cannot be empty."));
        m_bRefresh = false;
        return;
    case foldernames::NameCheck::Unchanged:
        m_bRefresh = false;
        return;
    case foldernames::NameCheck::Taken:
        viewsui::ShowFailure(tr("The folder already exists. Please try another one."));
        m_bRefresh = false;
        return;
    case foldernames::NameCheck::Ok:
        break;
    }
    COrgBean org;
    const qint64 id = item->bean.Id64();
    // The stored bean is read back so that ModifyOrgInfo changes only its name.
    int rc = Svc()->OrgGetLogicOrgBean(id, org);
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        m_bRefresh = false;
        return;
    }
    org.name = name.toStdString();
    rc = Svc()->ModifyOrgInfo(org);
    // The rebuild still runs on failure, so the tree shows the name the service holds.
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
    // The editor is still committing: rebuild once it is gone.
    QTimer::singleShot(0, this, &CollectPanel::ResetModel);
}

bool CollectPanel::HasSubFolder(const TreeItem* item) const
{
    // Only direct children are checked, and channels do not count.
    for (const TreeItem* child : item->children) {
        if (IsFolder(child))
            return true;
    }
    return false;
}

// Each folder with subfolders is refused with its own message, the top folder is skipped silently,
// and the rest go in one batch call.
void CollectPanel::DeleteFolders(const QList<TreeItem*>& folders)
{
    std::list<long long> ids;
    for (const TreeItem* folder : folders) {
        if (HasSubFolder(folder)) {
            viewsui::ShowFailure(tr("The organization contains other organization(s) and cannot be deleted."));
            continue;
        }
        if (!folder->GetParent() || m_pModel->IsRoot(folder->GetParent()))
            continue; // "My Favorites" stays
        ids.push_back(folder->bean.Id64());
    }
    if (ids.empty())
        return;
    const int rc = Svc()->BatchDeleteOrgInfo(ids);
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
}

void CollectPanel::DelChnsFromFolder(qint64 folder, const QList<qint64>& ids)
{
    const std::list<long long> list(ids.begin(), ids.end());
    const int rc = Svc()->AvDelChnsByOrg(folder, list);
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
}

void CollectPanel::OnMutiDeleteCollection()
{
    // With check boxes, checked channels are grouped by parent folder, for example channels 5 and
    // 7 under folder 2 give one AvDelChnsByOrg(2, {5, 7}); checked folders follow. Without check
    // boxes, only the current item is deleted.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    if (m_bCheckable) {
        QList<TreeItem*> channels;
        m_pModel->GetCheckedItems(channels, TREE_NODE_VIDEO);
        QMap<qint64, QList<qint64>> byFolder;
        for (const TreeItem* chn : channels) {
            if (chn->GetParent())
                byFolder[chn->GetParent()->bean.Id64()].append(chn->bean.Id64());
        }
        for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it)
            DelChnsFromFolder(it.key(), it.value());
        QList<TreeItem*> folders;
        m_pModel->GetCheckedItems(folders, TREE_NODE_FOLDER);
        DeleteFolders(folders);
        return;
    }
    // A current item that is neither a folder nor has a parent leads to nothing.
    TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        viewsui::ShowFailure(tr("Please select at least one item."));
    } else if (IsFolder(item)) {
        DeleteFolders({ item });
    } else if (item->GetParent()) {
        DelChnsFromFolder(item->GetParent()->bean.Id64(), { item->bean.Id64() });
    }
}

void CollectPanel::OnOpenAddChnDialog()
{
    TreeItem* item = m_pTree->GetCurrentItem();
    if (!IsFolder(item)) {
        viewsui::ShowFailure(tr("Please select one folder."));
        return;
    }
    // The dialog is modal; the ids it emits go to OnMultiAddChns, which only calls the service.
    AddChannelDialog dialog(item->bean.Id64(), m_nModuleType, parentWidget());
    connect(&dialog, &AddChannelDialog::add_channels, this, &CollectPanel::OnMultiAddChns);
    dialog.exec();
}

void CollectPanel::OnMultiAddChns(ORG_ID folder, QList<CHN_ID>& ids)
{
    // An empty list never reaches the service.
    if (ids.isEmpty()) {
        ORVANE_LOG(4, "collected chn size is zero");
        return;
    }
    const std::list<long long> list(ids.begin(), ids.end());
    const int rc = Svc()->AvAddChnsByOrg(folder, list);
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
}

void CollectPanel::OnAddOneChn(CHN_ID id)
{
    // The target is the current folder, or the parent of the current channel; nothing happens
    // without one.
    const QModelIndex index = m_pTree->currentIndex();
    if (!index.isValid())
        return;
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (item && !IsFolder(item))
        item = item->GetParent();
    if (!IsFolder(item))
        return;
    const int rc = Svc()->AvAddChnsByOrg(item->bean.Id64(), { id });
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
}

void CollectPanel::OnDeleteOneChn(CHN_ID id)
{
    // Ids below zero, such as the -1 that select_chn sends for folders, are ignored.
    if (id < 0)
        return;
    const int rc = Svc()->AvDelOneChn(id);
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
}

void CollectPanel::OnDoubleClickItem(QModelIndex& index)
{
    // Only module type 1 opens a live view on double click.
    if (m_nModuleType == 1)
        emit connect_live(index);
}

void CollectPanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == BTN_NEW_FOLDER)
        QToolTip::showText(QCursor::pos(), tr("New Folder"));
    else if (buttonId == BTN_RENAME)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void CollectPanel::OnFilter(const QString& keyword)
{
    m_pModel->SetFilter(keyword);
}

#include "moc_collect_panel.cpp"
