/*
 * Table model over the dialog's permission rows, read through a pointer it does not own. Ticks are
 * kept as permission ids, not row numbers, so they survive a rebuild of the rows; the dialog reads
 * and changes the list directly through TickedIds and calls Reset to repaint. The view is held in
 * a QPointer, which becomes null if the view is destroyed, so the current-row and hidden-row
 * checks then fall back.
 */
#include "user/privilege_model.h"

#include <QColor>

PrivilegeModel::PrivilegeModel(QTableView* view, QList<PermissionRow>* rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
    , m_view(view)
{
    m_headers << QStringLiteral("√") << QStringLiteral(" ") << tr("User Permissions");
}

int PrivilegeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int PrivilegeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

int PrivilegeModel::IdOfRow(int row) const
{
    // Gives -1 for a row outside the list, so callers test for a negative id.
    return m_rows && row >= 0 && row < m_rows->size() ? m_rows->at(row).id : -1;
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const PermissionRow& row = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 2 ? QVariant(row.name) : QVariant();
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return QVariant();
        // The tick state comes only from m_tickedIds.
        return m_tickedIds.contains(row.id) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        // The current row's colour wins over the hover colour, the hover colour over the plain
        // background.
        if (m_view && m_view->currentIndex().isValid() && m_view->currentIndex().row() == index.row())
            return QColor(0x4F, 0x63, 0x81);
        if (index.row() == m_hoverRow)
            return QColor(0x5A, 0x70, 0x91);
        return QColor(0x40, 0x4D, 0x61);
    default:
        return QVariant();
    }
}

bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int id = m_rows->at(index.row()).id;
        // A value other than Checked or Unchecked changes nothing but still emits dataChanged; an
        // id already held is never appended twice.
        if (value.toInt() == Qt::Unchecked)
            m_tickedIds.removeOne(id);
        else if (value.toInt() == Qt::Checked && !m_tickedIds.contains(id))
            m_tickedIds.append(id);
        emit dataChanged(index, index);
    }
    // Every valid index reports success, whatever the role.
    return true;
}

QVariant PrivilegeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PrivilegeModel::ToggleCheckAll()
{
    beginResetModel();
    // Compares counts, not ids: when the count equals the rows, all ticks clear; otherwise only
    // rows the view does not hide are ticked, so a filtered view ticks what it shows. With no
    // rows, 0 equals 0 and the ticks clear.
    if (m_tickedIds.size() == rowCount()) {
        m_tickedIds.clear();
        m_allTicked = false;
    } else {
        m_allTicked = true;
        m_tickedIds.clear();
        for (int row = 0; row < rowCount(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_tickedIds.append(m_rows->at(row).id);
        }
    }
    endResetModel();
}

void PrivilegeModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void PrivilegeModel::Tick(int id)
{
    // An already ticked id causes neither change nor repaint; otherwise every row carrying the id
    // is repainted.
    if (m_tickedIds.contains(id))
        return;
    m_tickedIds.append(id);
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows->at(row).id == id)
            emit dataChanged(index(row, 0), index(row, 0));
    }
}

#include "moc_privilege_model.cpp"
