#pragma once
// Values shared by the video panes, their grids and the pages that embed
// them: play types, screen ids, streams and the pane drag payload.

#include <QMetaType>

#include "svc_types.h"

// What a pane plays, as the library reports it (first field of CPlayStatusBean).
enum VIDEO_PLAY_TYPE_E {
    VIDEO_PLAY_IDLE = 0,
    VIDEO_PLAY_LIVE_REQUESTED = 1, // live asked for but not running; re-requested every 30 s
    VIDEO_PLAY_LIVE = 2,
    VIDEO_PLAY_RECORD = 3,
    VIDEO_PLAY_RECORD_BY_TIME = 4, // in a live pane: instant playback
    VIDEO_PLAY_LOCAL_FILE = 5
};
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

// Streams of a live play request.
enum VIDEO_STREAM_E {
    VIDEO_STREAM_MAIN = 0,
    VIDEO_STREAM_SUB = 1,
    VIDEO_STREAM_THIRD = 2,
    VIDEO_STREAM_AUTO = 255, // the library chooses
    VIDEO_STREAM_BY_LAYOUT = -1 // after a layout change: chosen by the pane size
};

// Yes/no answers the panes and grids pass by reference (the library's type).
typedef int N_BOOL;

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
