#pragma once
// The device tree of the user dialog: encoding devices (no own cloud
// devices), without channels. Ticks are the devices a permission covers.

#include "kit/device_panel.h"

class PermissionDevicePanel : public DevicePanel {
    Q_OBJECT

public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);

protected:
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
};
