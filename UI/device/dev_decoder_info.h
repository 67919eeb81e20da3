#pragma once
// The modal "Device Info" of a decoder: registers one by hand (add mode) or
// changes a registered one (edit mode), and closes only when the service took it.

#include "kit/dialog_ex.h"
#include "records_device.h"

namespace Ui {
class DevDecoderInfo;
}

class DevDecoderInfo : public DialogEx {
    Q_OBJECT

public:
    explicit DevDecoderInfo(QWidget* parent = nullptr);
    ~DevDecoderInfo() override;

    // No record: add mode; a record: edit mode of that decoder. Once, before exec().
    void SetDevice(const CDeviceBean* record);
    bool IsAddMode() const { return m_bAdd; }

private slots:
    void on_addBtn_clicked();
    void on_CancleBtn_clicked();

private:
    void LoadUserInfo();

    Ui::DevDecoderInfo* ui;
    CDeviceBean m_device;
    bool m_bAdd = true;
};
