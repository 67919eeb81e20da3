#pragma once
// The cloud account's devices (records_device.h carries their fields) and
// its sharings.

#include <string>

// Lists of DevGetCloudDeviceList.
enum tagDevCloudType {
    DEV_CLOUD_OWN = 0, // every device of the logged-in account
    DEV_CLOUD_SHARED = 1, // every device other accounts share with it
    DEV_CLOUD_OWN_MANAGED = 2, // own devices this client manages
    DEV_CLOUD_SHARED_MANAGED = 3 // shared devices this client manages
};

// At most this many cloud devices are managed, own and shared together.
constexpr int CLOUD_MANAGED_LIMIT = 64;

// MyCloudGotoWebUrl pages.
constexpr int CLOUD_WEB_REGISTER = 0;
constexpr int CLOUD_WEB_FORGOT_PASSWORD = 1;

// One sharing: the device, the other account (the one shared to, or for a
// device shared with the account its owner), the right granted, the end
// (seconds since 1970) and a description of at most 30 characters.
class CShareDevInfo {
public:
    std::string devName; // UTF-8
    std::string devText;
    std::string user; // UTF-8
    std::string permission; // UTF-8
    int validUntil = 0;
    std::string description; // UTF-8
};
