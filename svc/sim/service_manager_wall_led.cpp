// CServiceManager: a wall's LED areas, whole-wall sequence mode, windows added
// in one step, and the decoding state of a sub-window.
#include "service_manager.h"

#include <memory>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_views.h"
#include "site_data.h"

using sim::SimCore;
using simwall::ChangeWall;
using simwall::ReadWall;

namespace {

void AnnounceLeds(WALL_ID wallId, const sim::LedChanges& changes)
{
    // The three lists are posted in the order added, deleted, modified, all under the one LED
    // event type.
    simwall::PostChangeList(EVENT_WALL_LEDS_CHANGED, wallId, changes.added, WALL_CHANGE_ADDED);
    simwall::PostChangeList(EVENT_WALL_LEDS_CHANGED, wallId, changes.deleted, WALL_CHANGE_DELETED);
    simwall::PostChangeList(EVENT_WALL_LEDS_CHANGED, wallId, changes.modified, WALL_CHANGE_MODIFIED);
}

// A change of the wall's LED areas with the decoder online.
int ChangeLeds(WALL_ID wallId, const std::function<int(sim::SimWall&, sim::LedChanges&)>& change)
{
    sim::LedChanges changes;
    const int rc = ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        // The decoder gate is checked before the change runs, so a refused wall is left untouched.
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        return change(wall, changes);
    });
    // Announces whatever the change recorded, whatever rc is. A change that failed before pushing
    // any id leaves nothing to report.
    AnnounceLeds(wallId, changes);
    return rc;
}

int CheckLedArea(const sim::SimWall& wall, const CVideoWallLEDBean& led)
{
    // The area must lie within columns by rows screens and have a positive width and height. For
    // example, with 2 columns, left 0 and right 2 * WALL_POS_UNITS_PER_SCREEN passes, but right
    // equal to left fails. These products are int, unlike DropWindowsOffWall's long long.
    const int maxX = wall.info.columns * WALL_POS_UNITS_PER_SCREEN;
    const int maxY = wall.info.rows * WALL_POS_UNITS_PER_SCREEN;
    if (led.left < 0 || led.top < 0 || led.right > maxX || led.bottom > maxY || led.right <= led.left
        || led.bottom <= led.top)
        return SVC_ERR_INVALID_ARG;
    return SVC_OK;
}

CVideoWallLEDBean* FindLed(sim::SimWall& wall, COMMON_ID id)
{
    // Returns the first area with the id, as a pointer into the wall's own list so callers can
    // edit it in place.
    for (CVideoWallLEDBean& led : wall.scene.leds) {
        if (led.ledId == id)
            return &led;
    }
    return nullptr;
}

const char* StreamName(int stream)
{
    // Any value other than 0 or 1, negatives included, falls to the third stream's name.
    switch (stream) {
    case 0:
        return "Main Stream";
    case 1:
        return "Sub Stream";
    default:
        return "Third Stream";
    }
}

} // namespace

namespace simwall {

void AnnounceSequence(WALL_ID wallId)
{
    // Posts a one-item change list whose item is the wall id itself.
    simwall::PostChangeList(EVENT_WALL_SEQUENCE_CHANGED, wallId, { wallId }, WALL_SEQUENCE_STATE_CHANGED);
}

} // namespace simwall

