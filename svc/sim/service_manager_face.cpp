// CServiceManager: face libraries, members, custom attributes, monitoring
// tasks, subscriptions and alarm records.
#include "service_manager.h"
#include "sim_persist_io.h"

#include <algorithm>
#include <memory>

#include <QFile>

#include "sim_core.h"
#include "sim_face.h"

using sim::FaceData;
using sim::FaceLib;
using sim::FaceMember;
using sim::SimCore;
using sim::SiteData;

namespace {

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// A copy of the record with this id from a list of the site's face data.
template <typename List, typename Record>
int CopyById(const List& list, long long id, Record& out)
{
    // Records are compared by id, and the first match is copied out. Nothing is written to out
    // when the id is absent.
    const auto it = std::find_if(list.begin(), list.end(), [id](const Record& r) { return r.id == id; });
    if (it == list.end())
        return SVC_ERR_NOT_FOUND;
    out = *it;
    return SVC_OK;
}

void Post(int group, int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    SimCore::Instance().PostServiceEvent(group, e);
}

void PostMembersChanged(long long libId)
{
    CEventBean e;
    e.type = EVENT_FACE_MEMBER_CHANGED;
    e.lParam[1] = 1;
    // The payload is a one-element list holding libId. lParam[0] carries only its address as an
    // integer, and the returned shared_ptr is the owner of the list.
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_FACE_LIB, e, [libId](CEventBean& event) {
        auto payload = std::make_shared<std::list<long long>>(1, libId);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

bool NameTaken(const FaceData& data, int type, const std::string& name, long long selfId)
{
    // Names are unique only within one library type, so a black and a white library may share a
    // name. selfId excludes the library being renamed; 0 is passed for a new one.
    return std::any_of(data.libs.begin(), data.libs.end(), [&](const FaceLib& lib) {
        return lib.info.type == type && lib.info.id != selfId && lib.info.name == name;
    });
}

bool IsBlank(const std::string& text)
{
    // A name of only spaces counts as blank.
    return QString::fromStdString(text).trimmed().isEmpty();
}

// A member's data as it may be stored: 0 or the code of the first rule it breaks.
int CheckMember(const FaceLib& lib, const CFaceInfo& info, long long selfId)
{
    // The checks run in order: name, then idNumber, then duplicate idNumber. Duplicates are looked
    // for only within this library. A new member passes -1, so it is compared with every member.
    if (IsBlank(info.name))
        return SVC_ERR_INVALID_ARG;
    if (IsBlank(info.idNumber))
        return SVC_ERR_FACE_ID_EMPTY;
    for (const FaceMember& m : lib.members) {
        if (m.info.id != selfId && m.info.idNumber == info.idNumber)
            return SVC_ERR_FACE_ID_EXISTS;
    }
    return SVC_OK;
}

void RemovePhotos(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        // Empty file names are skipped rather than passed to FacePhotoPath.
        if (!file.empty())
            QFile::remove(sim::FacePhotoPath(file));
    }
}

} // namespace

int CServiceManager::InitCustomProperty(std::list<CCustomProperty>& properties)
{
    SIM_ENTER();
    bool added = false;
    const int rc = Site().UpdateData([&](SiteData& site) {
        std::vector<CCustomProperty>& stored = site.face.properties;
        for (const CCustomProperty& p : properties) {
            // Ids outside 1..FACE_CUSTOM_PROPERTY_COUNT are ignored. A property already stored
            // keeps its stored values, so repeated calls only add the missing ids.
            if (p.id < 1 || p.id > FACE_CUSTOM_PROPERTY_COUNT)
                continue;
            if (std::none_of(stored.begin(), stored.end(), [&](const CCustomProperty& s) { return s.id == p.id; })) {
                stored.push_back(p);
                added = true;
            }
        }
        // The list is kept sorted by id after every call, even when nothing was added.
        std::sort(stored.begin(), stored.end(),
            [](const CCustomProperty& a, const CCustomProperty& b) { return a.id < b.id; });
        return SVC_OK;
    });
    // The change event is posted only when something was added.
    if (added)
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_PROPERTY_CHANGED);
    return rc;
}

