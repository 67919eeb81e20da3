/*
 * Narrows the shared logic device tree to playback. Channels are queried with a filter chosen by
 * the source mode, and only three device categories are shown. Channels in m_usedChns get an
 * overlay icon, and each channel gets a favourite star while m_bShowCollect is set. In the Smart
 * type (300) the tree hides channels without smart search, and a left click on a channel picks it
 * and emits select_chn.
 */
#include "playback/playback_video_chn_panel.h"

#include <QCoreApplication>
#include <QThread>

#include "kit/favourite_star.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "service_manager.h"

namespace {
constexpr int kPlaybackFilter = 6;
constexpr int kLocalFilesFilter = 2048;
constexpr int kSourceLocal = 8;
constexpr int kSmartType = 300;
} // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

PlaybackVideoChnPanel::~PlaybackVideoChnPanel()
{
    m_usedChns.clear();
}

void PlaybackVideoChnPanel::SetPlaybackType(int type)
{
    m_nPlaybackType = type;
    // Only the Smart type (300), the value the record type selector gives its Smart entry, passes
    // false as the first tree-mode flag.
    SetTreeMode(type != kSmartType, false, false, false);
}

int PlaybackVideoChnPanel::ChannelFilter() const
{
    // Source mode 8 gives filter 2048 and every other mode gives 6, so the default mode 2 queries
    // with 6.
    return m_nSourceMode == kSourceLocal ? kLocalFilesFilter : kPlaybackFilter;
}

void PlaybackVideoChnPanel::OnShowColFlag(bool bNeed)
{
    m_bShowCollect = bNeed;
}

void PlaybackVideoChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Emptied first, so a failed query leaves no channels behind; the failure is only reported.
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, ChannelFilter(), channels);
    if (ret != SVC_OK)
        ReportQueryFailure(ret);
}

void PlaybackVideoChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, ChannelFilter(), channels);
    if (ret != SVC_OK)
        ReportQueryFailure(ret);
}

bool PlaybackVideoChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (dev.category == DEVICE_KIND_ENCODING || dev.category == DEVICE_KIND_SHARED_CLOUD
        || dev.category == DEVICE_KIND_PLATE_CAMERA)
        return LogicDevicePanel::IsDeviceShown(dev, force);
    // A device of any other category is hidden and force comes back false.
    force = false;
    return false;
}

bool PlaybackVideoChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // In the Smart type a channel without smart search is hidden before any other test.
    if (m_nPlaybackType == kSmartType && chn.smartSearch == 0)
        return false;
    // Cleared first, so a channel not in m_usedChns carries no icon from an earlier call.
    overlayIcons.clear();
    if (m_usedChns.contains(chn.id))
        overlayIcons.append(QStringLiteral(":/pic/status/res_bind.png"));
    return LogicDevicePanel::IsChannelShown(chn, overlayIcons);
}

bool PlaybackVideoChnPanel::GetChannelButtons(
    const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    if (m_bShowCollect)
        AddFavouriteStar(chn, buttons, hoverIcons);
    return true;
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    // The base class handles every click; the pick below only happens in the Smart type on a valid
    // index.
    if (index.row() < 0 || index.column() < 0 || !index.model() || m_nPlaybackType != kSmartType)
        return;
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // A click on any row other than a video channel sets the pick to -1, and select_chn is emitted
    // even when the pick is unchanged.
    m_smartChn = item->bean.nodeType == TREE_NODE_VIDEO ? item->bean.Id64() : -1;
    emit select_chn(m_smartChn);
}

#include "moc_playback_video_chn_panel.cpp"
