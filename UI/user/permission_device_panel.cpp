/*
 * Shows only encoding devices not of the three own-cloud types, with no channels under them, for
 * choosing the devices a permission covers.
 */
#include "user/permission_device_panel.h"

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(false, false, false, false);
}

bool PermissionDevicePanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    const bool shown = dev.category == DEVICE_KIND_ENCODING && dev.type != DEVICE_TYPE_CLOUD_NEW
        && dev.type != DEVICE_TYPE_CLOUD_IPC && dev.type != DEVICE_TYPE_CLOUD_NVR;
    // force is set to the same answer as the result.
    force = shown;
    return shown;
}

void PermissionDevicePanel::GetDevChannels(DEV_ID, std::list<CChannelBean>&)
{
    // Devices only.
}

#include "moc_permission_device_panel.cpp"
