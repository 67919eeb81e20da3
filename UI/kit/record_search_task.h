#pragma once
// A record search's count and first page, off the window thread: at a day's
// volume the service takes long to count. It works on a copy of the page's
// query (kit/kept_record_query.h), which the page takes back when it is done.

#include <list>

#include "kit/waitingdlg.h"
#include "records_alarm.h"

template <class Query>
class RecordSearchTask : public TaskThread {
public:
    using Record = typename Query::Record;

    RecordSearchTask(const Query& query, const CAlarmQueryCond& cond, int perPage)
        : m_searched(query)
        , m_cond(cond)
        , m_perPage(perPage)
    {
    }

    Query m_searched;
    int m_total = 0;
    // The count went through: the service holds the new result.
    bool m_counted = false;
    std::list<Record> m_firstPage;

protected:
    int Work() override
    {
        if (const int rc = m_searched.Search(m_cond, m_total))
            return rc;
        m_counted = true;
        if (const int rc = m_searched.Fetch(0, m_perPage, m_firstPage, &m_total))
            return rc;
        PrepareFirstPage();
        return 0;
    }
    // Still on the task's thread, after a fetched first page: what the page
    // would otherwise make of it on the window thread.
    virtual void PrepareFirstPage() {}

private:
    const CAlarmQueryCond m_cond;
    const int m_perPage;
};
