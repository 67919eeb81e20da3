/*
 * Searches each requested channel in turn over its time span, keeps the non-empty results by
 * channel id and counts the channels it reached; Found, Records and Searched read the outcome
 * after Work returns.
 */
#include "download/search_record_thread.h"

#include "service_manager.h"

SearchRecordThread::SearchRecordThread(const QList<CRecordBean>& requests)
    : m_oSearchList(requests)
{
}

SearchRecordThread::~SearchRecordThread() = default;

int SearchRecordThread::Work()
{
    m_oRecordMap.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CRecordBean& request : m_oSearchList) {
        if (IsCancelled())
            break;
        // Counted before the search, so a channel that fails or has no records still counts as
        // searched.
        ++m_nSearched;
        RECORD_LIST records;
        const int rc = svc->AvSearchRecord(
            request.chnId, request.recordSrc, RECORD_TYPE_ALL, request.beginTime, request.endTime, records);
        if (rc != SVC_OK) {
            // A channel that cannot be searched simply has no rows.
            ORVANE_LOG(3, "AvSearchRecord(%lld) failed: %d", request.chnId, rc);
            continue;
        }
        if (records.empty())
            continue;
        m_bFound = 1;
        // With two requests for one channel, emplace keeps the first non-empty result and drops
        // the later one.
        m_oRecordMap.emplace(request.chnId, std::move(records));
    }
    return 0;
}

#include "moc_search_record_thread.cpp"
