#pragma once
// A record search covers the records up to the moment it ran: its condition's
// upper time bound is pinned there, so that paging it later and exporting it
// give the rows it found, not the ones that came in since.

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <string>

#include "records_alarm.h"

namespace recordsearch {

// `timeField`: the family's time field (alarm and face records ALARM_FIELD_TIME).
inline void PinEnd(CAlarmQueryCond& cond, qint64 now, int timeField = ALARM_FIELD_TIME)
{
    const std::string bound = std::to_string(now);
    for (CAlarmQueryCondItem& item : cond.items) {
        if (item.field != timeField || item.oper != QUERY_OP_TIME_TO)
            continue;
        bool ok = false;
        const qint64 to = QString::fromStdString(item.value).toLongLong(&ok);
        if (!ok || to > now)
            item.value = bound;
        return;
    }
    CAlarmQueryCondItem pinned;
    pinned.field = timeField;
    pinned.oper = QUERY_OP_TIME_TO;
    pinned.value = bound;
    const auto end = std::find_if(cond.items.begin(), cond.items.end(),
        [timeField](const CAlarmQueryCondItem& item) { return item.field == timeField && item.oper == QUERY_OP_END; });
    cond.items.insert(end, pinned);
}

inline void PinEndNow(CAlarmQueryCond& cond, int timeField = ALARM_FIELD_TIME)
{
    PinEnd(cond, QDateTime::currentSecsSinceEpoch(), timeField);
}

} // namespace recordsearch
