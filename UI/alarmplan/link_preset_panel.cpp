/*
 * Preset tab: video-device filter, video channels under the PTZ right.
 */
#include "alarmplan/link_preset_panel.h"

#include "alarmplan/link_video_devices.h"

LinkPresetPanel::LinkPresetPanel(QWidget* parent)
    : LinkChnPanel(parent, &IsLinkVideoDevice, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_PTZ)
{
}

#include "moc_link_preset_panel.cpp"
