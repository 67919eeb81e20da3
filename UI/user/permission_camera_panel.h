#pragma once
// The camera tree of the user dialog: the physical organisations, their
// devices and the devices' cameras, every camera whatever the rights (shared
// cloud cameras left out). Ticks are the cameras a permission covers.

#include "kit/logic_device_panel.h"

class PermissionCameraPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
};
