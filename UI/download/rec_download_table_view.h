#pragma once
// The table of recording downloads: a press on a row's button cells reports
// the row and column; the whole cell is the button.

#include "kit/table_view_ex.h"

class RecDownloadTableView : public TableViewEx {
    Q_OBJECT

public:
    explicit RecDownloadTableView(QWidget* parent = nullptr);

signals:
    // Columns 4 and 5: play, stop, resume.
    void btn_operator(int row, int column);
    // Columns 6 and 7: open folder, delete.
    void btn_openfolder_del(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A change within one row repaints only its cells: for any range the
    // base repaints the whole table, which a stream of progress reports
    // turns into a repaint of every row several times a second.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
        const QVector<int>& roles = QVector<int>()) override;
};
