#pragma once
// Where the panes of a wall window sit for each window layout: a grid of
// columns x rows with each placed pane's cell and span. Layouts without a
// placement of their own (5, negative, above 20) have none.

#include <QVector>

struct WallPaneCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct WallPanePlacement {
    bool known = false;
    int columns = 1;
    int rows = 1;
    QVector<WallPaneCell> cells; // pane i at cells[i]
};

WallPanePlacement WallPlacementOf(int layout);
// The panes a window of the layout needs: what the library counts for the
// layout, or more when the placement places more (layout 6 places five).
int WallPaneCount(int layout);
