// The pane's play state: library events for its handle, the status refresh,
// error texts and idle looks, stopping and closing, and the small commands
// of its core (zoom toggle, stream choice, download, camera info, wall).
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFontMetrics>
#include <QPushButton>

#include <memory>

#include "common/txt_err_code.h"
#include "service_manager.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "video/video_background.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

// Runs on the library's thread, so it reads m_hWnd once into a local and touches nothing else of
// the pane. Only the four event types below pass, and only when the window handle they carry
// equals this pane's handle.
void VideoPlay::OnServiceEvent(CEventBean* event)
{
    // Library thread: compare, copy, queue; nothing else.
    if (!event)
        return;
    const N_HWND hWnd = m_hWnd;
    switch (event->type) {
    case EVENT_PLAY_STATE_CHANGED:
    case EVENT_PLAY_ERROR:
        // State changes and play errors carry the window handle in lParam[0].
        if (static_cast<N_HWND>(event->lParam[0]) != hWnd)
            return;
        break;
    case EVENT_PLAYBACK_INTERRUPTED:
    case EVENT_PLAY_NOTICE:
        // Interruptions and notices carry the window handle in lParam[2] instead.
        if (static_cast<N_HWND>(event->lParam[2]) != hWnd)
            return;
        break;
    default:
        return;
    }
    // The heap copy is entered in m_pendingEvents before it crosses threads, so the ledger can
    // still free a copy that OnReportEvent never receives.
    emit report_event(m_pendingEvents.Adopt(new CEventBean(*event)));
}

// This is the GUI-thread half of OnServiceEvent. It takes ownership of the queued copy back from
// the ledger and dispatches on the event's type.
void VideoPlay::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    // Only copies this pane made are its to free.
    if (!m_pendingEvents.Release(event))
        return;
    // From here on, the copy is freed when the function returns, whichever branch runs.
    std::unique_ptr<CEventBean> owned(event);
    switch (owned->type) {
    case EVENT_PLAY_STATE_CHANGED:
        RefreshPlayStatus();
        // This is emitted after RefreshPlayStatus, so listeners read the updated status bean.
        emit refresh_status(m_nPaneIndex);
        break;
    case EVENT_PLAY_ERROR:
        // nParam[0] holds the library's error code, which setErrMsg turns into the pane's text.
        setErrMsg(owned->nParam[0]);
        break;
    case EVENT_PLAYBACK_INTERRUPTED: {
        const CHN_ID chn = m_pPlaybackMgr->GetChannel();
        // A channel id below 1 means the playback controller holds no channel, so nothing is
        // looked up and nothing is closed.
        if (chn >= 1) {
            CChannelBean channel;
            const int rc = CServiceManager::GetInstance()->GetChnInfo(chn, channel);
            // Playback is closed when the channel cannot be read, or when it carries neither the
            // center nor the device recording attribute. Otherwise it stays open for the listeners
            // of play_event.
            if (rc != SVC_OK
                || !(channel.attribute & (CHANNEL_ATTR_CENTER_RECORD | CHANNEL_ATTR_DEVICE_RECORD)))
                m_pPlaybackMgr->ClosePlayback();
        }
        // The worker gets its own copy, entered in its own ledger, because owned is freed at the
        // end of this function.
        emit play_event(m_hWnd, GetWorker()->Adopt(new CEventBean(*owned)));
        break;
    }
    case EVENT_PLAY_NOTICE:
        emit play_event(m_hWnd, GetWorker()->Adopt(new CEventBean(*owned)));
        break;
    default:
        break;
    }
}

