/*
 * Shows the schedule editor's row list as a flat two-column table. Column 0 is each row's name and
 * column 1 its value; other roles go to ModelEx, and edits are accepted without storing anything.
 */
#include "recplan/plan_model.h"

PlanModel::PlanModel(QTableView* view, QList<PlanRow>* rows, QObject* parent)
    : ModelEx(nullptr, parent)
    , m_pRows(rows)
    , m_pView(view)
{
    // One empty header label for each of the two columns.
    m_headers << QString() << QString();
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pRows)
        return 0;
    return m_pRows->size();
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list's current size, so a stale index yields an empty
    // variant.
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const PlanRow& row = m_pRows->at(index.row());
        if (index.column() == 0)
            return row.strName;
        if (index.column() == 1)
            return row.strValue;
        return QVariant();
    }
    return ModelEx::data(index, role);
}

bool PlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    // Returns true without emitting dataChanged; the shown rows stay as they were.
    return index.isValid();
}

#include "moc_plan_model.cpp"
