// Commands behind the pane's buttons and menu entries other than its core,
// snapshots and audio: relays to the grid and the pages, instant playback and
// the way back to live, display ratio, the dialogs of the pane's channel
// (clip, alarm output, video settings), manual alarm, analysis rules, local
// files and their speed, the smart-search area and the fisheye display mode.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <list>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_video_play_ctrl.h"
#include "video/custom_slider.h"
#include "video/image_enhance.h"
#include "video/smart_search_area.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

// Turns a service error code into its text and shows it as a failure pop-up; it is the error path
// shared by the pane's commands.
void VideoPlay::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

namespace {
// Instant playback plays the device's recordings of the last 5.5 minutes.
constexpr N_TIME_T kInstantPlaybackSeconds = 330;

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
    // Sends the opposite of the bean's clipping flag, so one click starts a clip and the next ends
    // it.
    emit record_cut(!m_pStatusBean->m_bClipping, m_nPaneIndex);
}

// Replays a press at start and a release at stop through the PTZ manager, as if the user had
// dragged between the two points.
void VideoPlay::do3DZoom(const QPoint& start, const QPoint& stop)
{
    m_pPtzManager->MousePress(start);
    m_pPtzManager->MouseRelease(stop);
}

void VideoPlay::OnRefreshSlider(int value)
{
    // A negative value hides the slider; zero or more sets it and shows it.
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

// ---- Instant playback ---------------------------------------------------------

void VideoPlay::OnClickPlayback()
{
    // Searches the device's recordings of this channel from 330 seconds ago to now, e.g. now =
    // 1000 gives 670 to 1000, and plays them on this pane. A failed search shows the error, and an
    // empty result shows a notice; in both cases live view is left untouched.
    const CPlayStatusBean& status = m_pStatusBean->GetStatus();
    const CHN_ID chn = status.chnId;
    const N_TIME_T now = N_TIME_T(QDateTime::currentSecsSinceEpoch());
    const N_TIME_T begin = now - kInstantPlaybackSeconds;
    std::list<CRecordBean> records;
    const int rc = CServiceManager::GetInstance()->AvSearchRecord(
        chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, now, records);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    if (records.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Instant playback failed.")));
        return;
    }
    // The channel and stream are remembered only once playback is certain, so BackToLive returns
    // here; an auto stream is kept as auto, not as its current type.
    m_lastLiveChn = chn;
    m_lastLiveStream = status.autoStream ? int(STREAM_TYPE_AUTO) : status.streamType;
    // Read from the live status so that two-way audio that was on is requested again after
    // playback starts.
    const bool intercom = status.intercom != 0;

    N_BOOL running = 0;
    N_BOOL paused = 0;
    // Pauses the multi-pane sequence if it runs unpaused, and this pane's sequence display
    // likewise, so neither moves the pane while it plays back.
    emit sigGetMultiSeqStatus(running, paused);
    if (running && !paused)
        emit sigSetMultiSeqStatus(running, 1);
    if (m_pSeqDisplay->IsRunning() && !m_pSeqDisplay->IsPaused())
        m_pSeqDisplay->PauseResume();

    m_pPlaybackMgr->PlayRecordList(chn, records, begin, now);
    emit show_ptz(-1);
    if (intercom)
        emit start_intercom(m_hWnd);
}

void VideoPlay::OnToggleInstant(bool on)
{
    if (on) {
        OnClickPlayback();
        return;
    }
    BackToLive();
}

// Restarts live view with the channel and stream stored by OnClickPlayback, stops the playback
// slider's timer and resumes the sequence display if it is paused.
void VideoPlay::BackToLive()
{
    // Nothing remembered: no instant playback ran, there is no live view to go back to.
    if (m_lastLiveChn <= 0) {
        ORVANE_LOG(3, "Pane [%d]: no live channel to return to", m_nPaneIndex);
        return;
    }
    emit play_live(m_hWnd, m_lastLiveChn, m_lastLiveStream);
    m_pPlaybackMgr->StopSliderTimer();
    if (m_pSeqDisplay->IsRunning() && m_pSeqDisplay->IsPaused())
        m_pSeqDisplay->PauseResume();
}

// ---- Display ratio ---------------------------------------------------------------

void VideoPlay::OnStretch()
{
    SetDisplayRatio(RENDER_SCALE_STRETCH);
}

void VideoPlay::onScale()
{
    SetDisplayRatio(RENDER_SCALE_KEEP_RATIO);
}

// The ratio reaches the status bean only after the renderer accepts it. Digital zoom is then
// stopped and the PTZ zoom area reset, so no zoom area drawn before the change stays.
void VideoPlay::SetDisplayRatio(int ratio)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = svc->AvSetRenderScale(m_hWnd, ratio);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    m_pStatusBean->Status().displayRatio = ratio;
    const int stop = svc->AvStopDigital(m_hWnd);
    // Only logged, because the ratio change has already taken effect.
    if (stop != SVC_OK)
        ORVANE_LOG(5, "AvStopDigital: %d", stop);
    m_pPtzManager->ResetZoomArea();
}

