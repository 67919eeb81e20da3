/*
 * Narrows the logical device tree to cameras that can feed a wall. Device queries use the wall
 * filter. Device kinds other than encoding, shared cloud and plate camera are hidden, and channels
 * of shared cloud NVRs and IPCs are dropped. A favourite star is added to each channel while
 * m_bShowCollect is set.
 */
#include "wall/wall_channel_panel.h"

#include "kit/favourite_star.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "svc_types.h"

namespace {

// Channels the user may watch on a wall.
constexpr int kWallFilter = 3;

bool IsWallSourceKind(int category)
{
    return category == DEVICE_KIND_ENCODING || category == DEVICE_KIND_SHARED_CLOUD
        || category == DEVICE_KIND_PLATE_CAMERA;
}

bool IsSharedCloud(int type)
{
    return type == DEVICE_TYPE_CLOUD_SHARED_NVR || type == DEVICE_TYPE_CLOUD_SHARED_IPC;
}

} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, true, true, false);
}

WallChannelPanel::~WallChannelPanel() = default;

void WallChannelPanel::OnShowColFlag(bool bNeed)
{
    m_bShowCollect = bNeed;
}

void WallChannelPanel::SelectChannel(CHN_ID id)
{
    if (TreeModel* model = GetTreeModel())
        model->SetCurrentById(QVariant::fromValue<qlonglong>(id), TREE_NODE_VIDEO);
}

void WallChannelPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    channels.clear();
    // kWallFilter limits the list to channels offered for walls, and the same filter is used for
    // logical channels below.
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, kWallFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

void WallChannelPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int rc
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, kWallFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool WallChannelPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (!IsWallSourceKind(dev.category)) {
        // Other kinds are hidden outright, with force cleared, before the base panel's rules are
        // consulted.
        force = false;
        return false;
    }
    return LogicDevicePanel::IsDeviceShown(dev, force);
}

bool WallChannelPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    Q_UNUSED(overlayIcons);
    // Every camera of a device asks: the rebuild's cache reads the device once.
    CDeviceBean dev;
    // If the device cannot be read, the channel is shown rather than hidden.
    if (GetDeviceOnce(CChannelBean::DevIdOf(chn.id), dev) != SVC_OK)
        return true;
    return !IsSharedCloud(dev.type);
}

bool WallChannelPanel::GetChannelButtons(
    const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    if (m_bShowCollect)
        AddFavouriteStar(chn, buttons, hoverIcons);
    // Always returns true, with or without the star.
    return true;
}

#include "moc_wall_channel_panel.cpp"
