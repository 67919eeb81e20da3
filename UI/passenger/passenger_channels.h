#pragma once
// Which devices and channels the people-counting trees show.

#include "records_device.h"
#include "svc_types.h"

namespace passengerchannels {

// Every right bit: the trees list a device's channels whatever the user may do with them.
constexpr int kAnyRight = -1;

// Device kinds that carry video: encoding, shared cloud and plate cameras.
inline bool IsVideoKind(int category)
{
    return category == DEVICE_KIND_ENCODING || category == DEVICE_KIND_SHARED_CLOUD
        || category == DEVICE_KIND_PLATE_CAMERA;
}

// A video channel that counts people.
inline bool CountsPeople(const CChannelBean& chn)
{
    return chn.type == CHANNEL_TYPE_VIDEO && chn.nPassengerFlow != 0;
}

} // namespace passengerchannels
