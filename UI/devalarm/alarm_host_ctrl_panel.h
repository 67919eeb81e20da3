#pragma once
// The tree of the alarm host page: alarm hosts and alarm panels by
// organisation, without channel nodes or counts; a tick also counts as a
// selection.

#include "kit/device_panel.h"

class AlarmHostCtrlPanel : public DevicePanel {
    Q_OBJECT

public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
};
