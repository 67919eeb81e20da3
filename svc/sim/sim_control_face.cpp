// simctl: face libraries and monitoring.
#include "sim_control.h"

#include <algorithm>
#include <memory>

#include <QFile>

#include "service_manager.h"
#include "sim_core.h"
#include "sim_face.h"

using sim::SimCore;

namespace simctl {
namespace {

// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}

// Builds an event with the given type and two parameters, each defaulting to 0, and posts it to
// `group`.
void Post(int group, int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    Core().PostServiceEvent(group, e);
}

} // namespace

// Gathers member photo names, clears all libraries and tasks, and takes only the properties from a
// freshly seeded demo FaceData; the rest of that seed is discarded. Non-empty photo files are
// deleted after the update, and all three change events are posted whatever rc is.
int ClearFace()
{
    std::vector<std::string> photos;
    const int rc = Core().Site().UpdateData([&](sim::SiteData& site) {
        for (const sim::FaceLib& lib : site.face.libs) {
            for (const sim::FaceMember& m : lib.members)
                photos.push_back(m.photoFile);
        }
        sim::FaceData fresh;
        sim::SeedDemoFace(fresh);
        site.face.libs.clear();
        site.face.tasks.clear();
        site.face.properties = fresh.properties;
        return SVC_OK;
    });
    for (const std::string& file : photos) {
        if (!file.empty())
            QFile::remove(sim::FacePhotoPath(file));
    }
    Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, 0, FACE_CHANGE_REMOVED);
    Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_PROPERTY_CHANGED);
    Post(EVENT_GROUP_FACE_TASK, EVENT_FACE_TASK_CHANGED);
    return rc;
}

// Goes through the service manager, not the site data. Returns the new library id on success or
// the negated error code otherwise, so a code of 5 comes back as -5.
long long AddFaceLib(int type, const std::string& name)
{
    CFaceLibInfo lib;
    lib.type = type;
    lib.name = name;
    const int rc = CServiceManager::GetInstance()->FaceAddLib(lib);
    return rc == SVC_OK ? lib.id : -rc;
}

// Generates members numbered 1..count, so a count of zero or less adds none. Ids come from
// nextMemberId. Gender is n % 2, giving 1 for odd n. The birth day is 1 + n % 28, so n = 28 gives
// "1990/1/1". The id number is "prefix-n", and the photo name is that id number plus ".jpg".
int AddFaceMembers(long long libId, int count, const std::string& prefix)
{
    int added = 0;
    Core().Site().UpdateData([&](sim::SiteData& site) {
        sim::FaceLib* lib = sim::FindFaceLib(site.face, libId);
        // On a missing library the update stops with added still 0, but the member event below is
        // still posted.
        if (!lib)
            return SVC_ERR_NOT_FOUND;
        for (int n = 1; n <= count; ++n) {
            sim::FaceMember m;
            m.info.id = site.face.nextMemberId++;
            m.info.name = prefix + " " + std::to_string(n);
            m.info.gender = n % 2;
            m.info.birthDate = "1990/1/" + std::to_string(1 + n % 28);
            m.info.country = "Orvania";
            m.info.idNumber = prefix + "-" + std::to_string(n);
            m.info.photoFileName = m.info.idNumber + ".jpg";
            lib->members.push_back(m);
            ++added;
        }
        return SVC_OK;
    });
    CEventBean e;
    e.type = EVENT_FACE_MEMBER_CHANGED;
    e.lParam[1] = 1;
    // The library id travels in a heap list whose address is stored as an integer in lParam[0].
    // The shared_ptr returned to PostServiceEvent is the only owner created here, so the list
    // lives as long as PostServiceEvent keeps it.
    Core().PostServiceEvent(EVENT_GROUP_FACE_LIB, e, [libId](CEventBean& event) {
        auto payload = std::make_shared<std::list<long long>>(1, libId);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
    return added;
}

// Erases the first matching library and every task whose libId matches it. Events are posted only
// when this succeeds.
int RemoveFaceLib(long long libId)
{
    const int rc = Core().Site().UpdateData([&](sim::SiteData& site) {
        auto& libs = site.face.libs;
        const auto it = std::find_if(libs.begin(), libs.end(), [&](const sim::FaceLib& l) { return l.info.id == libId; });
        if (it == libs.end())
            return SVC_ERR_NOT_FOUND;
        libs.erase(it);
        auto& tasks = site.face.tasks;
        tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [&](const CFaceTaskInfo& t) { return t.libId == libId; }),
            tasks.end());
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, libId, FACE_CHANGE_REMOVED);
        Post(EVENT_GROUP_FACE_TASK, EVENT_FACE_TASK_CHANGED);
    }
    return rc;
}

// Changes only the name; a modified event is posted only on success.
int RenameFaceLib(long long libId, const std::string& name)
{
    const int rc = Core().Site().UpdateData([&](sim::SiteData& site) {
        sim::FaceLib* lib = sim::FindFaceLib(site.face, libId);
        if (!lib)
            return SVC_ERR_NOT_FOUND;
        lib->info.name = name;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, libId, FACE_CHANGE_MODIFIED);
    return rc;
}

// Works on a copy because the service manager writes the new id into its argument, which is read
// back below. Failures are returned negated, as in AddFaceLib.
long long AddFaceTask(const CFaceTaskInfo& task)
{
    CFaceTaskInfo copy = task;
    const int rc = CServiceManager::GetInstance()->FaceAddTaskInfo(copy);
    return rc == SVC_OK ? copy.id : -rc;
}

// An unknown library yields an empty vector, the same as a library with no members.
std::vector<long long> FaceMemberIds(long long libId)
{
    std::vector<long long> ids;
    Core().Site().ReadData([&](const sim::SiteData& site) {
        if (const sim::FaceLib* lib = sim::FindFaceLib(site.face, libId)) {
            for (const sim::FaceMember& m : lib->members)
                ids.push_back(m.info.id);
        }
        return SVC_OK;
    });
    return ids;
}

void SetFaceEventRate(int perMinute)
{
    Core().Face().SetRate(perMinute);
}

void SetFaceMatchShare(int percent)
{
    Core().Face().SetMatchShare(percent);
}

long long RaiseFaceSnapshot(long long chnId, bool forceMatch)
{
    return Core().Face().RaiseSnapshot(chnId, forceMatch);
}

long long RaiseFaceAlarm(long long chnId, long long libId, long long memberId, int similarity)
{
    return Core().Face().RaiseAlarm(chnId, libId, memberId, similarity);
}

int FaceSubscriptionCount()
{
    return Core().Face().SubscriptionCount();
}

long long FaceSnapshotsMade()
{
    return Core().Face().SnapshotsMade();
}

// Always returns 0, because the record store gives back no status.
int SetFaceRecordCount(long long chnId, long long julianDay, int count)
{
    sim::SimCore::Instance().Face().Records().SetDayCount(chnId, julianDay, count);
    return 0;
}

void SetFaceRecordDays(int days)
{
    sim::SimCore::Instance().Face().Records().SetGeneratedDays(days);
}

// Only passing and alarm record types are stored; any other type returns -1 and stores nothing.
long long StoreFaceRecord(const CFaceAlarmLogInfo& record, int type)
{
    if (type != FACE_RECORD_PASSING && type != FACE_RECORD_ALARM)
        return -1;
    return sim::SimCore::Instance().Face().Records().Store(record, type);
}

long long FaceRecordsStored()
{
    return static_cast<long long>(sim::SimCore::Instance().Face().Records().StoredCount());
}

} // namespace simctl
