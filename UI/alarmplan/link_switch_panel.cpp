#include "alarmplan/link_switch_panel.h"

namespace {

// Device types with alarm outputs: any of the type bits 0x0001 to 0x2000.
constexpr int kOutputDeviceMask = 0x3FFF;

bool HasAlarmOutputs(const CDeviceBean& dev)
{
    return (dev.type & kOutputDeviceMask) != 0;
}

} // namespace

LinkSwitchPanel::LinkSwitchPanel(QWidget* parent)
    : LinkChnPanel(parent, &HasAlarmOutputs, CHANNEL_TYPE_ALARM_OUT, 0)
{
}

#include "moc_link_switch_panel.cpp"
