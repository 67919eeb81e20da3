/*
 * Holds the records of the shown page together with their ten display texts, worked out once per
 * record when the records arrive, so painting only indexes a list. Column 0 is a check column
 * whose marks are row numbers, and columns 1 to 10 read the stored texts. Sorting reorders records
 * and texts together so each text list stays beside its record.
 */
#include "access/rcd_model_ex.h"

#include "access/acs_rcd_query.h"

RcdModelEx::RcdModelEx(QTableView* view, const QList<CAcsLog>& records, QObject* parent)
    : ModelEx(view, parent)
    , m_pView(view)
{
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Channel Name"), tr("Door No."), tr("Name"), tr("Alarm Type"),
        tr("Time"), tr("Card Number"), tr("Phone Number"), tr("Company"), tr("Department"), tr("Authorization") });
    TakeRecords(records);
}

void RcdModelEx::TakeRecords(const QList<CAcsLog>& records)
{
    m_records = records;
    m_texts.clear();
    m_texts.reserve(m_records.size());
    // One maker for the whole batch, so each alarm type is looked up once per page rather than
    // once per record.
    acsrcd::RecordTextMaker texts;
    for (const CAcsLog& log : m_records)
        m_texts.append(texts.Texts(log));
}

void RcdModelEx::SetRecords(const QList<CAcsLog>& records)
{
    TakeRecords(records);
    Refresh();
}

void RcdModelEx::ToggleCheckAll()
{
    // Marks every row the view does not hide, unless the mark count already equals the record
    // count, in which case all marks go: with 5 records and 2 marked a toggle marks all shown
    // rows, and with 5 marked it clears them.
    if (m_markedRows.size() != m_records.size()) {
        m_markedRows.clear();
        for (int row = 0; row < m_records.size(); ++row) {
            if (!m_pView || !m_pView->isRowHidden(row))
                m_markedRows.append(row);
        }
    } else {
        m_markedRows.clear();
    }
    Refresh();
}

int RcdModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int RcdModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 11;
}

QVariant RcdModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size() || index.column() >= 11)
        return QVariant();
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QString() : m_texts[index.row()].value(index.column() - 1);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_markedRows.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool RcdModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        // Unchecked removes the row, Checked adds it once; anything else, or a tick already
        // present, returns true without a change signal.
        if (value.toInt() == Qt::Unchecked)
            m_markedRows.removeOne(index.row());
        else if (value.toInt() == Qt::Checked && !m_markedRows.contains(index.row()))
            m_markedRows.append(index.row());
        else
            return true;
        emit dataChanged(index, index);
    }
    return true;
}

// Marks belong to row numbers: sorting moves the records under them.
bool RcdModelEx::ApplyRowOrder(const QVector<int>& order)
{
    PermuteRows(m_records, order);
    PermuteRows(m_texts, order);
    return true;
}

#include "moc_rcd_model_ex.cpp"
