#pragma once
// The alarm configuration page: camera alarm sources on one tab, device
// alarm sources on the other, each tree beside its own linkage editor.

#include "kit/page_form.h"

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class AlarmConfigLinkCfg;

namespace Ui {
class VelkAlarmConfigForm;
}

class VelkAlarmConfigForm : public PageForm {
    Q_OBJECT

public:
    explicit VelkAlarmConfigForm(QWidget* parent = nullptr);
    ~VelkAlarmConfigForm() override;

    // After every login: both editors forget their source, both trees refresh.
    void InitPage() override;

    AlarmCfgCameraPanel* CameraTree() const;
    AlarmCfgDevicePanel* DeviceTree() const;
    AlarmConfigLinkCfg* CameraEditor() const;
    AlarmConfigLinkCfg* DeviceEditor() const;

private:
    Ui::VelkAlarmConfigForm* m_pUi;
};