// Reads the library's status for this pane's handle and pushes it into the status bean. It then
// rebuilds, in order: the zoom area, the playback state, the panel, the tooltip, the capabilities,
// the speed or intercom controls, the registries and, last, the bar's visibility from where the
// pointer is.
void VideoPlay::RefreshPlayStatus()
{
    auto* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    const int statusRc = svc->AvPlayGetStatus(m_hWnd, status);
    if (statusRc != SVC_OK) {
        ORVANE_LOG(4, "AvPlayGetStatus failed: %d; pane [%d] shown idle", statusRc, m_nPaneIndex);
        // A failed query is replaced by a default-constructed status, so the pane falls back to
        // its idle look instead of keeping the previous one.
        status = CPlayStatusBean();
    }
    // Everything below reads m_pStatusBean->GetStatus(), so this update must come first.
    m_pStatusBean->UpdateStatus(status, m_bLive);

    m_pPtzManager->ResetZoomArea();
    m_pPlaybackMgr->RefreshPlayState();
    // Video runs again (the 30 s re-request brought it back): the old error goes.
    if (status.playing && !m_strErrMsg.isEmpty()) {
        m_strErrMsg.clear();
        ui->label->setText(QString());
    }
    ResetPanel();
    RefreshToolTip();

    unsigned int capability = 0;
    const int capRc = svc->AvPlayGetCapability(m_hWnd, &capability);
    if (capRc != SVC_OK) {
        ORVANE_LOG(4, "AvPlayGetCapability failed: %d; pane [%d] without capabilities", capRc, m_nPaneIndex);
        // Zero means no capability bits, so ApplyCapability and the two-way audio test below see
        // nothing enabled.
        capability = 0;
    }
    m_pStatusBean->ApplyCapability(capability, m_bLive, m_nScreenId);
    m_pPtzManager->UpdateShortPtz();

    Ui::VideoPlayCtrl* bar = m_pPlayCtrl->Form();
    const int type = m_pStatusBean->GetStatus().playType;
    // Only local file play shows the speed button. The bar's speed is set only when the library
    // reports a speed.
    if (type == VIDEO_PLAY_LOCAL_FILE) {
        bar->btnSpeed->show();
        int speed = PLAYBACK_SPEED_NORMAL;
        const int rc = svc->AvGetPlaySpeed(m_hWnd, speed);
        if (rc == SVC_OK)
            emit m_pPlayCtrl->setPlaySpeed(speed);
        else
            ORVANE_LOG(4, "AvGetPlaySpeed failed: %d", rc);
    } else if (type == VIDEO_PLAY_RECORD_BY_TIME && m_bLive && (capability & STREAM_CAP_TWO_WAY_AUDIO)) {
        CVoiceStateInfo voice;
        const int voiceRc = svc->AvGetVoiceStatus(voice);
        if (voiceRc != SVC_OK)
            ORVANE_LOG(4, "AvGetVoiceStatus failed: %d", voiceRc);
        CChannelBean channel;
        // The intercom is shown as on only when three things hold: the channel is readable, a talk
        // runs, and the talk's channel id equals the channel's talkChnId. A failed voice read is
        // logged, and the voice data is still used.
        const bool known = svc->GetChnInfo(m_pStatusBean->GetStatus().chnId, channel) == SVC_OK;
        m_pStatusBean->SetIntercomState(
            known && voice.TalkRuns() && voice.lTalkChnId == channel.talkChnId);
        bar->btnSpeed->hide();
    } else if (type == VIDEO_PLAY_IDLE) {
        m_pPlayCtrl->HideBar();
        m_pPlayStatus->SetCloseVisible(false);
        m_pPlayStatus->hide();
        bar->btnSpeed->hide();
    } else {
        bar->btnSpeed->hide();
    }

    const CHN_ID chn = m_pStatusBean->GetStatus().chnId;
    // Only the face and vehicle screens receive playstatus_changed, the same rule as in
    // NotifyPlayStatus.
    if (m_nScreenId == VIDEO_SCREEN_FACE || m_nScreenId == VIDEO_SCREEN_VEHICLE)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(type), chn, m_hWnd);
    UpdatePlayingRegistry(chn);

    if (type == VIDEO_PLAY_IDLE)
        return;
    const QPoint cursor = QCursor::pos();
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    // The test uses strict inequalities, so a pointer exactly on the pane's edge counts as
    // outside. For a pane at (100,50) of size 200x100, x must lie in 101..299.
    const bool inside = cursor.x() > area.x() && cursor.y() > area.y() && cursor.x() < area.x() + area.width()
        && cursor.y() < area.y() + area.height();
    if (inside) {
        // While the pointer is inside, the bar and overlay are shown for every type except local
        // file. The panel is re-reported to the library in both cases.
        if (type != VIDEO_PLAY_LOCAL_FILE) {
            if (m_pPlayCtrl->isHidden())
                m_pPlayCtrl->show();
            if (m_pPlayStatus->isHidden())
                m_pPlayStatus->show();
        }
        OnSetCtrlPanel();
    } else if (type == VIDEO_PLAY_LOCAL_FILE
        || (type == VIDEO_PLAY_LIVE && m_pStatusBean->GetStatus().localRecording)) {
        // Outside the pane, the panel is still re-reported for local files and for live video that
        // is being recorded locally.
        OnSetCtrlPanel();
    }
}

