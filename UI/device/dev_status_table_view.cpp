/*
 * Handles left and right presses: a press on empty space clears the current index, and one in the
 * expander strip of column 0 emits expand_row.
 */
#include "device/dev_status_table_view.h"

#include <QMouseEvent>

DevStatusTableView::DevStatusTableView(QWidget* parent)
    : TableViewEx(parent)
{
}

void DevStatusTableView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons get only the base handling.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    // A press below the rows is not passed on, so no selection starts there.
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    // The press is still handed to the base afterwards, so the row is also selected.
    if (event->pos().x() <= kExpanderWidth && index.column() == 0)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(event);
}

#include "moc_dev_status_table_view.cpp"
