#include "video/video_background.h"

#include "service_manager.h"

// The results of the live, stop, stream, sound and preset calls are not sent
// back: their outcome reaches the pane as the library's play events. Failures
// are logged here so that none goes unrecorded.
namespace {
void LogFailure(const char* op, int rc)
{
    if (rc != SVC_OK)
        ORVANE_LOG(4, "%s failed: %d", op, rc);
}
} // namespace

VideoBackground::VideoBackground(QObject* parent)
    : QObject(parent)
{
}

VideoBackground::~VideoBackground() = default;

void VideoBackground::OnStopPlay(N_HWND hWnd)
{
    LogFailure("AvStopPlay", CServiceManager::GetInstance()->AvStopPlay(hWnd));
}

void VideoBackground::OnStartIntercom(N_HWND hWnd)
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStartIntercom(hWnd));
}

void VideoBackground::OnStartIntercom(CHN_ID chn)
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStartIntercom(chn));
}

void VideoBackground::OnStopIntercom()
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStopIntercom());
}

void VideoBackground::OnStartSound(N_HWND hWnd)
{
    LogFailure("AvStartSound", CServiceManager::GetInstance()->AvStartSound(hWnd));
}

void VideoBackground::OnStopSound()
{
    LogFailure("AvStopSound", CServiceManager::GetInstance()->AvStopSound());
}

void VideoBackground::OnPlayLive(N_HWND hWnd, CHN_ID chn, int stream)
{
    LogFailure("AvPlayLive", CServiceManager::GetInstance()->AvPlayLive(chn, hWnd, stream));
}

void VideoBackground::OnChangeStream(N_HWND hWnd, int stream)
{
    LogFailure("AvRealPlayChangeStream", CServiceManager::GetInstance()->AvRealPlayChangeStream(hWnd, stream));
}

void VideoBackground::OnGotoPreset(CHN_ID chn, int preset)
{
    LogFailure("PtzGotoPreset", CServiceManager::GetInstance()->PtzGotoPreset(chn, preset));
}

void VideoBackground::OnPlayEvent(N_HWND hWnd, CEventBean* event)
{
    LogFailure("AvOnReportEvent", CServiceManager::GetInstance()->AvOnReportEvent(hWnd, event));
    // The event was adopted when it was sent; a stray one stays its sender's.
    if (event && m_payloads.Release(event))
        delete event;
}

#include "moc_video_background.cpp"