void VideoPlay::RefreshToolTip()
{
    // The tooltip shows the channel name when the shown channel is positive and readable.
    // Otherwise it shows the one-based pane number, so pane 0 reads "Window1".
    const CHN_ID chn = ShownChannel();
    CChannelBean channel;
    if (chn > 0 && CServiceManager::GetInstance()->GetChnInfo(chn, channel) == SVC_OK)
        setToolTip(QString::fromStdString(channel.name));
    else
        setToolTip(tr("Window%1").arg(m_nPaneIndex + 1));
}

void VideoPlay::setErrMsg(int code)
{
    // SVC_OK clears the text. Any other code builds "<channel>:<reason>", or just the reason when
    // no channel can be read.
    if (code == SVC_OK) {
        m_strErrMsg.clear();
        ui->label->setText(QString());
    } else {
        auto* svc = CServiceManager::GetInstance();
        CHN_ID chn = ShownChannel();
        // A refusal can come before the state change that names the channel.
        CPlayStatusBean now;
        if (m_bLive && chn <= 0 && svc->AvPlayGetStatus(m_hWnd, now) == SVC_OK)
            chn = now.chnId;
        CChannelBean channel;
        // A non-positive channel skips the lookup and takes the reason-only branch below.
        const int rc = chn > 0 ? svc->GetChnInfo(chn, channel) : SVC_ERR_NOT_FOUND;
        if (rc == SVC_OK)
            m_strErrMsg = PaneErrorText(QString::fromStdString(channel.name), code);
        else
            // Without a readable channel the reason alone, never a stale text.
            m_strErrMsg = TxtErrCode::GetInstance()->GetErrReason(code);
        // The new text is elided to the pane's width before it is shown.
        resetErrorMsg();
    }
    // This runs on both branches, so the label's visibility follows the new message.
    ResetPanel();
}

QString VideoPlay::PaneErrorText(const QString& channelName, int code)
{
    // "<channel>:<reason>", the reason a clause: "Lobby:camera offline".
    return channelName + QLatin1Char(':') + TxtErrCode::GetInstance()->GetErrReason(code);
}

void VideoPlay::resetErrorMsg()
{
    const QFontMetrics metrics(QApplication::font());
    // The text is fitted to ten pixels less than the pane's width, elided in the middle. On a
    // 200-pixel pane it gets 190 pixels, keeping the start of the channel name and the end of the
    // reason.
    ui->label->setText(metrics.elidedText(m_strErrMsg, Qt::ElideMiddle, width() - 10));
}

// Exactly one of three views is shown: the label, the no-video picture or the play-record picture.
// They are chosen in this order: any non-idle play shows the label; an idle live pane, or a
// playback pane without a channel (-1), shows the no-video picture; a pending error shows the
// label; a day with records shows the play-record picture; anything else sets "No Video" and shows
// the label.
void VideoPlay::ResetPanel()
{
    bool label = false;
    bool noVideo = false;
    bool playRec = false;
    if (m_pStatusBean->GetStatus().playType != VIDEO_PLAY_IDLE) {
        label = true;
    } else if (m_bLive || m_pPlaybackMgr->GetChannel() == -1) {
        noVideo = true;
    } else if (!m_strErrMsg.isEmpty()) {
        label = true;
    } else if (!m_pPlaybackMgr->DayHasNoRecord()) {
        playRec = true;
    } else {
        m_strErrMsg = tr("No Video");
        resetErrorMsg();
        label = true;
    }
    ui->label->setVisible(label);
    ui->oNoVideo->setVisible(noVideo);
    ui->oPlayRec->setVisible(playRec);
    update();
}

void VideoPlay::StopPlay()
{
    // The sequence is stopped first, so it cannot start the next channel after the stop is sent.
    if (m_pSeqDisplay->IsRunning())
        m_pSeqDisplay->Stop();
    m_pPlaybackMgr->StopSliderTimer();
    // Sent even while the status still reads idle: a play request may be on
    // its way whose state change has not come back yet. Stopping an idle
    // window is no error.
    emit stop_play(m_hWnd);
    m_strErrMsg.clear();
    setCursor(Qt::ArrowCursor);
}

