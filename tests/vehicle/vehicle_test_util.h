#pragma once
// Shared pieces of the vehicle suites: a fresh site without watch-list tasks,
// logins, and records made by hand.

#include <QtTest>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "vehicle_fixtures.h"

namespace vehicletest {

using ::Svc;

// Demo site without watch-list tasks, nobody logged in, nothing pending.
inline void FreshSite()
{
    Svc()->SessionLogout();
    simctl::ResetSite();
    simctl::ClearVehicleTasks();
    simctl::WaitEventsDelivered();
}

inline bool LoginAdmin()
{
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

inline bool LoginOperatorWith(const std::vector<int>& permissions)
{
    return simctl::SetUserPermissions("operator", permissions) == 0
        && Svc()->SessionLogin("operator", "Operator#2026", 0) == 0;
}

// A record as a plate camera reports it.
inline CVehicleRecordLogInfo Record(long long id, int flag, const std::string& plate, long long chnId = 1,
    const QByteArray& platePic = facepics::Jpeg(180, 56))
{
    CVehicleRecordLogInfo r;
    r.ulRecordId = id;
    r.nReportFlag = flag;
    r.uChnId = static_cast<unsigned long long>(chnId);
    r.nSnapTime = 1700000000 + static_cast<int>(id % 100000);
    r.strChnName = "Plate Gate";
    r.strPlateNum = plate;
    r.nConReason = 1;
    r.nPlateColor = 4;
    r.nPlateType = 1;
    r.nVehicleType = 1;
    r.nVehicleColor = 3;
    r.uSpeed = 60;
    r.nSpeedUnit = 0;
    r.strPlatePicName = "plate.jpg";
    r.baPlatePic = platePic;
    return r;
}

} // namespace vehicletest
