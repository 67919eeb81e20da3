/*
 * List items that each hold their own copy of a face-snap or vehicle record. Because a list widget
 * is passed to the QListWidgetItem constructor, every item is appended to that list when it is
 * created.
 */
#include "kit/custom_list_widget_item.h"

CustomListWidgetItem::CustomListWidgetItem(QListWidget* list, const CFaceSnapLogInfo& record)
    : QListWidgetItem(list, QListWidgetItem::Type)
    , m_record(record)
{
}

// A null pointer yields a default-constructed record instead of a dereference.
CustomListWidgetItem::CustomListWidgetItem(QListWidget* list, const CFaceSnapLogInfo* record)
    : QListWidgetItem(list, QListWidgetItem::Type)
    , m_record(record ? *record : CFaceSnapLogInfo())
{
}

CustomListWidgetItem::~CustomListWidgetItem() = default;

CustomVehicleListWidgetItem::CustomVehicleListWidgetItem(
    QListWidget* list, const CVehicleRecordLogInfo& record)
    : QListWidgetItem(list, QListWidgetItem::Type)
    , m_record(record)
{
}

CustomVehicleListWidgetItem::~CustomVehicleListWidgetItem() = default;
