#pragma once

#include <QListWidgetItem>

#include "service_manager.h"

// A row of the cloud device list carrying its whole device record.
class CloudDevListItem : public QListWidgetItem {
public:
    CloudDevListItem(const CCloudDevBean& device, bool selectable, QListWidget* view);

    const CCloudDevBean& Device() const { return m_device; }
    bool IsSelectable() const { return m_bSelectable; }

private:
    CCloudDevBean m_device;
    bool m_bSelectable;
};
