// CServiceManager: a wall's stored scenes and the state of its whole-wall sequence.
#include "service_manager.h"

#include <algorithm>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "site_data.h"

using sim::SimCore;
using simwall::ChangeWall;
using simwall::ReadWall;

namespace {

// Posted only after a successful change of the scene list. It carries just the wall id, so
// listeners must read the list again.
void AnnounceScenes(WALL_ID wallId)
{
    CEventBean event;
    event.type = EVENT_WALL_SCENES_CHANGED;
    event.lParam[0] = wallId;
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_WALL_RES, event);
}

CVideoWallSceneInfo InfoOf(const CVideoWallScene& scene, WALL_ID wallId)
{
    CVideoWallSceneInfo info;
    info.id = scene.sceneId;
    info.wallId = wallId;
    info.name = scene.name;
    info.remark = scene.remark;
    return info;
}

// Another stored scene than `self` carries the name.
bool NameTaken(const sim::SimWall& wall, const std::string& name, COMMON_ID self)
{
    // Passing self as 0 checks every stored scene, as VideoWallAddScene does.
    // VideoWallEditSceneName passes the scene's own id, so renaming a scene to its current name is
    // accepted.
    return std::any_of(wall.scenes.begin(), wall.scenes.end(),
        [&](const CVideoWallScene& s) { return s.name == name && s.sceneId != self; });
}

// A change of the scene list; 45 when it answers 0.
int ChangeScenes(WALL_ID wallId, const std::function<int(sim::SiteData&, sim::SimWall&)>& change)
{
    // The scene-list event is posted only when the change succeeds; a failed or refused change
    // posts nothing.
    const int rc = ChangeWall(wallId,
        [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) { return change(site, wall); });
    if (rc == SVC_OK)
        AnnounceScenes(wallId);
    return rc;
}

} // namespace

namespace simwall {

void PostWallAlarm(CHN_ID chnId, int liveSeconds)
{
    // The end is scheduled before the alarm event is posted; with liveSeconds of 0 or less nothing
    // is scheduled.
    if (liveSeconds > 0)
        ScheduleAlarmLinkEnd(chnId, liveSeconds);
    CEventBean event;
    event.type = EVENT_WALL_ALARM_LINKED;
    // The id goes through unsigned so the shift does not carry the sign. Channel 0x100000002 gives
    // lParam[0] = 2 and lParam[1] = 1.
    const unsigned long long bits = static_cast<unsigned long long>(chnId);
    event.lParam[0] = static_cast<long long>(bits & 0xFFFFFFFFULL);
    event.lParam[1] = static_cast<long long>(bits >> 32);
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_WALL_RES, event);
}

} // namespace simwall

