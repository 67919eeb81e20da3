#pragma once
// Building the library's record conditions: the alarm history's filter
// values as condition items, and the number texts every record query of the
// client writes (each also goes to standard output, one a line).

#include <QList>
#include <QString>

#include <string>

#include "records_alarm.h"

std::string NumberToStdString(long long value);
std::string NumberToStdString(int value);
std::string NumberToStdString(unsigned int value);

// What the history's filter controls say; an unset optional is left out.
struct AlarmFilterValues {
    bool bySource = false;
    QString source;
    bool byType = false;
    QList<long long> types; // one type, or the types of a group
    bool bySubType = false;
    QList<qint64> subTypes;
    bool byStatus = false;
    int status = 0; // 0 not acknowledged, 1 acknowledged
    bool byLevel = false; // not every level
    QList<int> levels; // ascending
    bool byTime = false;
    unsigned int from = 0;
    unsigned int to = 0;
    bool byUser = false;
    QString user;
};

// Appends the items of the values in the history's order, then the closing
// item; count and start as given.
void BuildAlarmQueryCond(const AlarmFilterValues& values, int count, CAlarmQueryCond& cond);
