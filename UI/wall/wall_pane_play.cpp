// WallPane: drops from the resource trees, live play, stop, unbinding, the
// alarm-linked live and handing a local live view to the wall.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "video/video_play.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_drop_play_thread.h"
#include "wall/wall_pane.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_screen.h"
#include "wall/wall_types.h"

namespace {

// Shows a failure popup with the error text for the code.
void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// Caps the stream at streamCount-1, then floors it at 0. Stream 2 with two streams gives 1; a
// count of 0 gives 0.
int ClampStream(int stream, int streamCount)
{
    if (stream >= streamCount)
        stream = streamCount - 1;
    return std::max(0, stream);
}

} // namespace

// ---- drops

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted only outside select mode, and only for checked-channel lists or video, sequence and
    // signal-port nodes; anything else is ignored.
    const QMimeData* mime = event->mimeData();
    const int type = mime->property("type").toInt();
    const int node = mime->property("lNodeType").toInt();
    const bool accepted = m_nSceneMode != SCENE_MODE_SELECT && (type == TREE_DRAG_CHECKED_CHANNELS
        || (type == TREE_DRAG_NODE && (node == TREE_NODE_VIDEO || node == TREE_NODE_SEQUENCE || node == TREE_NODE_SIGNAL_PORT)));
    if (!accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallPane::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Reset on every drop, so RealPlay marks a signal-source live only when this drop was a signal
    // port.
    m_bSignalSource = false;
    const int type = mime->property("type").toInt();
    const int node = mime->property("lNodeType").toInt();
    bool ok = false;
    // An id that does not parse becomes 0.
    const qint64 id = mime->property("id").toLongLong(&ok);
    if (type == TREE_DRAG_NODE && node == TREE_NODE_SIGNAL_PORT) {
        m_bSignalSource = true;
        PlaySignalSource(ok ? id : 0);
    } else if (type == TREE_DRAG_NODE && node == TREE_NODE_SEQUENCE) {
        if (m_pScreen)
            m_pScreen->StartPatrol(ok ? id : 0);
        else
            ORVANE_LOG(4, "pScreen is null");
    } else if (type == TREE_DRAG_NODE && node == TREE_NODE_VIDEO) {
        // A busy pane refuses with a message, and a failed stop prevents the play; the pane is
        // selected either way.
        if (!RefuseWhileBusy() && OnStop() == SVC_OK)
            RealPlay(ok ? id : 0, STREAM_TYPE_AUTO, 0);
        emit pane_selected(this, false);
    } else if (type == TREE_DRAG_CHECKED_CHANNELS) {
        // The dragging tree's list of checked channels, valid during the drop.
        auto* ids = reinterpret_cast<QList<CHN_ID>*>(mime->property("id").toULongLong());
        // A null list pointer skips the batch play.
        if (ids)
            emit batch_play(m_subWnd.index, *ids, STREAM_TYPE_AUTO, true);
        emit pane_selected(this, false);
    } else {
        // Unknown drops are ignored and nothing is selected.
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// ---- live play

bool WallPane::RefuseWhileBusy()
{
    if (!IsBusy())
        return false;
    Fail(SVC_ERR_BUSY); // "The task is being processed."
    return true;
}

int WallPane::PlayStream(CHN_ID channel, int stream, int sourceKind)
{
    // Checked before the stop, so nothing is stopped while a task runs.
    if (RefuseWhileBusy())
        return SVC_ERR_BUSY;
    if (const int rc = OnStop())
        return rc;
    return RealPlay(channel, stream, sourceKind);
}

// Returns SVC_OK on every path; lookup failures, missing rights and busy refusals show only on the
// pane.
int WallPane::RealPlay(CHN_ID channel, int stream, int sourceKind)
{
    if (!m_pScreen) {
        ORVANE_LOG(4, "pScreen is null");
        return SVC_OK;
    }
    CChannelBean chn;
    // For a signal source, the bean's type is set to input port before the lookup.
    if (sourceKind == WALL_SOURCE_KIND_SIGNAL)
        chn.type = CHANNEL_TYPE_INPUT_PORT;
    const int lookup = CServiceManager::GetInstance()->GetChnInfo(channel, chn);
    m_nChnRights = chn.rights;
    // The record keeps the channel and stream as idle, so the pane shows which channel failed.
    if (lookup != SVC_OK) {
        // The lookup's own reason, not a missing right.
        m_subWnd.chnId = channel;
        m_subWnd.stream = stream;
        m_subWnd.playStatus = WALL_PLAY_IDLE;
        ShowResult(lookup);
        RefreshStyle();
        ORVANE_LOG(3, "Chn [%lld] lookup failed: %d", static_cast<long long>(channel), lookup);
        return SVC_OK;
    }
    // Signal sources skip the live-right check.
    if ((m_nChnRights & CHANNEL_RIGHT_LIVE) == 0 && sourceKind != WALL_SOURCE_KIND_SIGNAL) {
        m_subWnd.chnId = channel;
        m_subWnd.stream = stream;
        m_subWnd.playStatus = WALL_PLAY_IDLE;
        ShowResult(SVC_ERR_NO_PERMISSION);
        RefreshStyle();
        ORVANE_LOG(2, "Chn [%lld] no live privilege", static_cast<long long>(channel));
        return SVC_OK;
    }
    CVideoWallLiveParam param;
    param.wallId = m_wallId;
    param.wndId = m_wndId;
    param.subWndIndex = m_subWnd.index;
    param.chnId = channel;
    param.sourceKind = sourceKind;
    if (m_bSignalSource)
        param.liveType = WALL_LIVE_TYPE_SIGNAL_SOURCE;
    // For the auto stream, the stream is chosen from the screen layout; an explicit stream is
    // kept. Either is then clamped to the channel's stream count.
    int chosen = stream == STREAM_TYPE_AUTO ? CCommonUtil::SwitchStreamId(m_pScreen->GetLayout(), stream) : stream;
    param.stream = ClampStream(chosen, chn.streamCount);
    // The sub-window record changes only when the task ends, in OnTaskDone.
    if (!StartTask(new WallDropPlayThread(param, m_nSceneMode)))
        Fail(SVC_ERR_BUSY);
    return SVC_OK;
}

void WallPane::OnTaskDone(int result, TaskThread* thread)
{
    auto* play = qobject_cast<WallDropPlayThread*>(thread);
    // Tasks of other kinds leave the pane alone.
    if (!play)
        return;
    // The task's result replaces the whole sub-window record.
    m_subWnd = play->GetResult();
    ShowResult(result);
    RefreshStyle();
    emit play_changed(this);
}

void WallPane::BatchPlay(QList<CHN_ID>& channels, int stream, bool wholeWindow)
{
    // The owner gets this pane's index as the starting sub-window.
    emit batch_play(m_subWnd.index, channels, stream, wholeWindow);
}

void WallPane::StartPatrol(COMMON_ID patrol)
{
    if (!m_pScreen) {
        ORVANE_LOG(4, "pScreen is null");
        return;
    }
    m_pScreen->StartPatrol(patrol);
}

void WallPane::PlaySignalSource(qint64 source)
{
    if (!m_pScreen) {
        ORVANE_LOG(4, "pScreen is null");
        return;
    }
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_INPUT_PORT;
    // A failed lookup ends the call silently, without selecting the pane.
    if (CServiceManager::GetInstance()->GetChnInfo(source, chn) != SVC_OK)
        return;
    if (!RefuseWhileBusy() && OnStop() == SVC_OK)
        RealPlay(source, STREAM_TYPE_AUTO, WALL_SOURCE_KIND_SIGNAL);
    emit pane_selected(this, false);
}

// ---- stop and unbind

int WallPane::OnStop()
{
    // While a sequence runs, the screen's patrol is stopped and its code returned; this
    // sub-window's state is untouched.
    if (SequenceRuns())
        return m_pScreen->OnStopPatrol();
    if (m_subWnd.playStatus == WALL_PLAY_IDLE)
        return SVC_OK;
    // In local mode no service is called; only the state below is reset.
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        CServiceManager* svc = CServiceManager::GetInstance();
        int rc = SVC_OK;
        switch (m_subWnd.playStatus) {
        case WALL_PLAY_ALARM_LINK:
            // The alarm link ends and the mark clears before the stop call, whatever the call
            // returns.
            if (m_pScreen)
                m_pScreen->EndAlarmLink();
            m_bAlarmMark = false;
            rc = svc->VideoWallStopLinkLive(m_wallId, m_wndId, m_subWnd.index, m_subWnd.taskNo);
            break;
        case WALL_PLAY_PLAYBACK:
            rc = svc->VideoWallStopPlayback(m_wallId, m_wndId, m_subWnd.index, m_subWnd.taskNo);
            break;
        case WALL_PLAY_LIVE:
            rc = svc->VideoWallStopPlay(m_wallId, m_wndId, m_subWnd.index);
            break;
        default:
            break;
        }
        // On failure the play state stays as it was; PlayStream, UnbindChn, ReplayLive and the
        // drops stop there.
        if (rc != SVC_OK) {
            Fail(rc);
            PlaceOverlays();
            return rc;
        }
    }
    // chnId, stream and sourceKind stay, so ReplayLive can play the channel again.
    m_subWnd.playStatus = WALL_PLAY_IDLE;
    m_subWnd.taskNo = 0;
    m_subWnd.preset = 0;
    RefreshStyle();
    return SVC_OK;
}

int WallPane::UnbindChn()
{
    if (const int rc = OnStop())
        return rc;
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        // A refused unbind leaves the channel bound on the wall: keep it here
        // too and say why, instead of showing the pane as free.
        const int rc = CServiceManager::GetInstance()->VideoWallSubWndBindChn(
            m_wallId, m_wndId, m_subWnd.index, m_subWnd.chnId, m_subWnd.stream, 0);
        if (rc != SVC_OK) {
            ShowResult(rc);
            return rc;
        }
    }
    // Cleared only after a successful stop and a successful wall unbind; the stream value stays.
    m_subWnd.chnId = 0;
    m_nChnRights = 0;
    ShowResult(SVC_OK);
    return SVC_OK;
}

