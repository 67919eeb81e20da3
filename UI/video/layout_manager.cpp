/*
 * Builds a table of pane arrangements, one per layout value, and applies them to a QGridLayout.
 * Each arrangement lists its cells in pane order, so cell k holds the widget at index k of the
 * pane list. SetLayout takes every pane out, re-adds the panes that exist at their cells and
 * spans, sets the stretch of the first `dimension` rows and columns, and then shows them.
 * MaximizePane and Restore switch between one pane over the whole grid and the current layout.
 * SwapPanes exchanges two placed panes both in the grid and in the list, so the next arrangement
 * keeps the exchange.
 */
#include "video/layout_manager.h"

#include <QGridLayout>
#include <QWidget>

#include "service_manager.h"

namespace {

// Panes row by row in a d x d grid.
LayoutArrangement Square(int d)
{
    // Pane i lands at row i / d, column i % d; for d = 2 that puts panes 0 to 3 at (0,0), (0,1),
    // (1,0) and (1,1).
    LayoutArrangement a;
    a.dimension = d;
    for (int i = 0; i < d * d; ++i)
        a.cells.append({ i, i / d, i % d, 1, 1 });
    return a;
}

// Appends `count` single cells from (row, column), moving by (dRow, dColumn).
void Run(LayoutArrangement& a, int count, int row, int column, int dRow, int dColumn)
{
    // Each new cell takes the current cell count as its pane index, so panes follow the order of
    // the Cell and Run calls in Build; Run(a, 3, 2, 0, 0, 1), for example, adds a row of three
    // cells at (2,0), (2,1) and (2,2).
    for (int i = 0; i < count; ++i)
        a.cells.append({ a.cells.size(), row + i * dRow, column + i * dColumn, 1, 1 });
}

void Cell(LayoutArrangement& a, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    a.cells.append({ a.cells.size(), row, column, rowSpan, columnSpan });
}

// Case 8 as a worked example: pane 0 spans 2x2 at (0,0), panes 1 and 2 go down column 2 at rows 0
// and 1, and panes 3 to 5 run along row 2, which gives six panes on a 3x3 grid.
LayoutArrangement Build(int layout)
{
    LayoutArrangement a;
    switch (layout) {
    case 0:
        return Square(1);
    case 2: // three columns
        a.dimension = 3;
        Cell(a, 0, 0, 3, 1);
        Cell(a, 0, 1, 3, 1);
        Cell(a, 0, 2, 3, 1);
        return a;
    case 4:
        a.dimension = 3;
        Cell(a, 0, 0, 3, 1);
        Cell(a, 0, 1, 2, 2);
        Cell(a, 2, 1);
        Cell(a, 2, 2);
        return a;
    case 7:
        a.dimension = 3;
        Cell(a, 0, 0, 3, 1);
        Cell(a, 0, 1, 3, 1);
        Run(a, 3, 0, 2, 1, 0);
        return a;
    case 8:
        a.dimension = 3;
        Cell(a, 0, 0, 2, 2);
        Run(a, 2, 0, 2, 1, 0);
        Run(a, 3, 2, 0, 0, 1);
        return a;
    case 9:
        a.dimension = 3;
        Cell(a, 0, 0, 3, 1);
        Cell(a, 0, 1);
        Cell(a, 0, 2);
        Cell(a, 1, 1);
        Cell(a, 1, 2);
        Cell(a, 2, 1);
        Cell(a, 2, 2);
        return a;
    case 10:
        a.dimension = 4;
        Cell(a, 0, 0, 3, 3);
        Run(a, 3, 0, 3, 1, 0);
        Run(a, 4, 3, 0, 0, 1);
        return a;
    case 11:
        return Square(3);
    case 12:
        a.dimension = 5;
        Cell(a, 0, 0, 4, 4);
        Run(a, 4, 0, 4, 1, 0);
        Run(a, 5, 4, 0, 0, 1);
        return a;
    case 13:
        a.dimension = 4;
        Cell(a, 0, 0, 2, 2);
        Cell(a, 0, 2, 2, 2);
        Run(a, 4, 2, 0, 0, 1);
        Run(a, 4, 3, 0, 0, 1);
        return a;
    case 14:
        a.dimension = 4;
        Run(a, 4, 0, 0, 0, 1);
        Cell(a, 1, 0);
        Cell(a, 1, 1, 2, 2);
        Cell(a, 1, 3);
        Cell(a, 2, 0);
        Cell(a, 2, 3);
        Run(a, 4, 3, 0, 0, 1);
        return a;
    case 15:
        return Square(4);
    case 16:
        a.dimension = 5;
        Run(a, 5, 0, 0, 0, 1);
        Cell(a, 1, 0);
        Cell(a, 1, 1, 3, 3);
        Cell(a, 1, 4);
        Cell(a, 2, 0);
        Cell(a, 2, 4);
        Cell(a, 3, 0);
        Cell(a, 3, 4);
        Run(a, 5, 4, 0, 0, 1);
        return a;
    case 17:
        return Square(5);
    case 18:
        a.dimension = 7;
        Cell(a, 0, 0, 2, 2);
        Cell(a, 0, 2, 2, 2);
        Run(a, 3, 0, 4, 0, 1);
        Run(a, 3, 1, 4, 0, 1);
        Cell(a, 2, 0, 2, 2);
        Cell(a, 2, 2, 3, 3);
        Cell(a, 2, 5);
        Cell(a, 2, 6);
        Cell(a, 3, 5);
        Cell(a, 3, 6);
        Cell(a, 4, 0);
        Cell(a, 4, 1);
        Cell(a, 4, 5);
        Cell(a, 4, 6);
        Run(a, 7, 5, 0, 0, 1);
        Run(a, 7, 6, 0, 0, 1);
        return a;
    case 19:
        return Square(6);
    case 20:
        return Square(8);
    default: // 1, 5, 6, 21, 27 and anything unknown have no arrangement of their own
        return Square(2);
    }
}

} // namespace

