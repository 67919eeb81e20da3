/*
 * Presents the report tab's row list as a five-column, checkable, centred table; the model keeps
 * only a pointer to that list, reads it on every call and never changes it or its order.
 */
#include "passenger/passenger_model_ex.h"

CPassengerModelEx::CPassengerModelEx(QTableView* view, QList<CPassengerInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
{
    InitHeader();
    SetCheckable(true);
}

void CPassengerModelEx::InitHeader()
{
    m_headers << tr("Channel Name") << tr("Statistics Time") << tr("People Entered") << tr("People Left")
              << tr("Result");
}

int CPassengerModelEx::rowCount(const QModelIndex& parent) const
{
    // A null list pointer reads as an empty table; the model is flat, so no index has children.
    if (parent.isValid() || !m_pRows)
        return 0;
    return m_pRows->size();
}

int CPassengerModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

// The texts follow the Column enum's order, the same ones data() shows.
QStringList CPassengerModelEx::RowTexts(const CPassengerInfo& row)
{
    return { QString::fromStdString(row.strChnName), QString::fromStdString(row.strStatTime),
        QString::fromStdString(row.strEnter), QString::fromStdString(row.strLeave),
        QString::fromStdString(row.strResult) };
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    // The bounds check covers the shared list shrinking before the view is refreshed.
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size() || index.column() >= COL_COUNT)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Every role but display and alignment is answered by ModelEx.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CPassengerInfo& row = m_pRows->at(index.row());
    switch (index.column()) {
    case COL_CHANNEL:
        return QString::fromStdString(row.strChnName);
    case COL_TIME:
        return QString::fromStdString(row.strStatTime);
    case COL_ENTER:
        return QString::fromStdString(row.strEnter);
    case COL_LEAVE:
        return QString::fromStdString(row.strLeave);
    // Only COL_RESULT reaches the default, since larger columns were rejected above.
    default:
        return QString::fromStdString(row.strResult);
    }
}

bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    // Nothing is stored; any valid index of this model reports success.
    return index.isValid() && index.model() == this;
}

void CPassengerModelEx::sort(int column, Qt::SortOrder order)
{
    // The tab regroups the rows on a header press; the indicator alone moves.
    Q_UNUSED(column);
    Q_UNUSED(order);
}

#include "moc_passenger_model_ex.cpp"
