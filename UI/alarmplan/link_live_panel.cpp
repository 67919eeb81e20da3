/*
 * Live view tab: video-device filter, video channels under the live right.
 */
#include "alarmplan/link_live_panel.h"

#include "alarmplan/link_video_devices.h"

LinkLivePanel::LinkLivePanel(QWidget* parent)
    : LinkChnPanel(parent, &IsLinkVideoDevice, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_LIVE)
{
}

#include "moc_link_live_panel.cpp"
