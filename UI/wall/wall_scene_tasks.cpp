// WallScene: play tasks over many sub-windows (batch play, start all, stop
// all) and the sequence of the whole wall.
#include <algorithm>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_batch_play_thread.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_screen_sort_by_pos_thread.h"
#include "wall/wall_screen_stop_all_thread.h"

namespace {

// This stream value means the stream is picked from the window's layout through SwitchStreamId.
constexpr int kAutoStream = 255;

void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

// The thread is owned here. When the canvas is busy, it is deleted at once and false is returned.
bool WallScene::StartCanvasTask(TaskThread* thread)
{
    if (IsBusy()) {
        delete thread;
        Fail(SVC_ERR_BUSY); // "The task is being processed."
        return false;
    }
    return StartTask(thread);
}

void WallScene::StartBatchPlay(const QList<CVideoWallLiveParam>& requests)
{
    if (requests.isEmpty())
        return;
    auto* thread = new WallBatchPlayThread(requests);
    // The queued connection makes each result reach the scene on its own thread.
    connect(thread, &WallBatchPlayThread::play_finished, this,
        QOverload<CVideoWallSceneSubWndInfo*, int, int>::of(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartCanvasTask(thread);
}

void WallScene::OnBatchPlay(WallScreen* source, COMMON_ID start, QList<CHN_ID>& channels, int stream, bool single)
{
    if (!source || channels.isEmpty())
        return;
    // The source window alone, or every window numbered from it on, ascending;
    // windows of equal number come out in reverse canvas order.
    QList<WallScreen*> targets;
    // Channels are consumed in order across the targets' sub-windows, in subWnds order. Only the
    // first target skips indexes below start. With channels A, B, C and a first target whose
    // sub-windows are 0 to 3, start 2 sends A to 2, B to 3 and C to the next target's first
    // sub-window.
    if (single) {
        targets.append(source);
    } else {
        for (WallScreen* screen : m_screens) {
            if (screen->GetWndNo() < source->GetWndNo())
                continue;
            int at = 0;
            while (at < targets.size() && targets.at(at)->GetWndNo() < screen->GetWndNo())
                ++at;
            targets.insert(at, screen);
        }
    }
    const bool local = m_nSceneMode == SCENE_MODE_LOCAL;
    QList<CVideoWallLiveParam> requests;
    int next = 0;
    bool first = true;
    for (WallScreen* screen : targets) {
        if (next >= channels.size())
            break;
        // The record is a copy, so local changes reach the screen only through SetWndInfo below.
        CVideoWallSceneWndBean record = screen->GetWndBean();
        for (auto& item : record.subWnds) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            if (first && sub.index < start)
                continue;
            if (next >= channels.size())
                break;
            const CHN_ID chn = channels.at(next++);
            CChannelBean bean;
            CServiceManager::GetInstance()->GetChnInfo(chn, bean);
            int useStream = stream == kAutoStream ? CCommonUtil::SwitchStreamId(screen->GetLayout(), stream) : stream;
            // The stream is clamped to what the channel has: 2 on a 2-stream channel becomes 1,
            // and a channel reporting 0 streams gives -1, then 0.
            if (useStream >= bean.streamCount)
                useStream = bean.streamCount - 1;
            useStream = std::max(0, useStream);
            if (local) {
                sub.chnId = chn;
                sub.stream = useStream;
                sub.playStatus = WALL_PLAY_LIVE;
                continue;
            }
            CVideoWallLiveParam request;
            request.wallId = m_wall.id;
            request.wndId = screen->GetWndId();
            request.subWndIndex = sub.index;
            request.chnId = chn;
            request.stream = useStream;
            requests.append(request);
        }
        first = false;
        if (local)
            screen->SetWndInfo(record);
    }
    // A local scene leaves the list empty, so no task starts.
    StartBatchPlay(requests);
}

void WallScene::StartAllPlay()
{
    const bool local = m_nSceneMode == SCENE_MODE_LOCAL;
    QList<CVideoWallLiveParam> requests;
    for (WallScreen* screen : m_screens) {
        CVideoWallSceneWndBean record = screen->GetWndBean();
        bool changed = false;
        for (auto& item : record.subWnds) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            // Sub-windows without a channel, or already live, are left alone.
            if (sub.chnId <= 0 || sub.playStatus == WALL_PLAY_LIVE)
                continue;
            if (local) {
                sub.playStatus = WALL_PLAY_LIVE;
                changed = true;
                continue;
            }
            CVideoWallLiveParam request;
            request.wallId = m_wall.id;
            request.wndId = screen->GetWndId();
            request.subWndIndex = sub.index;
            request.chnId = sub.chnId;
            request.stream = sub.stream;
            request.sourceKind = sub.sourceKind;
            if (sub.sourceKind == WALL_SOURCE_KIND_SIGNAL)
                request.liveType = WALL_LIVE_TYPE_SIGNAL_SOURCE;
            requests.append(request);
        }
        if (changed)
            screen->SetWndInfo(record);
    }
    StartBatchPlay(requests);
}

void WallScene::StopAllPlay()
{
    const bool local = m_nSceneMode == SCENE_MODE_LOCAL;
    QList<CVideoWallStopParam> requests;
    for (WallScreen* screen : m_screens) {
        CVideoWallSceneWndBean record = screen->GetWndBean();
        // A window running a sequence gets one stop request with seqFlag set, and its sub-windows
        // get no requests of their own.
        if (screen->IsSequenceRunning()) {
            if (local) {
                // A local scene's tour is only recorded: it is forgotten, nothing reaches the wall.
                record.seqId = 0;
                record.seqPaused = 0;
                screen->SetWndInfo(record);
                continue;
            }
            CVideoWallStopParam request;
            request.wallId = m_wall.id;
            request.wndId = screen->GetWndId();
            request.seqFlag = 1;
            requests.append(request);
            continue;
        }
        bool changed = false;
        for (auto& item : record.subWnds) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            if (sub.playStatus == WALL_PLAY_IDLE)
                continue;
            if (local) {
                sub.playStatus = WALL_PLAY_IDLE;
                changed = true;
                continue;
            }
            CVideoWallStopParam request;
            request.wallId = m_wall.id;
            request.wndId = screen->GetWndId();
            request.subWndIndex = sub.index;
            requests.append(request);
        }
        if (changed)
            screen->SetWndInfo(record);
    }
    // When there is nothing to stop, or the scene is local, no thread starts.
    if (requests.isEmpty())
        return;
    auto* thread = new WallScreenStopAllThread(requests);
    connect(thread, &WallScreenStopAllThread::stop_play_finished, this, &WallScene::OnStopPlayFinished,
        Qt::QueuedConnection);
    StartCanvasTask(thread);
}

