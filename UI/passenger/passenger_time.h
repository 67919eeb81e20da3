#pragma once
// Time arithmetic of the people-counting tabs, apart from the widgets: the
// ranges and unit counts of a report, its quick ranges and default ranges,
// the labels of its units, the title of its export and the realtime tab's
// day. Days and months are calendar ones in local time, so a day across a
// clock change lasts 23 or 25 hours. Times are seconds since 1970.

#include <QDateTime>
#include <QString>

namespace passengertime {

// What CheckRange found.
enum RangeVerdict {
    RANGE_OK = 0,
    RANGE_TOO_MANY_UNITS, // more than the search limit
    RANGE_REVERSED // begin not before end
};

struct CheckedRange {
    RangeVerdict verdict = RANGE_REVERSED;
    int units = 0; // 0 unless the range passed
    int begin = -1; // the range searched, when it passed
    int end = -1;
};

// The range a counting type (tagTrafficTimeUnit) searches between two edit
// values: minutes and hours keep their minute or hour, days and months run
// from the first day's midnight to the midnight after the last day.
CheckedRange CheckRange(int type, const QDateTime& begin, const QDateTime& end);

// A quick range: its counting type, range, unit count and what the two date
// edits show.
struct QuickRange {
    int type = 0;
    int begin = 0;
    int end = 0;
    int units = 0;
    QDateTime beginEdit;
    QDateTime endEdit;
};
// Today by hour: midnight to the next midnight.
QuickRange Today(qint64 now);
// The last `days` days by day, today included.
QuickRange LastDays(qint64 now, int days);

// The range the edits get when the counting type is chosen.
void DefaultRange(int type, qint64 now, QDateTime& begin, QDateTime& end);

// The edits' display format of a counting type; empty for another type.
QString EditFormat(int type);

// The time text of unit `unit` (counted from 1) of a search that starts at
// `start`: minute and hour labels name the end of their unit, day and month
// labels its start. Empty for an unknown type.
QString UnitLabel(int type, int start, int unit, bool shortForm);

// The export's title and file name: "<type text>_<begin>_<end>" with every
// "/" and ":" made "-"; the last day or month is the one holding end - 1.
// Empty for an unknown type.
QString ExportTitle(int type, const QString& typeText, int begin, int end);

// Local midnight of the day holding `time`, and the midnight after it.
qint64 DayStart(qint64 time);
qint64 NextDayStart(qint64 time);

} // namespace passengertime
