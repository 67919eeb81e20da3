/*
 * Implements the timeline's arithmetic as free functions: lookups in the eleven zoom steps,
 * conversions between local days and epoch seconds through QDateTime, mapping between pixels and
 * times for a window given by its centre and span, and the ruler's tick positions. Day bounds,
 * DayOf and LocalOffset depend on the system time zone or the common utility's settings; the rest
 * work only on their arguments.
 */
#include "playback/timeline_math.h"

#include <QDateTime>

#include <cmath>

#include "common_util.h"

namespace timelinemath {

namespace {
constexpr int kSpans[kZoomSteps] = { 300, 600, 1200, 3600, 7200, 14400, 28800, 43200, 57600, 72000, 86400 };
constexpr int kDivisions[kZoomSteps] = { 5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12 };
} // namespace

int SpanAt(int index)
{
    // An out-of-range index falls back to the full-day step, so SpanAt(-1) and SpanAt(11) both
    // give 86400.
    return (index >= 0 && index < kZoomSteps) ? kSpans[index] : kSpans[kFullDayIndex];
}

int DivisionsAt(int index)
{
    return (index >= 0 && index < kZoomSteps) ? kDivisions[index] : kDivisions[kFullDayIndex];
}

int IndexOfSpan(int span)
{
    for (int i = 0; i < kZoomSteps; ++i) {
        if (kSpans[i] == span)
            return i;
    }
    return -1;
}

N_TIME_T DayStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch();
}

N_TIME_T DayEnd(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
}

QDate DayOf(N_TIME_T time)
{
    return QDateTime::fromSecsSinceEpoch(time).date();
}

double WindowStart(double centre, int span)
{
    // span / 2 is integer division, so an odd span loses half a second: centre 1000 with span 301
    // starts at 850.
    return centre - span / 2;
}

N_TIME_T TimeAtX(double centre, int span, double x, int width)
{
    // A zero-width track maps every x to the centre instead of dividing by zero.
    if (width <= 0)
        return static_cast<N_TIME_T>(centre);
    // Example: centre 43200, span 3600, x 250 on a 1000-pixel track gives 41400 + 900 = 42300.
    return static_cast<N_TIME_T>(WindowStart(centre, span) + double(span) * x / width);
}

int XOfTime(N_TIME_T time, double centre, int span, int x1, int width)
{
    if (span <= 0)
        return x1;
    return static_cast<int>((double(time) - WindowStart(centre, span)) / span * width) + x1;
}

double ClampToDay(double centre, int span, const QDate& day)
{
    const double start = double(DayStart(day));
    const double end = double(DayEnd(day));
    const int half = span / 2;
    // The start edge is checked first, so a window that crosses both edges is aligned to the day
    // start.
    if (start > centre - half)
        return start + half;
    if (centre + half > end)
        return end - half;
    return centre;
}

double ZoomAround(double centre, int oldSpan, int newSpan, double tipX, int width)
{
    if (width <= 0)
        return centre;
    // The time under tipX stays put. Example: width 1000, tipX 750, span 3600 to 1200 gives an
    // offset of 250 and moves the centre by 250 * 2400 / 1000 = 600 seconds.
    const double offset = tipX - width / 2;
    return centre + offset * (oldSpan - newSpan) / width;
}

QVector<Tick> Ticks(double centre, int span, int divisions, int x1, int width, int offset)
{
    QVector<Tick> ticks;
    if (divisions <= 0 || width <= 0)
        return ticks;
    // Pixels per division are truncated. Tick indexes i run from the local window start to one
    // division past its end, and x places i by its distance from the centre in divisions.
    const long pixelsPerDiv = width / divisions;
    const long secsPerDiv = span / divisions;
    if (secsPerDiv <= 0)
        return ticks;
    const double ws = centre - span / 2 + offset;
    const double we = centre + span / 2 + offset;
    const int x2 = x1 + width - 1;
    for (long i = static_cast<long>(ws / secsPerDiv); i <= static_cast<long>(we / secsPerDiv + 1); ++i) {
        const int x = static_cast<int>(x1 + width / 2
            + pixelsPerDiv * (i - double(offset) / secsPerDiv - centre / secsPerDiv));
        if (x >= x1 && x <= x2)
            ticks.append({ x, static_cast<N_TIME_T>(i * secsPerDiv - offset) });
    }
    return ticks;
}

int LocalOffset()
{
    // The utility's hours become seconds; GetDST returning 1 adds an hour, and any other value
    // adds nothing.
    return CCommonUtil::GetTimeZone() * 3600 + (CCommonUtil::GetDST() == 1 ? 3600 : 0);
}

} // namespace timelinemath
