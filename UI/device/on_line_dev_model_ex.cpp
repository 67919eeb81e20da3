/*
 * Model of discovered devices held in a caller-owned list. A registered row is greyed and never
 * shows a tick, and flags and setData both keep it from being ticked. Rows arrive one at a time
 * through AppendEntry or all at once through SetRows. AddedChanged and ChecksChanged repaint the
 * Added and check columns over every row.
 */
#include "device/on_line_dev_model_ex.h"

#include <QColor>

OnLineDevModelEx::OnLineDevModelEx(QTableView* view, QList<COnlineDevBean>* list, QObject* parent)
    : ModelEx(view, parent)
    , m_pList(list)
{
    SetCheckable(true);
    SetIpColumn(ColAddress);
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("IP Address"), tr("Model"), tr("Device Configuration"),
        tr("Serial No."), tr("Version Info"), tr("Added") });
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return QVariant();
    const COnlineDevBean& row = m_pList->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return row.bChecked && !row.bAdded ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole && row.bAdded)
        return QColor(0x93, 0x9F, 0xB1); // registered already: shown, not offered
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CDiscoveryBean& b = row.bean;
    switch (index.column()) {
    case ColCheck:
        return QString();
    case ColAddress:
        return QString::fromStdString(b.address);
    case ColModel:
        return QString::fromStdString(b.model);
    case ColConfig:
        return QString::fromStdString(b.configuration);
    case ColSerial:
        return QString::fromStdString(b.serial);
    case ColVersion:
        return QString::fromStdString(b.version);
    case ColAdded:
        return row.bAdded ? tr("Yes") : tr("No");
    default:
        return QVariant();
    }
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        COnlineDevBean& row = (*m_pList)[index.row()];
        // Unticking a registered row is still allowed; only ticking it is refused.
        if (row.bAdded && value.toInt() == Qt::Checked)
            return false;
        row.bChecked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, { role });
    }
    // Any other role or column reports success without storing anything.
    return true;
}

Qt::ItemFlags OnLineDevModelEx::flags(const QModelIndex& index) const
{
    // A registered row's check cell keeps only the selectable flag, so it is disabled and offers
    // no check box.
    if (index.isValid() && index.column() == ColCheck && m_pList && index.row() < m_pList->size()
        && m_pList->at(index.row()).bAdded)
        return Qt::ItemIsSelectable; // no tick for a device the site holds
    return ModelEx::flags(index);
}

void OnLineDevModelEx::AppendEntry(const COnlineDevBean& entry)
{
    // The new row's number is the size before the append, so begin and end bracket exactly one
    // row.
    const int row = m_pList->size();
    beginInsertRows(QModelIndex(), row, row);
    m_pList->append(entry);
    endInsertRows();
}

void OnLineDevModelEx::SetRows(const QList<COnlineDevBean>& rows)
{
    beginResetModel();
    *m_pList = rows;
    endResetModel();
}

void OnLineDevModelEx::AddedChanged()
{
    // An empty list has no rows to name, since index(-1, ...) would be invalid.
    if (!m_pList->isEmpty())
        emit dataChanged(index(0, ColAdded), index(m_pList->size() - 1, ColAdded), { Qt::DisplayRole });
}

void OnLineDevModelEx::ChecksChanged()
{
    if (!m_pList->isEmpty())
        emit dataChanged(index(0, ColCheck), index(m_pList->size() - 1, ColCheck), { Qt::CheckStateRole });
}

void OnLineDevModelEx::ToggleCheckAll()
{
    QTableView* view = GetView();
    // Without a view, no row counts as hidden.
    const auto hidden = [view](int row) { return view && view->isRowHidden(row); };
    const auto offered = [this, &hidden](int row) { return !hidden(row) && !m_pList->at(row).bAdded; };
    bool someUnchecked = false;
    // The scan stops at the first offered row that is unticked. Hidden and registered rows lose
    // their ticks in either case.
    for (int row = 0; row < m_pList->size() && !someUnchecked; ++row)
        someUnchecked = offered(row) && !m_pList->at(row).bChecked;
    for (int row = 0; row < m_pList->size(); ++row)
        (*m_pList)[row].bChecked = someUnchecked && offered(row);
    ChecksChanged();
}

bool OnLineDevModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // The reorder always reports success.
    PermuteRows(*m_pList, order);
    return true;
}

#include "moc_on_line_dev_model_ex.cpp"
