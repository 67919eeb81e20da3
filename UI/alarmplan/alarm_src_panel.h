#pragma once
// The device tree of the alarm source step: only the devices whose type
// matches the picked alarm group's mask, with the channels of one kind
// (none for device-level groups), ring channels of one bell type.

#include "kit/device_panel.h"

class AlarmSrcPanel : public DevicePanel {
    Q_OBJECT

public:
    // Channel kind of the device-level groups: device nodes only.
    static constexpr int kNoChannels = CHANNEL_TYPE_NONE;
    // Bell type that keeps every ring channel.
    static constexpr int kAnyBell = 2;

    explicit AlarmSrcPanel(QWidget* parent = nullptr);

    // Stores the filter and rebuilds the tree (clearing its keyword).
    void SetSrcFilter(int devTypeMask, int chnType, int bellType);
    int GetDevTypeMask() const { return m_devTypeMask; }
    int GetChnType() const { return m_chnType; }
    int GetBellType() const { return m_bellType; }

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;

private:
    int m_devTypeMask = 0;
    int m_chnType = kNoChannels;
    int m_bellType = kAnyBell;
};
