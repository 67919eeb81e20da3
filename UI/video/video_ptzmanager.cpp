#include "video/video_ptzmanager.h"

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent)
    , m_playArea(0, 0, 0, 0)
    , m_pStatus(status)
    , m_hWnd(hWnd)
    , m_nPaneIndex(paneIndex)
{
}

void VideoPtzManager::SetPlayArea(const QRect& area)
{
    m_playArea = area;
}

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_nPaneWidth = width;
    m_nPaneHeight = height;
}

// Zoom areas, region PTZ and dewarping come with the pane's zoom features;
// until then these keep the pane's state and consume no input.
void VideoPtzManager::ResetZoomArea() {}

void VideoPtzManager::Enter()
{
    UpdateShortPtz();
}

void VideoPtzManager::Leave() {}

void VideoPtzManager::UpdateShortPtz()
{
    m_bShortPtz = false;
}

void VideoPtzManager::DisableShortPtz()
{
    m_bShortPtz = false;
}

void VideoPtzManager::MousePress(const QPoint& pos)
{
    m_bDoubleClicked = false;
    m_pressPoint = pos;
}

bool VideoPtzManager::MouseMove(const QPoint&)
{
    return false;
}

void VideoPtzManager::MouseRelease(const QPoint& pos)
{
    m_releasePoint = pos;
}

void VideoPtzManager::DoubleClick()
{
    m_bDoubleClicked = true;
}

void VideoPtzManager::Wheel(const QPoint&, int) {}

QCursor VideoPtzManager::GetCursor(const QPoint&) const
{
    return QCursor(Qt::ArrowCursor);
}

void VideoPtzManager::CloseDigitalZoom() {}

void VideoPtzManager::CloseOptics() {}

void VideoPtzManager::ptzOpenedSlot()
{
    m_bPtzOpened = true;
}

void VideoPtzManager::ptzClosedSlot()
{
    m_bPtzOpened = false;
}
