/*
 * Keeps record tags grouped by channel in a map and shows them as a tree of channel rows over tag
 * rows. RefreshTree rebuilds the whole tree from the map. It also fills a key-to-tag table that
 * TagOf uses to turn a row back into its tag. A double click, or the play button on a row, plays
 * the tag according to the stored play type. The page changes the map through SetDayTags,
 * SetTagMap, ClearTags and FinishTagModifyDel. SelectTagOnRefresh chooses which row the next
 * rebuild makes current.
 */
#include "playback/playback_tag_view.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QThread>

#include "common_util.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_playback_tag_view.h"

namespace {
// The tree's own delegate for record tags.
constexpr int kTagDelegate = 2;
} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackTagView)
{
    ui->setupUi(this);
    m_pModel = new TreeModel(ui->treeView_tag, false, false, false, false, kTagDelegate, this);
    ui->treeView_tag->setModel(m_pModel);
    ui->treeView_tag->SetButtonsAtRight(true);
    ui->treeView_tag->SetClickExpand(true);
    connect(ui->treeView_tag, &TreeViewEx::click_left_button, this, &PlaybackTagView::on_pushTreeItemButton);
    connect(ui->treeView_tag, &TreeViewEx::mouse_double_click, this, &PlaybackTagView::OnTreeDoubleClicked);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud3"));
    ui->treeView_tag->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView_tag->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
}

PlaybackTagView::~PlaybackTagView()
{
    // Detaches the model first, so the view holds no pointer to it once it is deleted.
    ui->treeView_tag->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TreeViewEx* PlaybackTagView::View() const
{
    return ui->treeView_tag;
}

QString PlaybackTagView::TagKey(const CPlaybackTagInfo& tag)
{
    // Joins the channel, the tag id and the local time string with '$'. For example, channel 7
    // with id "a1" gives "7$a1$" followed by the time. The key is both the row's id and the lookup
    // key in m_rows.
    return QString::number(tag.chnId) + QLatin1Char('$') + QString::fromStdString(tag.tagId) + QLatin1Char('$')
        + QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(tag.time)));
}

int PlaybackTagView::TagCount() const
{
    int n = 0;
    for (const auto& entry : m_tagMap)
        n += static_cast<int>(entry.second.size());
    return n;
}

void PlaybackTagView::SetPlayType(int type)
{
    m_nPlayType = type;
}

void PlaybackTagView::SetDayTags(CHN_ID chn, QDate day, RECORDTAG_LIST& tags, int)
{
    long long begin = -1;
    long long end = -1;
    CCommonUtil::GetDayBeginEndTime(day, begin, end);
    RECORDTAG_LIST kept;
    // Keeps only the tags that fall inside the day. The trailing int parameter is unused.
    for (const CPlaybackTagInfo& tag : tags) {
        // Both ends of the day belong to it, as on the timeline.
        if (tag.time >= begin && tag.time <= end)
            kept.push_back(tag);
    }
    // The played tag is forgotten only when no tags came in, not when the day filter drops them
    // all.
    if (tags.empty())
        m_curTag = CPlaybackTagInfo();
    // Replaces the whole map with this one channel, so tags held for other channels are dropped.
    m_tagMap.clear();
    m_tagMap[chn] = kept;
    RefreshTree(true);
}

void PlaybackTagView::SetTagMap(CHN_TAG_MAP& tags)
{
    // Skips the copy when the page passes this view's own map back in.
    if (&tags != &m_tagMap)
        m_tagMap = tags;
    RefreshTree(true);
}

void PlaybackTagView::ClearTags()
{
    m_tagMap.clear();
    RefreshTree(true);
}

void PlaybackTagView::GetTagMap(CHN_TAG_MAP& tags) const
{
    if (&tags != &m_tagMap)
        tags = m_tagMap;
}

