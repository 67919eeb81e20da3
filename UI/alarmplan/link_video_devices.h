#pragma once
// The devices whose cameras live view and preset actions use.

#include "records_device.h"
#include "svc_types.h"

inline bool IsLinkVideoDevice(const CDeviceBean& dev)
{
    return dev.category == DEVICE_KIND_ENCODING || dev.category == DEVICE_KIND_SHARED_CLOUD
        || dev.category == DEVICE_KIND_PLATE_CAMERA;
}
