#pragma once
// The cameras whose recording schedule the user may set: the video channels
// of a device or a logical group with the schedule right.

#include <list>

#include "records_device.h"

namespace schedulecameras {

// 0 or the service's code; the list is empty on failure.
int OfDevice(long long devId, std::list<CChannelBean>& channels);
int OfGroup(long long groupId, std::list<CChannelBean>& channels);

} // namespace schedulecameras
