#pragma once
// The alarms the history benchmarks fill the stand-in with: one a minute from
// the first time, motion and intrusion in turn, five levels, 40 door names.

#include <QDateTime>

#include <string>

#include "records_alarm.h"

namespace benchalarms {

inline CAlarmBean HistoryAlarm(int i, long long source, const QDateTime& first)
{
    CAlarmBean a;
    a.sourceId = source;
    a.alarmType = i % 2 ? ALARM_TYPE_MOTION_START : ALARM_TYPE_INTRUSION;
    a.alarmLevel = i % 5;
    a.alarmTime = first.addSecs(60LL * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    a.sourceName = "Lobby, door " + std::to_string(i % 40);
    return a;
}

} // namespace benchalarms
