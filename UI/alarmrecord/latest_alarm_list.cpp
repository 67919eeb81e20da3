#include "alarmrecord/latest_alarm_list.h"

#include <QDateTime>

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// The digits at [pos, pos + count) as a number; -1 when any is not a digit.
int Digits(const std::string& text, size_t pos, size_t count)
{
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

qint64 LatestAlarmList::ReadTime(const std::string& text)
{
    // The service's own form, read directly; anything else as the format reads it.
    if (text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':'
        && text[16] == ':') {
        const int year = Digits(text, 0, 4);
        const QDate date(year, Digits(text, 5, 2), Digits(text, 8, 2));
        const QTime time(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2));
        if (year >= 0 && date.isValid() && time.isValid()) {
            // A local time the clock skips (summer time) is left to the parser.
            const QDateTime local(date, time);
            if (local.isValid() && local.date() == date && local.time() == time)
                return local.toMSecsSinceEpoch();
        }
    }
    const QDateTime parsed
        = QDateTime::fromString(QString::fromStdString(text), QString::fromLatin1(kTimeFormat));
    return parsed.isValid() ? parsed.toMSecsSinceEpoch() : kUnreadable;
}

void LatestAlarmList::Prepend(const CAlarmBean& alarm)
{
    if (alarm.alarmTime != m_lastText) {
        m_lastText = alarm.alarmTime;
        m_lastTime = ReadTime(alarm.alarmTime);
    }
    m_alarms.prepend(alarm);
    m_times.prepend(m_lastTime);
}

void LatestAlarmList::TrimOldest(int max, qint64 nowMs)
{
    while (m_alarms.size() > qMax(max, 0)) {
        qint64 bound = nowMs;
        int candidate = -1;
        for (int i = 0; i < m_times.size(); ++i) {
            const qint64 time = m_times.at(i);
            // Among equal times the alarm that arrived first goes: times have
            // one-second steps, and a burst must not push out its newest alarm.
            if (time != kUnreadable && (time < bound || (candidate >= 0 && time == bound))) {
                bound = time;
                candidate = i;
            }
        }
        // No time before now: the list still keeps its bound, dropping the
        // alarm that arrived first.
        const int row = candidate >= 0 ? candidate : m_alarms.size() - 1;
        m_alarms.removeAt(row);
        m_times.removeAt(row);
    }
}

void LatestAlarmList::SwapItemsAt(int first, int second)
{
    m_alarms.swapItemsAt(first, second);
    std::swap(m_times[first], m_times[second]);
}

void LatestAlarmList::RemoveAt(int row)
{
    m_alarms.removeAt(row);
    m_times.removeAt(row);
}

void LatestAlarmList::Clear()
{
    m_alarms.clear();
    m_times.clear();
}
