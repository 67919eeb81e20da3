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

inline void PinEnd(CAlarmQueryCond& cond, qint64 now)
{
    const std::string bound = std::to_string(now);
    for (CAlarmQueryCondItem& item : cond.items) {
        if (item.field != ALARM_FIELD_TIME || item.oper != QUERY_OP_TIME_TO)
            continue;
        bool ok = false;
        const qint64 to = QString::fromStdString(item.value).toLongLong(&ok);
        if (!ok || to > now)
            item.value = bound;
        return;
    }
    CAlarmQueryCondItem pinned;
    pinned.field = ALARM_FIELD_TIME;
    pinned.oper = QUERY_OP_TIME_TO;
    pinned.value = bound;
    const auto end = std::find_if(cond.items.begin(), cond.items.end(), [](const CAlarmQueryCondItem& item) {
        return item.field == ALARM_FIELD_TIME && item.oper == QUERY_OP_END;
    });
    cond.items.insert(end, pinned);
}

inline void PinEndNow(CAlarmQueryCond& cond)
{
    PinEnd(cond, QDateTime::currentSecsSinceEpoch());
}

} // namespace recordsearch
