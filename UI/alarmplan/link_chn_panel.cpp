/*
 * Adds a tab's own rules to the device panel. A device must first pass the given filter. Each
 * shown device then lists the service's channels of the stored type and filter.
 */
#include "alarmplan/link_chn_panel.h"

#include <utility>

#include "service_manager.h"
#include "svc_codes.h"

LinkChnPanel::LinkChnPanel(QWidget* parent, DeviceFilter deviceFilter, int chnType, int chnFilter)
    : DevicePanel(parent)
    , m_deviceFilter(std::move(deviceFilter))
    , m_chnType(chnType)
    , m_chnFilter(chnFilter)
{
    SetTreeMode(true, false, false, false);
}

bool LinkChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // A refused device returns with force cleared, without asking the base panel.
    if (!m_deviceFilter(dev)) {
        force = false;
        return false;
    }
    return DevicePanel::IsDeviceShown(dev, force);
}

void LinkChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, static_cast<tagChannelType>(m_chnType), m_chnFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

#include "moc_link_chn_panel.cpp"
