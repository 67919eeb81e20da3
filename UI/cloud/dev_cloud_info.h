#pragma once
// "Device Info": adds a cloud device by name and register code, or renames
// one (its local name, optionally also in the cloud).

#include "kit/dialog_ex.h"
#include "records_device.h"

class CustomCheck;
class CustomEdit;
class QLabel;
class QPushButton;

class DevCloudInfo : public DialogEx {
    Q_OBJECT

public:
    explicit DevCloudInfo(QWidget* parent = nullptr);

    // Null: add mode; a device: rename mode for it.
    void SetDevice(const CDeviceBean* device);

private slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    CustomEdit* m_pName;
    CustomEdit* m_pCode;
    QLabel* m_pCodeLabel;
    CustomCheck* m_pSync;
    QPushButton* m_pOk;
    CDeviceBean m_device;
    bool m_adding = true;
};
