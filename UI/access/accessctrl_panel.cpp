/*
 * Limits the shared device tree to alarm-access and door-control devices, adds no channels under
 * them, and re-emits every tick change as a selection change so listeners reload.
 */
#include "access/accessctrl_panel.h"

AccessCtrlPanel::AccessCtrlPanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(true, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AccessCtrlPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    Q_UNUSED(devId);
    Q_UNUSED(channels);
}

bool AccessCtrlPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // The same test sets force and gives the result, so every listed device is forced in.
    force = dev.category == DEVICE_KIND_ALARM_ACCESS || dev.category == DEVICE_KIND_DOOR_CONTROL;
    return force;
}

#include "moc_accessctrl_panel.cpp"
