/*
 * Narrows the generic device tree to cameras usable for face monitoring and marks channels already
 * watched.
 */
#include "face/face_config_chn_panel.h"

#include "face/face_popups.h"
#include "service_manager.h"

FaceConfigChnPanel::FaceConfigChnPanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

void FaceConfigChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Only video channels are requested; a nonzero code shows a failure popup and channels keeps
    // what the call left.
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, 1, channels))
        facepop::Failure(rc);
}

bool FaceConfigChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // Devices whose faceCaps has the 4 bit clear are hidden before the base rules apply.
    if ((dev.faceCaps & 4) == 0)
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

bool FaceConfigChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    overlayIcons.clear();
    if (CServiceManager::GetInstance()->isFaceChnMonitor(chn.id))
        overlayIcons << QStringLiteral(":/pic/status/monitor_sign.png");
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

#include "moc_face_config_chn_panel.cpp"
