#pragma once
// The devices that have device-level alarm linkage, by organisation, without
// channel nodes or counts: a device source on the alarm configuration page,
// a linked device or a copy target in its dialogs.

#include <list>

#include "devalarm/dev_filter_func.h"
#include "kit/device_panel.h"

class AlarmCfgDevicePanel : public DevicePanel {
    Q_OBJECT

public:
    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);

    using DevicePanel::SetTreeMode;
    // Stores the filter (null: none), then switches the tree and rebuilds it.
    void SetTreeMode(bool checkable, bool drag, bool dragFlag2, bool dragFlag3, DevFilterFunc filter);
    // Every device node, checked or not, in tree order.
    void GetDevIds(std::list<long long>& ids) const;

signals:
    // A click: the device, or -1 for any other node.
    void select_chn(DEV_ID id);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;

protected slots:
    void onTreeItemLeftClicked(long buttonId, QModelIndex& index) override;

private:
    DevFilterFunc m_filter = nullptr;
};