void VideoPlay::StopPlayNow()
{
    // Unlike StopPlay, this calls the library directly on the calling thread. It leaves the
    // sequence, the slider timer and the error text untouched.
    const int rc = CServiceManager::GetInstance()->AvStopPlay(m_hWnd);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvStopPlay failed: %d", rc);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    // Playback panes also close their playback before close_wnd announces the pane index.
    if (!m_bLive)
        m_pPlaybackMgr->ClosePlayback();
    emit close_wnd(m_nPaneIndex);
}

void VideoPlay::OnPlayClicked(bool play)
{
    // PausePlay takes the inverse: a checked play button means pause is false.
    m_pPlaybackMgr->PausePlay(!play);
    m_pPlayCtrl->Form()->btnPlay->setChecked(play);
    RefreshPlayStatus();
}

void VideoPlay::OnStopClicked()
{
    BackToLive();
}

void VideoPlay::onClickZoom()
{
    auto* svc = CServiceManager::GetInstance();
    // If the status change fails, the error is shown and the pane only refreshes. Otherwise the
    // new on/off state is read back and drives the steps that follow.
    int rc = svc->AvSetDigitalStatus(m_hWnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        RefreshPlayStatus();
        return;
    }
    int on = 0;
    rc = svc->AvGetDigitalStatus(m_hWnd, on);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetDigitalStatus failed: %d", rc);
    rc = svc->AvSetDigitalZoom(m_hWnd, on);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetDigitalZoom failed: %d", rc);
    // When zoom turns on, 3D positioning is switched off and short PTZ and optics are closed. When
    // it turns off, short PTZ is re-evaluated.
    if (on) {
        rc = svc->AvSet3DPosition(m_hWnd, 0);
        if (rc != SVC_OK)
            ORVANE_LOG(4, "AvSet3DPosition failed: %d", rc);
    }
    m_pPtzManager->ResetZoomArea();
    if (on) {
        m_pPtzManager->DisableShortPtz();
        m_pPtzManager->CloseOptics();
    } else {
        m_pPtzManager->UpdateShortPtz();
    }
    RefreshPlayStatus();
    m_pStatusBean->SetDigitalZoom(on != 0);
}

void VideoPlay::SetDigitalOff(int kind)
{
    VideoPtzManager* ptz = m_pPtzManager;
    // kind chooses which of the three PTZ tools are closed. 0 keeps short PTZ, 1 keeps optics, 2
    // keeps digital zoom, and 3 closes all three; any other value does nothing.
    switch (kind) {
    case 0:
        ptz->CloseDigitalZoom();
        ptz->CloseOptics();
        break;
    case 1:
        ptz->DisableShortPtz();
        ptz->CloseDigitalZoom();
        break;
    case 2:
        ptz->DisableShortPtz();
        ptz->CloseOptics();
        break;
    case 3:
        ptz->DisableShortPtz();
        ptz->CloseDigitalZoom();
        ptz->CloseOptics();
        break;
    default:
        break;
    }
}

void VideoPlay::OnClickAutoStream()
{
    // Each stream button only emits change_stream with this pane's handle. The receiver of the
    // signal applies the choice.
    emit change_stream(m_hWnd, STREAM_TYPE_AUTO);
}

void VideoPlay::OnClickMainStream()
{
    emit change_stream(m_hWnd, STREAM_TYPE_MAIN);
}

void VideoPlay::OnClickSubStream()
{
    emit change_stream(m_hWnd, STREAM_TYPE_SUB);
}

void VideoPlay::OnClickThirdStream()
{
    emit change_stream(m_hWnd, STREAM_TYPE_THIRD);
}

void VideoPlay::OnDownload()
{
    const QDate day = m_pPlaybackMgr->GetPlayDate();
    // The range covers the whole playback day, 00:00:00 to 23:59:59 local time, sent in seconds
    // since the epoch.
    const QDateTime begin(day, QTime(0, 0, 0));
    const QDateTime end(day, QTime(23, 59, 59));
    emit download_event(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch());
}

void VideoPlay::OnViewCameraInfo()
{
    emit view_CameraInfo(m_nPaneIndex);
}

void VideoPlay::OnPlayToVideoWall()
{
    // SelectWallWindow returns a callable, which is invoked with this pane. A cancelled choice
    // returns silently; an accepted one without a playTrans function is logged.
    const videohooks::WallSelection selection = videohooks::SelectWallWindow()(this);
    if (!selection.accepted)
        return;
    if (!selection.playTrans) {
        ORVANE_LOG(4, "Select pane is null");
        return;
    }
    selection.playTrans(m_hWnd);
}
