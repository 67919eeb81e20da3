// CServiceManager: video walls, their capabilities and the windows of their scenes.
#include "service_manager.h"

#include <memory>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_walls.h"

using sim::SimCore;

namespace simwall {

// Edits and reads the video walls held in the site data and announces window changes as
// wall-resource events. ChangeWall finds the wall, asks DeviceRefusal about its device and runs
// the given change under Site().Change, collecting a WallChanges. Afterwards it posts one list
// event for each non-empty kind, plus one event per ended alarm link. ChangeWindow narrows this to
// one window behind DecoderGate and reports it as modified, and ReadWall answers SVC_ERR_NOT_FOUND
// when the wall is absent. The CServiceManager methods wrap these helpers and audit the ones that
// make changes.
void PostChangeList(int type, WALL_ID wallId, const std::vector<long long>& ids, int kind)
{
    // An empty id list posts nothing.
    if (ids.empty())
        return;
    std::list<CVideoWallObjChange> list;
    for (long long id : ids) {
        CVideoWallObjChange change;
        change.id = id;
        change.wallId = wallId;
        list.push_back(change);
    }
    CEventBean event;
    event.type = type;
    // lParam[1] holds the kind, and lParam[0] is filled in for each copy by the lambda below.
    event.lParam[1] = kind;
    // The list is captured by value. Each copy gets a fresh shared list whose address goes into
    // lParam[0], and the returned shared_ptr owns that list.
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_WALL_RES, event, [list](CEventBean& copy) {
        auto owned = std::make_shared<std::list<CVideoWallObjChange>>(list);
        copy.lParam[0] = reinterpret_cast<long long>(owned.get());
        return std::shared_ptr<void>(owned);
    });
}

void Announce(WALL_ID wallId, const sim::WallChanges& changes)
{
    const auto post = [wallId](const std::vector<long long>& ids, int kind) {
        PostChangeList(EVENT_WALL_WINDOWS_CHANGED, wallId, ids, kind);
    };
    // Added, deleted and modified windows go out as separate events, in that order.
    post(changes.added, WALL_CHANGE_ADDED);
    post(changes.deleted, WALL_CHANGE_DELETED);
    post(changes.modified, WALL_CHANGE_MODIFIED);
    for (long long wnd : changes.alarmEnded) {
        CEventBean event;
        event.type = EVENT_WALL_ALARM_LINK_ENDED;
        // An ended alarm link is posted directly, carrying the wall id and the window id.
        event.lParam[0] = wallId;
        event.lParam[1] = wnd;
        SimCore::Instance().PostServiceEvent(EVENT_GROUP_WALL_RES, event);
    }
}

int ChangeWall(WALL_ID wallId, const WallChange& change)
{
    sim::WallChanges changes;
    const int rc = SimCore::Instance().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        sim::SimWall* wall = sim::FindWall(site, wallId);
        if (!wall)
            return SVC_ERR_NOT_FOUND;
        // The device is asked only after the wall is found, so an unknown wall answers
        // SVC_ERR_NOT_FOUND first.
        if (const int refusal = sim::DeviceRefusal(site, wall->info.devId))
            return refusal;
        return change(site, *wall, changes);
    });
    // Announcing depends on what the change recorded, not on rc.
    if (changes.Any())
        Announce(wallId, changes);
    return rc;
}

int ChangeWindow(WALL_ID wallId, long long wndId, const WindowChange& change)
{
    return ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        CVideoWallSceneWndBean* wnd = sim::FindWindow(wall, wndId);
        if (!wnd)
            return SVC_ERR_NOT_FOUND;
        if (const int rc = sim::DecoderGate(site, wall))
            return rc;
        const int rc = change(site, wall, *wnd);
        // The window is reported as modified only when its change succeeded.
        if (rc == SVC_OK)
            changes.modified.push_back(wndId);
        return rc;
    });
}

int ReadWall(WALL_ID wallId, const std::function<int(const sim::SiteData&, const sim::SimWall&)>& read)
{
    // rc stays SVC_ERR_NOT_FOUND unless the wall is found and read answers.
    int rc = SVC_ERR_NOT_FOUND;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        if (const sim::SimWall* wall = sim::FindWall(site, wallId))
            rc = read(site, *wall);
    });
    return rc;
}

} // namespace simwall

using simwall::ChangeWall;
using simwall::ChangeWindow;
using simwall::ReadWall;

int CServiceManager::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    SIM_ENTER();
    walls.clear();
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        for (const auto& item : site.walls.walls) {
            // Only walls that FindWall returns are listed.
            if (sim::FindWall(site, item.first))
                walls.push_back(item.second.info);
        }
    });
    return SVC_OK;
}

