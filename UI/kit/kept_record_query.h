#pragma once
// A query over a service that keeps one counted result per record type,
// shared by every page and export that asks for that type. The query keeps
// its own condition and counts again before a fetch when another count of its
// type came in between, so that paging never shows another query's records
// under its own total. Count and fetch of a type run under one lock: an
// export's thread and the pages may use their queries at once.
//
// `Service` gives the record family: `Record`, `Type`, `static int
// Index(Type)` (0 or 1), `static int Count(const CAlarmQueryCond&, Type,
// int& total)` and `static int Fetch(int start, int count, Type,
// std::list<Record>&)`.

#include <list>
#include <mutex>

#include "records_alarm.h"

template <class Service>
class KeptRecordQuery {
public:
    using Record = typename Service::Record;
    using Type = typename Service::Type;

    explicit KeptRecordQuery(Type type)
        : m_type(type)
    {
    }

    Type GetType() const { return m_type; }
    // Counts the records of the condition and keeps it: 0 or the service's
    // code (the condition kept before stays on failure).
    int Search(const CAlarmQueryCond& cond, int& total)
    {
        std::lock_guard<std::mutex> lock(StateOf(m_type).mutex);
        const CAlarmQueryCond kept = m_cond;
        m_cond = cond;
        const int rc = CountLocked(total);
        if (rc != 0) {
            m_cond = kept;
            // The service no longer holds the kept condition's result.
            m_generation = 0;
            return rc;
        }
        m_searched = true;
        return 0;
    }
    bool HasSearched() const { return m_searched; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    // Empties the list, then fills it with records [start, start + count) of
    // the kept condition; `total` gets the new count when one was needed.
    // Before any search nothing is fetched (0, empty list).
    int Fetch(int start, int count, std::list<Record>& list, int* total = nullptr)
    {
        list.clear();
        if (!m_searched)
            return 0;
        TypeState& state = StateOf(m_type);
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.generation != m_generation) {
            int counted = 0;
            if (const int rc = CountLocked(counted)) {
                m_generation = 0;
                return rc;
            }
            if (total)
                *total = counted;
        }
        return Service::Fetch(start, count, m_type, list);
    }

private:
    struct TypeState {
        std::mutex mutex;
        unsigned long long generation = 0; // counts of the type so far
    };

    static TypeState& StateOf(Type type)
    {
        static TypeState states[2];
        return states[Service::Index(type)];
    }

    int CountLocked(int& total)
    {
        int counted = 0;
        const int rc = Service::Count(m_cond, m_type, counted);
        // Even a failed count may have replaced the service's result.
        m_generation = ++StateOf(m_type).generation;
        if (rc == 0)
            total = counted;
        return rc;
    }

    Type m_type;
    CAlarmQueryCond m_cond;
    bool m_searched = false;
    unsigned long long m_generation = 0;
};
