/*
 * Table whose rows keep a check box in column 0, either as the cell widget itself or inside a
 * container widget. RowCheckBox finds that box and backs the per-row queries. A click on the
 * header of column 0 toggles all rows together, and SetCheckAll can turn that off.
 */
#include "kit/custom_table_wdt.h"

#include <QCheckBox>
#include <QHeaderView>

#include "kit/no_focus_delegate.h"

CustomTableWdt::CustomTableWdt(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    setItemDelegate(new NoFocusDelegate(this));
    // sectionClicked passes the logical column index that CheckAllTableRow tests.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CustomTableWdt::CheckAllTableRow);
    m_checkAll = true;
}

QCheckBox* CustomTableWdt::RowCheckBox(int row) const
{
    // A row without a cell widget, or whose container has no check box as a direct child, reads as
    // unchecked and ignores SetRowChecked.
    QWidget* cell = cellWidget(row, 0);
    if (!cell)
        return nullptr;
    if (auto* box = qobject_cast<QCheckBox*>(cell))
        return box;
    // A centring container: its layout first, then the check box.
    return cell->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

bool CustomTableWdt::IsRowChecked(int row) const
{
    const QCheckBox* box = RowCheckBox(row);
    return box && box->isChecked();
}

void CustomTableWdt::SetRowChecked(int row, bool checked)
{
    if (QCheckBox* box = RowCheckBox(row))
        box->setChecked(checked);
}

bool CustomTableWdt::IsAllChecked() const
{
    // An empty table counts as all checked, so a header click on it changes nothing.
    for (int r = 0; r < rowCount(); ++r) {
        if (!IsRowChecked(r))
            return false;
    }
    return true;
}

void CustomTableWdt::CheckAllTableRow(int column)
{
    if (column != 0 || !m_checkAll)
        return;
    // With 3 rows and 2 checked, the target is true and all become checked; a second click
    // unchecks all. A row without a box keeps this from ever being all checked, so clicks then
    // only check.
    const bool target = !IsAllChecked();
    for (int r = 0; r < rowCount(); ++r)
        SetRowChecked(r, target);
}

#include "moc_custom_table_wdt.cpp"
