/*
 * Camera tree for alarm linkage: it lists the video channels the user may use for camera linkage
 * and marks cloud-shared ones. Channels whose device the optional filter rejects are hidden.
 * Channel lists come from the service manager, and query failures are reported. A left click on a
 * video node emits select_chn with its id.
 */
#include "devalarm/alarm_cfg_camera_panel.h"

#include "devalarm/alarm_source_pick.h"
#include "kit/treemodel.h"
#include "service_manager.h"

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    // Starts with every mode flag off; a filter is set only through SetTreeMode below.
    DevicePanel::SetTreeMode(false, false, false, false);
    // Checking an item is also reported as a selection change.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    m_bShowCount = true;
}

void AlarmCfgCameraPanel::SetTreeMode(bool checkable, bool drag, bool dragFlag2, bool dragFlag3, DevFilterFunc filter)
{
    // Stored before the base call so the filter is in place when the tree applies the new mode.
    m_filter = filter;
    DevicePanel::SetTreeMode(checkable, drag, dragFlag2, dragFlag3);
}

void AlarmCfgCameraPanel::GetChnIds(std::list<long long>& ids) const
{
    QList<TreeItem*> items;
    GetTreeModel()->GetChildItems(nullptr, items);
    for (const TreeItem* item : items) {
        // Only video nodes give ids; any other node in the list is skipped.
        if (item->bean.nodeType == TREE_NODE_VIDEO)
            ids.push_back(item->bean.Id64());
    }
}

void AlarmCfgCameraPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_CAMERA_LINKAGE, channels);
    // A failed query is reported here and the method still returns normally.
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

void AlarmCfgCameraPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
        orgId, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_CAMERA_LINKAGE, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool AlarmCfgCameraPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // The lists above come with the user's word on each camera, the word its
    // own record would give: no second question per camera.
    if (!(chn.rights & CHANNEL_RIGHT_CAMERA_LINKAGE))
        return false;
    CDeviceBean dev;
    GetDeviceOnce(CChannelBean::DevIdOf(chn.id), dev);
    if (dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR || dev.type == DEVICE_TYPE_CLOUD_SHARED_IPC)
        overlayIcons.append(QStringLiteral(":/pic/status/cloud_sign.png"));
    // Without a filter, every channel with the linkage right is shown; with one, the channel's
    // device decides, e.g. AddAlarmSourceDlg::FilterDevice hides the cameras of offline devices.
    return !m_filter || m_filter(&dev);
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    qint64 id = -1;
    // The base handling runs first; the id is emitted only when PickedId accepts the index for a
    // video node.
    if (alarmsource::PickedId(index, TREE_NODE_VIDEO, id))
        emit select_chn(id);
}

#include "moc_alarm_cfg_camera_panel.cpp"
