// simctl: vehicle watch lists and records.
#include "sim_control.h"

#include <algorithm>

#include <QFile>

#include "service_manager.h"
#include "sim_persist_io.h"
#include "sim_core.h"
#include "sim_vehicle.h"

using sim::SimCore;

namespace simctl {
namespace {

// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}

} // namespace

// Posts the task-change event with both parameters left at their defaults.
void RaiseVehicleTasksChanged()
{
    CEventBean e;
    e.type = EVENT_VEHICLE_TASK_CHANGED;
    Core().PostServiceEvent(EVENT_GROUP_VEHICLE_TASK, e);
}

// Collects photo names, clears the tasks, and deletes non-empty photo files only after the update
// returns. The change event is posted whatever the update returned.
int ClearVehicleTasks()
{
    std::vector<std::string> photos;
    const int rc = Core().Site().UpdateData([&](sim::SiteData& site) {
        for (const sim::VehicleTask& t : site.vehicle.tasks)
            photos.push_back(t.photoFile);
        site.vehicle.tasks.clear();
        return 0;
    });
    for (const std::string& p : photos) {
        if (!p.empty())
            QFile::remove(sim::VehiclePhotoPath(p));
    }
    RaiseVehicleTasksChanged();
    return rc;
}

// Takes the id from nextTaskId. Picture bytes are never kept in the stored info; when present they
// are written to "fixture_<id>.img", and a failed write just leaves the task without a photo. The
// result is -1 only if the update never ran its lambda.
long long AddVehicleTask(const CVehicleTaskInfo& task)
{
    long long id = -1;
    Core().Site().UpdateData([&](sim::SiteData& site) {
        sim::VehicleTask t;
        t.info = task;
        t.info.nTaskId = id = site.vehicle.nextTaskId++;
        t.info.baPicData.clear();
        if (!task.baPicData.isEmpty()) {
            t.photoFile = "fixture_" + std::to_string(id) + ".img";
            if (sim::WriteWholeFile(sim::VehiclePhotoPath(t.photoFile), task.baPicData) != SVC_OK)
                t.photoFile.clear();
        }
        site.vehicle.tasks.push_back(t);
        return 0;
    });
    RaiseVehicleTasksChanged();
    return id;
}

// Removes every task with that id and posts no change event. Returns SVC_ERR_NOT_FOUND when
// nothing was removed.
int DropVehicleTask(long long taskId)
{
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        std::vector<sim::VehicleTask>& all = site.vehicle.tasks;
        const auto before = all.size();
        all.erase(std::remove_if(all.begin(), all.end(),
                      [&](const sim::VehicleTask& t) { return t.info.nTaskId == taskId; }),
            all.end());
        return all.size() == before ? SVC_ERR_NOT_FOUND : SVC_OK;
    });
}

// When several tasks match, the last one with a photo wins; with none, the result is an empty
// string.
std::string VehicleTaskPhotoPath(long long taskId)
{
    std::string path;
    Core().Site().ReadData([&](const sim::SiteData& site) {
        for (const sim::VehicleTask& t : site.vehicle.tasks) {
            if (t.info.nTaskId == taskId && !t.photoFile.empty())
                path = sim::VehiclePhotoPath(t.photoFile).toStdString();
        }
        return 0;
    });
    return path;
}

void SetVehicleEventRate(int perMinute)
{
    Core().Vehicle().SetRate(perMinute);
}

void SetVehicleWatchShare(int percent)
{
    Core().Vehicle().SetWatchShare(percent);
}

// Returns the previous daily count, so a caller can put it back later.
int SetVehiclesPerDay(int perDay)
{
    const int before = Core().Vehicle().PerDay();
    Core().Vehicle().SetPerDay(perDay);
    return before;
}

long long RaiseVehicle(long long chnId, const std::string& plate, bool watched)
{
    return Core().Vehicle().Raise(chnId, plate, watched);
}

long long KeepVehicleRecord(const CVehicleRecordLogInfo& record, bool post)
{
    return Core().Vehicle().Keep(record, post);
}

long long VehicleReportsMade()
{
    return Core().Vehicle().ReportsMade();
}

} // namespace simctl
