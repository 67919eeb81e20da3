/*
 * Table whose cells may each hold a FaceShowPictrueWdt tile; every operation reaches cells through
 * TileAt and skips cells without a tile. A click reports the tile's item id, a change of current
 * cell moves the selected frame from the old tile to the new one, and the check operations act on
 * each tile's own check box.
 */
#include "kit/pic_table_widget.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSet>

#include "kit/face_show_pictrue_wdt.h"

PicTableWidget::PicTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row selection is off; the current tile is marked through its own SetSelected in
    // OnCurrentCellChanged.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setVisible(false);
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
    connect(this, &QTableWidget::currentCellChanged, this, &PicTableWidget::OnCurrentCellChanged);
}

FaceShowPictrueWdt* PicTableWidget::TileAt(int row, int column) const
{
    // Gives null for an empty cell, for a widget of another type, or for an index outside the
    // table, such as -1.
    return qobject_cast<FaceShowPictrueWdt*>(cellWidget(row, column));
}

void PicTableWidget::OnCellClicked(int row, int column)
{
    if (FaceShowPictrueWdt* tile = TileAt(row, column))
        emit picClicked(tile->GetItemId());
}

void PicTableWidget::OnCurrentCellChanged(
    int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    // On the first change the previous cell is (-1, -1), so there is no tile to unframe.
    if (FaceShowPictrueWdt* previous = TileAt(previousRow, previousColumn))
        previous->SetSelected(false);
    if (FaceShowPictrueWdt* current = TileAt(currentRow, currentColumn))
        current->SetSelected(true);
}

void PicTableWidget::SetAllChecked(bool checked)
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            FaceShowPictrueWdt* tile = TileAt(r, c);
            if (tile && tile->GetCheckBox())
                tile->GetCheckBox()->setChecked(checked);
        }
    }
}

// A table with no tiles at all counts as all checked.
bool PicTableWidget::IsAllChecked() const
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            FaceShowPictrueWdt* tile = TileAt(r, c);
            if (!tile)
                continue;
            if (!tile->GetCheckBox() || !tile->GetCheckBox()->isChecked())
                return false;
        }
    }
    return true;
}

void PicTableWidget::GetCheckedIds(QList<qint64>& ids) const
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            FaceShowPictrueWdt* tile = TileAt(r, c);
            if (tile && tile->GetCheckBox() && tile->GetCheckBox()->isChecked())
                ids.append(tile->GetItemId());
        }
    }
}

void PicTableWidget::CheckByIds(const QList<qint64>& ids)
{
    // Only checks matching tiles and never unchecks others, so existing checks are kept.
    if (ids.isEmpty())
        return;
    // A set gives one lookup per tile instead of a scan of the list.
    const QSet<qint64> wanted(ids.begin(), ids.end());
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            FaceShowPictrueWdt* tile = TileAt(r, c);
            if (tile && tile->GetCheckBox() && wanted.contains(tile->GetItemId()))
                tile->GetCheckBox()->setChecked(true);
        }
    }
}

void PicTableWidget::SetCurrentById(qint64 id)
{
    // First match of each row; a later row with a match wins.
    int foundRow = -1;
    int foundColumn = -1;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            FaceShowPictrueWdt* tile = TileAt(r, c);
            if (tile && tile->GetItemId() == id) {
                foundRow = r;
                foundColumn = c;
                // This leaves only the column loop, so later rows are still searched: with the id
                // at (0,2) and (3,1), the current cell becomes (3,1).
                break;
            }
        }
    }
    if (foundRow >= 0)
        setCurrentCell(foundRow, foundColumn);
}

#include "moc_pic_table_widget.cpp"