int CServiceManager::GetPatrolStatus(WALL_ID wallId, int& running, tagPatrolStatus& status)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        running = sim::PatrolRunning(wall) ? 1 : 0;
        // A stopped sequence always reports PATROL_STATUS_STOPPED, even if scenePaused is still
        // set.
        status = !running ? PATROL_STATUS_STOPPED : wall.scenePaused ? PATROL_STATUS_PAUSED : PATROL_STATUS_PLAYING;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetSceneList(WALL_ID wallId, std::list<CVideoWallSceneInfo>& scenes)
{
    SIM_ENTER();
    // Cleared first so a refusal returns an empty list.
    scenes.clear();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        for (const CVideoWallScene& scene : wall.scenes)
            scenes.push_back(InfoOf(scene, wallId));
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetCurSceneInfo(WALL_ID wallId, CVideoWallSceneInfo& info)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        // Reset so that when the current layout matches no stored scene, the caller gets a default
        // record with only wallId set.
        info = CVideoWallSceneInfo();
        info.wallId = wallId;
        // Only a stored scene counts as current: the windows otherwise have no name.
        if (const CVideoWallScene* stored = sim::FindStoredScene(wall, wall.scene.sceneId))
            info = InfoOf(*stored, wallId);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallAddScene(WALL_ID wallId, CVideoWallSceneInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // The empty-name check comes before the wall is looked up, and the refusal is still passed
    // through simAudit_.Finish.
    if (info.name.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    COMMON_ID newId = 0;
    const int rc = ChangeScenes(wallId, [&](sim::SiteData&, sim::SimWall& wall) {
        // The capacity check comes before the name check, so a full wall answers
        // SVC_ERR_DECODE_LIMIT even for a duplicate name.
        if (static_cast<int>(wall.scenes.size()) >= wall.cap.maxScenes)
            return SVC_ERR_DECODE_LIMIT;
        if (NameTaken(wall, info.name, 0))
            return SVC_ERR_NAME_EXISTS;
        CVideoWallScene scene;
        // Ids beyond 32 bits: the wall's id above, the scene's number below.
        scene.sceneId = newId = wall.info.id * 1000000 + wall.nextSceneNo++;
        scene.wallId = wall.info.id;
        scene.name = info.name;
        scene.remark = info.remark;
        wall.scenes.push_back(scene);
        return SVC_OK;
    });
    // info is filled only on success; after a failure its id and wallId are left as the caller
    // passed them.
    if (rc == SVC_OK) {
        info.id = newId;
        info.wallId = wallId;
    }
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallSaveScene(WALL_ID wallId, COMMON_ID sceneId)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // Uses ChangeWall, not ChangeScenes, so saving posts no scene-list event. The scene is looked
    // up before the decoder gate, so an unknown scene answers SVC_ERR_NOT_FOUND even with the
    // decoder offline.
    return simAudit_.Finish(ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        CVideoWallScene* stored = sim::FindStoredScene(wall, sceneId);
        if (!stored)
            return SVC_ERR_NOT_FOUND;
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        // The live windows and LEDs overwrite the stored copy, and the saved scene becomes the
        // current one.
        stored->windows = wall.scene.windows;
        stored->leds = wall.scene.leds;
        wall.scene.sceneId = stored->sceneId;
        wall.scene.name = stored->name;
        wall.scene.remark = stored->remark;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallGetSceneInfo(WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& info)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        const CVideoWallScene* stored = sim::FindStoredScene(wall, sceneId);
        if (!stored)
            return SVC_ERR_NOT_FOUND;
        info = InfoOf(*stored, wallId);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallEditSceneName(WALL_ID wallId, CVideoWallSceneInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    if (info.name.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(ChangeScenes(wallId, [&](sim::SiteData&, sim::SimWall& wall) {
        CVideoWallScene* stored = sim::FindStoredScene(wall, info.id);
        if (!stored)
            return SVC_ERR_NOT_FOUND;
        if (NameTaken(wall, info.name, info.id))
            return SVC_ERR_NAME_EXISTS;
        stored->name = info.name;
        // Keeps the current layout's name in step when the renamed scene is the active one.
        if (wall.scene.sceneId == info.id)
            wall.scene.name = info.name;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallDelScene(WALL_ID wallId, std::list<CBatchTaskResult>& scenes)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // An empty batch is an error, not a no-op.
    if (scenes.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    bool patrolStopped = false;
    bool removed = false;
    // The change as a whole answers SVC_OK; each item's outcome is left in its result field. An id
    // listed twice is removed the first time and gets SVC_ERR_NOT_FOUND the second time.
    const int rc = ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges&) {
        for (CBatchTaskResult& item : scenes) {
            // A nonzero answer from TakeEntryFault becomes the item's result, and the item is
            // skipped without looking for the scene.
            item.result = sim::TakeEntryFault("VideoWallDelScene", item.id);
            if (item.result != SVC_OK)
                continue;
            auto& list = wall.scenes;
            const auto it = std::find_if(
                list.begin(), list.end(), [&](const CVideoWallScene& s) { return s.sceneId == item.id; });
            if (it == list.end()) {
                item.result = SVC_ERR_NOT_FOUND;
                continue;
            }
            list.erase(it);
            removed = true;
            if (wall.scene.sceneId == item.id) {
                // The windows stay; the sequence over the scene has nothing left to run on.
                patrolStopped = sim::StopPatrol(wall) || patrolStopped;
                wall.scene.sceneId = 0;
                wall.scene.name.clear();
            }
        }
        return SVC_OK;
    });
    // Both events are posted after ChangeWall returns. The scene-list event fires only if at least
    // one scene was actually removed.
    if (patrolStopped)
        simwall::AnnounceSequence(wallId);
    if (removed)
        AnnounceScenes(wallId);
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallEnableScene(WALL_ID wallId, COMMON_ID sceneId)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    sim::LedChanges leds;
    sim::WallChanges changes;
    bool patrolStopped = false;
    const int rc = ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        const CVideoWallScene* stored = sim::FindStoredScene(wall, sceneId);
        if (!stored)
            return SVC_ERR_NOT_FOUND;
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        // The scene is copied so that EnableStoredScene, which is given the wall, does not work
        // through a pointer into the wall's own scene list.
        const CVideoWallScene copy = *stored;
        patrolStopped = sim::EnableStoredScene(site, wall, copy, changes, leds);
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        // What the scene replaced goes before what it brings, whose ids may be the same.
        simwall::PostChangeList(EVENT_WALL_WINDOWS_CHANGED, wallId, changes.deleted, WALL_CHANGE_DELETED);
        simwall::PostChangeList(EVENT_WALL_LEDS_CHANGED, wallId, leds.deleted, WALL_CHANGE_DELETED);
        // rest leaves out changes.deleted, which was already posted above, so removed windows are
        // not announced twice.
        sim::WallChanges rest;
        rest.added = changes.added;
        rest.alarmEnded = changes.alarmEnded;
        simwall::Announce(wallId, rest);
        simwall::PostChangeList(EVENT_WALL_LEDS_CHANGED, wallId, leds.added, WALL_CHANGE_ADDED);
    }
    if (patrolStopped)
        simwall::AnnounceSequence(wallId);
    return simAudit_.Finish(rc);
}
