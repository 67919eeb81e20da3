/*
 * Table model over a caller-owned list of status rows, each a device or a camera. Display maps a
 * row and column to a value, data adds the colour and the two custom roles, and anything Display
 * leaves invalid falls back to ModelEx. Rows are never checkable, and edits are accepted without
 * storing.
 */
#include "device/encode_dev_status_model_ex.h"

#include "svc_codes.h"

EncodeDevStatusModelEx::EncodeDevStatusModelEx(QTableView* view, QList<CDevStatusBean>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
{
    SetCheckable(false);
    SetHeaderLabels({ tr("Name"), tr("Device Type"), tr("IP Address"), tr("Status"), tr("Recording"),
        tr("Disk Status(Free/Total)") });
}

int EncodeDevStatusModelEx::rowCount(const QModelIndex& parent) const
{
    // A null list reads as empty; only the pointer is kept, so the list must outlive the model.
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int EncodeDevStatusModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

bool EncodeDevStatusModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

QString EncodeDevStatusModelEx::DiskText(const CDiskListInfo& info)
{
    // Capacities are divided by 1024 and printed without decimals: total 2048 and used 512 give a
    // free 1.5 shown as 2, so the text is Normal(2GB/2GB).
    const QString free = QString::number((double(info.totalCapacity) - double(info.usedCapacity)) / 1024.0, 'f', 0);
    const QString total = QString::number(double(info.totalCapacity) / 1024.0, 'f', 0);
    switch (info.state) {
    case DISK_LIST_UNAVAILABLE:
        return QStringLiteral("--");
    case DISK_LIST_NO_DISK:
        return tr("No disk");
    case DISK_LIST_ABNORMAL:
        return tr("Abnormal(") + free + QStringLiteral("GB/") + total + QStringLiteral("GB)");
    case DISK_LIST_NORMAL:
        return tr("Normal(") + free + QStringLiteral("GB/") + total + QStringLiteral("GB)");
    default:
        return QString();
    }
}

QVariant EncodeDevStatusModelEx::Display(const CDevStatusBean& row, int column) const
{
    const bool device = row.nIsDevice != 0;
    const CDeviceBean& dev = row.devInfo;
    // Only device rows can be recorders. Recorder rows show no recording value but get the disk
    // text; other rows show recording and no disk value.
    const bool recorder = device && CDevStatusBean::IsRecorder(dev.type);
    switch (column) {
    case ColName:
        return QString::fromStdString(device ? dev.name : row.cameraInfo.name);
    case ColType:
        if (!device)
            return tr("Camera");
        if (recorder)
            return tr("NVR");
        return CDevStatusBean::IsCamera(dev.type) ? tr("IPC") : tr("Unknown");
    case ColAddress:
        return device ? QString::fromStdString(dev.displayAddress.empty() ? dev.ip : dev.displayAddress) : QString();
    case ColStatus:
        // The status column carries a bool, not text.
        return row.IsOnline();
    case ColRecording:
        if (recorder)
            return QString();
        if (!row.IsOnline())
            return QStringLiteral("NA");
        return row.nRecording ? QStringLiteral("true") : QStringLiteral("false");
    case ColDisk:
        return recorder ? QVariant(DiskText(row.diskInfo)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant EncodeDevStatusModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const CDevStatusBean& row = m_pRows->at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = Display(row, index.column());
        // An invalid value, such as the disk cell of a non-recorder, falls through to
        // ModelEx::data.
        return value.isValid() ? value : ModelEx::data(index, role);
    }
    case Qt::ForegroundRole:
        // Online is 1 for cameras, as in the status columns.
        return row.IsOnline() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
    case RoleIsDevice:
        return row.nIsDevice != 0;
    case RoleExpander:
        if (index.column() == ColName)
            return !row.bHasChild ? 0 : (row.bExpanded ? 2 : 1);
        return ModelEx::data(index, role);
    default:
        return ModelEx::data(index, role);
    }
}

#include "moc_encode_dev_status_model_ex.cpp"
