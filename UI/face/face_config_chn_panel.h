#pragma once
// The cameras a monitoring task may watch: video channels of devices with
// face ability bit 4, check boxes on, those of any task marked.

#include "kit/device_panel.h"

class FaceConfigChnPanel : public DevicePanel {
    Q_OBJECT

public:
    explicit FaceConfigChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
};
