#pragma once
// The report tab's channel tree: a check tree of the video channels that
// count people, on devices of the kinds that show video (0, 4, 5), in the
// organisations and in the camera groups.

#include "kit/logic_device_panel.h"

class PassengerVideoChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
};
