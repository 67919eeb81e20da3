// Commands behind the pane's buttons and menu entries other than its core:
// relays to the grid and the pages, sound and two-way audio, local-file
// speed, the smart-search area and the fisheye display mode. Snapshots,
// recording, instant playback, display ratio, alarms and the settings dialogs
// come with the pane's further features; until then they say so.
#include <QPushButton>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_video_play_ctrl.h"
#include "video/custom_slider.h"
#include "video/smart_search_area.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

void VideoPlay::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

namespace {
// A command whose library side this client does not offer yet: refused
// openly, never passed off as done.
void Unavailable(VideoPlay* pane, const char* command)
{
    ORVANE_LOG(3, "Pane [%d]: %s is not available", pane->GetPaneIndex(), command);
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_SUPPORTED)));
}
} // namespace

// ---- Relays ----------------------------------------------------------------

void VideoPlay::OnMaximize()
{
    emit double_click_pane(m_nPaneIndex);
}

void VideoPlay::onClickPtz()
{
    emit show_ptz(m_nPaneIndex);
}

void VideoPlay::onClickFisheye()
{
    emit show_fisheye(m_nPaneIndex);
}

void VideoPlay::OnWndInfo()
{
    emit show_WndInfo();
}

void VideoPlay::OnClickPlayRecord()
{
    emit play_record(m_nPaneIndex);
}

void VideoPlay::onClickCut(bool on)
{
    emit record_cut(on, m_nPaneIndex);
}

void VideoPlay::OnCut()
{
    emit record_cut(!m_pStatusBean->m_bClipping, m_nPaneIndex);
}

void VideoPlay::do3DZoom(const QPoint& start, const QPoint& stop)
{
    m_pPtzManager->MousePress(start);
    m_pPtzManager->MouseRelease(stop);
}

void VideoPlay::OnRefreshSlider(int value)
{
    if (value < 0) {
        m_pSlider->hide();
        return;
    }
    m_pSlider->setValue(value);
    m_pSlider->show();
}

void VideoPlay::OnNoRecord()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No recording for the specified time.")));
}

// ---- Snapshots, recording and the settings dialogs --------------------------

void VideoPlay::onClickSnap()
{
    Snap();
}

void VideoPlay::Snap()
{
    if (!m_pStatusBean->Flags().snapshotAllowed)
        return;
    Unavailable(this, "Snapshot");
}

void VideoPlay::onClickContinuousSnap()
{
    ClickContinuousSnap();
}

void VideoPlay::ClickContinuousSnap()
{
    Snap();
}

void VideoPlay::ClickConSnap()
{
    m_pConSnapTimer->stop();
}

void VideoPlay::onClickRec(bool on)
{
    // The button keeps the state the library reports.
    m_pStatusBean->SetLocalRecording(m_pStatusBean->GetStatus().localRecording != 0);
    Unavailable(this, on ? "Local recording start" : "Local recording stop");
}

void VideoPlay::OnRec()
{
    onClickRec(m_pStatusBean->GetStatus().localRecording == 0);
}

void VideoPlay::OnManualRec()
{
    if (m_pStatusBean->GetStatus().centralRecording)
        StopCentralRecording();
    else
        StartCentralRecording();
}

void VideoPlay::StartCentralRecording()
{
    Unavailable(this, "Central recording start");
}

void VideoPlay::StopCentralRecording()
{
    Unavailable(this, "Central recording stop");
}

void VideoPlay::ComposeAreaZoomSnapshot(const QString&) {}

void VideoPlay::OnClickPlayback()
{
    Unavailable(this, "Instant playback");
}

void VideoPlay::OnToggleInstant(bool on)
{
    if (on) {
        OnClickPlayback();
        return;
    }
    emit play_live(m_hWnd, m_lastLiveChn, m_lastLiveStream);
    m_pPlaybackMgr->StopSliderTimer();
    if (m_pSeqDisplay->IsRunning() && m_pSeqDisplay->IsPaused())
        m_pSeqDisplay->PauseResume();
}

void VideoPlay::OnStretch()
{
    Unavailable(this, "Display ratio");
}

void VideoPlay::onScale()
{
    Unavailable(this, "Display ratio");
}

void VideoPlay::OnRecordCut(N_TIME_T, N_TIME_T)
{
    Unavailable(this, "Clipping");
}

void VideoPlay::OnAlarmOut()
{
    Unavailable(this, "Alarm output control");
}

void VideoPlay::OnImageEnhance()
{
    Unavailable(this, "Video settings");
}

void VideoPlay::onClickAlarm()
{
    Unavailable(this, "Manual alarm");
}

void VideoPlay::OnClickIva()
{
    m_pStatusBean->m_bIvaState = false;
    Unavailable(this, "VCA rules");
}

void VideoPlay::OnPlayLocalVideo()
{
    Unavailable(this, "Local recording playback");
}

// ---- Local-file speed --------------------------------------------------------

void VideoPlay::OnSetPlaySpeed(int speed)
{
    const int rc = CServiceManager::GetInstance()->AvSpeedPlay(m_hWnd, speed);
    if (rc == SVC_OK)
        m_pPlayCtrl->ShowPlaySpeed(speed);
    else
        ORVANE_LOG(5, "AvSpeedPlay failed %d", rc);
}

// ---- Smart-search area --------------------------------------------------------

