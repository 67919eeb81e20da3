/*
 * Holds a configuration page's records and the ids checked among them. Column 0 serves the check
 * and the later columns serve each record's texts. Swaps and reorders move rows without touching
 * the checks.
 */
#include "views/config_table_model.h"

#include <QTableView>

ConfigTableModel::ConfigTableModel(QTableView* view, const QStringList& headers, QObject* parent)
    : ModelEx(view, parent)
{
    m_headers = headers;
    connect(this, &ModelEx::changePos, this, &ConfigTableModel::OnChangePos);
}

void ConfigTableModel::SetRows(const QList<ConfigRow>& rows)
{
    m_rows = rows;
    m_checked.clear();
    Refresh();
}

void ConfigTableModel::CheckAll()
{
    // A check count equal to the row count means the header is being unticked: with 4 rows and all
    // 4 checked, the press clears them.
    const bool allChecked = m_checked.size() == m_rows.size();
    m_checked.clear();
    if (!allChecked) {
        QTableView* view = GetView();
        for (int row = 0; row < m_rows.size(); ++row) {
            // Rows the filter hides stay unchecked; without a view, every row counts as visible.
            if (!view || !view->isRowHidden(row))
                m_checked.append(m_rows.at(row).id);
        }
    }
    Refresh();
}

int ConfigTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ConfigTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ConfigTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ConfigRow& row = m_rows.at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checked.contains(row.id) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return QString();
        // Column c shows texts[c - 1], so column 2 of the sequence page is the remark; a column
        // beyond the texts shows nothing.
        return index.column() <= row.texts.size() ? QVariant(row.texts.at(index.column() - 1)) : QVariant();
    }
    return ModelEx::data(index, role);
}

bool ConfigTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || !index.isValid() || index.row() >= m_rows.size())
        return false;
    const qint64 id = m_rows.at(index.row()).id;
    // Any state but Unchecked counts as checked, and an id already in the list is not added twice.
    if (value.toInt() == Qt::Unchecked)
        m_checked.removeOne(id);
    else if (!m_checked.contains(id))
        m_checked.append(id);
    emit dataChanged(index, index);
    return true;
}

void ConfigTableModel::OnChangePos(int first, int second)
{
    // Out-of-range positions leave the rows as they were.
    if (first >= 0 && second >= 0 && first < m_rows.size() && second < m_rows.size())
        m_rows.swapItemsAt(first, second);
}

bool ConfigTableModel::ApplyRowOrder(const QVector<int>& order)
{
    PermuteRows(m_rows, order);
    return true;
}

PatrolModel::PatrolModel(QTableView* view, QObject* parent)
    : ConfigTableModel(view, { QStringLiteral("√"), tr("Name"), tr("Remarks"), tr("Status") }, parent)
{
}

ViewConfigModel::ViewConfigModel(QTableView* view, QObject* parent)
    : ConfigTableModel(view, { QStringLiteral("√"), tr("Name"), tr("Remarks") }, parent)
{
}

#include "moc_config_table_model.cpp"
