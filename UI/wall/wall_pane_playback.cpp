// WallPane: the slots of playback on the wall and of the local preview. The
// wall playback, its controls and the preview come with the window toolbar;
// until then a tour on the window pauses and resumes, the rest is connected.
#include "service_manager.h"
#include "video/video_play.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"

void WallPane::OnPause()
{
    if (SequenceRuns()) {
        m_pScreen->PausePatrol(true);
        return;
    }
    ORVANE_LOG(4, "pVideoPlay is null");
}

void WallPane::OnResume()
{
    if (SequenceRuns()) {
        m_pScreen->PausePatrol(false);
        return;
    }
    ORVANE_LOG(4, "pVideoPlay is null");
}

void WallPane::OnSearchRecord()
{
    ORVANE_LOG(4, "Wall playback is not available yet");
}

void WallPane::OnPreview()
{
    ORVANE_LOG(4, "Local preview is not available yet");
}

void WallPane::OnHidePreview()
{
    if (!m_pPreviewPlay)
        return;
    m_pPreviewPlay->hide();
    emit show_ptz(false);
}

void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

void WallPane::OnRefreshPlayTime(N_TIME_T time, int)
{
    emit refresh_play_time(time, this);
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}
