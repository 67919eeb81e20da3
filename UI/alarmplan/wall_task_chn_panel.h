#pragma once
// The camera tree of the alarm-to-wall task dialog: check boxes and drags
// onto the local wall canvas, cameras of encoding, shared cloud and plate
// devices only.

#include "kit/device_panel.h"

class WallTaskChnPanel : public DevicePanel {
    Q_OBJECT

public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
};
