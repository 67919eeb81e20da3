#pragma once
// The camera tree of the "Copy To" dialog: check boxes over the online
// cameras with a recording schedule that sit on the same server as the source
// camera's device. Without a readable source it lists nothing.

#include "kit/logic_device_panel.h"

class RecPlanCopyPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);

    // The device whose server the cameras must share; rebuilds at once. The
    // device is read once per rebuild; a failed read is shown and lists nothing.
    void SetSourceDevice(DEV_ID devId);
    DEV_ID GetSourceDevice() const { return m_lSourceDev; }

protected:
    void RefreshTree(bool reset) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;

private:
    DEV_ID m_lSourceDev = -1;
    bool m_bSourceRead = false;
    long long m_lSourceParent = 0;
};
