#include "playback/playback_tag_view.h"

#include <QDateTime>
#include <QHeaderView>

#include <algorithm>
#include <map>

#include "playback/timeline_math.h"
#include "service_manager.h"

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const QVariant row = item ? item->data(0, kTagRole) : QVariant();
        if (row.isValid())
            emit play_tag(&m_tags[row.toInt()]);
    });
}

void PlaybackTagView::SetTagMap(const CHN_TAG_MAP& tags)
{
    m_tags.clear();
    for (const auto& entry : tags)
        m_tags.insert(m_tags.end(), entry.second.begin(), entry.second.end());
    Rebuild();
}

void PlaybackTagView::SetDayTags(CHN_ID chn, QDate date, const RECORDTAG_LIST& tags, int)
{
    m_tags.clear();
    const N_TIME_T begin = timelinemath::DayStart(date);
    const N_TIME_T end = timelinemath::DayEnd(date);
    for (const CPlaybackTagInfo& tag : tags) {
        if (tag.chnId == chn && tag.time >= begin && tag.time <= end)
            m_tags.push_back(tag);
    }
    Rebuild();
}

void PlaybackTagView::GetTagMap(CHN_TAG_MAP& tags) const
{
    tags.clear();
    for (const CPlaybackTagInfo& tag : m_tags)
        tags[tag.chnId].push_back(tag);
}

void PlaybackTagView::UpdateTag(const CPlaybackTagInfo& tag, bool del)
{
    for (auto it = m_tags.begin(); it != m_tags.end(); ++it) {
        if (it->tagId != tag.tagId)
            continue;
        if (del)
            m_tags.erase(it);
        else
            it->name = tag.name;
        break;
    }
    Rebuild();
}

void PlaybackTagView::AddTag(const CPlaybackTagInfo& tag)
{
    // The day's refresh may have brought it already.
    for (const CPlaybackTagInfo& kept : m_tags) {
        if (kept.tagId == tag.tagId && kept.chnId == tag.chnId)
            return;
    }
    m_tags.push_back(tag);
    Rebuild();
}

void PlaybackTagView::Clear()
{
    m_tags.clear();
    Rebuild();
}

void PlaybackTagView::SetKeyword(const QString& keyword)
{
    m_keyword = keyword.trimmed();
    Rebuild();
}

const CPlaybackTagInfo* PlaybackTagView::SelectedTag() const
{
    const QTreeWidgetItem* item = currentItem();
    const QVariant row = item ? item->data(0, kTagRole) : QVariant();
    return row.isValid() ? &m_tags[row.toInt()] : nullptr;
}

int PlaybackTagView::VisibleTagCount() const
{
    int n = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        n += topLevelItem(i)->childCount();
    return n;
}

void PlaybackTagView::Rebuild()
{
    clear();
    // Channels in id order, each channel's tags by time (stable for equal times).
    std::vector<int> order(m_tags.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_tags[a].chnId != m_tags[b].chnId ? m_tags[a].chnId < m_tags[b].chnId : m_tags[a].time < m_tags[b].time;
    });
    CServiceManager* svc = CServiceManager::GetInstance();
    std::map<CHN_ID, QTreeWidgetItem*> channels;
    for (int i : order) {
        const CPlaybackTagInfo& tag = m_tags[i];
        const QString name = QString::fromStdString(tag.name);
        if (!m_keyword.isEmpty() && !name.contains(m_keyword, Qt::CaseInsensitive))
            continue;
        QTreeWidgetItem*& chnItem = channels[tag.chnId];
        if (!chnItem) {
            CChannelBean chn;
            chnItem = new QTreeWidgetItem(this,
                QStringList(svc->GetChnInfo(tag.chnId, chn) == SVC_OK ? QString::fromStdString(chn.name)
                                                                      : QString::number(tag.chnId)));
            chnItem->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(chnItem,
            QStringList(QStringLiteral("%1  %2").arg(
                QDateTime::fromSecsSinceEpoch(tag.time).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), name)));
        item->setData(0, kTagRole, i);
    }
}
