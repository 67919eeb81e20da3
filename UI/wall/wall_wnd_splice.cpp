// WallWnd: selecting rectangles, splicing and unsplicing screens, and the
// wall's windows read into the grid and written back from it.
#include <QCoreApplication>
#include <QDrag>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <map>
#include <vector>

#include "service_manager.h"
#include "wall/wall_cfgpane.h"
#include "wall/wall_def_util.h"
#include "wall/wall_wnd.h"

namespace {

// Set as the "type" property of the drag's mime data.
constexpr int kDragGrid = 1001;
// The device's openMode value under which screens can be spliced.
constexpr int kWindowModeScreens = 2;

// A run of consecutive numbers (the list ascending).
bool IsRun(const QList<int>& values)
{
    // Empty gives false, so an empty line never counts as a run. Example: [2,3,4] is a run; [2,4]
    // and [2,2] are not.
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i) != values.at(i - 1) + 1)
            return false;
    }
    return !values.isEmpty();
}

// Every list equals the first, itself a run; its length, or 0.
int RectSpan(const std::map<int, QList<int>>& lines)
{
    // Example: rows {0:[1,2], 1:[1,2]} give 2. Rows {0:[1,2], 1:[2,3]} give 0, because each row
    // must cover the same columns.
    if (lines.empty() || !IsRun(lines.begin()->second))
        return 0;
    for (const auto& line : lines) {
        if (line.second != lines.begin()->second)
            return 0;
    }
    return lines.begin()->second.size();
}

void InsertSorted(QList<int>& list, int value)
{
    list.insert(std::lower_bound(list.begin(), list.end(), value), value);
}

} // namespace

void WallWnd::SpliceScreens()
{
    // Splicing needs at least two selected cells, none of them already spliced, every one bound,
    // and together forming a full rectangle.
    if (m_selection.size() < 2) {
        walldef::PopFailure(tr("Please select more than one screen to splice."));
        return;
    }
    if (!m_selection.first()->m_covered.isEmpty()) {
        walldef::PopFailure(tr("Please select screen which is not spliced."));
        return;
    }
    std::map<int, QList<int>> rowCols;
    std::map<int, QList<int>> colRows;
    int minRow = kMaxSide;
    int minCol = kMaxSide;
    for (int i = 0; i < m_selection.size(); ++i) {
        WallCfgPane* cell = m_selection.at(i);
        if (!cell) {
            ORVANE_LOG(3, "pScreen is null");
            return;
        }
        if (cell->m_lChnId == -1) {
            walldef::PopFailure(tr("Please select screens bound to channels of same DC."));
            return;
        }
        // Columns are gathered per row and rows per column. Example: cells (0,1), (0,2), (1,1),
        // (1,2) give colSpan 2 and rowSpan 2 at top-left (0,1). An L-shape fails one of the two
        // spans.
        InsertSorted(rowCols[cell->m_nRow], cell->m_nColumn);
        InsertSorted(colRows[cell->m_nColumn], cell->m_nRow);
        minRow = std::min(minRow, cell->m_nRow);
        minCol = std::min(minCol, cell->m_nColumn);
        if (i + 1 < m_selection.size() && !m_selection.at(i + 1)->m_covered.isEmpty()) {
            walldef::PopFailure(tr("Please select screen which is not spliced."));
            return;
        }
    }
    const int colSpan = RectSpan(rowCols);
    const int rowSpan = RectSpan(colRows);
    if (colSpan == 0 || rowSpan == 0) {
        walldef::PopFailure(tr("Please select matrix of screen to splice."));
        return;
    }
    SpliceRect(minRow, minCol, colSpan, rowSpan);
    UnmarkSelection();
}

void WallWnd::SpliceRect(int row, int column, int colSpan, int rowSpan)
{
    WallCfgPane* top = Cell(row, column);
    // A rectangle that reaches past the clamped wall is ignored without a message.
    if (!top || row + rowSpan > std::min(m_wall.rows, kMaxSide) || column + colSpan > std::min(m_wall.columns, kMaxSide))
        return;
    top->m_nColSpan = colSpan;
    top->m_nRowSpan = rowSpan;
    for (int r = row; r < row + rowSpan; ++r) {
        for (int c = column; c < column + colSpan; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            m_pGrid->removeWidget(cell);
            // The covered cells are hidden, not deleted, and are listed in the top cell so the
            // splice can be undone and UnbindAll can detect it.
            if (cell != top) {
                cell->hide();
                top->m_covered.append(cell);
            }
        }
    }
    m_pGrid->addWidget(top, row, column, rowSpan, colSpan);
    // Caption and style are recomputed after the spans and covered list change.
    top->m_strCaption = top->GetShowText();
    top->m_bBound = top->m_lChnId != -1;
    top->UpdateStyle();
}

