/*
 * Narrows the logic-device panel to a tree of physical devices and their video channels for
 * choosing the cameras a permission covers. Channels are listed whatever rights the logged-in user
 * holds, channels of the two shared-cloud device types are hidden, and the group channels are
 * none.
 */
#include "user/permission_camera_panel.h"

#include "service_manager.h"

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(false, false, false, false);
}

void PermissionCameraPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // CHANNEL_FILTER_ANY_RIGHT lists channels regardless of the logged-in user's own rights; a
    // failed call is reported through ReportQueryFailure.
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, CHANNEL_TYPE_VIDEO, CHANNEL_FILTER_ANY_RIGHT, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool PermissionCameraPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    CDeviceBean dev;
    // Only a device that is read successfully and has a shared-cloud type hides the channel; a
    // failed read leaves the decision to DevicePanel.
    if (GetDeviceOnce(chn.devId, dev) == SVC_OK
        && (dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR || dev.type == DEVICE_TYPE_CLOUD_SHARED_IPC))
        return false;
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

void PermissionCameraPanel::GetLogicChannels(qlonglong, std::list<CChannelBean>&)
{
    // No channels in the groups: only the physical tree remains.
}

#include "moc_permission_camera_panel.cpp"
