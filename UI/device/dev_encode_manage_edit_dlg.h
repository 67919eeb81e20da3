#pragma once
// The modal "Device Info" editor of registered encoding devices: name,
// address, port and credentials of one device, or the credentials alone of
// several. The caller writes the result to the service.

#include "kit/dialog_ex.h"
#include "records_device.h"

namespace Ui {
class DevEncodeManageEditDlg;
}

class DevEncodeManageEditDlg : public DialogEx {
    Q_OBJECT

public:
    DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent, bool batch);
    ~DevEncodeManageEditDlg() override;

    // Copies the form into the record: one device its name, address and port;
    // both cases user name and password. Other fields stay.
    void GetDeviceInfo(CDeviceBean& device) const;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevEncodeManageEditDlg* ui;
    bool m_bBatch;
};
