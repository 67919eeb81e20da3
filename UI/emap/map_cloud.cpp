/*
 * Helpers for hot spots of cloud devices: type checks, a register code taken from the device,
 * channel ids rebuilt on a device, and the remembered cloud account.
 */
#include "emap/map_cloud.h"

#include "cloud/cloud_login_config.h"

namespace mapcloud {

bool IsAccountType(int deviceType)
{
    return deviceType == DEVICE_TYPE_CLOUD_NEW || deviceType == DEVICE_TYPE_CLOUD_SHARED_NVR
        || deviceType == DEVICE_TYPE_CLOUD_SHARED_IPC;
}

std::string RegisterCode(const CDeviceBean& dev)
{
    // Takes every type value from DEVICE_TYPE_CLOUD_NEW to DEVICE_TYPE_CLOUD_SHARED_IPC inclusive.
    const bool cloud = dev.type >= DEVICE_TYPE_CLOUD_NEW && dev.type <= DEVICE_TYPE_CLOUD_SHARED_IPC;
    return cloud ? dev.serial : std::string();
}

long long ChannelOnDevice(long long linkedId, const CDeviceBean& dev)
{
    // Keeps the channel number from linkedId and puts it on dev's id.
    return CChannelBean::MakeId(dev.id, CChannelBean::NumberOf(linkedId));
}

std::string CurrentUser()
{
    return CloudLoginConfig::Load().user.toUtf8().toStdString();
}

} // namespace mapcloud
