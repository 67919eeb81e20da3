/*
 * Narrows the shared logic-device tree to video channels that count people, on devices of the
 * video kinds. Both channel queries ask the service for video channels with any right and pass a
 * failed result code to ReportQueryFailure. The two filters drop devices of another kind and
 * channels that do not count people, and pass everything else on to LogicDevicePanel's own checks.
 */
#include "passenger/passenger_video_chn_panel.h"

#include "passenger/passenger_channels.h"
#include "service_manager.h"
#include "svc_codes.h"

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

void PassengerVideoChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, CHANNEL_TYPE_VIDEO, passengerchannels::kAnyRight, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

void PassengerVideoChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
        orgId, CHANNEL_TYPE_VIDEO, passengerchannels::kAnyRight, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool PassengerVideoChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (!passengerchannels::IsVideoKind(dev.category)) {
        // force is set here because the base check, which would otherwise set it, is not reached
        // on this path.
        force = false;
        return false;
    }
    return LogicDevicePanel::IsDeviceShown(dev, force);
}

bool PassengerVideoChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    if (!passengerchannels::CountsPeople(chn))
        return false;
    // Groups list channels without their devices: a camera of another kind of
    // device stays out there too.
    CDeviceBean dev;
    // A failed device lookup keeps the channel; only a device that is found and is of another kind
    // removes it.
    if (GetDeviceOnce(CChannelBean::DevIdOf(chn.id), dev) == SVC_OK && !passengerchannels::IsVideoKind(dev.category))
        return false;
    return LogicDevicePanel::IsChannelShown(chn, overlayIcons);
}

#include "moc_passenger_video_chn_panel.cpp"
