#pragma once
// Fixtures of the vehicle tests: watch-list tasks in force, photos of an
// exact size, the conditions of a record query and a day's time range.

#include <ctime>
#include <list>
#include <string>

#include <QByteArray>
#include <QDateTime>

#include "face_fixtures.h"
#include "records_alarm.h"
#include "records_vehicle.h"
#include "service_manager.h"

namespace vehiclefix {

inline std::string Prefix(int n = 0)
{
    std::list<std::string> prefixes;
    CServiceManager::GetInstance()->VehicleGetPlateProvince(prefixes);
    auto it = prefixes.begin();
    std::advance(it, n);
    return *it;
}

// A task enabled from three days ago to a day ahead, cause 1 (stolen).
inline CVehicleTaskInfo TaskInForce(const std::string& plate, const std::string& name = "Watch", int cause = 1)
{
    CVehicleTaskInfo t;
    t.nTaskId = -1;
    t.nStatus = 1;
    t.strTaskName = name;
    t.strPlateNum = plate;
    t.enCause = cause;
    const int now = static_cast<int>(std::time(nullptr));
    t.nStartTime = now - 3 * 86400;
    t.nEndTime = now + 86400;
    return t;
}

// The first video channel of the encoding device of that name, through the
// service as a client finds it; -1 when there is none.
inline long long Camera(const char* device)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->DevGetDeviceList(DEVICE_LIST_ENCODING, ids);
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) == 0 && dev.name == device)
            return CChannelBean::MakeId(id, 1);
    }
    return -1;
}

// A query of [from, to] as the record pages build it, with further items.
inline CAlarmQueryCond Cond(long long from, long long to, const std::list<CAlarmQueryCondItem>& more = {})
{
    CAlarmQueryCond cond;
    cond.items.push_back({ VEHICLE_FIELD_TIME, QUERY_OP_TIME_FROM, std::to_string(from) });
    cond.items.push_back({ VEHICLE_FIELD_TIME, QUERY_OP_TIME_TO, std::to_string(to) });
    cond.items.insert(cond.items.end(), more.begin(), more.end());
    cond.items.push_back({ VEHICLE_FIELD_TIME, QUERY_OP_END, std::string() });
    return cond;
}

// Yesterday, local time, whole: a day the generator has filled.
inline std::pair<long long, long long> Yesterday()
{
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(0, 0));
    return { start.toSecsSinceEpoch(), start.toSecsSinceEpoch() + 86399 };
}

} // namespace vehiclefix
