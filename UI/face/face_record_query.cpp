#include "face/face_record_query.h"

#include <mutex>

#include "service_manager.h"

namespace {

struct TypeState {
    std::mutex mutex;
    unsigned long long generation = 0; // counts of the type so far
};

TypeState& StateOf(tagFaceRecordType type)
{
    static TypeState states[2];
    return states[type == FACE_RECORD_ALARM ? 1 : 0];
}

} // namespace

FaceRecordQuery::FaceRecordQuery(tagFaceRecordType type)
    : m_type(type)
{
}

int FaceRecordQuery::CountLocked(int& total)
{
    TypeState& state = StateOf(m_type);
    int counted = 0;
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(m_cond, m_type, counted);
    // Even a failed count may have replaced the service's result.
    m_generation = ++state.generation;
    if (rc == 0)
        total = counted;
    return rc;
}

int FaceRecordQuery::Search(const CAlarmQueryCond& cond, int& total)
{
    std::lock_guard<std::mutex> lock(StateOf(m_type).mutex);
    const CAlarmQueryCond kept = m_cond;
    const bool searched = m_searched;
    m_cond = cond;
    const int rc = CountLocked(total);
    if (rc != 0) {
        m_cond = kept;
        m_searched = searched;
        // The service no longer holds the kept condition's result.
        m_generation = 0;
        return rc;
    }
    m_searched = true;
    return 0;
}

int FaceRecordQuery::Fetch(int start, int count, std::list<CFaceAlarmLogInfo>& list, int* total)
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
    return CServiceManager::GetInstance()->FaceAlarmGetElement(start, count, m_type, list);
}
