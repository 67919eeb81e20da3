/*
 * Binds the kept-query template to the service manager. Count runs a condition for the type and
 * returns its total; Fetch reads a start-and-count slice of the result the service holds.
 */
#include "vehicle/vehicle_record_query.h"

#include "service_manager.h"

int VehicleRecordService::Count(const CAlarmQueryCond& cond, Type type, int& total)
{
    return CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, type, total);
}

int VehicleRecordService::Fetch(int start, int count, Type type, std::list<Record>& list)
{
    return CServiceManager::GetInstance()->VehicleRecordGetElement(start, count, type, list);
}
