#pragma once
// What the wall canvas, its windows and panes share: the scene modes, the
// show types and the canvas's record of one physical screen.

#include <QMetaType>
#include <QRect>

#include "records_wall.h"

// How a canvas is used: selecting a window to hand a video to, operating the
// wall (every change goes to the service first), or laying out windows
// locally for an alarm-to-wall task (nothing is written to the service).
enum SCENE_MODE_E : int { SCENE_MODE_SELECT = 0, SCENE_MODE_OPERATE = 1, SCENE_MODE_LOCAL = 2 };

// What the canvas shows: windows (LED areas hidden), LED areas (windows drawn
// as outlines), or the current choice again.
enum SCENE_SHOW_E : int { SHOW_WINDOWS = 0, SHOW_LEDS = 1, SHOW_KEEP = 3 };

constexpr int POS_UNITS_PER_SCREEN = WALL_POS_UNITS_PER_SCREEN;

// One physical screen: its bound decoding channel (0 when not bound) and its
// rectangle in position units (QRect x1, y1, x2, y2 set directly).
struct ScreenCell {
    CHN_ID chnId = 0;
    QRect rect;
};

// A rectangle of position units with the edges given as they are: right and
// bottom are the far edges, so neighbouring screens share an edge value.
inline QRect PosRect(int left, int top, int right, int bottom)
{
    QRect r;
    r.setCoords(left, top, right, bottom);
    return r;
}

// Whether a point lies in a rectangle, its four edges included.
inline bool RectHolds(const QRect& r, const QPoint& p)
{
    return r.contains(p, false);
}

Q_DECLARE_METATYPE(CVideoWallSceneWndInfo*)
Q_DECLARE_METATYPE(CVideoWallSceneSubWndInfo*)
