#pragma once
// The camera tree of the recording schedule page: the cameras whose schedule
// the user may set, by organisation and logical group, without check boxes.

#include "kit/logic_device_panel.h"

class RecPlanChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
};
