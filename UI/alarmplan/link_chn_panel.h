#pragma once
// The channel tree of an action tab: checkable channels of one kind under
// the devices the tab may use; the three tabs differ only in their filters.

#include <functional>

#include "kit/device_panel.h"

class LinkChnPanel : public DevicePanel {
    Q_OBJECT

public:
    using DeviceFilter = std::function<bool(const CDeviceBean&)>;

protected:
    LinkChnPanel(QWidget* parent, DeviceFilter deviceFilter, int chnType, int chnFilter);

    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;

private:
    const DeviceFilter m_deviceFilter;
    const int m_chnType;
    const int m_chnFilter;
};