void PlaybackTagView::RefreshTree(bool clearSearch)
{
    // The current row's id is read before the rebuild, so it can be restored afterwards.
    const QVariant current = m_pModel->GetCurrentId();
    if (clearSearch)
        m_pModel->SetFilter(QString());
    m_pModel->BeginRefresh(!clearSearch);
    // The lookup is rebuilt together with the tree, so TagOf only finds tags that have a row.
    m_rows.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& entry : m_tagMap) {
        CChannelBean chn;
        if (svc->GetChnInfo(entry.first, chn) != SVC_OK)
            continue; // kept in the map, not shown
        TreeItem channel;
        CTreeItemBean bean;
        bean.id = QVariant::fromValue<qint64>(entry.first);
        bean.name = QString::fromStdString(chn.name);
        bean.nodeType = TREE_NODE_DEVICE;
        channel.SetBean(bean);
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (const CPlaybackTagInfo& tag : entry.second) {
            const QString key = TagKey(tag);
            m_rows.insert(key, tag);
            TreeItem row;
            CTreeItemBean tagBean;
            tagBean.id = key;
            tagBean.name = QString::fromStdString(tag.name);
            tagBean.nodeType = TREE_NODE_VIDEO;
            row.SetBean(tagBean);
            row.SetButtons({ qMakePair(0, QStringLiteral(":/pic/button/play_normal.png")) });
            row.SetHoverIcons({ QStringLiteral(":/pic/button/play_active.png") });
            // Marks the row whose channel and tag id match the tag played last through type 100.
            row.highlighted = tag.chnId == m_curTag.chnId && tag.tagId == m_curTag.tagId;
            m_pModel->AddItem(row, parent);
        }
    }
    m_pModel->EndRefresh(false, !clearSearch);
    // A full refresh asks for the keyword box to be emptied. The right panel answers clear_search
    // by resetting its search edit.
    if (clearSearch) {
        emit clear_search();
        m_filter.clear();
    }
    // A key set by SelectTagOnRefresh is used once and then dropped. Otherwise the row that was
    // current before the rebuild is made current again.
    if (!m_pendingKey.isEmpty()) {
        m_pModel->SetCurrentById(m_pendingKey, TREE_NODE_VIDEO);
        m_pendingKey.clear();
    } else {
        m_pModel->SetCurrentById(current, TREE_NODE_VIDEO);
    }
}

bool PlaybackTagView::TagOf(const QModelIndex& index, CPlaybackTagInfo& tag) const
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    // Channel rows, and rows with no entry in the table, yield no tag.
    if (!item || item->bean.nodeType == TREE_NODE_DEVICE)
        return false;
    const auto row = m_rows.constFind(item->bean.id.toString());
    if (row == m_rows.constEnd())
        return false;
    tag = row.value();
    return true;
}

void PlaybackTagView::PlayTag(CPlaybackTagInfo& tag)
{
    // Type 100 sends the whole tag, remembers it as played and rebuilds without clearing the
    // search, so only the highlight moves. Type 0 sends only the time. Any other type does
    // nothing.
    if (m_nPlayType == 100) {
        emit play_RecTag(&tag);
        m_curTag = tag;
        RefreshTree(false);
    } else if (m_nPlayType == 0) {
        emit playRecTag(tag.time);
    }
}

void PlaybackTagView::OnTreeDoubleClicked(QModelIndex& index)
{
    if (!index.isValid() || !index.model())
        return;
    CPlaybackTagInfo tag;
    if (TagOf(index, tag))
        PlayTag(tag);
}

void PlaybackTagView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    CPlaybackTagInfo tag;
    if (buttonId == 0 && TagOf(index, tag))
        PlayTag(tag);
}

void PlaybackTagView::OnFilter(QString keyword)
{
    m_pModel->SetFilter(keyword);
    // The keyword is kept in m_filter until the next full refresh clears it.
    m_filter = keyword;
}

bool PlaybackTagView::GetSelectedTag(CPlaybackTagInfo& tag) const
{
    if (TagOf(ui->treeView_tag->currentIndex(), tag))
        return true;
    // Tells the user when the current row is empty or a channel row, so callers can simply return
    // on false.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select a tag.")));
    return false;
}

void PlaybackTagView::SelectTagOnRefresh(CPlaybackTagInfo& tag)
{
    // Stores only the key. The next RefreshTree uses it to select the row, and the map is not
    // touched here.
    m_pendingKey = TagKey(tag);
}

void PlaybackTagView::FinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
{
    const auto it = m_tagMap.find(tag.chnId);
    // A tag whose channel is not in the map is only logged, and the tree is left as it is.
    if (it == m_tagMap.end()) {
        ORVANE_LOG(4, " modify or del tag not find %lld~%s", static_cast<long long>(tag.chnId), tag.tagId.c_str());
        return;
    }
    RECORDTAG_LIST& list = it->second;
    // Only the first tag with a matching id is changed. The break also stops the loop from
    // advancing the iterator that erase invalidated.
    for (auto t = list.begin(); t != list.end(); ++t) {
        if (t->tagId != tag.tagId)
            continue;
        if (deleted)
            list.erase(t);
        else
            t->name = tag.name;
        break;
    }
    // Rebuilds without a full refresh, so the user's search keyword stays in place.
    RefreshTree(false);
}

#include "moc_playback_tag_view.cpp"
