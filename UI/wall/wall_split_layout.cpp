/*
 * Describes each numbered wall layout as a square grid plus the blocks its windows cover, listed
 * in creation order. Each block gives row, column, height and width in cells, and most layouts mix
 * blocks written out by hand with Row, which adds one-cell blocks along a row. Numbers without an
 * arrangement return false and leave the output untouched.
 */
#include "wall/wall_split_layout.h"

namespace {

// Columns from and to are both included: Row(l, 2, 0, 2) adds three blocks at row 2, columns 0, 1
// and 2.
void Row(WallSplitLayout& l, int row, int from, int to)
{
    for (int c = from; c <= to; ++c)
        l.cells.append({ row, c, 1, 1 });
}

} // namespace

// Row by row, so a 2 x 2 grid gives (0,0), (0,1), (1,0), (1,1); zero rows or columns give no
// cells.
WallSplitLayout EvenWallSplit(int rows, int columns)
{
    WallSplitLayout l;
    l.rows = rows;
    l.columns = columns;
    for (int r = 0; r < rows; ++r)
        Row(l, r, 0, columns - 1);
    return l;
}

bool GetWallSplitLayout(int layout, WallSplitLayout& out)
{
    WallSplitLayout l;
    switch (layout) {
    case 0:
        l = EvenWallSplit(1, 1);
        break;
    case 1:
        l = EvenWallSplit(1, 2);
        break;
    case 2:
        l = EvenWallSplit(1, 3);
        break;
    case 3:
        l = EvenWallSplit(2, 2);
        break;
    case 4:
        l.rows = l.columns = 3;
        // A full-height column on the left, a 2 x 2 block at rows 0 to 1 of columns 1 to 2, and
        // two single cells under it: four windows.
        l.cells = { { 0, 0, 3, 1 }, { 0, 1, 2, 2 }, { 2, 1, 1, 1 }, { 2, 2, 1, 1 } };
        break;
    case 6:
        l.rows = l.columns = 3;
        l.cells = { { 0, 0, 3, 1 }, { 0, 1, 1, 1 }, { 0, 2, 3, 1 }, { 1, 1, 1, 1 }, { 2, 1, 1, 1 } };
        break;
    case 7:
        l.rows = l.columns = 3;
        l.cells = { { 0, 0, 3, 1 }, { 0, 1, 3, 1 }, { 0, 2, 1, 1 }, { 1, 2, 1, 1 }, { 2, 2, 1, 1 } };
        break;
    case 8:
        l.rows = l.columns = 3;
        // A 2 x 2 block at the top left, two cells down the right, then three along the bottom
        // row: six windows.
        l.cells = { { 0, 0, 2, 2 }, { 0, 2, 1, 1 }, { 1, 2, 1, 1 } };
        Row(l, 2, 0, 2);
        break;
    case 9:
        l.rows = l.columns = 3;
        l.cells = { { 0, 0, 3, 1 }, { 0, 1, 1, 1 }, { 0, 2, 1, 1 }, { 1, 1, 1, 1 }, { 1, 2, 1, 1 }, { 2, 1, 1, 1 },
            { 2, 2, 1, 1 } };
        break;
    case 10:
        l.rows = l.columns = 4;
        // A 3 x 3 block, three cells down the right, then four along the bottom: eight windows.
        l.cells = { { 0, 0, 3, 3 }, { 0, 3, 1, 1 }, { 1, 3, 1, 1 }, { 2, 3, 1, 1 } };
        Row(l, 3, 0, 3);
        break;
    case 11:
        l = EvenWallSplit(3, 3);
        break;
    case 12:
        l.rows = l.columns = 5;
        l.cells = { { 0, 0, 4, 4 }, { 0, 4, 1, 1 }, { 1, 4, 1, 1 }, { 2, 4, 1, 1 }, { 3, 4, 1, 1 } };
        Row(l, 4, 0, 4);
        break;
    case 13:
        l.rows = l.columns = 4;
        l.cells = { { 0, 0, 2, 2 }, { 0, 2, 2, 2 } };
        Row(l, 2, 0, 3);
        Row(l, 3, 0, 3);
        break;
    case 14:
        l.rows = l.columns = 4;
        Row(l, 0, 0, 3);
        l.cells += { { 1, 0, 1, 1 }, { 1, 1, 2, 2 }, { 1, 3, 1, 1 }, { 2, 0, 1, 1 }, { 2, 3, 1, 1 } };
        Row(l, 3, 0, 3);
        break;
    case 15:
        l = EvenWallSplit(4, 4);
        break;
    case 16:
        l.rows = l.columns = 5;
        Row(l, 0, 0, 4);
        l.cells += { { 1, 0, 1, 1 }, { 1, 1, 3, 3 }, { 1, 4, 1, 1 }, { 2, 0, 1, 1 }, { 2, 4, 1, 1 }, { 3, 0, 1, 1 },
            { 3, 4, 1, 1 } };
        Row(l, 4, 0, 4);
        break;
    case 17:
        l = EvenWallSplit(5, 5);
        break;
    case 18:
        l.rows = l.columns = 7;
        // Two 2 x 2 blocks and six cells fill rows 0 to 1; a 2 x 2 block, a 3 x 3 block and ten
        // single cells fill rows 2 to 4; two full rows finish it: 32 windows.
        l.cells = { { 0, 0, 2, 2 }, { 0, 2, 2, 2 } };
        Row(l, 0, 4, 6);
        Row(l, 1, 4, 6);
        l.cells += { { 2, 0, 2, 2 }, { 2, 2, 3, 3 }, { 2, 5, 1, 1 }, { 2, 6, 1, 1 }, { 3, 5, 1, 1 }, { 3, 6, 1, 1 },
            { 4, 0, 1, 1 }, { 4, 1, 1, 1 }, { 4, 5, 1, 1 }, { 4, 6, 1, 1 } };
        Row(l, 5, 0, 6);
        Row(l, 6, 0, 6);
        break;
    case 19:
        l = EvenWallSplit(6, 6);
        break;
    case 20:
        l = EvenWallSplit(8, 8);
        break;
    default:
        return false;
    }
    out = l;
    return true;
}
