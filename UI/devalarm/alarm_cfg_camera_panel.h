#pragma once
// The cameras that can be camera alarm sources, by logical group and
// organisation, with online counts: a camera source on the alarm
// configuration page, a linked camera or a copy target in its dialogs.

#include <list>

#include "devalarm/dev_filter_func.h"
#include "kit/logic_device_panel.h"

class AlarmCfgCameraPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);

    using DevicePanel::SetTreeMode;
    // Stores the filter (null: none), then switches the tree and rebuilds it.
    void SetTreeMode(bool checkable, bool drag, bool dragFlag2, bool dragFlag3, DevFilterFunc filter);
    // Every camera node, checked or not, in tree order.
    void GetChnIds(std::list<long long>& ids) const;

signals:
    // A click: the camera, or -1 for any other node.
    void select_chn(CHN_ID id);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

protected slots:
    void onTreeItemLeftClicked(long buttonId, QModelIndex& index) override;

private:
    DevFilterFunc m_filter = nullptr;
};
