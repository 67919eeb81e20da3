/*
 * Appends itself to the view and keeps its own copy of the device record.
 */
#include "shell/cloud_dev_list_item.h"

CloudDevListItem::CloudDevListItem(const CCloudDevBean& device, bool selectable, QListWidget* view)
    : QListWidgetItem(view, QListWidgetItem::Type)
    , m_device(device)
    , m_bSelectable(selectable)
{
}
