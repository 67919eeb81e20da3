/*
 * Builds the pane grid of each window layout number. Even layouts fill every cell row by row; the
 * others list their cells, some with spans, by hand. A cell is {row, column, rowSpan, columnSpan},
 * and list order is pane order. WallPaneCount combines the result with the library's count for the
 * layout.
 */
#include "wall/wall_pane_placement.h"

#include <QtGlobal>

#include "common_util.h"

namespace {

// Arguments are columns then rows, filled row-major. Even(2, 1) gives cells (0,0) and (0,1): two
// side by side.
WallPanePlacement Even(int columns, int rows)
{
    WallPanePlacement p;
    p.known = true;
    p.columns = columns;
    p.rows = rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            p.cells.append({ r, c, 1, 1 });
    }
    return p;
}

// Takes the cells as given; coverage and overlaps are not checked.
WallPanePlacement Square(int n, const QVector<WallPaneCell>& cells)
{
    WallPanePlacement p;
    p.known = true;
    p.columns = n;
    p.rows = n;
    p.cells = cells;
    return p;
}

// Appends 1x1 cells for columns from..to inclusive, so Row(c, 2, 0, 2) adds three cells.
void Row(QVector<WallPaneCell>& cells, int row, int from, int to)
{
    for (int c = from; c <= to; ++c)
        cells.append({ row, c, 1, 1 });
}

void Column(QVector<WallPaneCell>& cells, int column, int from, int to)
{
    for (int r = from; r <= to; ++r)
        cells.append({ r, column, 1, 1 });
}

} // namespace

// Layout numbers without a case get a default placement: known false, 1x1, no cells.
WallPanePlacement WallPlacementOf(int layout)
{
    QVector<WallPaneCell> c;
    switch (layout) {
    case 0:
        return Even(1, 1);
    case 1:
        return Even(2, 1);
    case 2:
        return Even(3, 1);
    case 3:
        return Even(2, 2);
    case 4:
        // A left column three rows tall, a 2x2 pane at column 1, and two single cells below it:
        // four panes.
        return Square(3, { { 0, 0, 3, 1 }, { 0, 1, 2, 2 }, { 2, 1, 1, 1 }, { 2, 2, 1, 1 } });
    case 6:
        return Square(3, { { 0, 0, 3, 1 }, { 0, 1, 1, 1 }, { 0, 2, 3, 1 }, { 1, 1, 1, 1 }, { 2, 1, 1, 1 } });
    case 7:
        return Square(3, { { 0, 0, 3, 1 }, { 0, 1, 3, 1 }, { 0, 2, 1, 1 }, { 1, 2, 1, 1 }, { 2, 2, 1, 1 } });
    case 8:
        // A 2x2 pane, two cells to its right and a full bottom row: six panes.
        c = { { 0, 0, 2, 2 }, { 0, 2, 1, 1 }, { 1, 2, 1, 1 } };
        Row(c, 2, 0, 2);
        return Square(3, c);
    case 9:
        return Square(3, { { 0, 0, 3, 1 }, { 0, 1, 1, 1 }, { 0, 2, 1, 1 }, { 1, 1, 1, 1 }, { 1, 2, 1, 1 },
                              { 2, 1, 1, 1 }, { 2, 2, 1, 1 } });
    case 10:
        // A 3x3 pane, three cells down column 3 and four along row 3: eight panes.
        c = { { 0, 0, 3, 3 } };
        Column(c, 3, 0, 2);
        Row(c, 3, 0, 3);
        return Square(4, c);
    case 11:
        return Even(3, 3);
    case 12:
        c = { { 0, 0, 4, 4 } };
        Column(c, 4, 0, 3);
        Row(c, 4, 0, 4);
        return Square(5, c);
    case 13:
        c = { { 0, 0, 2, 2 }, { 0, 2, 2, 2 } };
        Row(c, 2, 0, 3);
        Row(c, 3, 0, 3);
        return Square(4, c);
    case 14:
        // c starts empty here. Twelve cells ring a 2x2 centre that is appended in row order after
        // (1,0): thirteen panes.
        Row(c, 0, 0, 3);
        c.append({ 1, 0, 1, 1 });
        c.append({ 1, 1, 2, 2 });
        c.append({ 1, 3, 1, 1 });
        c.append({ 2, 0, 1, 1 });
        c.append({ 2, 3, 1, 1 });
        Row(c, 3, 0, 3);
        return Square(4, c);
    case 15:
        return Even(4, 4);
    case 16:
        Row(c, 0, 0, 4);
        c.append({ 1, 0, 1, 1 });
        c.append({ 1, 1, 3, 3 });
        c.append({ 1, 4, 1, 1 });
        c.append({ 2, 0, 1, 1 });
        c.append({ 2, 4, 1, 1 });
        c.append({ 3, 0, 1, 1 });
        c.append({ 3, 4, 1, 1 });
        Row(c, 4, 0, 4);
        return Square(5, c);
    case 17:
        return Even(5, 5);
    case 18:
        // Covers the 7x7 grid with two 2x2 panes, a second 2x2 pane, a 3x3 pane and single cells:
        // 32 panes in all.
        c = { { 0, 0, 2, 2 }, { 0, 2, 2, 2 } };
        Row(c, 0, 4, 6);
        Row(c, 1, 4, 6);
        c.append({ 2, 0, 2, 2 });
        c.append({ 2, 2, 3, 3 });
        c.append({ 2, 5, 1, 1 });
        c.append({ 2, 6, 1, 1 });
        c.append({ 3, 5, 1, 1 });
        c.append({ 3, 6, 1, 1 });
        c.append({ 4, 0, 1, 1 });
        c.append({ 4, 1, 1, 1 });
        c.append({ 4, 5, 1, 1 });
        c.append({ 4, 6, 1, 1 });
        Row(c, 5, 0, 6);
        Row(c, 6, 0, 6);
        return Square(7, c);
    case 19:
        return Even(6, 6);
    case 20:
        return Even(8, 8);
    default:
        return WallPanePlacement();
    }
}

// Unknown placements count 0, leaving the library's count. Layout 11 places nine cells, so its
// result is at least 9.
int WallPaneCount(int layout)
{
    const WallPanePlacement placed = WallPlacementOf(layout);
    return qMax(CCommonUtil::GetWndCountByViewLayout(layout), placed.known ? placed.cells.size() : 0);
}
