// CServiceManager: defining, editing and deleting video walls, the limits of
// their devices and the binding state of decoding channels.
#include "service_manager.h"

#include <algorithm>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_netkb.h"
#include "sim_oprules.h"
#include "sim_views.h"
#include "sim_walls.h"

using sim::SimCore;

namespace {

// Tags the event with the wall id in lParam[0] and the kind of change (added, edited, deleted) in
// lParam[1]. Callers post it only after Site().Change has returned.
void PostDefinition(WALL_ID wallId, int kind)
{
    CEventBean event;
    event.type = EVENT_WALL_DEFINITION_CHANGED;
    event.lParam[0] = wallId;
    event.lParam[1] = kind;
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_WALL_RES, event);
}

// The windows a new or resized wall keeps: those still on its screens.
void DropWindowsOffWall(sim::SimWall& wall, sim::WallChanges& changes)
{
    // The limits are in wall position units and are computed as long long, so columns or rows
    // times the unit count cannot overflow int. For example, with 4 columns, maxX is 4 *
    // WALL_POS_UNITS_PER_SCREEN. A window whose right edge equals maxX stays, and one past it is
    // dropped.
    const long long maxX = static_cast<long long>(wall.info.columns) * WALL_POS_UNITS_PER_SCREEN;
    const long long maxY = static_cast<long long>(wall.info.rows) * WALL_POS_UNITS_PER_SCREEN;
    for (auto it = wall.scene.windows.begin(); it != wall.scene.windows.end();) {
        if (it->right > maxX || it->bottom > maxY) {
            // The id is recorded so the caller can announce the removal once the change is done.
            changes.deleted.push_back(it->wndId);
            // erase returns the next element, so the iterator is advanced only in the else branch.
            it = wall.scene.windows.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

int CServiceManager::VideoWallAddWall(CVideoWallInfo& wall)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(wall.name));
    long long id = -1;
    // Validation and insertion run inside one Change on a copy. The caller's wall gets its new id
    // only when the whole step succeeds. A null third argument to CheckDefinition means there is
    // no existing wall to compare against.
    const int rc = SimCore::Instance().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        CVideoWallInfo info = wall;
        if (const int checked = sim::CheckDefinition(site, info, nullptr))
            return checked;
        // Clears any id the caller passed before the insert. AddWall's result is the new id, and
        // only a value above 0 counts as success.
        info.id = -1;
        id = sim::AddWall(site, info, sim::DefinitionCap(site, info.wallType, info.devId));
        return id > 0 ? SVC_OK : SVC_ERR_INVALID_ARG;
    });
    if (rc == SVC_OK) {
        wall.id = id;
        PostDefinition(id, WALL_DEF_ADDED);
    }
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallCheckWallExist(const CVideoWallInfo& wall)
{
    SIM_ENTER();
    // This is a read-only lookup: SVC_OK when FindWall finds the id, otherwise SVC_ERR_NOT_FOUND.
    int rc = SVC_ERR_NOT_FOUND;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        if (sim::FindWall(site, wall.id))
            rc = SVC_OK;
    });
    return rc;
}

