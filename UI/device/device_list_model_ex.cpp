/*
 * Table model over a device list owned by the host, reading its rows in place. Column 0 keeps
 * checks as a list of device ids, separate from the rows, and subclasses supply cell texts through
 * DisplayText. Reload refills the list from the service and then prunes the checks. Because checks
 * are kept by id, they survive reordering through ApplyRowOrder and reloads as long as the device
 * is still listed.
 */
#include "device/device_list_model_ex.h"

#include <QSet>

#include "device/device_popups.h"
#include "service_manager.h"

DevListModelEx::DevListModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent)
    : ModelEx(view, parent)
    , m_pList(list)
{
    SetCheckable(true);
    // Column 2 is handed to the base class as the IP column.
    SetIpColumn(2);
}

int DevListModelEx::rowCount(const QModelIndex& parent) const
{
    // Flat table: any valid parent has no children, and a null list shows no rows.
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

bool DevListModelEx::ValidRow(const QModelIndex& index) const
{
    return index.isValid() && m_pList && index.row() < m_pList->size();
}

QVariant DevListModelEx::data(const QModelIndex& index, int role) const
{
    if (!ValidRow(index))
        return QVariant();
    const CDeviceBean& dev = m_pList->at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        // The check state comes from the id list, so rows sharing an id show checked together.
        if (index.column() == 0)
            return m_checkedIds.contains(dev.id) ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    case Qt::ForegroundRole:
        return StatusColor(dev.status);
    case Qt::DisplayRole:
        // Column 0 shows only the check box, with no text.
        return index.column() == 0 ? QVariant(QString()) : DisplayText(dev, index.column());
    default:
        return ModelEx::data(index, role);
    }
}

int DevListModelEx::Reload(int listKind)
{
    // Cleared first, so a failed DevGetDeviceList leaves the list empty; its code is still
    // returned after the refresh.
    m_pList->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    const int rc = svc->DevGetDeviceList(listKind, ids);
    for (long long id : ids) {
        CDeviceBean dev;
        const int read = svc->DevGetElement(id, dev);
        if (read == 0)
            m_pList->append(dev);
        else
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; not listed", id, read);
    }
    // A check of a device that went away would still count as a checked row.
    PruneChecks();
    Refresh();
    return rc;
}

const CDeviceBean* DevListModelEx::TakeOneChecked() const
{
    // Both zero and several checks refuse with the message.
    if (m_checkedIds.size() != 1) {
        DevicePopups::Fail(tr("Please select a device."));
        return nullptr;
    }
    return FirstChecked();
}

bool DevListModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!ValidRow(index))
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_pList->at(index.row()).id;
        // Any value other than Unchecked, including PartiallyChecked, checks the row; an id
        // already present is not appended again, so the order of checking is kept.
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (!m_checkedIds.contains(id))
            m_checkedIds.append(id);
        emit dataChanged(index, index, { Qt::CheckStateRole });
    }
    // Valid rows return true even when the role is not handled.
    return true;
}

void DevListModelEx::PruneChecks()
{
    QSet<qint64> present;
    for (const CDeviceBean& dev : *m_pList)
        present.insert(dev.id);
    QList<qint64> kept;
    // Walking the old list keeps the order in which the ids were checked.
    for (qint64 id : m_checkedIds) {
        if (present.contains(id))
            kept.append(id);
    }
    m_checkedIds = kept;
}

const CDeviceBean* DevListModelEx::FirstChecked() const
{
    for (const CDeviceBean& dev : *m_pList) {
        if (m_checkedIds.contains(dev.id))
            return &dev;
    }
    return nullptr;
}

QList<qint64> DevListModelEx::VisibleIds() const
{
    QList<qint64> ids;
    QTableView* view = GetView();
    for (int row = 0; row < m_pList->size(); ++row) {
        // With no view, every row counts as visible.
        if (!view || !view->isRowHidden(row))
            ids.append(m_pList->at(row).id);
    }
    return ids;
}

QColor DevListModelEx::StatusColor(int status)
{
    return IsOnlineStatus(status) ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
}

QString DevListModelEx::ShownAddress(const CDeviceBean& dev)
{
    // Uses the registered ip when displayAddress is empty.
    return QString::fromStdString(dev.displayAddress.empty() ? dev.ip : dev.displayAddress);
}

bool DevListModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders the host's list itself, so every holder of that list sees the new order.
    PermuteRows(*m_pList, order);
    return true;
}

#include "moc_device_list_model_ex.cpp"
