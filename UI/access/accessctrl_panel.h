#pragma once
// The device tree of the door control tab: alarm hosts and door controllers
// by organisation, without channel nodes or counts; a tick also counts as a
// selection.

#include "kit/device_panel.h"

class AccessCtrlPanel : public DevicePanel {
    Q_OBJECT

public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
};