int CServiceManager::GetAllCustomProperty(std::list<CCustomProperty>& properties)
{
    SIM_ENTER();
    properties.clear();
    return Site().ReadData([&](const SiteData& site) {
        properties.assign(site.face.properties.begin(), site.face.properties.end());
        return SVC_OK;
    });
}

int CServiceManager::FaceGetPropertyInfo(long long id, CCustomProperty& property)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) { return CopyById(site.face.properties, id, property); });
}

int CServiceManager::FaceEditProperty(const CCustomProperty& property)
{
    SIM_ENTER();
    // Name length and enabled (0 or 1) are checked before the lock. An unknown id is found only
    // inside it.
    if (!sim::FaceNameFits(property.name) || (property.enabled != 0 && property.enabled != 1))
        return SVC_ERR_INVALID_ARG;
    const int rc = Site().UpdateData([&](SiteData& site) {
        for (CCustomProperty& p : site.face.properties) {
            if (p.id == property.id) {
                p.name = property.name;
                p.enabled = property.enabled;
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
    if (rc == SVC_OK)
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_PROPERTY_CHANGED);
    return rc;
}

int CServiceManager::FaceGetLib(int type, std::list<CFaceLibInfo>& libs)
{
    SIM_ENTER();
    libs.clear();
    return Site().ReadData([&](const SiteData& site) {
        for (const FaceLib& lib : site.face.libs) {
            if (lib.info.type == type)
                libs.push_back(lib.info);
        }
        return SVC_OK;
    });
}

int CServiceManager::FaceGetLibInfo(long long id, CFaceLibInfo& lib)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const FaceLib* found = sim::FindFaceLib(site.face, id);
        if (!found)
            return SVC_ERR_NOT_FOUND;
        lib = found->info;
        return SVC_OK;
    });
}

int CServiceManager::FaceAddLib(CFaceLibInfo& lib)
{
    SIM_ENTER();
    // Only black and white libraries can be created.
    if (!sim::FaceNameFits(lib.name) || (lib.type != FACE_LIB_BLACK && lib.type != FACE_LIB_WHITE))
        return SVC_ERR_INVALID_ARG;
    long long id = 0;
    const int rc = Site().UpdateData([&](SiteData& site) {
        if (NameTaken(site.face, lib.type, lib.name, 0))
            return SVC_ERR_NAME_EXISTS;
        // The library limit counts libraries of both types together.
        if (site.face.libs.size() >= sim::kMaxFaceLibs)
            return SVC_ERR_FACE_LIB_LIMIT;
        FaceLib added;
        added.info = lib;
        // The new id is written back to the caller only after UpdateData succeeds.
        added.info.id = id = site.face.nextLibId++;
        site.face.libs.push_back(added);
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        lib.id = id;
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, id, FACE_CHANGE_ADDED);
    }
    return rc;
}