void WallWnd::RestoreSplicedScreen(WallCfgPane* pScreen)
{
    bool held = false;
    // Only a cell that this grid holds is restored, so a stale pointer from a signal does nothing.
    for (int r = 0; r < std::min(m_wall.rows, kMaxSide) && !held; ++r) {
        for (int c = 0; c < std::min(m_wall.columns, kMaxSide) && !held; ++c)
            held = m_cells[r][c] == pScreen;
    }
    if (!held)
        return;
    m_pGrid->removeWidget(pScreen);
    // The spans are reset on the way: take the rectangle first.
    const int row = pScreen->m_nRow;
    const int column = pScreen->m_nColumn;
    const int rowEnd = row + pScreen->m_nRowSpan;
    const int columnEnd = column + pScreen->m_nColSpan;
    // For a cell that is not spliced the rectangle is 1 by 1, so the cell is simply put back in
    // its own slot.
    for (int r = row; r < rowEnd; ++r) {
        for (int c = column; c < columnEnd; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            m_pGrid->addWidget(cell, r, c);
            cell->show();
            cell->m_nColSpan = 1;
            cell->m_nRowSpan = 1;
            cell->m_covered.clear();
            cell->m_strCaption = cell->GetShowText();
            cell->m_bBound = cell->m_lChnId != -1;
            cell->UpdateStyle();
        }
    }
}

void WallWnd::UnspliceScreen()
{
    // With one cell selected it is restored and the selection cleared. With none, the selection is
    // cleared. With two or more, nothing changes.
    if (m_selection.size() == 1)
        RestoreSplicedScreen(m_selection.first());
    if (m_selection.size() <= 1)
        UnmarkSelection();
}

void WallWnd::GetSpliceState(bool& supported, bool& spliced, bool& enabled) const
{
    // When splicing is unsupported, spliced and enabled are left as the caller passed them.
    if (m_cap.openMode != kWindowModeScreens) {
        supported = false;
        return;
    }
    supported = true;
    // One selected cell means unsplice is possible only if it covers others. Two or more cells can
    // always be offered for splicing.
    if (m_selection.size() == 1) {
        spliced = enabled = !m_selection.first()->m_covered.isEmpty();
    } else if (m_selection.isEmpty()) {
        spliced = enabled = false;
    } else {
        spliced = false;
        enabled = true;
    }
}

int WallWnd::LoadSpliceWnd(WALL_ID wallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    const int rc = CServiceManager::GetInstance()->VideoWallGetSceneWndList(wallId, wnds);
    // On failure the windows loaded earlier stay as they were.
    if (rc != 0)
        return rc;
    m_loaded.clear();
    for (const CVideoWallSceneWndBean& wnd : wnds) {
        // Walls of type VIDEO_WALL_TYPE_DC keep hidden windows; other walls drop them.
        if (m_wall.wallType == VIDEO_WALL_TYPE_DC || wnd.hidden == 0)
            m_loaded.push_back(wnd);
    }
    return 0;
}

bool WallWnd::IsMultiScreen(const CVideoWallSceneWndInfo& wnd)
{
    // A window counts as spliced when it is at least two screens wide or tall in position units.
    return wnd.right - wnd.left + 1 > 2 * kUnits - 1 || wnd.bottom - wnd.top + 1 > 2 * kUnits - 1;
}

void WallWnd::ShowWindowsAsSplices()
{
    for (const CVideoWallSceneWndBean& wnd : m_loaded) {
        if (!IsMultiScreen(wnd))
            continue;
        const int width = wnd.right - wnd.left + 1;
        const int height = wnd.bottom - wnd.top + 1;
        // Edges are in kUnits per screen, and the +1 width is dropped by integer division. Example
        // with kUnits k above 1: left k, right 3k gives width 2k+1, so column 1 and a span of 2.
        SpliceRect(wnd.top / kUnits, wnd.left / kUnits, width / kUnits, height / kUnits);
    }
}

