#include "alarmplan/alarm_src_panel.h"

#include "service_manager.h"

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(true, false, false, false);
}

void AlarmSrcPanel::SetSrcFilter(int devTypeMask, int chnType, int bellType)
{
    m_devTypeMask = devTypeMask;
    m_chnType = chnType;
    m_bellType = bellType;
    // Device nodes alone carry no "(online/total)": they have no channels to count.
    m_bShowCount = chnType != kNoChannels;
    ReloadTree();
}

void AlarmSrcPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    channels.clear();
    // Device-level groups pick the devices themselves; the library knows no kind 10.
    if (m_chnType == kNoChannels)
        return;
    const int flag = m_chnType == CHANNEL_TYPE_VIDEO ? 1 : 0;
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, static_cast<tagChannelType>(m_chnType), flag, channels);
    if (rc != SVC_OK) {
        ReportQueryFailure(rc);
        return;
    }
    if (m_chnType == CHANNEL_TYPE_RING && m_bellType != kAnyBell)
        channels.remove_if([this](const CChannelBean& chn) { return chn.bellType != m_bellType; });
}

bool AlarmSrcPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if ((dev.type & m_devTypeMask) == 0) {
        force = false;
        return false;
    }
    // Device-level groups keep the device node although it gets no channel.
    force = m_chnType == kNoChannels;
    return true;
}

#include "moc_alarm_src_panel.cpp"
