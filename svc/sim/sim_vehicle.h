#pragma once
// Vehicle watch lists of the simulated site: the tasks (photos kept as files
// in the data folder "vehicle/"), the rules a change passes, the plate
// prefixes and their form in site.json (key "vehicle").

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "records_vehicle.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;

// Ids start above 32 bits: a client that narrows one shows it at once.
constexpr long long kFirstVehicleTaskId = (1LL << 32) + 101;
constexpr size_t kMaxVehicleTasks = 1000;

struct VehicleTask {
    CVehicleTaskInfo info; // baPicData kept empty: it lives in photoFile
    std::string photoFile; // in the photo folder; empty: no photo
};

struct VehicleData {
    std::vector<VehicleTask> tasks; // in the order added
    long long nextTaskId = kFirstVehicleTaskId;
};

// The plate prefixes in display order (one character each).
const std::vector<std::string>& VehiclePlatePrefixes();

QString VehiclePhotoDir();
QString VehiclePhotoPath(const std::string& file);
QByteArray VehiclePhotoOf(const VehicleTask& task); // empty when it has none or the file is gone

// A task to store: 0 or the code of the first rule it breaks (name, plate,
// cause, period, photo size, photo decodes). `format` gets the photo's format.
// A change of `stored` keeps its plate and photo unchecked when they stay as
// they were: what the site already holds is never refused on save.
int VehicleCheckTask(const CVehicleTaskInfo& task, QByteArray* format = nullptr, const VehicleTask* stored = nullptr);
VehicleTask* FindVehicleTask(VehicleData& data, long long id);
// Enabled and in its period at `time`.
bool VehicleTaskInForce(const CVehicleTaskInfo& task, int time);

// The demo: one watched plate, enabled for a year from the seeding.
void SeedDemoVehicle(VehicleData& data);

QJsonObject VehicleToJson(const VehicleData& data);
// A missing key (a site file from before watch lists) reads as the demo;
// broken entries are noted and dropped.
VehicleData VehicleFromJson(const QJsonValue& value, JsonFields& fields);

} // namespace sim
