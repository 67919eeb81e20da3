#pragma once
// A query of the service's vehicle records, kept per query against the one
// result the service holds per record type (kit/kept_record_query.h).

#include <list>

#include "kit/kept_record_query.h"
#include "records_alarm.h"
#include "records_vehicle.h"

struct VehicleRecordService {
    using Record = CVehicleRecordLogInfo;
    using Type = tagVehicleRecordType;
    static int Index(Type type) { return type == VEHICLE_RECORD_ALARM ? 1 : 0; }
    static int Count(const CAlarmQueryCond& cond, Type type, int& total);
    static int Fetch(int start, int count, Type type, std::list<Record>& list);
};

class VehicleRecordQuery : public KeptRecordQuery<VehicleRecordService> {
public:
    using KeptRecordQuery::KeptRecordQuery;
};