void WallWnd::ShowSpliceWnd()
{
    // Layered devices skip the whole window-to-splice mapping, and SaveSpliceWnd writes nothing
    // for them.
    if (m_cap.layered != 0)
        return;
    LoadSpliceWnd(m_wall.id);
    ShowWindowsAsSplices();
}

void WallWnd::SetSpliceWnd(const std::list<CVideoWallSceneWndBean>& wnds)
{
    if (m_cap.layered != 0)
        return;
    m_loaded = wnds;
    ShowWindowsAsSplices();
}

int WallWnd::SaveSpliceWnd(WALL_ID wallId, int mode)
{
    if (m_cap.layered != 0)
        return 0;
    std::list<CVideoWallSceneWndInfo> fresh;
    for (int r = 0; r < std::min(m_wall.rows, kMaxSide); ++r) {
        for (int c = 0; c < std::min(m_wall.columns, kMaxSide); ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            // Covered cells are hidden, so each splice yields one window, from its top cell, with
            // the full span.
            if (!cell || cell->isHidden() || cell->m_lChnId == -1)
                continue;
            CVideoWallSceneWndInfo wnd;
            wnd.left = c * kUnits;
            wnd.top = r * kUnits;
            wnd.right = (c + cell->m_nColSpan) * kUnits;
            wnd.bottom = (r + cell->m_nRowSpan) * kUnits;
            // On VIDEO_WALL_TYPE_QV walls every window's resource is the wall's device; on other
            // walls it is the cell's channel.
            wnd.resId = m_wall.wallType == VIDEO_WALL_TYPE_QV ? m_wall.devId : cell->m_lChnId;
            fresh.push_back(wnd);
        }
    }
    // Window numbers come from 1 up to the number of windows. Numbers kept by unchanged windows
    // are removed from this pool.
    std::list<int> numbers;
    for (int n = 1; n <= static_cast<int>(fresh.size()); ++n)
        numbers.push_back(n);
    m_result.clear();
    std::list<CBatchTaskResult> doomed;
    for (const CVideoWallSceneWndBean& held : m_loaded) {
        // A loaded window is kept only if both its rectangle and its resource are unchanged. Any
        // other loaded window is scheduled for deletion.
        const auto match = std::find_if(fresh.begin(), fresh.end(), [&](const CVideoWallSceneWndInfo& w) {
            return w.left == held.left && w.top == held.top && w.right == held.right && w.bottom == held.bottom
                && w.resId == held.resId;
        });
        if (match != fresh.end()) {
            numbers.remove(held.wndNo);
            fresh.erase(match);
            m_result.push_back(held);
        } else {
            CBatchTaskResult item;
            item.id = held.wndId;
            doomed.push_back(item);
        }
    }
    // New windows take the lowest numbers still free. Example: 3 windows, one kept as number 2, so
    // the two new ones get 1 and 3. Once the pool is empty, wndNo keeps its default.
    for (CVideoWallSceneWndInfo& wnd : fresh) {
        if (!numbers.empty()) {
            wnd.wndNo = numbers.front();
            numbers.pop_front();
        }
        m_result.push_back(wnd);
    }
    // Mode 2 stops here with m_result computed and nothing sent to the device.
    if (mode == 2)
        return 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = 0;
    // Deletion runs before addition, and addition is skipped if deletion fails.
    if (!doomed.empty())
        rc = svc->VideoWallDelSceneWnd(wallId, doomed);
    if (rc == 0 && !fresh.empty())
        rc = svc->VideoWallAddSceneWnds(wallId, fresh);
    if (rc != 0) {
        walldef::PopError(rc);
        // What the wall holds now is what a next save compares against.
        LoadSpliceWnd(wallId);
        // Emptying m_result makes GetSpliceWnd fall back to the windows just reloaded.
        m_result.clear();
    }
    return rc;
}

std::list<CVideoWallSceneWndInfo> WallWnd::GetSpliceWnd() const
{
    if (!m_result.empty())
        return m_result;
    // When no save result exists, the loaded windows are returned as the result list.
    return std::list<CVideoWallSceneWndInfo>(m_loaded.begin(), m_loaded.end());
}

void WallWnd::OnStartPos(int row, int column)
{
    if (row >= 0 && row < kMaxSide && column >= 0 && column < kMaxSide) {
        m_nStartRow = row;
        m_nStartCol = column;
        // A press only records where a drag may start; mouseMoveEvent sets m_bDrag once it begins.
        m_bDrag = false;
        return;
    }
    ORVANE_LOG(3, "Invalid param (row: %d, col: %d)", row, column);
}

