#pragma once
// The window arrangements a whole wall splits into: a grid of equal cells and
// the blocks of cells its windows cover, in the order they are created.

#include <QVector>

struct WallSplitCell {
    int row = 0;
    int column = 0;
    int height = 1; // in cells
    int width = 1;
};

struct WallSplitLayout {
    int rows = 0;
    int columns = 0;
    QVector<WallSplitCell> cells;
};

// The arrangement of a layout (0 to 20); false for one that splits nothing (5, 21 and above).
bool GetWallSplitLayout(int layout, WallSplitLayout& out);
// Every cell of a rows x columns grid, row by row (also the custom grid).
WallSplitLayout EvenWallSplit(int rows, int columns);
