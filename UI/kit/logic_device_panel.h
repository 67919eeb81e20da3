#pragma once
// The channel tree of the logical organisation: groups that hold channels
// directly, nested groups and, where the service lists it among the roots,
// the physical organisation tree. Everything else is DevicePanel's.

#include "kit/device_panel.h"

class LogicDevicePanel : public DevicePanel {
    Q_OBJECT

public:
    explicit LogicDevicePanel(QWidget* parent = nullptr);
    ~LogicDevicePanel() override;

protected:
    void LoadRootNodes() override;
    // The group's own channels of every kind; pages take fewer kinds or other channels.
    virtual void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels);

    // One group with its sub-groups and channels; null when nothing of it is shown.
    TreeItem* AddLogicOrgNode(const COrgBean& group, TreeItem* parentItem, int* online, int* total);
};
