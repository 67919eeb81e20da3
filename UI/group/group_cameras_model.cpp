/*
 * Table model that lists the video channels of one camera group with their device names and online
 * state, and keeps the checked cameras by id. Load fetches the channels from the service, looks up
 * each device name once per device and then resets the model. data and setData read and change the
 * rows and checks.
 */
#include "group/group_cameras_model.h"

#include <QHash>

#include "service_manager.h"

GroupCamerasModel::GroupCamerasModel(QTableView* view, QObject* parent)
    : ModelEx(view, parent)
{
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Name"), tr("Device"), tr("Status") });
}

int GroupCamerasModel::Load(qint64 groupId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CChannelBean> channels;
    const int rc = svc->DevGetLogicChannelList(groupId, CHANNEL_TYPE_VIDEO, 0, channels);
    // A failure is only logged: the model is still reset with whatever list came back, and the
    // code is returned to the caller.
    if (rc != 0)
        ORVANE_LOG(3, "DevGetLogicChannelList(%lld) failed: %d", groupId, rc);
    // Caches device names by device id, so five channels of one device cost a single DevGetElement
    // call; a failed lookup stores an empty name and is not retried.
    QHash<qint64, QString> devices;
    QList<Row> rows;
    for (const CChannelBean& chn : channels) {
        const qint64 devId = CChannelBean::DevIdOf(chn.id);
        if (!devices.contains(devId)) {
            CDeviceBean dev;
            devices.insert(devId, svc->DevGetElement(devId, dev) == 0 ? QString::fromStdString(dev.name) : QString());
        }
        rows.append({ chn, devices.value(devId) });
    }
    beginResetModel();
    m_rows = rows;
    // The checks are camera ids of the previous group, so they are dropped along with the old
    // rows.
    m_checked.clear();
    endResetModel();
    Refresh();
    return rc;
}

int GroupCamerasModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int GroupCamerasModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant GroupCamerasModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows.at(index.row());
    const bool online = IsOnlineStatus(row.camera.status);
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checked.contains(row.camera.id) ? Qt::Checked : Qt::Unchecked;
    // Online rows are white and offline ones grey-blue, in every column.
    if (role == Qt::ForegroundRole)
        return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColName:
        return QString::fromStdString(row.camera.name);
    case ColDevice:
        return row.device;
    case ColStatus:
        return online ? tr("Online") : tr("Offline");
    default:
        return QString();
    }
}

bool GroupCamerasModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        const qint64 id = m_rows.at(index.row()).camera.id;
        // Removing first keeps each id in the list at most once; only Qt::Checked adds it back.
        m_checked.removeAll(id);
        if (value.toInt() == Qt::Checked)
            m_checked.append(id);
        emit dataChanged(index, index, { role });
    }
    return true;
}

bool GroupCamerasModel::ApplyRowOrder(const QVector<int>& order)
{
    // Checks are kept by camera id, not by row, so reordering leaves them on the same cameras.
    PermuteRows(m_rows, order);
    return true;
}
