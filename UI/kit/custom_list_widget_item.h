#pragma once
// List items that carry a copy of the record behind a snapshot, so that a page
// finds the record again from the item the operator clicked.

#include <QListWidgetItem>

#include "service_manager.h"

class CustomListWidgetItem : public QListWidgetItem {
public:
    CustomListWidgetItem(QListWidget* list, const CFaceSnapLogInfo& record);
    // A null record gives an item with a default record.
    CustomListWidgetItem(QListWidget* list, const CFaceSnapLogInfo* record);
    ~CustomListWidgetItem() override;

    CFaceSnapLogInfo m_record;
};

class CustomVehicleListWidgetItem : public QListWidgetItem {
public:
    CustomVehicleListWidgetItem(QListWidget* list, const CVehicleRecordLogInfo& record);
    ~CustomVehicleListWidgetItem() override;

    CVehicleRecordLogInfo m_record;
};
