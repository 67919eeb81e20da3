#include "device/device_list_model_ex.h"

#include <QSet>

#include "svc_codes.h"

DevListModelEx::DevListModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent)
    : ModelEx(view, parent)
    , m_pList(list)
{
    SetCheckable(true);
    SetIpColumn(2);
}

int DevListModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

bool DevListModelEx::ValidRow(const QModelIndex& index) const
{
    return index.isValid() && m_pList && index.row() < m_pList->size();
}

QVariant DevListModelEx::CheckState(const QModelIndex& index) const
{
    if (index.column() != 0)
        return QVariant();
    return m_checkedIds.contains(m_pList->at(index.row()).id) ? Qt::Checked : Qt::Unchecked;
}

bool DevListModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!ValidRow(index))
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_pList->at(index.row()).id;
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (!m_checkedIds.contains(id))
            m_checkedIds.append(id);
        emit dataChanged(index, index, { Qt::CheckStateRole });
    }
    return true;
}

void DevListModelEx::PruneChecks()
{
    QSet<qint64> present;
    for (const CDeviceBean& dev : *m_pList)
        present.insert(dev.id);
    QList<qint64> kept;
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
    return QString::fromStdString(dev.displayAddress.empty() ? dev.ip : dev.displayAddress);
}

bool DevListModelEx::ApplyRowOrder(const QVector<int>& order)
{
    PermuteRows(*m_pList, order);
    return true;
}
