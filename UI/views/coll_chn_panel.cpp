/*
 * Narrows LogicDevicePanel's tree to video channels. Both channel queries ask the service for
 * video channels with the panel's module type and pass the result code to ReportQueryFailure.
 * Devices of any other kind are hidden before the base DevicePanel check runs.
 */
#include "views/coll_chn_panel.h"

#include "service_manager.h"

namespace {

// Encoding devices, shared cloud devices and plate cameras: what can be watched.
bool IsVideoSourceKind(int kind)
{
    return kind == DEVICE_KIND_ENCODING || kind == DEVICE_KIND_SHARED_CLOUD || kind == DEVICE_KIND_PLATE_CAMERA;
}

} // namespace

CollChnPanel::CollChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

void CollChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // The list is cleared first, so entries from an earlier call never remain in it.
    channels.clear();
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, m_nModuleType, channels);
    ReportQueryFailure(rc);
}

bool CollChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (!IsVideoSourceKind(dev.category))
        return false;
    // The qualified call runs DevicePanel's rule even if an intermediate class overrides it.
    return DevicePanel::IsDeviceShown(dev, force);
}

void CollChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int rc
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, m_nModuleType, channels);
    ReportQueryFailure(rc);
}

#include "moc_coll_chn_panel.cpp"