int CServiceManager::FaceEditLib(const CFaceLibInfo& lib)
{
    SIM_ENTER();
    if (!sim::FaceNameFits(lib.name))
        return SVC_ERR_INVALID_ARG;
    const int rc = Site().UpdateData([&](SiteData& site) {
        FaceLib* found = sim::FindFaceLib(site.face, lib.id);
        if (!found)
            return SVC_ERR_NOT_FOUND;
        if (NameTaken(site.face, found->info.type, lib.name, lib.id))
            return SVC_ERR_NAME_EXISTS;
        found->info.name = lib.name;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, lib.id, FACE_CHANGE_MODIFIED);
    return rc;
}

int CServiceManager::FaceDeleteLib(long long id)
{
    SIM_ENTER();
    std::vector<std::string> photos;
    const int rc = Site().UpdateData([&](SiteData& site) {
        auto it = std::find_if(
            site.face.libs.begin(), site.face.libs.end(), [&](const FaceLib& lib) { return lib.info.id == id; });
        if (it == site.face.libs.end())
            return SVC_ERR_NOT_FOUND;
        // A library in use by a monitoring task cannot be deleted.
        if (sim::FaceLibInUse(site.face, id))
            return SVC_ERR_FACE_LIB_IN_USE;
        for (const FaceMember& m : it->members)
            photos.push_back(m.photoFile);
        site.face.libs.erase(it);
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        RemovePhotos(photos);
        Post(EVENT_GROUP_FACE_LIB, EVENT_FACE_LIB_CHANGED, id, FACE_CHANGE_REMOVED);
    }
    return rc;
}

int CServiceManager::isFaceLibMonitor(long long libId)
{
    SIM_ENTER_OR(0);
    return Site().ReadData([&](const SiteData& site) { return sim::FaceLibInUse(site.face, libId) ? 1 : 0; });
}

int CServiceManager::isFaceChnMonitor(long long chnId)
{
    SIM_ENTER_OR(0);
    return Site().ReadData([&](const SiteData& site) { return sim::FaceChnInUse(site.face, chnId) ? 1 : 0; });
}

int CServiceManager::FaceQueryLib(
    long long libId, const CFaceMemberQueryCond& cond, int& total, std::list<CFaceInfo>& members)
{
    SIM_ENTER();
    members.clear();
    total = 0;
    // Example: pageSize 20 and startIndex 40 with 45 members gives total 45 and members 40 to 44.
    // A start past the end gives an empty page with the full total.
    if (cond.pageSize <= 0 || cond.startIndex < 0)
        return SVC_ERR_INVALID_ARG;
    std::vector<FaceMember> page;
    Site().ReadData([&](const SiteData& site) {
        const FaceLib* lib = sim::FindFaceLib(site.face, libId);
        if (!lib)
            return SVC_OK; // no library picked: an empty page
        total = static_cast<int>(lib->members.size());
        const size_t first = static_cast<size_t>(cond.startIndex);
        for (size_t i = first; i < lib->members.size() && i < first + static_cast<size_t>(cond.pageSize); ++i)
            page.push_back(lib->members[i]);
        return SVC_OK;
    });
    // Photos are read outside the lock.
    for (const FaceMember& m : page) {
        members.push_back(m.info);
        members.back().photoData = sim::FacePhotoOf(m);
    }
    return SVC_OK;
}

int CServiceManager::FaceEditInfo(long long libId, const CFaceInfo& info)
{
    SIM_ENTER();
    const int rc = Site().UpdateData([&](SiteData& site) {
        FaceLib* lib = sim::FindFaceLib(site.face, libId);
        if (!lib)
            return SVC_ERR_NOT_FOUND;
        // Members of a library that a task is monitoring cannot be changed.
        if (sim::FaceLibInUse(site.face, libId))
            return SVC_ERR_FACE_LIB_IN_USE;
        auto it = std::find_if(
            lib->members.begin(), lib->members.end(), [&](const FaceMember& m) { return m.info.id == info.id; });
        if (it == lib->members.end())
            return SVC_ERR_NOT_FOUND;
        // Passing the member's own id lets it keep its idNumber without being counted as a
        // duplicate.
        if (const int bad = CheckMember(*lib, info, info.id))
            return bad;
        // The stored photo stays: the editor never changes it.
        const std::string photoName = it->info.photoFileName;
        it->info = info;
        it->info.photoFileName = photoName;
        // Photo bytes are never kept in the site record; they live in files.
        it->info.photoData.clear();
        return SVC_OK;
    });
    if (rc == SVC_OK)
        PostMembersChanged(libId);
    return rc;
}

int CServiceManager::FaceProcessPic(CFaceInfo& info)
{
    SIM_ENTER();
    return sim::FaceCheckPicture(info.photoData);
}

int CServiceManager::FaceImport(long long libId, CFaceInfo& info)
{
    SIM_ENTER();
    QByteArray format;
    // FaceCheckPicture also supplies the format, which becomes the file's extension. For example,
    // member 17 in format "jpg" is stored as "17.jpg".
    if (const int bad = sim::FaceCheckPicture(info.photoData, &format))
        return bad;
    // This holds the photo name once the file is written, so a failed save can remove it again.
    std::string written;
    const int rc = Site().UpdateData([&](SiteData& site) {
        FaceLib* lib = sim::FindFaceLib(site.face, libId);
        if (!lib)
            return SVC_ERR_NOT_FOUND;
        if (sim::FaceLibInUse(site.face, libId))
            return SVC_ERR_FACE_LIB_IN_USE;
        if (const int bad = CheckMember(*lib, info, -1))
            return bad;
        if (lib->members.size() >= sim::kMaxFaceMembers)
            return SVC_ERR_FACE_MEMBER_LIMIT;
        FaceMember m;
        m.info = info;
        // nextMemberId advances only after the photo is written, so a failed write reuses the same
        // id next time.
        m.info.id = site.face.nextMemberId;
        m.info.photoData.clear();
        m.photoFile = std::to_string(m.info.id) + "." + format.toStdString();
        if (sim::WriteWholeFile(sim::FacePhotoPath(m.photoFile), info.photoData) != SVC_OK)
            return SVC_ERR_FILE_WRITE;
        written = m.photoFile;
        ++site.face.nextMemberId;
        // The caller's info gets the new id but keeps its photoData.
        info.id = m.info.id;
        lib->members.push_back(m);
        return SVC_OK;
    });
    if (rc == SVC_OK)
        PostMembersChanged(libId);
    else if (!written.empty())
        RemovePhotos({ written }); // stored but the site not saved: nothing half-kept
    return rc;
}

int CServiceManager::FaceDelete(long long libId, std::list<CBatchTaskResult>& members)
{
    SIM_ENTER();
    // An empty batch is rejected before the lock.
    if (members.empty())
        return SVC_ERR_INVALID_ARG;
    std::vector<std::string> photos;
    bool removed = false;
    const int rc = Site().UpdateData([&](SiteData& site) {
        FaceLib* lib = sim::FindFaceLib(site.face, libId);
        if (!lib)
            return SVC_ERR_NOT_FOUND;
        if (sim::FaceLibInUse(site.face, libId))
            return SVC_ERR_FACE_LIB_IN_USE;
        for (CBatchTaskResult& entry : members) {
            auto it = std::find_if(lib->members.begin(), lib->members.end(),
                [&](const FaceMember& m) { return m.info.id == entry.id; });
            // A missing member marks only its own entry as SVC_ERR_NOT_FOUND; the call still
            // returns SVC_OK.
            if (it == lib->members.end()) {
                entry.result = SVC_ERR_NOT_FOUND;
                continue;
            }
            photos.push_back(it->photoFile);
            lib->members.erase(it);
            entry.result = SVC_OK;
            removed = true;
        }
        return SVC_OK;
    });
    // Files are removed and the event is posted only if at least one member was removed.
    if (rc == SVC_OK && removed) {
        RemovePhotos(photos);
        PostMembersChanged(libId);
    }
    return rc;
}

int CServiceManager::FaceGetTaskList(int libType, std::list<CFaceTaskInfo>& tasks)
{
    SIM_ENTER();
    tasks.clear();
    return Site().ReadData([&](const SiteData& site) {
        for (const CFaceTaskInfo& t : site.face.tasks) {
            if (t.libType == libType)
                tasks.push_back(t);
        }
        return SVC_OK;
    });
}

int CServiceManager::FaceGetTaskInfo(long long id, CFaceTaskInfo& task)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) { return CopyById(site.face.tasks, id, task); });
}