void WallWnd::OnEndPos(int row, int column)
{
    if (!m_bDrag)
        return;
    WallCfgPane* cell = Cell(row, column);
    // A drop on an unbound cell completes nothing. The start and drag flag are reset either way.
    if (cell && cell->m_bBound) {
        m_nEndRow = row;
        m_nEndCol = column;
        CompleteDrag();
    }
    m_nStartRow = -1;
    m_nStartCol = -1;
    m_bDrag = false;
}

void WallWnd::CompleteDrag()
{
    if (m_nStartRow == -1 || m_nStartCol == -1 || m_nEndRow == -1 || m_nEndCol == -1) {
        ORVANE_LOG(3, "Invalid param (start row: %d, start col: %d, end row: %d, end col: %d)", m_nStartRow,
            m_nStartCol, m_nEndRow, m_nEndCol);
        return;
    }
    // In config mode a drag between two different cells swaps them instead of selecting.
    if (m_bConfigMode) {
        if (m_nStartRow != m_nEndRow || m_nStartCol != m_nEndCol)
            SwapCells();
        return;
    }
    const int r0 = std::min(m_nStartRow, m_nEndRow);
    const int r1 = std::max(m_nStartRow, m_nEndRow);
    const int c0 = std::min(m_nStartCol, m_nEndCol);
    const int c1 = std::max(m_nStartCol, m_nEndCol);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            WallCfgPane* cell = Cell(r, c);
            // Only bound cells in the rectangle are added. m_bDrag is still set here, so cells
            // that are already selected are not toggled off.
            if (cell && cell->m_bBound)
                OnCfgPaneSelected(cell, true);
        }
    }
    emit select_changed();
}

void WallWnd::SwapCells()
{
    // Only the upper bounds are checked; CompleteDrag has already ruled out -1.
    if (m_nStartRow > kMaxSide - 1 || m_nStartCol > kMaxSide - 1 || m_nEndRow > kMaxSide - 1 || m_nEndCol > kMaxSide - 1) {
        ORVANE_LOG(3, "Invalid param (start row: %d, start col: %d, end row: %d, end col: %d)", m_nStartRow,
            m_nStartCol, m_nEndRow, m_nEndCol);
        return;
    }
    WallCfgPane* a = m_cells[m_nStartRow][m_nStartCol];
    WallCfgPane* b = m_cells[m_nEndRow][m_nEndCol];
    if (!a || !b)
        return;
    // The cells trade places in both the array and the layout.
    m_cells[m_nStartRow][m_nStartCol] = b;
    m_cells[m_nEndRow][m_nEndCol] = a;
    m_pGrid->removeWidget(a);
    m_pGrid->removeWidget(b);
    m_pGrid->addWidget(b, m_nStartRow, m_nStartCol);
    m_pGrid->addWidget(a, m_nEndRow, m_nEndCol);
    for (WallCfgPane* cell : { a, b }) {
        cell->m_strCaption = cell->GetShowText();
        cell->m_bBound = cell->m_lChnId != -1;
        cell->UpdateStyle();
    }
    // Screen numbers stay with the positions; channels and formats move.
    std::swap(a->m_nScreen, b->m_nScreen);
    // Each cell's own row and column are set to its new slot, so later splices and lookups by
    // m_nRow and m_nColumn agree with the array.
    b->m_nRow = m_nStartRow;
    b->m_nColumn = m_nStartCol;
    a->m_nRow = m_nEndRow;
    a->m_nColumn = m_nEndCol;
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        // Key presses aimed at this widget are consumed and never reach it.
        event->ignore();
        return true;
    }
    return WaitTaskWidget::eventFilter(watched, event);
}

void WallWnd::mouseMoveEvent(QMouseEvent* event)
{
    // A drag begins once the left button moves after a press on a cell. exec blocks until the
    // drop, and the drop's OnEndPos sees m_bDrag still set.
    if (!m_bDrag && (event->buttons() & Qt::LeftButton) && m_nStartRow != -1) {
        m_bDrag = true;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setProperty("type", kDragGrid);
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
        drag->deleteLater();
        m_bDrag = false;
    }
    WaitTaskWidget::mouseMoveEvent(event);
}
