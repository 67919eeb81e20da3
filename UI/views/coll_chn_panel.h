#pragma once
// The channel tree of the add-channels dialog: video channels of encoders,
// recorders and cameras over the logical tree, with check boxes, listed with
// the favourites panel's module type.

#include "kit/logic_device_panel.h"

class CollChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit CollChnPanel(QWidget* parent = nullptr);

    void SetModuleType(int moduleType) { m_nModuleType = moduleType; }
    int GetModuleType() const { return m_nModuleType; }
    void Rebuild(bool reset) { RefreshTree(reset); }

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

private:
    int m_nModuleType = 1;
};
