#pragma once
// Table widget whose cells are picture tiles (FaceShowPictrueWdt). Reports
// clicks on tiles by their item id, frames the current tile and offers
// check-all and checked-id operations.

#include <QList>
#include <QTableWidget>

class FaceShowPictrueWdt;

class PicTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit PicTableWidget(QWidget* parent = nullptr);

    void SetAllChecked(bool checked);
    // False as soon as a tile has no check box or an unchecked one.
    bool IsAllChecked() const;
    // Appends (does not clear) the ids of checked tiles, row by row.
    void GetCheckedIds(QList<qint64>& ids) const;
    void CheckByIds(const QList<qint64>& ids);
    void SetCurrentById(qint64 id);

    FaceShowPictrueWdt* TileAt(int row, int column) const;

signals:
    void picClicked(qint64 id);

public slots:
    void OnCellClicked(int row, int column);
    void OnCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
};
