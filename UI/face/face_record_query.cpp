/*
 * Passes counting and fetching straight to the service manager's face alarm calls, returning their
 * codes and filling the total or the list.
 */
#include "face/face_record_query.h"

#include "service_manager.h"

int FaceRecordService::Count(const CAlarmQueryCond& cond, Type type, int& total)
{
    return CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, type, total);
}

int FaceRecordService::Fetch(int start, int count, Type type, std::list<Record>& list)
{
    return CServiceManager::GetInstance()->FaceAlarmGetElement(start, count, type, list);
}
