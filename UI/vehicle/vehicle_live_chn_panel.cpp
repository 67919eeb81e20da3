/*
 * Narrows the live channel tree to plate cameras and marks the channels that are playing. Devices
 * and channels of any other kind are hidden, and no channel gets buttons. The tree asks for a
 * refresh on each registry change, so the marks follow panes as they open and close.
 */
#include "vehicle/vehicle_live_chn_panel.h"

#include "service_manager.h"
#include "vehicle/vehicle_live_form.h"
#include "video/playing_channel_registry.h"

VehicleLiveChnPanel::VehicleLiveChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{
    // The registry outlives the tree; the connection goes with the tree.
    connect(VehicleLiveForm::PlayingRegistry(), &PlayingChannelRegistry::refresh_playing, this,
        &DevicePanel::RequestRefresh);
}

bool VehicleLiveChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // Only plate cameras reach the base checks; any other device returns false and leaves force
    // untouched.
    if (dev.category != DEVICE_KIND_PLATE_CAMERA)
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

bool VehicleLiveChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // Logical groups list channels without their devices: the device decides here too.
    CDeviceBean dev;
    if (CServiceManager::GetInstance()->DevGetElement(chn.devId, dev) != 0 || dev.category != DEVICE_KIND_PLATE_CAMERA)
        return false;
    // Cleared so the list holds only what this call decides before the base check sees it.
    overlayIcons.clear();
    if (VehicleLiveForm::IsChnPlaying(chn.id))
        overlayIcons << QStringLiteral(":/pic/status/playing_sign.png");
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

bool VehicleLiveChnPanel::GetChannelButtons(const CChannelBean&, QList<QPair<int, QString>>&, QStringList&)
{
    // Returning false leaves every channel without buttons.
    return false;
}

#include "moc_vehicle_live_chn_panel.cpp"
