/*
 * Implements the shared table model behaviour. data colours the current row, the hover row and the
 * other rows from the theme. flags offers a check box in column 0 while checkable. sort computes a
 * stable text order, then has the subclass move its rows through ApplyRowOrder and remaps the
 * persistent indexes. Hidden rows are tracked in the view by row number, so sort and Refresh
 * always run the keyword filter again afterwards.
 */
#include "kit/model_ex.h"

#include <QHeaderView>
#include <QMetaMethod>

#include "common/common_def.h"
#include "kit/table_sort_order.h"
#include "kit/table_view_ex.h"

ModelEx::ModelEx(QTableView* view, QObject* parent)
    : QAbstractTableModel(parent)
    , m_view(view)
{
    if (!view)
        return;
    if (auto* viewEx = qobject_cast<TableViewEx*>(view)) {
        // Matches the default of m_checkable, which is true.
        viewEx->SetCheckColumn(true);
        connect(viewEx, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
    } else {
        // A plain table view still sorts through this model, without an indicator.
        view->setSortingEnabled(true);
        view->horizontalHeader()->setSortIndicatorShown(false);
    }
}

void ModelEx::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    if (auto* viewEx = qobject_cast<TableViewEx*>(m_view.data()))
        viewEx->SetCheckColumn(checkable);
}

void ModelEx::OnMouseLeaveView()
{
    // -1 matches no row, so no row keeps the hover colour after the mouse leaves.
    m_hoverRow = -1;
}

QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole) {
        // Without a view there is no current row; hover and plain colours still apply.
        const QModelIndex current = m_view ? m_view->currentIndex() : QModelIndex();
        // The current row's colour wins over the hover colour.
        if (current.isValid() && current.row() == index.row())
            return THEME_COLORS[2 - 1];
        if (index.row() == m_hoverRow)
            return THEME_COLORS[3 - 1];
        return THEME_COLORS[4 - 1];
    }
    if (role == Qt::ForegroundRole)
        return THEME_COLORS[8 - 1];
    return QVariant();
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // Sections beyond the labels given have no text.
        if (section >= 0 && section < m_headers.size())
            return m_headers.at(section);
        return QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (m_checkable && index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;

    const int rows = rowCount();
    // Fewer than two rows, or a column out of range, sorts nothing, but the sort column and order
    // are still kept for Refresh.
    if (rows >= 2 && column >= 0 && column < columnCount()) {
        QVector<QString> texts(rows);
        for (int r = 0; r < rows; ++r)
            texts[r] = data(index(r, column), Qt::DisplayRole).toString();
        // The IP column compares as IPv4 addresses; other columns compare as text.
        const QVector<int> newOrder = TableSortOrder::StableOrder(texts, column == m_ipColumn, order);
        if (!TableSortOrder::IsIdentity(newOrder)) {
            emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
            // When no rows moved, the persistent indexes are left as they were.
            if (ApplyRowOrder(newOrder)) {
                QVector<int> newRowOf(rows);
                for (int to = 0; to < rows; ++to)
                    newRowOf[newOrder[to]] = to;
                const QModelIndexList from = persistentIndexList();
                QModelIndexList to;
                to.reserve(from.size());
                for (const QModelIndex& idx : from) {
                    const int r = idx.row();
                    to.append(r >= 0 && r < rows ? index(newRowOf[r], idx.column()) : QModelIndex());
                }
                changePersistentIndexList(from, to);
            }
            emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
        }
    }

    if (m_view) {
        // Rows moved, so the old hidden flags now belong to other rows.
        FilterRows(m_filterKeyword);
        m_view->viewport()->repaint();
    }
}

bool ModelEx::ApplyRowOrder(const QVector<int>& order)
{
    static const QMetaMethod changePosSignal = QMetaMethod::fromSignal(&ModelEx::changePos);
    if (!isSignalConnected(changePosSignal))
        return false;
    // Insertion by neighbour swaps on the target positions: one changePos per
    // inversion, the same swaps a bubble sort would make, without comparing texts again.
    QVector<int> target(order.size());
    for (int to = 0; to < order.size(); ++to)
        target[order[to]] = to;
    for (int i = 1; i < target.size(); ++i) {
        // Continuing the example, this emits changePos(1,2) and then changePos(0,1), turning rows
        // A,B,C into C,A,B.
        for (int p = i; p > 0 && target[p - 1] > target[p]; --p) {
            emit changePos(p - 1, p);
            std::swap(target[p - 1], target[p]);
        }
    }
    return true;
}

void ModelEx::FilterRows(QString keyword)
{
    if (!m_view)
        return;
    const int rows = rowCount();
    const int columns = columnCount();
    for (int r = 0; r < rows; ++r) {
        bool match = false;
        // An empty keyword is contained in every text, so it shows every row that has columns.
        for (int c = 0; c < columns && !match; ++c)
            match = data(index(r, c), Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
        // Only touch rows whose state changes: hiding a header section is not free.
        if (m_view->isRowHidden(r) == match)
            m_view->setRowHidden(r, !match);
    }
    m_filterKeyword = keyword;
}

void ModelEx::Refresh()
{
    beginResetModel();
    endResetModel();
    FilterRows(m_filterKeyword);
    // sort runs the filter again itself, so the filter above only matters when no column is
    // sorted.
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
}

#include "moc_model_ex.cpp"
