// CServiceManager: what the sub-windows of wall windows play, and window tours.
#include "service_manager.h"

#include <algorithm>
#include <list>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_records.h"

using sim::SimCore;
using simwall::ChangeWall;
using simwall::ChangeWindow;

namespace {

// The channel as the logged-in user sees it, ready to play on a wall: 0, or
// why not (unknown, offline, no right of `right`).
int PlayableChannel(CHN_ID chnId, int sourceKind, int right, CChannelBean& chn)
{
    // SVC_ERR_NOT_FOUND is reported as SVC_ERR_CAMERA_NOT_FOUND, and other lookup errors pass
    // through as they are.
    if (const int rc = SimCore::Instance().Site().Channel(chnId, chn))
        return rc == SVC_ERR_NOT_FOUND ? SVC_ERR_CAMERA_NOT_FOUND : rc;
    const int kind = sourceKind == WALL_SOURCE_KIND_SIGNAL ? CHANNEL_TYPE_INPUT_PORT : CHANNEL_TYPE_VIDEO;
    if (chn.type != kind)
        return SVC_ERR_INVALID_ARG;
    // For an offline channel, its own status value is returned as the error code.
    if (!IsOnlineStatus(chn.status))
        return chn.status;
    // Only video channels are checked for the right. Input ports pass without it.
    if (kind == CHANNEL_TYPE_VIDEO && (chn.rights & right) == 0)
        return SVC_ERR_NO_PERMISSION;
    return SVC_OK;
}

CVideoWallSceneSubWndInfo* SubWindow(CVideoWallSceneWndBean& wnd, int index)
{
    const auto it = wnd.subWnds.find(index);
    // Returns a pointer into the window's map, or nullptr when the index is not there.
    return it == wnd.subWnds.end() ? nullptr : &it->second;
}

// Starts a live of the request on its sub-window with the status given.
int StartLiveOn(CVideoWallLiveParam& param, int status)
{
    CChannelBean chn;
    // The channel is checked before the wall is touched, so a refused channel leaves the
    // sub-window as it was.
    if (const int rc = PlayableChannel(param.chnId, param.sourceKind, CHANNEL_RIGHT_LIVE, chn))
        return rc;
    int taskNo = 0;
    const int rc = ChangeWindow(param.wallId, param.wndId,
        [&](sim::SiteData&, sim::SimWall& wall, CVideoWallSceneWndBean& wnd) {
            CVideoWallSceneSubWndInfo* sub = SubWindow(wnd, param.subWndIndex);
            if (!sub)
                return SVC_ERR_INVALID_ARG;
            sub->chnId = param.chnId;
            sub->sourceKind = param.sourceKind;
            const int streams = std::max(1, chn.streamCount);
            // The requested stream is clamped to the channel's range. With streamCount 2, a
            // request of 5 becomes 1, and a streamCount of 0 is treated as 1, giving 0.
            sub->stream = std::max(0, std::min(param.stream, streams - 1));
            sub->playStatus = status;
            sub->preset = 0;
            // Only alarm-linked lives take a task number from the wall's counter. Other lives
            // store 0, so param.taskNo becomes 0.
            sub->taskNo = status == WALL_PLAY_ALARM_LINK ? wall.nextTaskNo++ : 0;
            taskNo = sub->taskNo;
            return SVC_OK;
        });
    if (rc == SVC_OK)
        param.taskNo = taskNo;
    return rc;
}

// Ends what the sub-window plays when it plays with `status` (any status
// when -1) under the task number given (none when 0).
int StopOn(WALL_ID wallId, long long wndId, int index, int status, int taskNo)
{
    return ChangeWindow(wallId, wndId, [&](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
        CVideoWallSceneSubWndInfo* sub = SubWindow(wnd, index);
        if (!sub)
            return SVC_ERR_INVALID_ARG;
        // A status of -1 stops anything. Otherwise both the play status and the task number must
        // match, or nothing changes.
        if (status >= 0 && (sub->playStatus != status || sub->taskNo != taskNo))
            return SVC_ERR_NOT_FOUND;
        // The channel and stream stay bound. Only the playing state, task and preset are reset.
        sub->playStatus = WALL_PLAY_IDLE;
        sub->taskNo = 0;
        sub->preset = 0;
        return SVC_OK;
    });
}

int SequenceChange(WALL_ID wallId, COMMON_ID id, int resType,
    const std::function<int(COMMON_ID& seqId, int& paused)>& change, bool starting = false)
{
    if (resType == RESOURCE_TYPE_WINDOW) {
        // A window's sequence is changed directly, with no scene match, decoder gate or
        // announcement.
        return ChangeWindow(wallId, id, [&](sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            return change(wnd.seqId, wnd.seqPaused);
        });
    }
    if (resType != RESOURCE_TYPE_SCENE)
        return SVC_ERR_INVALID_ARG;
    // A whole-wall sequence runs over the scene's windows, in sequence mode only.
    const int rc = ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        if (wall.scene.sceneId != id)
            return SVC_ERR_NOT_FOUND;
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        // Only a start requires sequence mode and at least one window. Pause, resume and stop skip
        // this check.
        if (starting && (!wall.groupPatrol || wall.scene.windows.empty()))
            return SVC_ERR_NOT_SUPPORTED;
        const long long seqBefore = wall.scene.seqId;
        const int pausedBefore = wall.scenePaused;
        const int changed = change(wall.scene.seqId, wall.scenePaused);
        // The kind follows the id: 1 while a sequence id is set, 0 once it is cleared.
        wall.scene.seqKind = wall.scene.seqId > 0 ? 1 : 0;
        // Gets the values from before the change, so patrol tracking can compare old and new.
        sim::TrackPatrol(wall, seqBefore, pausedBefore);
        return changed;
    });
    if (rc == SVC_OK)
        simwall::AnnounceSequence(wallId);
    return rc;
}

