/*
 * Helpers for the alarm source trees: PickedId turns a clicked tree index into a node id of a
 * wanted type, and DeviceIdsOf reduces node ids to distinct device ids.
 */
#include "devalarm/alarm_source_pick.h"

#include <QSet>

#include "kit/treemodel.h"
#include "service_manager.h"

namespace alarmsource {

bool PickedId(const QModelIndex& index, int nodeType, qint64& id)
{
    id = -1;
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return false;
    }
    // A node of another type still returns true, with id left at -1.
    if (item->bean.nodeType == nodeType)
        id = item->bean.Id64();
    return true;
}

QList<qint64> DeviceIdsOf(const QList<qint64>& ids)
{
    QList<qint64> devices;
    QSet<qint64> seen;
    for (qint64 id : ids) {
        // Takes the low 32 bits as a signed 32-bit value: 0x0000000500000003 gives 3, and
        // 0x00000000FFFFFFFF gives -1.
        const qint64 device = static_cast<qint64>(static_cast<qint32>(id & 0xFFFFFFFFLL));
        if (!seen.contains(device)) {
            seen.insert(device);
            devices.append(device);
        }
    }
    return devices;
}

} // namespace alarmsource