int CServiceManager::VideoWallGetCap(const CVideoWallInfo& wall, CADUCapability& cap)
{
    SIM_ENTER();
    return ReadWall(wall.id, [&](const sim::SiteData&, const sim::SimWall& held) {
        cap = held.cap;
        return SVC_OK;
    });
}

int CServiceManager::AduGetLayoutItems(long long devId, std::list<int>& layouts)
{
    SIM_ENTER();
    layouts.clear();
    CDeviceBean dev;
    if (const int rc = SimCore::Instance().Site().Device(devId, dev))
        return rc;
    // Only ADU and CDU devices offer layouts; any other type gets SVC_ERR_NOT_SUPPORTED.
    if (dev.type != DEVICE_TYPE_WALL_ADU && dev.type != DEVICE_TYPE_WALL_CDU)
        return SVC_ERR_NOT_SUPPORTED;
    const std::vector<int> offered = sim::ControllerLayouts();
    layouts.assign(offered.begin(), offered.end());
    return SVC_OK;
}

int CServiceManager::VideoWallGetCurScene(WALL_ID wallId, int wallType, CVideoWallScene& scene)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        // A wall type that differs from the stored one is refused with SVC_ERR_INVALID_ARG.
        if (wall.info.wallType != wallType)
            return SVC_ERR_INVALID_ARG;
        scene = sim::SceneNow(site, wall);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetLEDList(WALL_ID wallId, std::list<CVideoWallLEDBean>& leds)
{
    SIM_ENTER();
    // Cleared first, so a missing wall leaves the caller's list empty.
    leds.clear();
    return ReadWall(wallId, [&](const sim::SiteData&, const sim::SimWall& wall) {
        leds = wall.scene.leds;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallAddSceneWnd(WALL_ID wallId, CVideoWallSceneWndInfo& wnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        return sim::AddWindow(site, wall, wnd, changes);
    }));
}

int CServiceManager::VideoWallEditSceneWnd(WALL_ID wallId, const CVideoWallSceneWndInfo& wnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        return sim::EditWindow(site, wall, wnd, changes);
    }));
}

int CServiceManager::VideoWallDelSceneWnd(WALL_ID wallId, std::list<CBatchTaskResult>& wnds)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // An empty list is still audited, with SVC_ERR_INVALID_ARG as the result.
    if (wnds.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        // The decoder gate is checked once for the whole batch; a refusal leaves every entry
        // unanswered.
        if (const int rc = sim::DecoderGate(site, wall))
            return rc;
        for (CBatchTaskResult& item : wnds) {
            item.result = sim::TakeEntryFault("VideoWallDelSceneWnd", item.id);
            if (item.result == SVC_OK)
                item.result = sim::DeleteWindow(wall, item.id, changes);
        }
        // The batch answers SVC_OK whatever the entries did, and each entry carries its own
        // result.
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallGetSceneWnd(WALL_ID wallId, long long wndId, CVideoWallSceneWndBean& wnd)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        // The window is looked up in the scene as SceneNow builds it.
        for (const CVideoWallSceneWndBean& held : sim::SceneNow(site, wall).windows) {
            if (held.wndId == wndId) {
                wnd = held;
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}

int CServiceManager::VideoWallSetLayer(WALL_ID wallId, long long wndId, int layer)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWindow(wallId, wndId,
        [layer](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            wnd.layer = layer;
            return SVC_OK;
        }));
}

int CServiceManager::VideoWallSetLayout(WALL_ID wallId, long long wndId, int layout)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(sim::AuditWallName(wallId)));
    return simAudit_.Finish(ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        return sim::SetWindowLayout(site, wall, wndId, layout, changes);
    }));
}

int CServiceManager::VideoWallSetLocked(WALL_ID wallId, long long wndId, int locked)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWindow(wallId, wndId,
        [locked](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            // Any non-zero value is stored as 1.
            wnd.locked = locked != 0 ? 1 : 0;
            return SVC_OK;
        }));
}

int CServiceManager::VideoWallMaxWnd(WALL_ID wallId, long long wndId, int maximize)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWindow(wallId, wndId,
        [maximize](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            wnd.maximized = maximize != 0 ? 1 : 0;
            return SVC_OK;
        }));
}

int CServiceManager::VideoWallMaxSubWnd(WALL_ID wallId, long long wndId, int subWnd, int maximize)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeWindow(wallId, wndId,
        [subWnd, maximize](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            // subWnd must be a key of subWnds, or SVC_ERR_INVALID_ARG is returned with nothing
            // changed; the flag set is the window's own maximized field.
            if (wnd.subWnds.find(subWnd) == wnd.subWnds.end())
                return SVC_ERR_INVALID_ARG;
            wnd.maximized = maximize != 0 ? 1 : 0;
            return SVC_OK;
        }));
}
