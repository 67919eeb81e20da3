// The pane's geometry and identity: the picture area and overlays kept in
// step with its size, pane index and screen, replay, the automatic stream
// after a layout change, its saved-view resource and the pages' registries.
#include <QMoveEvent>
#include <QResizeEvent>

#include "service_manager.h"
#include "video/custom_slider.h"
#include "video/smart_search_area.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

// Keeps the library's play area, the smart-search rectangle, the PTZ size and the overlays in step
// with the new size. Digital zoom is stopped here.
void VideoPlay::resizeEvent(QResizeEvent* event)
{
    auto* svc = CServiceManager::GetInstance();
    // The corners are inclusive: a 320x240 pane gives (0,0) to (319,239).
    const QRect area(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    int rc = svc->AvSetPlayAreaRect(m_hWnd, area);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetPlayAreaRect failed: %d", rc);
    if (m_pSmartSearch)
        m_pSmartSearch->SetPaneRect(area.topLeft(), area.bottomRight());
    // The flag lets eventFilter hand the play area to PTZ once the video area child has itself
    // been resized.
    m_bResizePending = true;
    m_pPtzManager->SetPaneSize(width(), height());
    ResizeCtrlStatus();
    resetErrorMsg();
    rc = svc->AvStopDigital(m_hWnd);
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvStopDigital: %d", rc);
    emit size_changed(m_nPaneIndex);
    QWidget::resizeEvent(event);
}

void VideoPlay::moveEvent(QMoveEvent*)
{
    // The rectangle is relative to the pane, so a move re-sends the same one and only the overlays
    // are re-placed.
    const int rc = CServiceManager::GetInstance()->AvSetPlayAreaRect(
        m_hWnd, QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetPlayAreaRect failed: %d", rc);
    ResizeCtrlStatus();
}

// The bar sits along the bottom, one pixel in from the left and bottom edges. The 6-pixel slider
// sits above the bar, or 8 pixels from the bottom when the bar is hidden, and the overlay takes
// the top-right corner. With h=240 and a 30-pixel bar: bar at y 209, slider at 202, or at 232
// without the bar.
void VideoPlay::ResizeCtrlStatus()
{
    const int w = width();
    const int h = height();
    const int barHeight = m_pPlayCtrl->height();
    m_pPlayCtrl->resize(w, barHeight);
    m_pPlayCtrl->move(1, h - 1 - barHeight);
    m_pSlider->resize(w - 2, 6);
    m_pSlider->move(1, m_pPlayCtrl->isHidden() ? h - 8 : h - 8 - barHeight);
    m_pPlayStatus->move(w - m_pPlayStatus->width(), 1);
}

void VideoPlay::ReplayLive(CHN_ID chn, int stream)
{
    // Unlike PlayLive, this stops the current play first.
    StopPlay();
    emit play_live(m_hWnd, chn, stream);
}

void VideoPlay::PlayLive(CHN_ID chn, int stream)
{
    emit play_live(m_hWnd, chn, stream);
}

void VideoPlay::ChangeStream(int stream)
{
    emit change_stream(m_hWnd, stream);
}

void VideoPlay::SetScreenId(int screenId)
{
    m_nScreenId = screenId;
}

void VideoPlay::SetPaneIndex(int index)
{
    // The unsigned cast rejects negative indexes and those at or above VIDEO_PANE_MAX in one test,
    // because -1 becomes a huge value.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(VIDEO_PANE_MAX))
        return;
    m_nPaneIndex = index;
    RefreshToolTip();
    m_pPtzManager->SetPaneIndex(index);
    m_pPlaybackMgr->SetPaneIndex(index);
}

void VideoPlay::ApplyAutoStream()
{
    // No change is made while a sequence runs, while the pane is hidden, or while live video is
    // being recorded locally.
    if (m_pSeqDisplay->IsRunning() || isHidden())
        return;
    const CPlayStatusBean& status = m_pStatusBean->GetStatus();
    if (status.playType == VIDEO_PLAY_LIVE && !status.localRecording)
        emit change_stream(m_hWnd, STREAM_TYPE_BY_LAYOUT);
}

void VideoPlay::GetViewRes(CViewRes& res) const
{
    // A running sequence stores only its flag and id, and an idle pane leaves res untouched.
    // Otherwise res gets the channel, the stream (AUTO when the stream is automatic) and the
    // device serial used to find the device again.
    if (m_pSeqDisplay->IsRunning()) {
        res.seqFlag = 1;
        res.seqId = m_pSeqDisplay->GetId();
        return;
    }
    const CPlayStatusBean& status = m_pStatusBean->GetStatus();
    if (status.playType == VIDEO_PLAY_IDLE)
        return;
    res.seqFlag = 0;
    res.chnId = status.chnId;
    res.stream = status.autoStream ? STREAM_TYPE_AUTO : status.streamType;
    CDeviceBean device;
    const int rc = CServiceManager::GetInstance()->DevGetElement(DeviceIdOfChannel(status.chnId), device);
    if (rc == SVC_OK)
        res.regCode = device.serial;
    else
        ORVANE_LOG(4, "Get DeviceBean fail.");
}

void VideoPlay::UpdatePlayingRegistry(CHN_ID chn)
{
    // Restricted panes never touch the registry. The handle is removed first, so a pane is listed
    // at most once, under its current channel, and only while it plays.
    if (m_pStatusBean->m_bRestricted)
        return;
    videohooks::PlayingRegistryHooks* registry = videohooks::PlayingRegistryOfScreen(m_nScreenId);
    if (!registry)
        return;
    registry->remove(m_hWnd);
    if (m_pStatusBean->GetStatus().playing)
        registry->add(chn, m_hWnd);
}

void VideoPlay::NotifyPlayStatus(int playType, CHN_ID chn)
{
    if (m_nScreenId == VIDEO_SCREEN_FACE || m_nScreenId == VIDEO_SCREEN_VEHICLE)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(playType), chn, m_hWnd);
}

void VideoPlay::GotoPreset(CHN_ID chn, int preset)
{
    emit goto_preset(chn, preset);
}

void VideoPlay::PlayTrans(CHN_ID chn, N_TIME_T begin, N_TIME_T end, quint32 playSrc, quint32 session)
{
    emit play_trans(m_hWnd, chn, begin, end, playSrc, session);
}

void VideoPlay::StepBack()
{
    emit step_back(m_hWnd);
}

void VideoPlay::StepForward()
{
    emit step_forward(m_hWnd);
}

void VideoPlay::PlayPatrol(qint64 sequenceId)
{
    m_pSeqDisplay->Start(sequenceId);
}

void VideoPlay::PlayViewRes(CViewRes& res)
{
    // Reverses GetViewRes: a sequence is restarted, and a saved channel is played live on its
    // saved stream.
    if (res.seqFlag != 0) {
        m_pSeqDisplay->Start(res.seqId);
        return;
    }
    if (res.chnId <= 0)
        return;
    CHN_ID chn = res.chnId;
    if (!res.regCode.empty()) {
        // The device may have a new id on this site: its channel of the
        // same number, found by the device's code.
        CDeviceBean device;
        const int rc = CServiceManager::GetInstance()->DevGetElement(res.regCode, device);
        if (rc == SVC_OK)
            chn = CChannelBean::MakeId(device.id, CChannelBean::NumberOf(res.chnId));
        else
            ORVANE_LOG(3, "DevGetElement(%s) failed: %d; playing the saved channel", res.regCode.c_str(), rc);
    }
    emit play_live(m_hWnd, chn, res.stream);
    if (res.preset > 0)
        emit goto_preset(res.chnId, res.preset);
}
