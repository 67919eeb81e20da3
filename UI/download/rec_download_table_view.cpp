/*
 * Table view for recording downloads: a press on a play, operate, folder or delete cell emits that
 * cell's row and column, and a change within one row repaints only the changed cells instead of
 * going through the base class.
 */
#include "download/rec_download_table_view.h"

#include <QMouseEvent>

#include "download/download_info_model.h"

RecDownloadTableView::RecDownloadTableView(QWidget* parent)
    : TableViewEx(parent)
{
    // Hover then reaches the cells without a pressed button.
    setMouseTracking(true);
}

void RecDownloadTableView::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const int column = index.column();
    if (column == DownloadInfoModel::COL_PLAY || column == DownloadInfoModel::COL_OPERATE)
        emit btn_operator(index.row(), column);
    else if (column == DownloadInfoModel::COL_FOLDER || column == DownloadInfoModel::COL_DELETE)
        emit btn_openfolder_del(index.row(), column);
}

void RecDownloadTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
    const QVector<int>& roles)
{
    if (!topLeft.isValid() || topLeft.row() != bottomRight.row() || topLeft.parent() != bottomRight.parent()) {
        TableViewEx::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // A hidden row has nothing on screen to repaint.
    if (isRowHidden(topLeft.row()))
        return;
    viewport()->update(visualRect(topLeft) | visualRect(bottomRight));
}

#include "moc_rec_download_table_view.cpp"