LayoutManager::LayoutManager(QGridLayout* pContainer)
    : m_pContainer(pContainer)
{
}

void LayoutManager::SetPaneList(const QList<QWidget*>& panes)
{
    m_paneList = panes;
}

LayoutArrangement LayoutManager::GetArrangement(int layout)
{
    // Built once: arrangements are asked on every layout change and swap.
    static const QVector<LayoutArrangement> table = [] {
        QVector<LayoutArrangement> all;
        for (int v = 0; v < VIDEO_LAYOUT_COUNT; ++v)
            all.append(Build(v));
        return all;
    }();
    // Values outside the table, negative ones included, are built again on each call by the same
    // switch.
    if (layout >= 0 && layout < table.size())
        return table.at(layout);
    return Build(layout);
}

QWidget* LayoutManager::PaneAt(int index) const
{
    // An out-of-range index gives null, which callers treat as a pane that does not exist.
    return index >= 0 && index < m_paneList.size() ? m_paneList.at(index) : nullptr;
}

void LayoutManager::TakeAllPanes()
{
    // Null entries are skipped, and each removed pane is hidden, so a pane that the next
    // arrangement leaves out is not left on screen.
    for (QWidget* pane : qAsConst(m_paneList)) {
        if (!pane)
            continue;
        m_pContainer->removeWidget(pane);
        pane->hide();
    }
}

void LayoutManager::SetStretch(int dimension)
{
    // All kGridLines (8) rows and columns are reset. Lines below `dimension` stretch equally and
    // the rest get 0, so a 3x3 layout that follows an 8x8 one leaves no stretched empty lines.
    for (int i = 0; i < kGridLines; ++i) {
        m_pContainer->setRowStretch(i, i < dimension ? 1 : 0);
        m_pContainer->setColumnStretch(i, i < dimension ? 1 : 0);
    }
}

