// sim_control: fixture walls, another client's windows, alarm links ending and decoders going offline.
#include "sim_control.h"

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_walls.h"

namespace simctl {
namespace {

// Each function in this file reaches the site through this accessor, so all of them work on
// whatever core Instance() returns at the moment of the call.
sim::SimSite& Site()
{
    return sim::SimCore::Instance().Site();
}

} // namespace

long long AddWall(const CVideoWallInfo& wall, const CADUCapability& cap)
{
    // Stays -1 unless sim::AddWall yields an id. A non-positive id becomes a -1 result from the
    // update lambda.
    long long id = -1;
    Site().UpdateData([&](sim::SiteData& site) {
        id = sim::AddWall(site, wall, cap);
        return id > 0 ? 0 : -1;
    });
    return id;
}

long long AddWallWithDecoder(
    const std::string& name, int wallType, int columns, int rows, const CADUCapability& cap, int format)
{
    long long id = -1;
    long long devId = 0;
    // A refused add returns before any event is queued. Only a successful one announces a
    // device-list change.
    Site().Change([&](sim::SiteData& site, std::vector<CEventBean>& events) {
        id = sim::AddWallWithDecoder(site, name, wallType, columns, rows, cap, format);
        if (id <= 0)
            return SVC_ERR_INVALID_ARG;
        // The decoder's device id is read back from the new wall entry, so the list-changed event
        // names the device created along with the wall.
        devId = site.walls.walls[id].info.devId;
        CEventBean added;
        added.type = EVENT_DEVICE_LIST_CHANGED;
        added.lParam[0] = devId;
        events.push_back(added);
        return SVC_OK;
    });
    return id;
}

long long WallIdByName(const std::string& name)
{
    // -1 means no wall has this name.
    long long id = -1;
    Site().Read([&](const sim::SiteData& site) {
        for (const auto& item : site.walls.walls) {
            // The test `id < 0` keeps the first name match, in the container's iteration order,
            // that FindWall also accepts. Later walls with the same name are skipped.
            if (id < 0 && item.second.info.name == name && sim::FindWall(site, item.first))
                id = item.first;
        }
    });
    return id;
}

int GetWallScene(long long wallId, CVideoWallScene& scene)
{
    return simwall::ReadWall(wallId, [&](const sim::SiteData&, const sim::SimWall& wall) {
        scene = wall.scene;
        return SVC_OK;
    });
}

std::vector<long long> PutWallWindows(long long wallId, const std::vector<CVideoWallSceneWndBean>& wnds)
{
    // Ids follow `wnds` index by index, because each PutWindow result is pushed in order.
    std::vector<long long> ids;
    simwall::ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges& changes) {
        for (const CVideoWallSceneWndBean& wnd : wnds)
            ids.push_back(sim::PutWindow(wall, wnd, changes));
        return SVC_OK;
    });
    return ids;
}

int RemoveWallWindow(long long wallId, long long wndId)
{
    return simwall::ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges& changes) {
        return sim::DeleteWindow(wall, wndId, changes);
    });
}

int EndWallAlarmLinks(long long wallId)
{
    return simwall::ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges& changes) {
        sim::EndAlarmLinks(wall, changes);
        return SVC_OK;
    });
}

int SetDecoderOnline(long long devId, bool online)
{
    // The offline value is the decoder-offline error code itself. It is stored as the status of
    // the device and of each decode channel, while channels of other types keep theirs.
    const int status = online ? DEVICE_STATUS_ONLINE : SVC_ERR_DECODER_OFFLINE;
    // The status and data events queued here are handed to the site change. The decoder-group
    // event further down is posted separately.
    const int rc = Site().Change([&](sim::SiteData& site, std::vector<CEventBean>& events) {
        sim::SimDevice* dev = site.FindDevice(devId);
        if (!dev || dev->bean.category != DEVICE_KIND_DECODING)
            return SVC_ERR_NOT_FOUND;
        dev->bean.status = status;
        for (sim::SimChannel& chn : dev->channels) {
            if (chn.bean.type == CHANNEL_TYPE_DECODE)
                chn.bean.status = status;
        }
        CEventBean changed;
        changed.type = EVENT_DEVICE_STATUS_CHANGED;
        changed.lParam[0] = devId;
        changed.lParam[1] = status;
        events.push_back(changed);
        CEventBean data;
        data.type = EVENT_DEVICE_DATA_CHANGED;
        data.lParam[0] = devId;
        events.push_back(data);
        return SVC_OK;
    });
    // An unknown or non-decoding device returns here, so it posts no decoder-group event.
    if (rc != SVC_OK)
        return rc;
    CEventBean event;
    event.type = EVENT_DECODER_STATUS_CHANGED;
    event.lParam[0] = devId;
    event.lParam[1] = status;
    sim::SimCore::Instance().PostServiceEvent(EVENT_GROUP_DECODER, event);
    return SVC_OK;
}

} // namespace simctl

namespace simctl {

int SetWallPacketLoss(long long wallId, float percent)
{
    return simwall::ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges&) {
        // The percentage is stored exactly as given, with no range check.
        wall.packetLoss = percent;
        return SVC_OK;
    });
}

int SetWallSceneId(long long wallId, long long sceneId)
{
    return simwall::ChangeWall(wallId, [&](sim::SiteData&, sim::SimWall& wall, sim::WallChanges&) {
        wall.scene.sceneId = sceneId;
        return SVC_OK;
    });
}

int GetWallSequenceState(long long wallId, int& groupPatrol, int& paused)
{
    return simwall::ReadWall(wallId, [&](const sim::SiteData&, const sim::SimWall& wall) {
        groupPatrol = wall.groupPatrol;
        paused = wall.scenePaused;
        return SVC_OK;
    });
}

} // namespace simctl

namespace simctl {

int SetDecoderRefusal(long long devId, int code)
{
    return Site().Change(
        [&](sim::SiteData& site, std::vector<CEventBean>&) {
            const sim::SimDevice* dev = site.FindDevice(devId);
            if (!dev || dev->bean.category != DEVICE_KIND_DECODING)
                return SVC_ERR_NOT_FOUND;
            // A code of 0 erases the entry instead of storing 0, so a decoder that was never
            // refused and one reset to 0 end up the same.
            if (code == 0)
                site.walls.refusals.erase(devId);
            else
                site.walls.refusals[devId] = code;
            return SVC_OK;
        },
        false);
}

int GetWallPower(long long wallId, WallPowerState& state)
{
    // This goes through Change rather than a read because SettlePower may update the wall's power
    // fields before they are copied into `state`.
    return Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        sim::SimWall* found = sim::FindWall(site, wallId);
        if (!found)
            return SVC_ERR_NOT_FOUND;
        sim::SimWall& wall = *found;
        sim::SettlePower(wall);
        state.ctrl = wall.screenCtrl;
        state.timing = wall.timing;
        state.screensOn = wall.screensOn;
        state.offDueAt = wall.offDueAt;
        return SVC_OK;
    });
}

} // namespace simctl
