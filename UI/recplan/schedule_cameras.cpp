/*
 * Fetches the video channels carrying the record-schedule right, for a device (OfDevice) or a
 * logical group (OfGroup), through the service manager. The out-list is cleared first so no
 * entries from an earlier call remain.
 */
#include "recplan/schedule_cameras.h"

#include "service_manager.h"

namespace schedulecameras {

int OfDevice(long long devId, std::list<CChannelBean>& channels)
{
    channels.clear();
    return CServiceManager::GetInstance()->DevGetChannelList(
        devId, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_RECORD_SCHEDULE, channels);
}

int OfGroup(long long groupId, std::list<CChannelBean>& channels)
{
    channels.clear();
    return CServiceManager::GetInstance()->DevGetLogicChannelList(
        groupId, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_RECORD_SCHEDULE, channels);
}

} // namespace schedulecameras
