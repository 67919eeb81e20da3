/*
 * A QTableView with row selection, no grid and no editing, which shows the sort indicator only for
 * sortable header presses and makes column 0's check states follow the selection. KeepTextsWhole
 * records a column range and connects the model's change signals to ScheduleWiden, which merges
 * bursts into one queued WidenColumnsToTexts call; font and style changes schedule one too.
 * mouse_over_reset is emitted when the pointer is off the rows or leaves the view.
 */
#include "kit/table_view_ex.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QtMath>

#include "kit/no_focus_delegate.h"

TableViewEx::TableViewEx(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(30);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new NoFocusDelegate(this));
    setAttribute(Qt::WA_MouseTracking);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
}

// Turns sorting on but keeps the indicator hidden until a header section is pressed.
void TableViewEx::SetCheckColumn(bool checkColumn)
{
    m_checkColumn = checkColumn;
    setSortingEnabled(true);
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::KeepTextsWhole(int first, int last, int widest)
{
    m_wholeFirst = first;
    m_wholeLast = last;
    m_wholeWidest = widest;
    // Only the model set at this moment is connected, so this must be called after setModel.
    if (QAbstractItemModel* source = model()) {
        connect(source, &QAbstractItemModel::modelReset, this, &TableViewEx::ScheduleWiden);
        connect(source, &QAbstractItemModel::layoutChanged, this, &TableViewEx::ScheduleWiden);
        connect(source, &QAbstractItemModel::rowsInserted, this, &TableViewEx::ScheduleWiden);
        connect(source, &QAbstractItemModel::dataChanged, this, &TableViewEx::ScheduleWiden);
    }
    WidenColumnsToTexts(this, m_wholeFirst, m_wholeLast, m_wholeWidest);
}

void TableViewEx::ScheduleWiden()
{
    // Bursts of changes (a discovery, a reload) measure once.
    if (m_wholeFirst < 0 || m_widenPending)
        return;
    m_widenPending = true;
    // The queued call runs once control is back in the event loop, after all the changes of the
    // burst.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_widenPending = false;
            WidenColumnsToTexts(this, m_wholeFirst, m_wholeLast, m_wholeWidest);
        },
        Qt::QueuedConnection);
}

void TableViewEx::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The client's font comes after the pages are built and loaded.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ScheduleWiden();
}

void TableViewEx::onHeaderClicked(int column)
{
    // Pressing the check column, or any column while sorting is off, hides the indicator.
    const bool hide = (column == 0 && m_checkColumn) || !isSortingEnabled();
    horizontalHeader()->setSortIndicatorShown(!hide);
}

void TableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    CheckFollowsSelection(event);
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    CheckFollowsSelection(event);
}

void TableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (!indexAt(event->pos()).isValid())
        emit mouse_over_reset();
}

void TableViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    // Repaints at once, so no hover drawing stays behind after the pointer leaves.
    viewport()->repaint();
}

void TableViewEx::CheckFollowsSelection(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    QAbstractItemModel* itemModel = model();
    if (!itemModel)
        return;
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid()) {
        // A click below the rows leaves no row in the current-row colour.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // Clicks in column 0 leave the check state to the check box itself.
    if (hit.column() == 0)
        return;

    // Checked rows become exactly the selected (visible) rows. Rows already in
    // their final state are left alone, so a large table sends few changes.
    QSet<int> selectedRows;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex& idx : selected) {
        if (idx.column() == 0)
            selectedRows.insert(idx.row());
    }
    const int rows = itemModel->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex cell = itemModel->index(r, 0);
        const Qt::CheckState wanted = selectedRows.contains(r) ? Qt::Checked : Qt::Unchecked;
        const QVariant now = itemModel->data(cell, Qt::CheckStateRole);
        // A cell whose check state is invalid counts as different and is always set.
        if (!now.isValid() || now.toInt() != wanted)
            itemModel->setData(cell, wanted, Qt::CheckStateRole);
    }
}

#include "moc_table_view_ex.cpp"

void WidenColumnsToTexts(QTableView* table, int first, int last, int widest)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    // The style keeps this margin on both sides of an item's text.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const QHeaderView* header = table->horizontalHeader();
    // The range is clamped to the model's columns, and first is raised to 0 if negative.
    last = qMin(last, model->columnCount() - 1);
    for (int column = qMax(first, 0); column <= last; ++column) {
        if (table->isColumnHidden(column))
            continue;
        // Starting from the header's hint keeps the column at least wide enough for its title.
        int needed = header->sectionSizeHint(column);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (table->isRowHidden(row))
                continue;
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            // The style elides on the fractional width: round up.
            const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : table->font());
            // E.g. an advance of 57.3 rounds up to 58; adding 1 and margins of 6 gives 65.
            needed = qMax(needed, qCeil(metrics.horizontalAdvance(text)) + 1 + margins);
        }
        // The width is capped at widest, and columns are only ever widened here, never narrowed.
        needed = qMin(needed, widest);
        if (needed > table->columnWidth(column))
            table->setColumnWidth(column, needed);
    }
}