// ---- Dialogs of the pane's channel --------------------------------------------------

void VideoPlay::OnRecordCut(N_TIME_T begin, N_TIME_T end)
{
    // The clip dialog comes through a hook; with none set, the user sees a not-supported failure.
    // The playback manager's current source and type are passed along.
    if (!videohooks::RunRecordCut().IsSet()) {
        ShowFailure(SVC_ERR_NOT_SUPPORTED);
        return;
    }
    videohooks::RunRecordCut()(m_pStatusBean->GetStatus().chnId, begin, end, m_pPlaybackMgr->GetRecordSource(),
        m_pPlaybackMgr->GetRecordType(), this);
}

void VideoPlay::OnAlarmOut()
{
    // Same hook pattern as the clip dialog: no hook means a not-supported failure.
    if (!videohooks::RunAlarmOutCtrlDlg().IsSet()) {
        ShowFailure(SVC_ERR_NOT_SUPPORTED);
        return;
    }
    videohooks::RunAlarmOutCtrlDlg()(m_pStatusBean->GetStatus().chnId, this);
}

void VideoPlay::OnImageEnhance()
{
    ImageEnhance dialog(m_pStatusBean->GetStatus().chnId, this);
    // exec is modal, and the dialog is destroyed when this method returns.
    dialog.exec();
}

// ---- Device commands ---------------------------------------------------------------

void VideoPlay::onClickAlarm()
{
    auto* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    // The channel comes from the player's own status, not the bean, and a failed read stops before
    // any alarm is raised.
    int rc = svc->AvPlayGetStatus(m_hWnd, status);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    rc = svc->AlarmTriggerEmergency(status.chnId);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPlay::OnClickIva()
{
    // Toggles from the bean's flag. On failure the flag is forced off instead of kept, so the next
    // click tries to switch analysis on.
    const bool on = !m_pStatusBean->m_bIvaState;
    const int rc = CServiceManager::GetInstance()->AvSetIvaState(m_hWnd, on ? 1 : 0);
    if (rc == SVC_OK) {
        m_pStatusBean->m_bIvaState = on;
        return;
    }
    m_pStatusBean->m_bIvaState = false;
    ShowFailure(rc);
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam settings;
    const int rc = SysConfigAccess::Get(settings);
    // Only logged; the file dialog then starts at whatever localPath the settings object holds.
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetSysConfig(3) failed: %d", rc);
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Recording"),
        QString::fromStdString(settings.localPath), QStringLiteral("video file(*.ts *.mp4)"));
    // A cancelled dialog returns an empty path, and a typed name can bypass the filter, so the
    // suffix is checked again before playing.
    if (IsLocalVideoFile(path))
        emit play_file(m_hWnd, path);
}

bool VideoPlay::IsLocalVideoFile(const QString& path)
{
    // Only .ts and .mp4 pass, in any letter case: "CLIP.MP4" passes, while "clip.avi" and "" do
    // not.
    if (path.isEmpty())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0;
}

// ---- Local-file speed --------------------------------------------------------

void VideoPlay::OnSetPlaySpeed(int speed)
{
    const int rc = CServiceManager::GetInstance()->AvSpeedPlay(m_hWnd, speed);
    // The speed button changes only after the library accepts the speed.
    if (rc == SVC_OK)
        m_pPlayCtrl->ShowPlaySpeed(speed);
    else
        ORVANE_LOG(5, "AvSpeedPlay failed %d", rc);
}

// ---- Smart-search area --------------------------------------------------------

void VideoPlay::SetSmartSearch(bool on, ISmartSearchArea* area)
{
    // Turning off drops the area pointer, so SetSmartAreaStatus and OnOpenSmartAreaDrea then only
    // log and return.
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
    // While digital zoom is on, onClickZoom runs before area drawing is switched.
    if (m_pStatusBean->GetStatus().digitalZoom == 1)
        onClickZoom();
    m_pSmartSearch->SetDrawFlag(on);
    const int rc = CServiceManager::GetInstance()->AvSetSmartAreaStatus(m_hWnd, on ? 1 : 0);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetSmartAreaStatus failed: %d", rc);
    // The area spans the whole pane; e.g. a 352x288 pane gives 0,0 to 351,287.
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
    // Every pane may get this call; only the pane with the matching index acts. Fisheye mode
    // disables short PTZ, closes digital zoom and hides the zoom button, and leaving it shows the
    // button again.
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
    // True only when the channel is fisheye and fisheye mode is switched on.
    return m_pStatusBean->Flags().fisheye && m_pStatusBean->Flags().fisheyeMode;
}

void VideoPlay::ResetFisheyeMouse()
{
    if (!IsFisheyeModeOn())
        return;
    // A mouse move at 0,0 is sent as the reset; its failure is only logged.
    const int rc = CServiceManager::GetInstance()->AvFishEyeOnMouseEvent(m_hWnd, FISHEYE_MOUSE_MOVE, 0, 0, QPoint(0, 0));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvFishEyeOnMouseEvent(reset) failed: %d", rc);
}

