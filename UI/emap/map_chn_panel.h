#pragma once
// The channels that can be placed on a map: the logical device tree limited
// to devices whose type shares a bit with a mask and to channels of the
// chosen kinds; under logical groups only video channels.

#include <QList>

#include "emap/emap_defs.h"
#include "kit/logic_device_panel.h"

class MapChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit MapChnPanel(QWidget* parent = nullptr);

    // The kinds listed and the device mask; rebuilds the tree at once.
    void SetFilter(int deviceMask, QList<CHN_TYPE_E> types);
    void SetDragEnabled(bool enable);
    const QList<CHN_TYPE_E>& Types() const { return typeList; }
    int DeviceMask() const { return deviceMask; }

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

private:
    QList<CHN_TYPE_E> typeList;
    int deviceMask = 0;
};
