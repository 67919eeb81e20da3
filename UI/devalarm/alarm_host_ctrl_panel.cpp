/*
 * Narrows DevicePanel to alarm access and alarm panel devices, always shown through force, with no
 * channel children because GetDevChannels returns an empty list. Each check change also fires
 * sel_changed.
 */
#include "devalarm/alarm_host_ctrl_panel.h"

AlarmHostCtrlPanel::AlarmHostCtrlPanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmHostCtrlPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    Q_UNUSED(devId);
    channels.clear();
}

bool AlarmHostCtrlPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (dev.category != DEVICE_KIND_ALARM_ACCESS && dev.category != DEVICE_KIND_ALARM_PANEL)
        return false;
    force = true;
    return true;
}

#include "moc_alarm_host_ctrl_panel.cpp"
