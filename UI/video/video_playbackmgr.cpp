#include "video/video_playbackmgr.h"

#include "service_manager.h"

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent)
    , m_pStatus(status)
    , m_hWnd(hWnd)
    , m_nPaneIndex(paneIndex)
    , m_playDate(QDate::currentDate())
{
}

void VideoPlaybackMgr::SetChannel(CHN_ID chn)
{
    m_chn = chn;
    emit finish_setchannel();
}

void VideoPlaybackMgr::ClosePlayback()
{
    StopSliderTimer();
    m_chn = -1;
}

void VideoPlaybackMgr::PausePlay(bool)
{
    // Pausing a recorded play comes with the playback page.
}

void VideoPlaybackMgr::RefreshPlayState() {}

void VideoPlaybackMgr::StopSliderTimer()
{
    if (!m_bSliderTimer)
        return;
    m_bSliderTimer = false;
    emit refresh_slider(-1);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND hWnd, QString path)
{
    const int rc = CServiceManager::GetInstance()->AvFilePlay(hWnd, path.toLocal8Bit().constData());
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "AvFilePlay failed: %d", rc);
        emit set_err_msg(rc);
    }
}

void VideoPlaybackMgr::OnSetPlayPos(int) {}