int CServiceManager::VideoWallEditWall(CVideoWallInfo& wall)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(wall.name));
    bool stopped = false;
    sim::WallChanges changes;
    const int rc = SimCore::Instance().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        // The wall must already exist, and CheckDefinition is given it so the new definition is
        // checked against the one held.
        sim::SimWall* held = sim::FindWall(site, wall.id);
        if (!held)
            return SVC_ERR_NOT_FOUND;
        CVideoWallInfo info = wall;
        if (const int checked = sim::CheckDefinition(site, info, held))
            return checked;
        // A whole-wall sequence would run over windows about to be rewritten.
        stopped = sim::StopPatrol(*held);
        // The held splices are carried over, so an edit cannot replace them with the caller's. The
        // caller then gets back the stored definition.
        info.splices = held->info.splices;
        held->info = info;
        // If the new definition shrinks the grid, windows that no longer fit are removed and
        // collected for the announcement below.
        DropWindowsOffWall(*held, changes);
        wall = info;
        return SVC_OK;
    });
    // These are set only after every check has passed. So the sequence and window announcements,
    // like the definition event, follow only a successful edit.
    if (stopped)
        simwall::AnnounceSequence(wall.id);
    if (changes.Any())
        simwall::Announce(wall.id, changes);
    if (rc == SVC_OK)
        PostDefinition(wall.id, WALL_DEF_EDITED);
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallDelWall(std::list<CBatchTaskResult>& walls)
{
    SIM_ENTER();
    std::vector<std::string> wallNames;
    // Audit names are taken before any wall is erased, in the same order as the list.
    for (const CBatchTaskResult& item : walls)
        wallNames.push_back(sim::AuditWallName(item.id));
    SIM_AUDIT(sim::OpCall());
    // An empty batch is refused as a whole. Otherwise the call returns SVC_OK, and each item's own
    // outcome is left in item.result.
    if (walls.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    std::vector<WALL_ID> deleted;
    std::vector<WALL_ID> patrolled; // walls whose whole-wall sequence went with them
    bool keyboard = false;
    SimCore::Instance().Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        for (CBatchTaskResult& item : walls) {
            // Each item is checked in turn: an injected entry fault, then a missing wall, then a
            // device refusal. A failing item is skipped while the rest go on. A duplicate id gets
            // SVC_ERR_NOT_FOUND the second time.
            item.result = sim::TakeEntryFault("VideoWallDelWall", item.id);
            if (item.result != SVC_OK)
                continue;
            const sim::SimWall* held = sim::FindWall(site, item.id);
            if (!held) {
                item.result = SVC_ERR_NOT_FOUND;
                continue;
            }
            if (const int refusal = sim::DeviceRefusal(site, held->info.devId)) {
                item.result = refusal;
                continue;
            }
            if (sim::PatrolRunning(*held))
                patrolled.push_back(item.id);
            site.walls.walls.erase(item.id);
            // Removes the network keyboard's entries for this wall. The flag makes one
            // NETKB_UPDATE_WALLS announcement cover the whole batch.
            auto& entries = site.netkb.walls;
            const auto before = entries.size();
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                              [&](const sim::NetKBWallEntry& e) { return e.wallId == item.id; }),
                entries.end());
            keyboard = keyboard || entries.size() != before;
            deleted.push_back(item.id);
        }
        return SVC_OK;
    });
    if (keyboard)
        sim::SimNetKB(SimCore::Instance().Site(), SimCore::Instance().Events()).Announce(NETKB_UPDATE_WALLS);
    for (WALL_ID id : patrolled)
        simwall::AnnounceSequence(id);
    for (WALL_ID id : deleted)
        PostDefinition(id, WALL_DEF_DELETED);
    // Pairs each item's result with the name collected for it at the same position.
    size_t named = 0;
    for (const CBatchTaskResult& item : walls)
        simAudit_.Record(item.result, named < wallNames.size() ? wallNames[named++] : std::to_string(item.id));
    return simAudit_.Finish(SVC_OK);
}

int CServiceManager::QvDevGetCap(long long devId, CADUCapability& cap)
{
    SIM_ENTER();
    int rc = SVC_ERR_NOT_FOUND;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        const sim::SimDevice* dev = site.FindDevice(devId);
        if (!dev)
            return;
        // Only ADU and CDU wall devices have a QV capability. A missing device stays
        // SVC_ERR_NOT_FOUND. cap is written only when DeviceRefusal also returns SVC_OK.
        if (dev->bean.type != DEVICE_TYPE_WALL_ADU && dev->bean.type != DEVICE_TYPE_WALL_CDU) {
            rc = SVC_ERR_NOT_SUPPORTED;
            return;
        }
        rc = sim::DeviceRefusal(site, devId);
        if (rc == SVC_OK)
            cap = sim::DefinitionCap(site, VIDEO_WALL_TYPE_QV, devId);
    });
    return rc;
}

int CServiceManager::GetCardVideoWallCount()
{
    int count = 0;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        // Counts card-type walls in the map, but only those that FindWall also returns.
        for (const auto& item : site.walls.walls) {
            if (item.second.info.wallType == VIDEO_WALL_TYPE_CARD && sim::FindWall(site, item.first))
                ++count;
        }
    });
    return count;
}

int CServiceManager::VideoWallGetDevWallNum(long long devId)
{
    int count = 0;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) { count = sim::WallCountOf(site, devId); });
    return count;
}

int CServiceManager::CheckDecDevWallExist(long long devId, int wallType)
{
    int count = 0;
    SimCore::Instance().Site().Read(
        [&](const sim::SiteData& site) { count = sim::WallCountOf(site, devId, wallType); });
    // Collapses the count to 1 if the device has any wall of this type, else 0.
    return count > 0 ? 1 : 0;
}

int CServiceManager::DevGetChannelStatus(CHN_ID chnId, WALL_ID wallId, int& status)
{
    SIM_ENTER();
    int rc = SVC_ERR_NOT_FOUND;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
        const sim::SimChannel* chn = site.FindChannel(chnId);
        // Only decoding channels have a binding. Anything else stays SVC_ERR_NOT_FOUND, and status
        // is written only when the device is not refused.
        if (!chn || chn->bean.type != CHANNEL_TYPE_DECODE)
            return;
        rc = sim::DeviceRefusal(site, chn->bean.devId);
        if (rc == SVC_OK)
            status = sim::WallBinding(site, chnId, wallId) != 0 ? 1 : 0;
    });
    return rc;
}

int CServiceManager::VideoWallGetSceneWndList(WALL_ID wallId, std::list<CVideoWallSceneWndBean>& wnds)
{
    SIM_ENTER();
    // The list is emptied first, so on any failure the caller gets an empty list rather than stale
    // windows.
    wnds.clear();
    return simwall::ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        wnds = sim::SceneNow(site, wall).windows;
        return SVC_OK;
    });
}
