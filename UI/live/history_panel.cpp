#include "live/history_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

#include "common/txt_rc.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {
constexpr qint64 kFolderId = 1;
constexpr const char* kFolderIcon = ":/pic/widget/folder_expand.png";
} // namespace

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
    , m_pSearch(new SearchEdit(this))
    , m_pTree(new TreeViewEx(this))
    , m_pDelAll(new QPushButton(this))
    , m_pModel(nullptr)
{
    setObjectName(QStringLiteral("HistoryPanel"));
    auto* frame11 = new QFrame(this);
    frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* bar = new QHBoxLayout(frame11);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addStretch(1);
    bar->addWidget(m_pDelAll);
    m_pDelAll->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pDelAll->setToolTip(tr("Clear History"));
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));

    auto* frame = new QFrame(this);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(5);
    inner->setContentsMargins(7, 7, 7, 0);
    inner->addWidget(m_pSearch);
    inner->addWidget(m_pTree, 1);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(frame11);
    main->addWidget(frame, 1);

    m_pModel = new TreeModel(m_pTree, false, true, true, false, 0, this);
    m_pTree->setModel(m_pModel);
    m_pTree->SetDragEnabled(true, false, true);
    m_pTree->SetExpandAll(true);
    connect(m_pDelAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel() = default;

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (const int rc = svc->HisGetHistoryList(ids))
        ORVANE_LOG(3, "HisGetHistoryList failed: %d", rc);
    std::set<CHN_ID> gone;
    for (CHN_ID id : ids) {
        CChannelBean chn;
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
        if (const int rc = svc->HisDelHistoryItem(gone))
            ORVANE_LOG(3, "HisDelHistoryItem failed: %d", rc);
    }
    m_pModel->EndRefresh(false, false);
    m_pTree->expandAll();
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& channels)
{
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
    RefreshHistory();
}

void HistoryPanel::OnFilter(const QString& text)
{
    m_pModel->SetFilter(text);
    m_pTree->expandAll();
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
    if (!item->bean.IsOnline()) {
        ORVANE_LOG(2, "Node [%s] status is offline ", qUtf8Printable(item->bean.name));
        return;
    }
    emit play_live(item->bean.Id64());
}
