/*
 * Shows the wall page's entry list, read through a pointer, as a check column, the keyboard number
 * and a "<decoder>-<wall>" label. Rows and columns exist only at the root, and sorting reorders
 * the shared list itself.
 */
#include "group/rt_wall_info_model_ex.h"

#include "service_manager.h"

RTWallInfoModelEx::RTWallInfoModelEx(QTableView* view, QList<CNetKBRTWallInfo>* entries, QObject* parent)
    : KeyboardModelBase(view, parent)
    , m_entries(entries)
{
    // The check column's header is the √ sign.
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Keyboard No."), tr("QV Video Wall") });
}

int RTWallInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries->size();
}

int RTWallInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString RTWallInfoModelEx::WallText(long long wallId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    // Return codes are ignored. A failed lookup leaves the names empty, and a devId of 0 or less
    // skips the device query, giving a label such as "-Wall". This runs for each wall cell the
    // view asks for.
    svc->VideoWallGetWall(wallId, wall);
    CDeviceBean dev;
    if (wall.devId > 0)
        svc->DevGetElement(wall.devId, dev);
    return QStringLiteral("%1-%2").arg(QString::fromStdString(dev.name), QString::fromStdString(wall.name));
}

int RTWallInfoModelEx::NumberAt(int row) const
{
    return m_entries->at(row).number;
}

QVariant RTWallInfoModelEx::Text(int row, int column) const
{
    const CNetKBRTWallInfo& entry = m_entries->at(row);
    if (column == ColNumber)
        return entry.number;
    if (column == ColWall)
        return WallText(entry.wallId);
    return QVariant();
}

bool RTWallInfoModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders the page's own list, so row i of the model and entry i of the page stay the same
    // entry.
    PermuteRows(*m_entries, order);
    return true;
}

#include "moc_rt_wall_info_model_ex.cpp"
