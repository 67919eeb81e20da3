#pragma once
// The service keeps one counted result per record type, shared by every page
// and export that asks for that type. A query keeps its own condition and
// counts again before a fetch when another count of its type came in between,
// so that paging never shows another query's records under its own total.
// Count and fetch run under one lock per type: the export's thread and the
// pages can use their queries at once.

#include <list>

#include "records_alarm.h"
#include "records_face.h"

class FaceRecordQuery {
public:
    explicit FaceRecordQuery(tagFaceRecordType type);

    tagFaceRecordType Type() const { return m_type; }
    // Counts the records of the condition and keeps the condition: 0 or the
    // service code (the previous condition stays on failure).
    int Search(const CAlarmQueryCond& cond, int& total);
    bool HasSearched() const { return m_searched; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    // Empties the list, then fills it with the slice of the kept condition's
    // result; `total` gets the new count when one was needed. Nothing is
    // fetched before a search (0, empty list).
    int Fetch(int start, int count, std::list<CFaceAlarmLogInfo>& list, int* total = nullptr);

private:
    int CountLocked(int& total);

    tagFaceRecordType m_type;
    CAlarmQueryCond m_cond;
    bool m_searched = false;
    unsigned long long m_generation = 0;
};
