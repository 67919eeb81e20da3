/*
 * Limits the live channel tree to devices whose face capability has a bit of mask 0x0C set, marks
 * the channels the registry reports as playing, and adds no channel buttons. The device test runs
 * once for each device and again for each channel, using the channel's device record.
 */
#include "face/face_live_chn_panel.h"

#include "face/face_live_form.h"
#include "service_manager.h"
#include "video/playing_channel_registry.h"

FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{
    // The registry outlives the tree; the connection goes with the tree.
    connect(FaceLiveForm::PlayingRegistry(), &PlayingChannelRegistry::refresh_playing, this,
        &DevicePanel::RequestRefresh);
}

bool FaceLiveChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if ((dev.faceCaps & 0x0C) == 0)
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

bool FaceLiveChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // Logical groups list channels without their devices: the device decides here too.
    CDeviceBean dev;
    // If the service cannot return the channel's device, the channel is hidden.
    if (CServiceManager::GetInstance()->DevGetElement(chn.devId, dev) != 0 || (dev.faceCaps & 0x0C) == 0)
        return false;
    // The overlay icons are rebuilt from the registry every time a channel is checked.
    overlayIcons.clear();
    if (FaceLiveForm::PlayingRegistry()->IsPlaying(chn.id))
        overlayIcons << QStringLiteral(":/pic/status/playing_sign.png");
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

bool FaceLiveChnPanel::GetChannelButtons(const CChannelBean&, QList<QPair<int, QString>>&, QStringList&)
{
    return false;
}

#include "moc_face_live_chn_panel.cpp"
