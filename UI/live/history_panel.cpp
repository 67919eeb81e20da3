/*
 * Each refresh rebuilds the tree from the service's history list: one folder item, then one video
 * node for every channel whose info the service still returns, and channels it cannot resolve are
 * deleted from the history. Showing the panel, adding items and clearing all end in
 * RefreshHistory, so after them the tree shows the service's current list. A double-click emits
 * play_live only for online video nodes.
 */
#include "live/history_panel.h"

#include <QPushButton>

#include <set>

#include "common/txt_rc.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_history_panel.h"

namespace {
// Fixed id of the single folder node; the nodes under it carry channel ids.
constexpr qint64 kFolderId = 1;
constexpr const char* kFolderIcon = ":/pic/widget/folder_expand.png";
} // namespace

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HistoryPanel)
    , m_pModel(nullptr)
{
    ui->setupUi(this);
    // Style-sheet names.
    ui->delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->delAll->setToolTip(tr("Clear History"));
    ui->frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));

    m_pModel = new TreeModel(ui->treeView, false, true, true, false, 0, this);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragEnabled(true, false, true);
    ui->treeView->SetExpandAll(true);
    connect(ui->delAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    delete ui;
}

TreeViewEx* HistoryPanel::GetTreeView() const
{
    return ui->treeView;
}

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Rebuilt on every show, so channels recorded while hidden appear.
    RefreshHistory();
}

void HistoryPanel::RefreshHistory()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pModel->BeginRefresh(false);
    TreeItem folder;
    folder.bean.id = kFolderId;
    folder.bean.name = tr("History");
    folder.bean.nodeType = TREE_NODE_FOLDER;
    folder.icon = QString::fromLatin1(kFolderIcon);
    TreeItem* folderItem = m_pModel->AddItem(folder, nullptr);
    std::list<CHN_ID> ids;
    // A failed read is only logged; the tree then gets the folder and whatever ids the call left
    // in the list.
    if (const int rc = svc->HisGetHistoryList(ids))
        ORVANE_LOG(3, "HisGetHistoryList failed: %d", rc);
    // A set, so each vanished id is deleted once even if it is listed twice.
    std::set<CHN_ID> gone;
    for (CHN_ID id : ids) {
        CChannelBean chn;
        // A channel whose info cannot be read counts as gone and gets no node.
        if (svc->GetChnInfo(id, chn) != SVC_OK) {
            gone.insert(id);
            continue;
        }
        TreeItem node;
        node.bean.id = QVariant::fromValue<qint64>(id);
        node.bean.name = QString::fromStdString(chn.name);
        node.bean.nodeType = TREE_NODE_VIDEO;
        node.bean.status = chn.status;
        node.icon = TxtRc::GetChnIconPath(chn, false);
        m_pModel->AddItem(node, folderItem);
    }
    // Channels that no longer exist leave the history.
    if (!gone.empty()) {
        // One call removes all vanished channels, after the loop has collected them.
        if (const int rc = svc->HisDelHistoryItem(gone))
            ORVANE_LOG(3, "HisDelHistoryItem failed: %d", rc);
    }
    m_pModel->EndRefresh(false, false);
    // Expanded after the rebuild so the folder's channels are visible.
    ui->treeView->expandAll();
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& channels)
{
    // On failure the tree is left unrefreshed.
    const int rc = CServiceManager::GetInstance()->HisAddHistoryItems(channels);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "HisAddHistoryItems failed: %d", rc);
        return;
    }
    RefreshHistory();
}

void HistoryPanel::DelAllRecords()
{
    if (const int rc = CServiceManager::GetInstance()->HisDelHistoryAllItems())
        ORVANE_LOG(3, "HisDelHistoryAllItems failed: %d", rc);
    // Refreshes even when clearing fails, so the tree shows what the service still holds.
    RefreshHistory();
}

void HistoryPanel::OnFilter(const QString& text)
{
    m_pModel->SetFilter(text);
    // Expanded again so matching channels under the folder stay visible.
    ui->treeView->expandAll();
}

void HistoryPanel::OnTreeItemDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        ORVANE_LOG(3, "Invalid index");
        return;
    }
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // The folder is no channel.
    if (item->bean.nodeType != TREE_NODE_VIDEO)
        return;
    // Offline channels are logged and not played.
    if (!item->bean.IsOnline()) {
        ORVANE_LOG(2, "Node [%s] status is offline ", qUtf8Printable(item->bean.name));
        return;
    }
    emit play_live(item->bean.Id64());
}

#include "moc_history_panel.cpp"