void WallPane::OnClose()
{
    // A visible preview is only hidden; the binding is kept.
    if (m_pPreviewPlay && !m_pPreviewPlay->isHidden()) {
        OnHidePreview();
    } else {
        m_pStatus->hide();
        m_pClose->hide();
        // Failures are shown by UnbindChn and not returned.
        UnbindChn();
    }
    emit pane_selected(this, false);
}

void WallPane::ReplayLive()
{
    const CHN_ID channel = m_subWnd.chnId;
    const int stream = m_subWnd.stream;
    const int kind = m_subWnd.sourceKind;
    // There is no busy check here; a running task makes StartTask fail, and the busy message is
    // shown.
    if (OnStop() == SVC_OK)
        RealPlay(channel, stream, kind);
}

void WallPane::ReplayBoundChn()
{
    // A chnId of 0 means unbound, as UnbindChn leaves it.
    if (m_subWnd.chnId > 0)
        ReplayLive();
}

// ---- alarm-linked live

int WallPane::PlayAlarmLinkChn(CHN_ID channel)
{
    // The stop's result is ignored: the alarm live starts anyway. The call returns 1 only without
    // a screen, and 0 otherwise, even when the start fails.
    OnStop();
    if (!m_pScreen)
        return 1;
    CChannelBean chn;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The lookup result is ignored; ClampStream then uses whatever stream count the bean holds.
    svc->GetChnInfo(channel, chn);
    CVideoWallLiveParam param;
    param.wallId = m_wallId;
    param.wndId = m_wndId;
    param.subWndIndex = m_subWnd.index;
    param.chnId = channel;
    param.liveType = WALL_LIVE_TYPE_ALARM_LINK;
    param.stream = ClampStream(CCommonUtil::SwitchWallStreamId(m_pScreen->GetLayout(), STREAM_TYPE_MAIN), chn.streamCount);
    m_subWnd.chnId = channel;
    m_subWnd.sourceKind = 0;
    m_subWnd.stream = param.stream;
    // Started directly rather than as a task; param.taskNo is read after the call.
    const int rc = svc->VideoWallStartLive(param);
    if (rc == SVC_OK) {
        m_bAlarmMark = true;
        m_subWnd.playStatus = WALL_PLAY_ALARM_LINK;
        m_subWnd.taskNo = param.taskNo;
    } else {
        m_subWnd.playStatus = WALL_PLAY_IDLE;
        m_subWnd.taskNo = -1;
    }
    // The alarm state is saved even after a failed start, with the parameter's task number.
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->m_bAlarming = true;
    store->m_nTaskNo = param.taskNo;
    store->Save(CAlarmQVWallIni::GROUP_ALARM);
    ShowResult(rc);
    PlaceOverlays();
    RefreshStyle();
    return 0;
}