int CServiceManager::FaceAddTaskInfo(CFaceTaskInfo& task)
{
    SIM_ENTER();
    long long id = 0;
    const int rc = Site().UpdateData([&](SiteData& site) {
        // A new task is checked with -1, and a modified task with its own id.
        if (const int bad = sim::FaceCheckTask(site, task, -1))
            return bad;
        if (site.face.tasks.size() >= sim::kMaxFaceTasks)
            return SVC_ERR_FACE_TASK_LIMIT;
        CFaceTaskInfo stored = task;
        stored.id = id = site.face.nextTaskId++;
        site.face.tasks.push_back(stored);
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        task.id = id;
        Post(EVENT_GROUP_FACE_TASK, EVENT_FACE_TASK_CHANGED);
    }
    return rc;
}

int CServiceManager::FaceModifyTaskInfo(const CFaceTaskInfo& task)
{
    SIM_ENTER();
    const int rc = Site().UpdateData([&](SiteData& site) {
        auto it = std::find_if(site.face.tasks.begin(), site.face.tasks.end(),
            [&](const CFaceTaskInfo& t) { return t.id == task.id; });
        if (it == site.face.tasks.end())
            return SVC_ERR_NOT_FOUND;
        if (const int bad = sim::FaceCheckTask(site, task, task.id))
            return bad;
        *it = task;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        Post(EVENT_GROUP_FACE_TASK, EVENT_FACE_TASK_CHANGED);
    return rc;
}

int CServiceManager::FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& tasks)
{
    SIM_ENTER();
    if (tasks.empty())
        return SVC_ERR_INVALID_ARG;
    bool removed = false;
    const int rc = Site().UpdateData([&](SiteData& site) {
        for (CBatchTaskResult& entry : tasks) {
            auto it = std::find_if(site.face.tasks.begin(), site.face.tasks.end(),
                [&](const CFaceTaskInfo& t) { return t.id == entry.id; });
            // Each entry gets its own result, and the event is posted only if some task was
            // removed.
            entry.result = it == site.face.tasks.end() ? SVC_ERR_NOT_FOUND : SVC_OK;
            if (it != site.face.tasks.end()) {
                site.face.tasks.erase(it);
                removed = true;
            }
        }
        return SVC_OK;
    });
    if (rc == SVC_OK && removed)
        Post(EVENT_GROUP_FACE_TASK, EVENT_FACE_TASK_CHANGED);
    return rc;
}

int CServiceManager::SmartSubscribe(tagSmartSubscribeInfo kind, long long chnId, N_HWND hwnd)
{
    SIM_ENTER();
    // The subscription's return value is the call's result. A vehicle subscription also wakes the
    // vehicle part of the core.
    const int changed = SimCore::Instance().Face().Subscribe(kind, chnId, hwnd);
    if (kind == SMART_SUBSCRIBE_VEHICLE)
        SimCore::Instance().Vehicle().Wake();
    return changed;
}

int CServiceManager::SmartUnsubscribe(tagSmartSubscribeInfo kind, N_HWND hwnd)
{
    SIM_ENTER();
    return SimCore::Instance().Face().Unsubscribe(kind, hwnd);
}

int CServiceManager::SmartSubscribeGetList(tagSmartSubscribeInfo kind, std::list<long long>& chnIds)
{
    SIM_ENTER();
    // The list is replaced rather than appended to.
    chnIds = SimCore::Instance().Face().Subscribed(kind);
    return SVC_OK;
}

int CServiceManager::SmartSubscribeClear()
{
    SIM_ENTER();
    SimCore::Instance().Face().ClearSubscriptions();
    return SVC_OK;
}

int CServiceManager::FaceGetAlarmDetial(long long id, tagFaceLibType type, CFaceAlarmLogInfo& alarm)
{
    SIM_ENTER();
    return SimCore::Instance().Face().AlarmDetail(id, type, alarm);
}

int CServiceManager::FaceAlarmQueryElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type, int& total)
{
    SIM_ENTER();
    total = 0;
    // Records are counted under the current session's serial. FaceAlarmGetElement reads pages
    // under that same serial.
    return SimCore::Instance().Face().Records().Count(cond, type, SimCore::Instance().Sessions().Serial(), total);
}

int CServiceManager::FaceAlarmGetElement(
    int start, int count, const tagFaceRecordType& type, std::list<CFaceAlarmLogInfo>& list)
{
    SIM_ENTER();
    return SimCore::Instance().Face().Records().Get(
        SimCore::Instance().Sessions().Serial(), start, count, type, list);
}

int CServiceManager::FaceGetBigPicSingle(CFaceAlarmLogInfo& record)
{
    SIM_ENTER();
    return SimCore::Instance().Face().Records().BigPicture(record);
}
