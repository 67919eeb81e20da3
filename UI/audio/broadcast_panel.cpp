/*
 * The broadcast tree takes channels by the broadcast right and re-emits each tick change as a
 * selection change, so the form settles the list on every tick; AttachVoice here pairs with
 * DetachVoice in the destructor.
 */
#include "audio/broadcast_panel.h"

#include "service_manager.h"

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : AudioChannelPanel(CHANNEL_RIGHT_BROADCAST, parent)
{
    SetTreeMode(true, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    AttachVoice();
}

BroadcastPanel::~BroadcastPanel()
{
    DetachVoice();
}

#include "moc_broadcast_panel.cpp"
