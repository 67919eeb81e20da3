#pragma once
// Hot spots of cloud devices: they name their device by its register code
// (the device's id changes when it is registered again) and belong to the
// cloud account they were placed under.

#include <string>

#include "records_device.h"

namespace mapcloud {

// Types whose hot spots record the cloud account: added by code, shared.
bool IsAccountType(int deviceType);
// A device's register code: its serial for the cloud types, else none.
std::string RegisterCode(const CDeviceBean& dev);
// The channel of the same number on the device found by the code.
long long ChannelOnDevice(long long linkedId, const CDeviceBean& dev);
// The cloud account remembered in config.ini (group "DevCloudUser", key
// "User"), UTF-8; empty when none.
std::string CurrentUser();

} // namespace mapcloud
