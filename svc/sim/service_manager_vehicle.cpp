// CServiceManager: vehicle watch-list tasks, plate prefixes, passing and
// alarm records with their pictures.
#include "service_manager.h"
#include "sim_persist_io.h"

#include <algorithm>
#include <atomic>

#include <QDateTime>
#include <QFile>

#include "sim_core.h"
#include "sim_vehicle.h"

using sim::SimCore;
using sim::SiteData;
using sim::VehicleTask;

namespace {

// Keeps the vehicle watch-list tasks in the shared site data, with each task's photo kept as its
// own file, and passes plate prefixes and record queries on to the simulator's vehicle part. Reads
// copy the tasks out through ReadData and then load the photo bytes with VehiclePhotoOf. Changes
// run through UpdateData, which writes any new photo file inside the update. Files are deleted
// only after the update returns: a failed update removes the file it just wrote, and a successful
// one removes the file it replaced. Each successful task change posts EVENT_VEHICLE_TASK_CHANGED
// to the vehicle-task group, and record queries carry the current session serial.
sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

void PostTasksChanged()
{
    CEventBean e;
    e.type = EVENT_VEHICLE_TASK_CHANGED;
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_VEHICLE_TASK, e);
}

long long Session()
{
    return SimCore::Instance().Sessions().Serial();
}

// The photo under a new name; the name, or empty when it could not be written.
std::string WritePhoto(long long taskId, const QByteArray& bytes, const QByteArray& format)
{
    // The counter is atomic, so concurrent writers get distinct numbers. It is seeded from the
    // clock on first use, which makes a clash with names left by an earlier run unlikely. For task
    // 7, serial 1000 and format jpg, the name is task_7_1000.jpg.
    static std::atomic<long long> serial { QDateTime::currentMSecsSinceEpoch() };
    const std::string name
        = "task_" + std::to_string(taskId) + "_" + std::to_string(serial++) + "." + format.toStdString();
    // On a failed write the caller gets an empty name and treats it as SVC_ERR_FILE_WRITE.
    if (sim::WriteWholeFile(sim::VehiclePhotoPath(name), bytes) != SVC_OK)
        return std::string();
    return name;
}

void RemovePhoto(const std::string& name)
{
    // An empty name means the task had no photo, so nothing is removed.
    if (!name.empty())
        QFile::remove(sim::VehiclePhotoPath(name));
}

} // namespace

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks)
{
    SIM_ENTER();
    // Cleared first so that entries already in the caller's list do not mix with the stored tasks.
    tasks.clear();
    std::vector<VehicleTask> stored;
    // Only the tasks are copied here; the photos are read from disk after ReadData returns.
    Site().ReadData([&](const SiteData& site) {
        stored = site.vehicle.tasks;
        return SVC_OK;
    });
    for (const VehicleTask& t : stored) {
        tasks.push_back(t.info);
        // The stored info never holds picture bytes (add and modify clear them), so the photo is
        // always reloaded from its file.
        tasks.back().baPicData = sim::VehiclePhotoOf(t);
    }
    return SVC_OK;
}