void WallScene::OnOperateFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result)
{
    if (!record) {
        ORVANE_LOG(4, "pBean is null");
        return;
    }
    // A result for a window no longer on the canvas is dropped.
    if (WallScreen* screen = FindScreen(wndId))
        screen->SetSubWndResult(*record, result);
}

void WallScene::OnStopPlayFinished(int wndId, int index)
{
    WallScreen* screen = FindScreen(wndId);
    if (!screen)
        return;
    CVideoWallSceneWndBean& record = screen->GetWndBean();
    const auto it = record.subWnds.find(index);
    if (it == record.subWnds.end())
        return;
    // A copy, marked idle with no task, is passed through SetSubWndResult as a success rather than
    // edited in place.
    CVideoWallSceneSubWndInfo sub = it->second;
    sub.playStatus = WALL_PLAY_IDLE;
    sub.taskNo = 0;
    screen->SetSubWndResult(sub, SVC_OK);
}

void WallScene::OnTaskDone(int, TaskThread* thread)
{
    int error = SVC_OK;
    // Only the stop-all and sort threads report an error code here; batch play reports each
    // sub-window through play_finished. The windows are synced whatever the outcome.
    if (auto* stop = qobject_cast<WallScreenStopAllThread*>(thread))
        error = stop->GetErrorCode();
    else if (auto* sort = qobject_cast<WallScreenSortByPosThread*>(thread))
        error = sort->GetErrorCode();
    if (error != SVC_OK)
        Fail(error);
    SyncSceneWindows();
}

// ---- the sequence of the whole wall

bool WallScene::SetGroupPatrolStatus(bool on)
{
    // Any nonzero code is shown as a failure and turns into false; the same holds for start and
    // stop below.
    if (const int rc = CServiceManager::GetInstance()->VideoWallSetGroupPatrolStatus(m_wall.id, m_scene.sceneId, on ? 1 : 0)) {
        Fail(rc);
        return false;
    }
    return true;
}

bool WallScene::StartWallPatrol(COMMON_ID patrol)
{
    if (const int rc = CServiceManager::GetInstance()->VideoWallStartSeqDisplay(
            m_wall.id, m_scene.sceneId, patrol, RESOURCE_TYPE_SCENE)) {
        Fail(rc);
        return false;
    }
    return true;
}

void WallScene::PauseWallPatrol(bool pause)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Pause and resume share one failure path and return nothing.
    const int rc = pause ? svc->VideoWallPauseSeqDisplay(m_wall.id, m_scene.sceneId, RESOURCE_TYPE_SCENE)
                         : svc->VideoWallResumeSeqDisplay(m_wall.id, m_scene.sceneId, RESOURCE_TYPE_SCENE);
    if (rc != SVC_OK)
        Fail(rc);
}

bool WallScene::StopWallPatrol()
{
    if (const int rc
        = CServiceManager::GetInstance()->VideoWallStopSeqDisplay(m_wall.id, m_scene.sceneId, RESOURCE_TYPE_SCENE)) {
        Fail(rc);
        return false;
    }
    return true;
}
