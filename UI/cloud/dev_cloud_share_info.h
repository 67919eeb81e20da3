#pragma once
// "Share My Cloud Device": shares one own device with another cloud account
// for a right until a time, with a description.

#include "kit/dialog_ex.h"
#include "records_device.h"

class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;
class QComboBox;

class DevCloudShareInfo : public DialogEx {
    Q_OBJECT

public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);

    // The device to share; null changes nothing.
    void SetDeviceInfo(const CDeviceBean* device);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pName;
    CustomEdit* m_pTo;
    CustomDateTimeEdit* m_pUntil;
    QComboBox* m_pRights;
    MulitLineEdit* m_pDesc;
    qint64 m_devId = -1;
    std::string m_devName;
};