int CServiceManager::VehicleGetTaskInfo(long long id, CVehicleTaskInfo& task)
{
    SIM_ENTER();
    VehicleTask found;
    // The first task with a matching id is copied; no match makes ReadData answer
    // SVC_ERR_NOT_FOUND, which is returned as is.
    const int rc = Site().ReadData([&](const SiteData& site) {
        for (const VehicleTask& t : site.vehicle.tasks) {
            if (t.info.nTaskId == id) {
                found = t;
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
    if (rc != SVC_OK)
        return rc;
    task = found.info;
    task.baPicData = sim::VehiclePhotoOf(found);
    return SVC_OK;
}

int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    SIM_ENTER();
    QByteArray format;
    // VehicleCheckTask validates the task and reports the picture format, which becomes the photo
    // file's extension; any non-zero result is returned unchanged.
    if (const int bad = sim::VehicleCheckTask(task, &format))
        return bad;
    std::string written;
    long long id = 0;
    const int rc = Site().UpdateData([&](SiteData& site) {
        // The limit is checked before the photo is written, so a full list leaves no stray file.
        if (site.vehicle.tasks.size() >= sim::kMaxVehicleTasks)
            return SVC_ERR_VEHICLE_TASK_LIMIT;
        VehicleTask t;
        t.info = task;
        // The id comes from nextTaskId, but the counter only advances at the end on success, so a
        // failed photo write does not use up an id.
        t.info.nTaskId = id = site.vehicle.nextTaskId;
        // Only the file name is kept in the site data, never the picture bytes.
        t.info.baPicData.clear();
        if (!task.baPicData.isEmpty()) {
            // The name is also kept outside the update so the file can be deleted if the update
            // fails after this point.
            written = t.photoFile = WritePhoto(id, task.baPicData, format);
            if (written.empty())
                return SVC_ERR_FILE_WRITE;
        }
        ++site.vehicle.nextTaskId;
        site.vehicle.tasks.push_back(t);
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        // The caller's task gets its new id only on success.
        task.nTaskId = id;
        PostTasksChanged();
    } else {
        // written is empty when no photo was written, so RemovePhoto then does nothing.
        RemovePhoto(written); // nothing half-kept
    }
    return rc;
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    SIM_ENTER();
    VehicleTask stored;
    // The lambda answers 1 or 0 rather than a service code. The task found here is handed to
    // VehicleCheckTask as the stored version, and nullptr is passed when the id is unknown.
    const bool found = Site().ReadData([&](const SiteData& site) {
        for (const VehicleTask& t : site.vehicle.tasks) {
            if (t.info.nTaskId == task.nTaskId) {
                stored = t;
                return 1;
            }
        }
        return 0;
    }) != 0;
    QByteArray format;
    if (const int bad = sim::VehicleCheckTask(task, &format, found ? &stored : nullptr))
        return bad;
    std::string written;
    std::string replaced;
    const int rc = Site().UpdateData([&](SiteData& site) {
        // The task is looked up again inside the update, since it may have been deleted after the
        // earlier read.
        VehicleTask* t = sim::FindVehicleTask(site.vehicle, task.nTaskId);
        if (!t)
            return SVC_ERR_NOT_FOUND;
        std::string photo = t->photoFile;
        // An empty picture means the photo is dropped. The old file is marked as replaced and
        // deleted only after the update succeeds.
        if (task.baPicData.isEmpty()) {
            replaced = photo;
            photo.clear();
        } else if (task.baPicData != sim::VehiclePhotoOf(*t)) {
            // A new file, so that a failure leaves the old photo as it was.
            written = WritePhoto(task.nTaskId, task.baPicData, format);
            if (written.empty())
                return SVC_ERR_FILE_WRITE;
            replaced = photo;
            photo = written;
        }
        // Every field is taken from the caller, but the photo stays referenced only by file name.
        t->info = task;
        t->info.baPicData.clear();
        t->photoFile = photo;
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        // The old file is deleted only once the site data no longer points to it.
        RemovePhoto(replaced);
        PostTasksChanged();
    } else {
        RemovePhoto(written);
    }
    return rc;
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& tasks)
{
    SIM_ENTER();
    // An empty list is refused before the data is touched.
    if (tasks.empty())
        return SVC_ERR_INVALID_ARG;
    std::vector<std::string> photos;
    bool removed = false;
    const int rc = Site().UpdateData([&](SiteData& site) {
        std::vector<VehicleTask>& all = site.vehicle.tasks;
        for (CBatchTaskResult& entry : tasks) {
            // Each entry gets its own result. With the ids [4, 4], the first entry erases task 4
            // and the second answers SVC_ERR_NOT_FOUND.
            auto it = std::find_if(all.begin(), all.end(), [&](const VehicleTask& t) { return t.info.nTaskId == entry.id; });
            entry.result = it == all.end() ? SVC_ERR_NOT_FOUND : SVC_OK;
            if (it != all.end()) {
                photos.push_back(it->photoFile);
                all.erase(it);
                removed = true;
            }
        }
        // The update itself always succeeds; a missing task shows only in that entry's result.
        return SVC_OK;
    });
    // Photo files are deleted and the event is posted only when at least one task was removed.
    if (rc == SVC_OK && removed) {
        for (const std::string& p : photos)
            RemovePhoto(p);
        PostTasksChanged();
    }
    return rc;
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& prefixes)
{
    SIM_ENTER();
    const std::vector<std::string>& all = sim::VehiclePlatePrefixes();
    // Replaces whatever the caller's list held with the full set of prefixes.
    prefixes.assign(all.begin(), all.end());
    return SVC_OK;
}

int CServiceManager::VehicleRecordQueryElement(const CAlarmQueryCond& cond, tagVehicleRecordType type, int& total)
{
    SIM_ENTER();
    // Query and Fetch both pass the current session serial to the vehicle part.
    return SimCore::Instance().Vehicle().Query(Session(), cond, type, total);
}

int CServiceManager::VehicleRecordGetElement(
    int start, int count, tagVehicleRecordType type, std::list<CVehicleRecordLogInfo>& records)
{
    SIM_ENTER();
    return SimCore::Instance().Vehicle().Fetch(Session(), start, count, type, records);
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    SIM_ENTER();
    return SimCore::Instance().Vehicle().BigPicture(record);
}

int CServiceManager::VehicleGetConPicSingle(CVehicleRecordLogInfo& record)
{
    SIM_ENTER();
    return SimCore::Instance().Vehicle().WatchPhoto(record);
}
