/*
 * Converts between the report's counting types and times: it checks an edited range and turns it
 * into whole-unit epoch seconds, builds the quick and default ranges, and gives edit formats,
 * per-unit labels and export titles. Every conversion goes through QDateTime in local time, so day
 * and month bounds are local midnights and a day may hold 23 or 25 hours. The ranges it returns
 * are half-open: begin is the first second counted and end the first second after.
 */
#include "passenger/passenger_time.h"

#include "records_passenger.h"

namespace passengertime {
namespace {

// Seconds in a minute and in an hour.
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// The local midnight starting the date, in seconds since the epoch.
qint64 Midnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

QDateTime Local(qint64 time)
{
    return QDateTime::fromSecsSinceEpoch(time);
}

// Whole minutes or hours of a date-time, the rest dropped.
QDateTime Truncated(const QDateTime& value, bool keepMinutes)
{
    const QTime t = value.time();
    return QDateTime(value.date(), QTime(t.hour(), keepMinutes ? t.minute() : 0));
}

// Months counted from year zero, so a difference spans years: November to February of the next
// year gives 2 − 11 + 12 = 3.
int MonthIndex(const QDate& date)
{
    return date.year() * 12 + date.month();
}

} // namespace

// Minute and hour ends drop to their whole unit and the end is not counted: 08:40 to 10:15 by hour
// is 08:00 to 10:00, 2 units. Days and months count both ends: the 3rd to the 5th is 3 days, from
// midnight of the 3rd to midnight of the 6th. An unknown type returns a default CheckedRange.
CheckedRange CheckRange(int type, const QDateTime& begin, const QDateTime& end)
{
    int units = 0;
    qint64 rangeBegin = 0;
    qint64 rangeEnd = 0;
    switch (type) {
    case TRAFFIC_UNIT_MINUTE:
    case TRAFFIC_UNIT_HOUR: {
        const bool minutes = type == TRAFFIC_UNIT_MINUTE;
        rangeBegin = Truncated(begin, minutes).toSecsSinceEpoch();
        rangeEnd = Truncated(end, minutes).toSecsSinceEpoch();
        units = static_cast<int>((rangeEnd - rangeBegin) / (minutes ? kMinute : kHour));
        break;
    }
    case TRAFFIC_UNIT_DAY:
        units = static_cast<int>(begin.date().daysTo(end.date())) + 1;
        rangeBegin = Midnight(begin.date());
        rangeEnd = Midnight(end.date().addDays(1));
        break;
    case TRAFFIC_UNIT_MONTH: {
        units = MonthIndex(end.date()) - MonthIndex(begin.date()) + 1;
        const QDate first(begin.date().year(), begin.date().month(), 1);
        const QDate last(end.date().year(), end.date().month(), 1);
        rangeBegin = Midnight(first);
        rangeEnd = Midnight(last.addMonths(1));
        break;
    }
    default:
        return CheckedRange();
    }
    CheckedRange checked;
    // Too many units is checked first; a reversed minute or hour range has negative units and
    // passes it, then fails below.
    if (units > TRAFFIC_MAX_UNITS) {
        checked.verdict = RANGE_TOO_MANY_UNITS;
        return checked;
    }
    // Equal truncated ends also fail here, so a minute or hour range needs at least one whole
    // unit.
    if (rangeBegin >= rangeEnd) {
        checked.verdict = RANGE_REVERSED;
        return checked;
    }
    checked.verdict = RANGE_OK;
    checked.units = units;
    checked.begin = static_cast<int>(rangeBegin);
    checked.end = static_cast<int>(rangeEnd);
    return checked;
}

// Today by hour: from local midnight to the next, with the edits showing the same two times.
QuickRange Today(qint64 now)
{
    QuickRange range;
    range.type = TRAFFIC_UNIT_HOUR;
    range.begin = static_cast<int>(DayStart(now));
    range.end = static_cast<int>(NextDayStart(now));
    range.units = (range.end - range.begin) / kHour; // 23 or 25 on the days the clock changes
    range.beginEdit = Local(range.begin);
    range.endEdit = Local(range.end);
    return range;
}

// The last days up to and including today: with 7, from midnight six days back to tomorrow's
// midnight. The end edit shows today, since a day edit names the last day counted, not the first
// one after.
QuickRange LastDays(qint64 now, int days)
{
    const QDate today = Local(now).date();
    QuickRange range;
    range.type = TRAFFIC_UNIT_DAY;
    range.begin = static_cast<int>(Midnight(today.addDays(1 - days)));
    range.end = static_cast<int>(Midnight(today.addDays(1)));
    range.units = days;
    range.beginEdit = Local(range.begin);
    range.endEdit = QDateTime(today, QTime(0, 0));
    return range;
}

// Edit values, which CheckRange reads with days and months inclusive: minute gives midnight to
// 01:00 (60 units), hour a whole day (24), day the last seven days, month January to December. An
// unknown type leaves both untouched.
void DefaultRange(int type, qint64 now, QDateTime& begin, QDateTime& end)
{
    const QDate today = Local(now).date();
    const QDateTime midnight(today, QTime(0, 0));
    switch (type) {
    case TRAFFIC_UNIT_MINUTE:
        begin = midnight;
        end = QDateTime(today, QTime(1, 0));
        break;
    case TRAFFIC_UNIT_HOUR:
        begin = midnight;
        end = QDateTime(today.addDays(1), QTime(0, 0));
        break;
    case TRAFFIC_UNIT_DAY:
        begin = QDateTime(today.addDays(-6), QTime(0, 0));
        end = midnight;
        break;
    case TRAFFIC_UNIT_MONTH:
        begin = QDateTime(QDate(today.year(), 1, 1), QTime(0, 0));
        end = QDateTime(QDate(today.year(), 12, 1), QTime(0, 0));
        break;
    default:
        break;
    }
}

QString EditFormat(int type)
{
    switch (type) {
    case TRAFFIC_UNIT_MINUTE:
        return QStringLiteral("yyyy/MM/dd HH:mm");
    case TRAFFIC_UNIT_HOUR:
        return QStringLiteral("yyyy/MM/dd HH");
    case TRAFFIC_UNIT_DAY:
        return QStringLiteral("yyyy/MM/dd");
    case TRAFFIC_UNIT_MONTH:
        return QStringLiteral("yyyy/MM");
    default:
        return QString();
    }
}

// Minutes and hours add unit lengths to start; days and months count from 1, so unit 1 is the
// first day or month. The month label ignores shortForm.
QString UnitLabel(int type, int start, int unit, bool shortForm)
{
    const QDateTime first = Local(start);
    switch (type) {
    case TRAFFIC_UNIT_MINUTE:
        return Local(static_cast<qint64>(start) + static_cast<qint64>(unit) * kMinute)
            .toString(shortForm ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm"));
    case TRAFFIC_UNIT_HOUR:
        return Local(static_cast<qint64>(start) + static_cast<qint64>(unit) * kHour)
            .toString(shortForm ? QStringLiteral("HH") : QStringLiteral("yyyy/MM/dd HH"));
    case TRAFFIC_UNIT_DAY:
        return first.date().addDays(unit - 1).toString(shortForm ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM/dd"));
    case TRAFFIC_UNIT_MONTH:
        return QDate(first.date().year(), first.date().month(), 1)
            .addMonths(unit - 1)
            .toString(QStringLiteral("yyyy/MM"));
    default:
        return QString();
    }
}

QString ExportTitle(int type, const QString& typeText, int begin, int end)
{
    const QString format = EditFormat(type);
    if (format.isEmpty())
        return QString();
    // Days and months name the last one counted, which holds the end's last second.
    const qint64 last = type == TRAFFIC_UNIT_DAY || type == TRAFFIC_UNIT_MONTH ? static_cast<qint64>(end) - 1 : end;
    QString title = typeText + QLatin1Char('_') + Local(begin).toString(format) + QLatin1Char('_')
        + Local(last).toString(format);
    // The title is offered as a file name, so the date separators become dashes.
    title.replace(QLatin1Char('/'), QLatin1Char('-'));
    title.replace(QLatin1Char(':'), QLatin1Char('-'));
    return title;
}

// Local midnight of the day holding the time; NextDayStart gives the one after, so a day's length
// may differ from 24 hours.
qint64 DayStart(qint64 time)
{
    return Midnight(Local(time).date());
}

qint64 NextDayStart(qint64 time)
{
    return Midnight(Local(time).date().addDays(1));
}

} // namespace passengertime
