// Stored scenes of a wall and the walk of its whole-wall sequence.
#include <algorithm>

#include "records_video.h"
#include "sim_clock.h"
#include "sim_walls.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// The decoding device that shows the window: the device itself, or the one
// owning the window's decoding output.
long long WindowDecoder(const SiteData& site, const SimWall& wall, const CVideoWallSceneWndInfo& wnd)
{
    // A window whose resource is a channel is shown by that channel's device; otherwise a positive
    // resId is taken as the device id, and zero or less falls back to the wall's own device.
    if (const SimChannel* chn = site.FindChannel(wnd.resId))
        return chn->bean.devId;
    return wnd.resId > 0 ? wnd.resId : wall.info.devId;
}

bool DecoderOnline(const SiteData& site, long long devId)
{
    const SimDevice* dev = site.FindDevice(devId);
    // A decoder counts as offline when it is unknown, not in an online status, or listed in the
    // site's wall refusals.
    return dev && IsOnlineStatus(dev->bean.status) && site.walls.refusals.count(devId) == 0;
}

long long WalkedSeconds(const SimWall& wall)
{
    // While paused, the walk stays frozen at the seconds banked by TrackPatrol; while running, it
    // adds the time since the anchor, never negative if the clock went back.
    if (wall.scenePaused)
        return wall.patrolWalked;
    return wall.patrolWalked + std::max(0LL, ClockNow() - wall.patrolAnchor);
}

} // namespace

CVideoWallScene* FindStoredScene(SimWall& wall, long long sceneId)
{
    for (CVideoWallScene& scene : wall.scenes) {
        if (scene.sceneId == sceneId)
            return &scene;
    }
    return nullptr;
}

const CVideoWallScene* FindStoredScene(const SimWall& wall, long long sceneId)
{
    // Shares the search with the mutable overload.
    return FindStoredScene(const_cast<SimWall&>(wall), sceneId);
}

bool PatrolRunning(const SimWall& wall)
{
    return wall.groupPatrol != 0 && wall.scene.seqId > 0;
}

bool StopPatrol(SimWall& wall)
{
    // Reports whether anything was running; either the group patrol flag or a sequence id alone
    // counts.
    const bool ran = wall.groupPatrol != 0 || wall.scene.seqId > 0;
    wall.groupPatrol = 0;
    wall.scene.seqId = 0;
    wall.scene.seqKind = 0;
    wall.scenePaused = 0;
    wall.patrolWalked = 0;
    wall.patrolAnchor = 0;
    return ran;
}

// Called after the wall's sequence or pause flag may have changed, with the values from before, so
// that patrolWalked and patrolAnchor stay consistent with WalkedSeconds.
void TrackPatrol(SimWall& wall, long long seqBefore, int pausedBefore)
{
    const long long now = ClockNow();
    if (wall.scene.seqId <= 0) {
        wall.patrolWalked = 0;
        wall.patrolAnchor = 0;
    } else if (wall.scene.seqId != seqBefore || seqBefore <= 0) {
        wall.patrolWalked = 0; // a fresh start walks from the first channel
        wall.patrolAnchor = now;
    } else if (wall.scenePaused && !pausedBefore) {
        // Pausing banks the seconds walked since the anchor; resuming only moves the anchor, so
        // paused time is never counted.
        wall.patrolWalked += std::max(0LL, now - wall.patrolAnchor);
    } else if (!wall.scenePaused && pausedBefore) {
        wall.patrolAnchor = now;
    }
}

CVideoWallScene SceneNow(const SiteData& site, const SimWall& wall)
{
    CVideoWallScene scene = wall.scene;
    if (!PatrolRunning(wall))
        return scene;
    const auto found = site.patrols.find(wall.scene.seqId);
    if (found == site.patrols.end() || found->second.chnList.empty())
        return scene;
    const CPatrolBean& patrol = found->second;
    long long panes = 0;
    for (const CVideoWallSceneWndBean& wnd : scene.windows)
        panes += static_cast<long long>(wnd.subWnds.size());
    if (panes == 0)
        return scene;
    // Each step moves every pane on by the panes of the wall.
    const long long step = WalkedSeconds(wall) / std::max(1, patrol.interval);
    const long long count = static_cast<long long>(patrol.chnList.size());
    long long k = 0;
    for (CVideoWallSceneWndBean& wnd : scene.windows) {
        for (auto& item : wnd.subWnds) {
            const CPatrolRes& res = patrol.chnList[static_cast<size_t>((step * panes + k++) % count)];
            CVideoWallSceneSubWndInfo& sub = item.second;
            sub.chnId = res.chnId;
            sub.sourceKind = 0;
            sub.stream = res.stream == STREAM_TYPE_AUTO ? 0 : res.stream;
            sub.playStatus = WALL_PLAY_LIVE;
            sub.preset = res.preset;
            sub.taskNo = 0;
        }
    }
    return scene;
}

bool EnableStoredScene(const SiteData& site, SimWall& wall, const CVideoWallScene& stored, WallChanges& changes,
    LedChanges& leds)
{
    // The current windows and LEDs are reported as deleted before the stored ones are reported as
    // added, so listeners see the whole wall replaced.
    EndAlarmLinks(wall, changes);
    for (const CVideoWallSceneWndBean& wnd : wall.scene.windows)
        changes.deleted.push_back(wnd.wndId);
    for (const CVideoWallLEDBean& led : wall.scene.leds)
        leds.deleted.push_back(led.ledId);
    CVideoWallScene next = wall.scene;
    next.sceneId = stored.sceneId;
    next.name = stored.name;
    next.remark = stored.remark;
    next.seqId = 0;
    next.seqKind = 0;
    next.windows = stored.windows;
    next.leds = stored.leds;
    for (CVideoWallSceneWndBean& wnd : next.windows) {
        // Keeps the wall's window counter above every restored id so that windows opened later
        // cannot collide with them.
        wall.nextWndId = std::max(wall.nextWndId, wnd.wndId + 1);
        const bool online = DecoderOnline(site, WindowDecoder(site, wall, wnd));
        if (!online)
            wnd.seqId = 0;
        for (auto& item : wnd.subWnds) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            // An alarm link is not a scene's content; offline decoders play nothing.
            if (sub.playStatus == WALL_PLAY_ALARM_LINK || !online) {
                sub.playStatus = WALL_PLAY_IDLE;
                sub.taskNo = 0;
            } else if (sub.playStatus == WALL_PLAY_PLAYBACK) {
                // Each playback pane gets a fresh task number.
                sub.taskNo = wall.nextTaskNo++;
            }
        }
        changes.added.push_back(wnd.wndId);
    }
    for (const CVideoWallLEDBean& led : next.leds) {
        // Only the part of an LED id below 1000000 counts toward nextLedId.
        wall.nextLedId = std::max(wall.nextLedId, led.ledId % 1000000 + 1);
        leds.added.push_back(led.ledId);
    }
    // Stopping the patrol before assigning next also clears the pause and walk state; the returned
    // flag tells whether a patrol or sequence had been running.
    const bool stopped = StopPatrol(wall);
    wall.scene = next;
    return stopped;
}

} // namespace sim
