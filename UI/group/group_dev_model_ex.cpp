/*
 * Table model over a camera list owned by the caller: it reads the rows through a pointer, never
 * copies or frees them, and shows the list's current contents on every call. Checks are kept as
 * element ids in m_checked, which callers read and change through CheckedIds.
 */
#include "group/group_dev_model_ex.h"

#include <QColor>

#include "common/txt_err_code.h"
#include "group/group_widgets.h"
#include "svc_codes.h"

GroupDevModelEx::GroupDevModelEx(QTableView* view, QList<CGroupCameraItem>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Name"), tr("IP Address"), tr("Status") });
    SetIpColumn(ColAddress);
}

void GroupDevModelEx::CheckAll()
{
    QTableView* view = GetView();
    // The helper is given the id of each row and whether the view hides that row; with no view
    // attached, every row counts as shown.
    m_checked = GroupWidgets::CheckAllIds<qint64>(
        m_checked, m_rows->size(), [this](int r) { return m_rows->at(r).elementId; },
        [view](int r) { return view && view->isRowHidden(r); });
    Refresh();
}

int GroupDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int GroupDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant GroupDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const CGroupCameraItem& row = m_rows->at(index.row());
    const bool online = IsOnlineStatus(row.status);
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checked.contains(row.elementId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole)
        return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColName:
        return row.name;
    case ColAddress:
        return row.address;
    case ColStatus:
        // An offline row adds the reason TxtErrCode gives for its status value, as in
        // Offline(reason).
        return online ? tr("Online") : tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrReason(row.status));
    default:
        return QString();
    }
}

bool GroupDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        const qint64 id = m_rows->at(index.row()).elementId;
        // Unchecked removes one occurrence of the id; values other than Checked and Unchecked
        // change nothing, yet the call still returns true.
        if (value.toInt() == Qt::Unchecked) {
            m_checked.removeOne(id);
            emit dataChanged(index, index, { role });
        } else if (value.toInt() == Qt::Checked) {
            m_checked.append(id);
            emit dataChanged(index, index, { role });
        }
    }
    return true;
}

bool GroupDevModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders the caller's list itself, so its owner sees the new order; the checks follow the
    // ids.
    PermuteRows(*m_rows, order);
    return true;
}

#include "moc_group_dev_model_ex.cpp"
