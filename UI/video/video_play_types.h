#pragma once
// Values shared by the video panes, their grids and the pages that embed
// them: play types, screen ids, streams and the pane drag payload.

#include <QMetaType>

#include "records_video.h"
#include "svc_types.h"

// VIDEO_PLAY_TYPE_E (what a pane plays) and the stream numbers
// (tagStreamType) are the library's, in records_video.h.
Q_DECLARE_METATYPE(VIDEO_PLAY_TYPE_E)

// The screens (pages) panes belong to.
enum VIDEO_SCREEN_E {
    VIDEO_SCREEN_WALL_RECORD = -1, // the wall's record query
    VIDEO_SCREEN_LIVE1 = 0,
    VIDEO_SCREEN_PLAYBACK = 1,
    VIDEO_SCREEN_LIVE2 = 2,
    VIDEO_SCREEN_LIVE3 = 3,
    VIDEO_SCREEN_LIVE4 = 4,
    VIDEO_SCREEN_ALARM_POPUP = 5,
    VIDEO_SCREEN_INTERCOM = 6,
    VIDEO_SCREEN_PASSENGER = 7,
    VIDEO_SCREEN_SEQ_PREVIEW = 8,
    VIDEO_SCREEN_FACE = 9,
    VIDEO_SCREEN_EMAP_PLAYBACK = 10,
    VIDEO_SCREEN_VEHICLE = 11,
    VIDEO_SCREEN_WALL_PREVIEW = 12,
    VIDEO_SCREEN_WALL_PREVIEW2 = 13,
    VIDEO_SCREEN_POPUP_DIALOG = 14
};

// Panes of these screens offer a reduced bar and menu.
inline bool IsRestrictedScreen(int screenId)
{
    return screenId < 0 || screenId == VIDEO_SCREEN_ALARM_POPUP || screenId == VIDEO_SCREEN_WALL_PREVIEW
        || screenId == VIDEO_SCREEN_POPUP_DIALOG;
}

// Panes of one grid: indexes 0 to 63.
constexpr int VIDEO_PANE_MAX = 64;

// Drag payload between panes: dynamic properties of the QMimeData.
constexpr int PANE_DRAG_TYPE = 1001; // "type"; "screenId" and "id" (pane index) beside it

// A channel's device id is its low 32 bits, unsigned.
inline DEV_ID DeviceIdOfChannel(CHN_ID chn)
{
    return chn & 0xFFFFFFFFLL;
}

// Registers the id and pane types that travel in queued signals; safe to call
// more than once.
void RegisterVideoMetaTypes();
