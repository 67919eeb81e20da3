/*
 * Camera tree of the wall task dialog, showing only encoding, shared cloud and plate camera
 * devices. Each device lists the video channels returned for the live filter. The tree is set up
 * by SetTreeMode with more options on than the action tabs' trees.
 */
#include "alarmplan/wall_task_chn_panel.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"

namespace {

constexpr int kLiveFilter = 1; // channels the user may watch live

} // namespace

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetTreeMode(true, true, true, false);
}

void WallTaskChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Cleared first, so a failed query leaves the device with no channels; the error is shown as a
    // pop-up.
    channels.clear();
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, kLiveFilter, channels))
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
}

bool WallTaskChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // Devices of other kinds are hidden before the base panel's own checks.
    if (dev.category != DEVICE_KIND_ENCODING && dev.category != DEVICE_KIND_SHARED_CLOUD
        && dev.category != DEVICE_KIND_PLATE_CAMERA)
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

#include "moc_wall_task_chn_panel.cpp"