void LayoutManager::SetLayout(VIDEO_LAYOUT_E layout, bool force)
{
    if (!m_pContainer) {
        ORVANE_LOG(4, "pContainer is null");
        return;
    }
    // Force is how Restore applies the same layout again after a maximised view.
    if (layout == m_nCurLayout && !force)
        return;
    // Every pane leaves the grid first, so no pane stays at a cell of the old layout.
    TakeAllPanes();
    m_nCurLayout = layout;
    const LayoutArrangement a = GetArrangement(layout);
    // A cell whose pane the owner has not created stays empty.
    QList<QWidget*> placed;
    for (const LayoutCell& cell : a.cells) {
        QWidget* pane = PaneAt(cell.pane);
        if (!pane)
            continue;
        m_pContainer->addWidget(pane, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        placed.append(pane);
    }
    // This counts cells, not placed panes, so IsMaximized sees 1 only for a one-cell arrangement
    // or a maximised pane.
    m_nShowCount = a.cells.size();
    SetStretch(a.dimension);
    // Panes are shown only after all of them are placed and the stretch is set.
    for (QWidget* pane : qAsConst(placed))
        pane->show();
}

void LayoutManager::MaximizePane(int index)
{
    if (m_nCurLayout == VIDEO_LAYOUT_1)
        return;
    QWidget* pane = PaneAt(index);
    if (!pane) {
        ORVANE_LOG(3, "Invalid pane [%d]", index);
        return;
    }
    if (!m_pContainer) {
        ORVANE_LOG(4, "pContainer is null");
        return;
    }
    TakeAllPanes();
    m_pContainer->addWidget(pane, 0, 0);
    m_nShowCount = 1;
    SetStretch(1);
    pane->show();
}

void LayoutManager::Restore()
{
    SetLayout(static_cast<VIDEO_LAYOUT_E>(m_nCurLayout), true);
}

void LayoutManager::SwapPanes(QWidget* a, QWidget* b)
{
    if (!m_pContainer) {
        ORVANE_LOG(4, "pContainer is null");
        return;
    }
    // The same pane passed twice does nothing; two nulls fall through and fail the lookup below.
    if (a && a == b)
        return;
    const int itemA = a ? m_pContainer->indexOf(a) : -1;
    const int itemB = b ? m_pContainer->indexOf(b) : -1;
    // A null pane, or one that is not in the container, brings the current layout back instead of
    // swapping.
    if (itemA < 0 || itemB < 0) {
        Restore();
        ORVANE_LOG(3, "Invalid param (src: %d, des: %d)", itemA, itemB);
        return;
    }
    int rowA = 0, colA = 0, rowSpanA = 1, colSpanA = 1;
    int rowB = 0, colB = 0, rowSpanB = 1, colSpanB = 1;
    // Both positions are read before either widget is removed, because removing one shifts the
    // layout's item indexes.
    m_pContainer->getItemPosition(itemA, &rowA, &colA, &rowSpanA, &colSpanA);
    m_pContainer->getItemPosition(itemB, &rowB, &colB, &rowSpanB, &colSpanB);
    m_pContainer->removeWidget(a);
    m_pContainer->removeWidget(b);
    m_pContainer->addWidget(b, rowA, colA, rowSpanA, colSpanA);
    m_pContainer->addWidget(a, rowB, colB, rowSpanB, colSpanB);
    // Swapping the list as well keeps the list index equal to the pane index, so a later SetLayout
    // or Restore keeps the two panes in their exchanged cells.
    const int listA = m_paneList.indexOf(a);
    const int listB = m_paneList.indexOf(b);
    if (listA >= 0 && listB >= 0)
        m_paneList.swapItemsAt(listA, listB);
}

// The steps work like this: n = 1 gives layout 1, 2 to 4 give layout 4, 5 to 9 give layout 9, and
// so on. For example, n = 30 gives VIDEO_LAYOUT_32, and any n above 36 gives VIDEO_LAYOUT_64.
VIDEO_LAYOUT_E LayoutManager::GetLayoutByNum(int n)
{
    if (n <= 0) {
        ORVANE_LOG(3, "Invalid num [%d]", n);
        return VIDEO_LAYOUT_NONE;
    }
    if (n == 1)
        return VIDEO_LAYOUT_1;
    if (n <= 4)
        return VIDEO_LAYOUT_4;
    if (n <= 9)
        return VIDEO_LAYOUT_9;
    if (n <= 16)
        return VIDEO_LAYOUT_16;
    if (n <= 25)
        return VIDEO_LAYOUT_25;
    if (n <= 32)
        return VIDEO_LAYOUT_32;
    if (n <= 36)
        return VIDEO_LAYOUT_36;
    return VIDEO_LAYOUT_64;
}
