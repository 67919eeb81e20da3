#pragma once
// Vehicle records of the simulated site: the passing snapshots of each plate
// camera per day, drawn the same on every run; a snapshot becomes a
// watch-list alarm where its plate is on a task in force at its time. Also
// the pictures drawn from a record and the query conditions.

#include <list>
#include <string>
#include <vector>

#include <QByteArray>

#include "records_alarm.h"
#include "records_vehicle.h"

namespace sim {

struct SiteData;

struct PlateCamera {
    long long chnId = 0;
    std::string name;
};

// The video channels of the plate cameras (kind 5), ascending.
std::vector<PlateCamera> PlateCameras(const SiteData& site);
bool IsPlateCamera(const SiteData& site, long long chnId);

// Generated record ids lie from here on, apart from the realtime ones.
constexpr long long kGeneratedVehicleIdBase = 1LL << 50;
constexpr int kDefaultVehiclesPerDay = 288;
constexpr int kMaxVehiclesPerDay = 50000;

// The snapshots of the camera on the day (seconds since 1970 / 86400) up to
// `until`, oldest first, without pictures. `watched` are the tasks (with
// their photo file names in strExtra) that may turn a snapshot into an alarm.
void VehicleDayRecords(const PlateCamera& camera, int day, int perDay, int until,
    const std::vector<CVehicleTaskInfo>& watched, std::vector<CVehicleRecordLogInfo>& out);
// A random plate of the site's prefixes, from the hash.
std::string VehiclePlateOf(unsigned long long hash);

// Pictures drawn from the record; a few records' pictures do not decode.
QByteArray DrawPlatePicture(const CVehicleRecordLogInfo& record);
QByteArray DrawVehicleScene(const CVehicleRecordLogInfo& record);

// A parsed vehicle record condition.
struct VehicleQuery {
    long long from = -1;
    long long to = -1;
    std::string camera; // text match, ignoring case
    std::string plate;
    int vehicleType = -1;
    int plateColor = -1;
    int vehicleColor = -1;
    int cause = VEHICLE_CAUSE_ALL;
};
// 0, or SVC_ERR_INVALID_ARG for a field, operator or value it does not take
// and a condition without its time range.
int ParseVehicleQuery(const CAlarmQueryCond& cond, VehicleQuery& query);
bool VehicleMatches(const VehicleQuery& query, int type, const CVehicleRecordLogInfo& record);

} // namespace sim
