/*
 * Lists, by organisation, the devices whose own channel record grants device-level linkage, that
 * pass the optional filter and whose category is encoding, each with no channel nodes under it. A
 * checkbox change is passed on as a selection change. A left click emits select_chn with the id
 * that alarmsource::PickedId yields for a device node. Device ids are read from the whole tree,
 * checked or not.
 */
#include "devalarm/alarm_cfg_device_panel.h"

#include "devalarm/alarm_source_pick.h"
#include "kit/treemodel.h"
#include "service_manager.h"

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    DevicePanel::SetTreeMode(false, false, false, false);
    // Relays checkbox changes as selection changes, so listeners that follow the selection also
    // hear about checks.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgDevicePanel::SetTreeMode(bool checkable, bool drag, bool dragFlag2, bool dragFlag3, DevFilterFunc filter)
{
    m_filter = filter;
    DevicePanel::SetTreeMode(checkable, drag, dragFlag2, dragFlag3);
}

void AlarmCfgDevicePanel::GetDevIds(std::list<long long>& ids) const
{
    QList<TreeItem*> items;
    GetTreeModel()->GetChildItems(nullptr, items);
    for (const TreeItem* item : items) {
        if (item->bean.nodeType == TREE_NODE_DEVICE)
            ids.push_back(item->bean.Id64());
    }
}

void AlarmCfgDevicePanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    Q_UNUSED(devId);
    // Devices appear without any channel children.
    channels.clear();
}

bool AlarmCfgDevicePanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // The device's own word tells whether its alarms may be linked.
    CChannelBean own;
    // The device id doubles as the channel id for this lookup.
    CServiceManager::GetInstance()->GetChnInfo(dev.id, own);
    if (!(own.rights & CHANNEL_RIGHT_DEVICE_LINKAGE))
        return false;
    if (m_filter && !m_filter(&dev))
        return false;
    // The base verdict is discarded. Only the category test below decides, and every device that
    // passes it is forced into the tree.
    DevicePanel::IsDeviceShown(dev, force);
    if (dev.category != DEVICE_KIND_ENCODING)
        return false;
    force = true;
    return true;
}

void AlarmCfgDevicePanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    qint64 id = -1;
    // The id starts at -1, and a signal goes out only when PickedId reports a pick.
    if (alarmsource::PickedId(index, TREE_NODE_DEVICE, id))
        emit select_chn(id);
}

#include "moc_alarm_cfg_device_panel.cpp"
