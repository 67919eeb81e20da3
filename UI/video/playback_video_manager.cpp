/*
 * A pane grid that drops pane double clicks while its disable flag is set and passes all others to
 * the base.
 */
#include "video/playback_video_manager.h"

PlaybackVideoManager::PlaybackVideoManager(QWidget* parent)
    : VideoManager(parent)
{
}

void PlaybackVideoManager::OnDoubleClickPane(int nPaneId)
{
    if (m_bDisableDoubleClick)
        return;
    VideoManager::OnDoubleClickPane(nPaneId);
}

#include "moc_playback_video_manager.cpp"
