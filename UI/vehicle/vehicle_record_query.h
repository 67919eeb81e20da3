#pragma once
// The service keeps one counted result per record type, shared by both
// record pages and their exports. A query keeps its own condition and counts
// again before a fetch when another count of its type came in between, so
// that paging never shows another query's records under its own total.
// Count and fetch of a type run under one lock: an export's thread and the
// pages may use their queries at once.

#include <list>

#include "records_alarm.h"
#include "records_vehicle.h"

class VehicleRecordQuery {
public:
    explicit VehicleRecordQuery(tagVehicleRecordType type);

    tagVehicleRecordType Type() const { return m_type; }
    // Counts the records of the condition and keeps it: 0 or the service's
    // code (the condition kept before stays on failure).
    int Search(const CAlarmQueryCond& cond, int& total);
    bool HasSearched() const { return m_searched; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    // Empties the list, then fills it with records [start, start + count) of
    // the kept condition; `total` gets the new count when one was needed.
    // Before any search nothing is fetched (0, empty list).
    int Fetch(int start, int count, std::list<CVehicleRecordLogInfo>& list, int* total = nullptr);

private:
    int CountLocked(int& total);

    tagVehicleRecordType m_type;
    CAlarmQueryCond m_cond;
    bool m_searched = false;
    unsigned long long m_generation = 0;
};