// A running sequence paused or resumed.
int SetSequencePaused(WALL_ID wallId, COMMON_ID id, int resType, bool pause)
{
    return SequenceChange(wallId, id, resType, [pause](COMMON_ID& held, int& paused) {
        // Pausing or resuming needs a running sequence, one with a positive id. Otherwise
        // SVC_ERR_NOT_FOUND is returned.
        if (held <= 0)
            return SVC_ERR_NOT_FOUND;
        paused = pause ? 1 : 0;
        return SVC_OK;
    });
}

} // namespace

int CServiceManager::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(sim::AuditWallName(param.wallId)));
    // A plain live, with no task number, unlike VideoWallStartLive below.
    return simAudit_.Finish(StartLiveOn(param, WALL_PLAY_LIVE));
}

int CServiceManager::VideoWallStartLive(CVideoWallLiveParam& param)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(sim::AuditWallName(param.wallId)));
    // Marked as alarm-linked, so the sub-window gets a task number that VideoWallStopLinkLive must
    // later match.
    return simAudit_.Finish(StartLiveOn(param, WALL_PLAY_ALARM_LINK));
}

int CServiceManager::VideoWallStopPlay(WALL_ID wallId, long long wndId, int subWnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(sim::AuditWallName(wallId)));
    // Passing -1 stops whatever the sub-window plays, with any task.
    return simAudit_.Finish(StopOn(wallId, wndId, subWnd, -1, 0));
}

int CServiceManager::VideoWallStopLinkLive(WALL_ID wallId, long long wndId, int subWnd, int taskNo)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(sim::AuditWallName(wallId)));
    return simAudit_.Finish(StopOn(wallId, wndId, subWnd, WALL_PLAY_ALARM_LINK, taskNo));
}

int CServiceManager::VideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    CChannelBean chn;
    // Checks run in order: channel with playback right, then a non-empty span, then the record
    // search. The wall is changed only if at least one record is found.
    if (const int rc = PlayableChannel(param.chnId, 0, CHANNEL_RIGHT_PLAYBACK, chn))
        return simAudit_.Finish(rc);
    if (param.end <= param.begin)
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    // The decoder plays only what the site recorded in the span.
    std::list<CRecordBean> recorded;
    if (const int rc = SimCore::Instance().Records().Search(
            param.chnId, param.recordSrc, param.recordType, param.begin, param.end, recorded))
        return simAudit_.Finish(rc);
    if (recorded.empty())
        return simAudit_.Finish(SVC_ERR_NOT_FOUND);
    int taskNo = 0;
    const int rc = ChangeWindow(param.wallId, param.wndId,
        [&](sim::SiteData&, sim::SimWall& wall, CVideoWallSceneWndBean& wnd) {
            CVideoWallSceneSubWndInfo* sub = SubWindow(wnd, param.subWndIndex);
            if (!sub)
                return SVC_ERR_INVALID_ARG;
            sub->chnId = param.chnId;
            sub->sourceKind = 0;
            sub->stream = 0;
            sub->preset = 0;
            sub->playStatus = WALL_PLAY_PLAYBACK;
            // Every playback takes a task number from the wall's counter. It is written to the
            // sub-window and, on success, to param.
            sub->taskNo = taskNo = wall.nextTaskNo++;
            return SVC_OK;
        });
    if (rc == SVC_OK)
        param.taskNo = taskNo;
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallStopPlayback(WALL_ID wallId, long long wndId, int subWnd, int taskNo)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(StopOn(wallId, wndId, subWnd, WALL_PLAY_PLAYBACK, taskNo));
}

