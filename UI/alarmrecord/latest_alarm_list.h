#pragma once
// The newest alarms, newest first, as the latest-alarm tables show them.
// Each alarm's time text is read once, when it arrives, and kept beside it as
// a number: making room in a storm of alarms then parses nothing.

#include <QList>
#include <QVector>

#include <limits>
#include <string>

#include "records_alarm.h"

class LatestAlarmList {
public:
    // The time of an alarm whose text is not "yyyy-MM-dd hh:mm:ss".
    static constexpr qint64 kUnreadable = std::numeric_limits<qint64>::min();

    // Milliseconds since the epoch of a local "yyyy-MM-dd hh:mm:ss" text, as
    // QDateTime::fromString reads it; kUnreadable when it does not.
    static qint64 ReadTime(const std::string& text);

    void Prepend(const CAlarmBean& alarm);
    // Drops alarms until at most max remain: the one with the earliest time
    // before now (of equal times the one that arrived first); when no time is
    // earlier than now (future or unreadable times) the one that arrived first.
    void TrimOldest(int max, qint64 nowMs);
    void SwapItemsAt(int first, int second);
    void RemoveAt(int row);
    void Clear();

    int Size() const { return m_alarms.size(); }
    const CAlarmBean& At(int row) const { return m_alarms.at(row); }
    const QList<CAlarmBean>& Alarms() const { return m_alarms; }
    qint64 TimeAt(int row) const { return m_times.at(row); }

private:
    QList<CAlarmBean> m_alarms;
    QVector<qint64> m_times;
    // Alarms of one burst share their second: its text is read once.
    std::string m_lastText;
    qint64 m_lastTime = kUnreadable;
};