// ---- presets, play state, hand-over

void WallPane::GotoPreset(CHN_ID channel, int preset)
{
    // In local mode only the preset is recorded.
    if (m_nSceneMode != SCENE_MODE_LOCAL)
        CServiceManager::GetInstance()->PtzGotoPreset(channel, preset);
    m_subWnd.preset = preset;
}

void WallPane::GetPlayState(CViewRes& res) const
{
    // During a sequence only the sequence fields of res are set; the others keep their values.
    if (SequenceRuns()) {
        res.seqFlag = 1;
        res.seqId = m_pScreen->GetSeqId();
        return;
    }
    res.seqFlag = 0;
    res.chnId = m_subWnd.chnId;
    res.stream = m_subWnd.stream;
    res.preset = m_subWnd.preset;
}

void WallPane::PlayTransFromWnd(N_HWND hWnd)
{
    PlayTransTo(hWnd, m_wallId, m_wndId, m_subWnd.index);
}

void WallPane::PlayTransTo(N_HWND hWnd, WALL_ID wall, qint64 wnd, int index)
{
    int taskNo = 0;
    // Any nonzero code is shown as a failure; the task number is not used.
    if (const int rc = CServiceManager::GetInstance()->AvPlayTransByWnd(hWnd, wall, wnd, index, taskNo))
        Fail(rc);
}