int CServiceManager::VideoWallSubWndBindChn(
    WALL_ID wallId, long long wndId, int subWnd, CHN_ID chnId, int stream, int bind)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(bind ? 1 : 0, sim::AuditWallName(wallId)));
    return simAudit_.Finish(ChangeWindow(wallId, wndId,
        [&](sim::SiteData& site, sim::SimWall&, CVideoWallSceneWndBean& wnd) {
            CVideoWallSceneSubWndInfo* sub = SubWindow(wnd, subWnd);
            if (!sub)
                return SVC_ERR_INVALID_ARG;
            // The channel must exist only when binding. The stream is stored unchecked.
            if (bind != 0 && !site.FindChannel(chnId))
                return SVC_ERR_NOT_FOUND;
            // Binding or unbinding first stops anything playing. Unbinding clears the channel and
            // stream to 0.
            sub->playStatus = WALL_PLAY_IDLE;
            sub->taskNo = 0;
            sub->preset = 0;
            sub->chnId = bind != 0 ? chnId : 0;
            sub->stream = bind != 0 ? stream : 0;
            return SVC_OK;
        }));
}

int CServiceManager::AvPlayTransByWnd(N_HWND hwnd, WALL_ID wallId, long long wndId, int subWnd, int& taskNo)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    CPlayStatusBean status;
    // Only a live play with a positive channel on the given local window can be moved to the wall.
    if (SimCore::Instance().Video().Status(hwnd, status) != SVC_OK || status.playType != VIDEO_PLAY_LIVE
        || status.chnId <= 0)
        return simAudit_.Finish(SVC_ERR_NOT_FOUND);
    CVideoWallLiveParam param;
    param.wallId = wallId;
    param.wndId = wndId;
    param.subWndIndex = subWnd;
    param.chnId = status.chnId;
    param.stream = status.streamType;
    const int rc = StartLiveOn(param, WALL_PLAY_LIVE);
    // A live start stores no task number, so taskNo receives 0.
    if (rc == SVC_OK)
        taskNo = param.taskNo;
    return simAudit_.Finish(rc);
}

int CServiceManager::VideoWallStartSeqDisplay(WALL_ID wallId, COMMON_ID id, COMMON_ID seqId, int resType)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    CPatrolBean patrol;
    // The sequence must be positive and known to the site before any wall or window is changed.
    if (seqId <= 0 || SimCore::Instance().Site().Patrol(seqId, patrol) != SVC_OK)
        return simAudit_.Finish(SVC_ERR_NOT_FOUND);
    return simAudit_.Finish(SequenceChange(
        wallId, id, resType,
        [seqId](COMMON_ID& held, int& paused) {
            held = seqId;
            // Starting always leaves the sequence unpaused, and the true argument turns on the
            // scene's mode check.
            paused = 0;
            return SVC_OK;
        },
        true));
}

int CServiceManager::VideoWallPauseSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(SetSequencePaused(wallId, id, resType, true));
}

int CServiceManager::VideoWallResumeSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(SetSequencePaused(wallId, id, resType, false));
}

int CServiceManager::VideoWallStopSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // Clears the sequence without checking that one ran, so stopping an idle one still succeeds.
    return simAudit_.Finish(SequenceChange(wallId, id, resType, [](COMMON_ID& held, int& paused) {
        held = 0;
        paused = 0;
        return SVC_OK;
    }));
}
