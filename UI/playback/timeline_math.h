#pragma once
// Arithmetic of the playback timeline: the zoom steps, pixels and times of
// a window (centre and span), the shown day's bounds and the ruler's ticks
// in local time. Free functions, shared by the ruler, the row painter and
// their tests.

#include <QDate>
#include <QVector>

#include "svc_types.h"

namespace timelinemath {

// Zoom steps, index 0 (5 minutes) to 10 (24 hours).
constexpr int kZoomSteps = 11;
constexpr int kFullDayIndex = 10;
int SpanAt(int index);
int DivisionsAt(int index);
// The step of a span, or -1 when it is none of them.
int IndexOfSpan(int span);

// The local day of a date: 00:00:00 and 23:59:59 as seconds since 1970, also
// on days that daylight saving makes 23 or 25 hours long.
N_TIME_T DayStart(const QDate& day);
N_TIME_T DayEnd(const QDate& day);
QDate DayOf(N_TIME_T time);

// The window start: centre - span / 2 in whole seconds.
double WindowStart(double centre, int span);
// The time under pixel x of a W-pixel track, truncated to whole seconds.
N_TIME_T TimeAtX(double centre, int span, double x, int width);
// The pixel of a time on a track starting at x1: truncated, without the
// ruler's one-pixel shift.
int XOfTime(N_TIME_T time, double centre, int span, int x1, int width);
// The centre kept inside the day (the window may not leave it).
double ClampToDay(double centre, int span, const QDate& day);
// The centre after zooming to `newSpan` around pixel tipX of the track.
double ZoomAround(double centre, int oldSpan, int newSpan, double tipX, int width);

// One tick of the ruler: its pixel and the UTC time it stands for.
struct Tick {
    int x;
    N_TIME_T time;
};
// Ticks on whole multiples of the division in local time (UTC + offset
// seconds), within x1 .. x1 + width - 1.
QVector<Tick> Ticks(double centre, int span, int divisions, int x1, int width, int offset);
// The local offset the ruler uses: standard offset plus one hour in daylight saving.
int LocalOffset();

} // namespace timelinemath
