#pragma once
// The row whose cell widget holds a button. Found by the widget rather than by
// its position: rows built a moment ago are not laid out yet, and a position
// then names the first row.

#include <QTableWidget>

inline int CellWidgetRow(const QTableWidget* table, int column, const QWidget* cell)
{
    if (!table || !cell)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, column) == cell)
            return row;
    }
    return -1;
}