void VideoPlay::SetSmartSearch(bool on, ISmartSearchArea* area)
{
    m_pSmartSearch = on ? area : nullptr;
    if (m_pSmartSearch)
        m_pSmartSearch->SetPlayWnd(m_pStatusBean, m_hWnd);
    m_pStatusBean->m_bSmartSearch = on;
}

void VideoPlay::SetSmartAreaStatus(bool on)
{
    if (!m_pSmartSearch) {
        ORVANE_LOG(3, "SmartSearch is null");
        return;
    }
    if (m_pStatusBean->GetStatus().digitalZoom == 1)
        onClickZoom();
    m_pSmartSearch->SetDrawFlag(on);
    if (on)
        m_pSmartSearch->SetPaneRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!m_pSmartSearch) {
        ORVANE_LOG(3, "SmartSearch is null");
        return;
    }
    m_pSmartSearch->SubmitArea(true);
}

// ---- Fisheye display mode -----------------------------------------------------

void VideoPlay::SetFisheyeFixPtzMode(int paneIndex, int fixMode, int ptzMode, bool fisheyeOn)
{
    if (paneIndex != m_nPaneIndex)
        return;
    m_pStatusBean->Flags().fisheyeMode = fisheyeOn;
    QPushButton* zoom = m_pPlayCtrl->Form()->btnZoom;
    if (fisheyeOn) {
        m_pPtzManager->DisableShortPtz();
        m_pPtzManager->CloseDigitalZoom();
        zoom->hide();
    } else {
        zoom->show();
    }
    emit set_panestyle(m_nPaneIndex);
    const int rc = CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(
        m_hWnd, static_cast<tagFisheyePlayerPtzMode>(ptzMode), static_cast<tagFisheyePlayerfFixMode>(fixMode));
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPlay::SetFisheyeMode(bool on)
{
    m_pStatusBean->Flags().fisheyeMode = on;
}

bool VideoPlay::IsFisheyeModeOn() const
{
    return m_pStatusBean->Flags().fisheye && m_pStatusBean->Flags().fisheyeMode;
}

void VideoPlay::ResetFisheyeMouse()
{
    // The dewarping pointer is reset with the in-pane fisheye handling.
}

// ---- Sound and two-way audio ----------------------------------------------------

bool VideoPlay::IsVoiceRequestPending()
{
    auto* svc = CServiceManager::GetInstance();
    CVoiceOpenState state;
    state.state = VOICE_REQUEST_NONE;
    state.chnId = -1;
    const int rc = svc->QueryVoiceStatus(state);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "QueryVoiceStatus failed: %d", rc);
    if (state.state != VOICE_REQUEST_STARTING && state.state != VOICE_REQUEST_CLOSING)
        return false;
    CChannelBean channel;
    if (svc->GetChnInfo(state.chnId, channel) == SVC_OK) {
        const QString name = QString::fromStdString(channel.name);
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
            state.state == VOICE_REQUEST_STARTING
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return true;
}

bool VideoPlay::ConfirmAudioConflict()
{
    auto* svc = CServiceManager::GetInstance();
    CChannelBean own;
    if (svc->GetChnInfo(m_pStatusBean->GetStatus().chnId, own) != SVC_OK)
        return true;
    CVoiceStateInfo voice;
    const int rc = svc->AvGetVoiceStatus(voice);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetVoiceStatus failed: %d", rc);
    QString question;
    if (voice.talkChnId > 0 && voice.talking) {
        CChannelBean talk;
        if (svc->GetChnInfo(voice.talkChnId, talk) != SVC_OK)
            return true;
        const QString name = QString::fromStdString(talk.name);
        if (voice.talkChnId == own.talkChnId) {
            MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
                tr("Two-way audio is in use with channel %1. Please stop it first.").arg(name));
            return false;
        }
        question = tr("Two-way audio is in use with channel %1. Stop now?").arg(name);
    } else if (voice.broadcasting && !voice.broadcastChannels.empty()) {
        question = tr("Broadcast is in use. Stop now?");
    }
    if (question.isEmpty())
        return true;
    return MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, question) == QDialog::Accepted;
}

void VideoPlay::OnSetSound(bool on)
{
    if (IsVoiceRequestPending()) {
        m_pStatusBean->SetSoundState(false);
        return;
    }
    if (!on) {
        emit stop_sound();
        return;
    }
    if (ConfirmAudioConflict())
        emit start_sound(m_hWnd);
    else
        m_pStatusBean->SetSoundState(false);
}

void VideoPlay::OnSetIntercom(bool on)
{
    if (IsVoiceRequestPending()) {
        m_pStatusBean->SetIntercomState(false);
        return;
    }
    if (!on) {
        emit stop_intercom();
        return;
    }
    if (ConfirmAudioConflict())
        emit start_intercom(m_hWnd);
    else
        m_pStatusBean->SetIntercomState(false);
}

void VideoPlay::OnToggleIntercom(bool on)
{
    OnSetIntercom(on);
}

void VideoPlay::StartIntercom(CHN_ID chn)
{
    if (!IsVoiceRequestPending())
        emit start_intercom(chn);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

void VideoPlay::StartSound()
{
    emit start_sound(m_hWnd);
}

void VideoPlay::StopSound()
{
    emit stop_sound();
}

void VideoPlay::OnFinishPlaySound(int result)
{
    if (result != SVC_OK)
        ShowFailure(result);
}
