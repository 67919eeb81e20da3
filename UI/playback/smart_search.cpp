/*
 * Keeps a grid of SMART_GRID_CELLS cells, row-major, with 1 for a cell in the search area, all set
 * at start. SetPaneRect derives the cell size from the pane rectangle. The mouse handlers map pane
 * points to cells, toggling one on press and filling a rectangle on release, and forward the raw
 * events to the service library. SendArea sends each finished change; every service call uses the
 * window from SetPlayWnd, 0 until it is called.
 */
#include "playback/smart_search.h"

#include <QPointF>
#include <QRect>

#include <algorithm>

#include "service_manager.h"
#include "video/video_play_status_bean.h"

CSmartSearch::CSmartSearch(QObject* parent)
    : QObject(parent)
{
    // The whole picture until the operator draws.
    std::fill(std::begin(m_area), std::end(m_area), 1);
}

void CSmartSearch::SetPlayWnd(VideoPlayStatusBean* status, N_HWND hWnd)
{
    m_pStatus = status;
    m_hWnd = hWnd;
}

void CSmartSearch::SetPaneRect(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_topLeft = topLeft;
    m_bottomRight = bottomRight;
    // Rounded to the nearest pixel: the last column or row may be cut, or
    // leave a strip outside every cell.
    m_nCellWidth = std::max(1, static_cast<int>((bottomRight.x() - topLeft.x() + 1) / double(SMART_GRID_COLUMNS) + 0.5));
    m_nCellHeight = std::max(1, static_cast<int>((bottomRight.y() - topLeft.y() + 1) / double(SMART_GRID_ROWS) + 0.5));
    const int rc = CServiceManager::GetInstance()->AvCirSmartPaneCoord(m_hWnd, QRect(topLeft, bottomRight));
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvCirSmartPaneCoord failed: %d", rc);
}

void CSmartSearch::SetDrawFlag(bool on)
{
    m_bDraw = on;
    // The stored area goes with the new flag, so the library has the current cells as soon as
    // drawing turns on or off.
    const int rc = CServiceManager::GetInstance()->AvSetSmartArea(m_hWnd, on ? 1 : 0, m_area);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetSmartArea failed: %d", rc);
}

void CSmartSearch::SubmitArea(bool send)
{
    if (send)
        SendArea();
    emit smartarea_draw(send);
}

void CSmartSearch::SetAllCells(bool on)
{
    // Sent at once, unlike a press, which only changes the cell until the release sends the area.
    std::fill(std::begin(m_area), std::end(m_area), on ? 1 : 0);
    SendArea();
}

bool CSmartSearch::IsCellSet(int row, int column) const
{
    if (row < 0 || row >= SMART_GRID_ROWS || column < 0 || column >= SMART_GRID_COLUMNS)
        return false;
    return m_area[row * SMART_GRID_COLUMNS + column] != 0;
}

int CSmartSearch::CellAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return -1;
    const int row = pos.y() / m_nCellHeight;
    const int column = pos.x() / m_nCellWidth;
    if (row >= SMART_GRID_ROWS || column >= SMART_GRID_COLUMNS)
        return -1;
    // E.g. with cells of 32 px, (40, 70) is row 2, column 1, index 2 * 22 + 1 = 45.
    return row * SMART_GRID_COLUMNS + column;
}

void CSmartSearch::SendArea()
{
    auto* svc = CServiceManager::GetInstance();
    // Failures of either call are only logged; m_area keeps the change.
    const int paneRc = svc->AvSetSmartPaneStatus(m_hWnd, m_area);
    if (paneRc != SVC_OK)
        ORVANE_LOG(4, "AvSetSmartPaneStatus failed: %d", paneRc);
    const int areaRc = svc->AvSetSmartArea(m_hWnd, m_bDraw ? 1 : 0, m_area);
    if (areaRc != SVC_OK)
        ORVANE_LOG(4, "AvSetSmartArea failed: %d", areaRc);
}

void CSmartSearch::MousePress(const QPoint& pos)
{
    // Stored even when the pane is idle, because the release reads it.
    m_pressPos = pos;
    // Nothing to draw on while the pane plays nothing.
    if (!m_pStatus || m_pStatus->GetStatus().chnId == -1 || m_pStatus->GetStatus().playType == VIDEO_PLAY_IDLE)
        return;
    const int rc = CServiceManager::GetInstance()->AvMouseLBtnDown(m_hWnd, QPointF(pos));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvMouseLBtnDown failed: %d", rc);
    const int cell = CellAt(pos);
    if (cell >= 0)
        m_area[cell] = m_area[cell] == 0 ? 1 : 0;
}

void CSmartSearch::MouseMove(const QPoint& pos)
{
    m_movePos = pos;
    // Moves go to the library only while drawing is on and the pane is not digitally zoomed.
    if (!m_bDraw || (m_pStatus && m_pStatus->GetStatus().digitalZoom != 0))
        return;
    const int rc = CServiceManager::GetInstance()->AvMouseMove(m_hWnd, QPointF(pos));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvMouseMove failed: %d", rc);
}

void CSmartSearch::MouseRelease(const QPoint& pos)
{
    const int rc = CServiceManager::GetInstance()->AvMouseLBtnUp(m_hWnd, QPointF(pos));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvMouseLBtnUp failed: %d", rc);
    // The end point is clamped into the pane (to 0 while no pane rectangle is set), and rowOf and
    // columnOf clamp to the grid, so a release outside still fills to the edge cells.
    const QPoint end(std::clamp(pos.x(), 0, std::max(0, m_bottomRight.x())),
        std::clamp(pos.y(), 0, std::max(0, m_bottomRight.y())));
    auto rowOf = [this](const QPoint& p) { return std::min(std::max(p.y(), 0) / m_nCellHeight, SMART_GRID_ROWS - 1); };
    auto columnOf
        = [this](const QPoint& p) { return std::min(std::max(p.x(), 0) / m_nCellWidth, SMART_GRID_COLUMNS - 1); };
    const int pressRow = rowOf(m_pressPos);
    const int pressColumn = columnOf(m_pressPos);
    // E.g. with cells of 32 px, press at (40, 40) and release at (130, 10) cover rows 0 to 1 and
    // columns 1 to 4. All eight cells take the value cell (1, 1) holds after the press.
    const N_BOOL value = m_area[pressRow * SMART_GRID_COLUMNS + pressColumn];
    const int endRow = rowOf(end);
    const int endColumn = columnOf(end);
    for (int row = std::min(pressRow, endRow); row <= std::max(pressRow, endRow); ++row) {
        for (int column = std::min(pressColumn, endColumn); column <= std::max(pressColumn, endColumn); ++column)
            m_area[row * SMART_GRID_COLUMNS + column] = value;
    }
    SendArea();
}

#include "moc_smart_search.cpp"