int CServiceManager::VideoWallSetGroupPatrolStatus(WALL_ID wallId, COMMON_ID sceneId, int on)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    const int rc = ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        // The scene id must name the wall's current scene, and the decoder gate must pass before
        // the mode changes.
        if (wall.scene.sceneId != sceneId)
            return SVC_ERR_NOT_FOUND;
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        // Any nonzero on is stored as 1. Turning the mode off also clears the scene's sequence id,
        // its kind and the paused flag, so no whole-wall sequence is left behind.
        wall.groupPatrol = on != 0 ? 1 : 0;
        if (!wall.groupPatrol) {
            wall.scene.seqId = 0;
            wall.scene.seqKind = 0;
            wall.scenePaused = 0;
        }
        return SVC_OK;
    });
    if (rc == SVC_OK)
        simwall::AnnounceSequence(wallId);
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallAddSceneWnds(WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    if (wnds.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    // Works on a copy, so the caller's list changes only on success.
    std::list<CVideoWallSceneWndInfo> filled = wnds;
    const int rc = ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges& changes) {
        // The windows are added all or nothing. On the first refusal the whole wall is restored
        // from this snapshot and the changes are emptied, so nothing is announced.
        const sim::SimWall before = wall;
        for (CVideoWallSceneWndInfo& wnd : filled) {
            if (const int refused = sim::AddWindow(site, wall, wnd, changes)) {
                wall = before;
                changes = sim::WallChanges();
                return refused;
            }
        }
        return SVC_OK;
    });
    if (rc == SVC_OK)
        wnds = filled;
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallAddLED(WALL_ID wallId, CVideoWallLEDBean& led)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    COMMON_ID newId = -1;
    const int rc = ChangeLeds(wallId, [&](sim::SimWall& wall, sim::LedChanges& changes) {
        // The limit is checked before the area, so a full wall reports SVC_ERR_DECODE_LIMIT even
        // for a bad area.
        if (static_cast<int>(wall.scene.leds.size()) >= wall.cap.ledLimit)
            return SVC_ERR_DECODE_LIMIT;
        if (const int bad = CheckLedArea(wall, led))
            return bad;
        CVideoWallLEDBean added = led;
        // Ids beyond 32 bits: the wall's id above, the area's number below.
        added.ledId = newId = wall.info.id * 1000000 + wall.nextLedId++;
        wall.scene.leds.push_back(added);
        changes.added.push_back(newId);
        return SVC_OK;
    });
    if (rc == SVC_OK)
        led.ledId = newId;
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallEditLED(WALL_ID wallId, CVideoWallLEDBean& led)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeLeds(wallId, [&](sim::SimWall& wall, sim::LedChanges& changes) {
        // The whole stored area is replaced with the caller's, once the id is found and the new
        // rectangle passes CheckLedArea.
        CVideoWallLEDBean* held = FindLed(wall, led.ledId);
        if (!held)
            return SVC_ERR_NOT_FOUND;
        if (const int bad = CheckLedArea(wall, led))
            return bad;
        *held = led;
        changes.modified.push_back(led.ledId);
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallDelLED(WALL_ID wallId, std::list<CBatchTaskResult>& leds)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // An empty batch is refused. Otherwise each item gets its own result: an injected fault,
    // SVC_ERR_NOT_FOUND for an unknown or already deleted id, or SVC_OK. The call itself still
    // returns SVC_OK.
    if (leds.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(ChangeLeds(wallId, [&](sim::SimWall& wall, sim::LedChanges& changes) {
        for (CBatchTaskResult& item : leds) {
            item.result = sim::TakeEntryFault("VideoWallDelLED", item.id);
            if (item.result != SVC_OK)
                continue;
            auto& list = wall.scene.leds;
            const auto it = std::find_if(
                list.begin(), list.end(), [&](const CVideoWallLEDBean& l) { return l.ledId == item.id; });
            if (it == list.end()) {
                item.result = SVC_ERR_NOT_FOUND;
                continue;
            }
            list.erase(it);
            changes.deleted.push_back(item.id);
        }
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallLEDSetEnable(WALL_ID wallId, COMMON_ID ledId, int enable)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(ChangeLeds(wallId, [&](sim::SimWall& wall, sim::LedChanges& changes) {
        CVideoWallLEDBean* held = FindLed(wall, ledId);
        if (!held)
            return SVC_ERR_NOT_FOUND;
        // Any nonzero enable is stored as 1.
        held->enabled = enable != 0 ? 1 : 0;
        changes.modified.push_back(ledId);
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallGetWndDeCodeInfo(WALL_ID wallId, int wndId, int subWnd, CVideoWallWndDeCodeInfo& info)
{
    SIM_ENTER();
    return ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        const CVideoWallSceneWndBean* wnd = nullptr;
        // No break, so if two windows share the id, the last one is used.
        for (const CVideoWallSceneWndBean& held : wall.scene.windows) {
            if (held.wndId == wndId)
                wnd = &held;
        }
        if (!wnd)
            return SVC_ERR_NOT_FOUND;
        const auto sub = wnd->subWnds.find(subWnd);
        if (sub == wnd->subWnds.end())
            return SVC_ERR_INVALID_ARG;
        CVideoWallWndDeCodeInfo out;
        out.nWndId = wndId;
        // The split id is 1-based, so sub-window 0 is reported as split 1.
        out.nSplitId = subWnd + 1;
        const sim::SimDevice* decoder = site.FindDevice(wall.info.devId);
        if (decoder)
            out.strDecDev = decoder->bean.name;
        const CVideoWallSceneSubWndInfo& s = sub->second;
        // An idle sub-window reports stream status 0 with only window, split and decoder filled
        // in.
        if (s.playStatus == WALL_PLAY_IDLE) {
            out.nStreamStatus = 0;
            info = out;
            return SVC_OK;
        }
        // Without a stored task number, one is built from the window and sub-window. For example,
        // window 2, sub-window 1 gives (2 << 8) | 1 = 513.
        out.nTaskId = s.taskNo > 0 ? s.taskNo : static_cast<int>((wndId << 8) | subWnd);
        // A gated decoder reports 4, as does a missing channel below, and an offline channel
        // reports 3. Each returns SVC_OK with what was filled so far.
        if (sim::DecoderGate(site, wall) != SVC_OK) {
            out.nStreamStatus = 4;
            info = out;
            return SVC_OK;
        }
        const sim::SimChannel* chn = site.FindChannel(s.chnId);
        // The source device is looked up by the low 32 bits of the channel id.
        const sim::SimDevice* source = site.FindDevice(s.chnId & 0xFFFFFFFFLL);
        if (!chn || !IsOnlineStatus(chn->bean.status)) {
            out.nStreamStatus = chn ? 3 : 4;
            info = out;
            return SVC_OK;
        }
        out.strEncChn = chn->bean.name;
        if (source) {
            out.strEncDev = source->bean.name;
            out.strStreamSrc = source->bean.ip;
        }
        out.nSrcPort = 554;
        out.strVideo = "H.264";
        out.strAudio = "G.711A";
        out.strStream = StreamName(s.stream);
        out.nFrameRate = 25;
        // Stream 0 reports 1920x1080 and every other stream 704x576. The packet loss is the wall's
        // own value.
        out.nWidth = s.stream == 0 ? 1920 : 704;
        out.nHeight = s.stream == 0 ? 1080 : 576;
        out.nStreamStatus = 1;
        out.fPacketLossRate = wall.packetLoss;
        info = out;
        return SVC_OK;
    });
}
