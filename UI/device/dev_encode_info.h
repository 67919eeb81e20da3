#pragma once
// The modal "Device Info" through which encoding devices are registered: one
// device by address or domain, every address of a range, or one device by its
// DDNS domain; into the default group or a chosen one.

#include "kit/waitingdlg.h"
#include "records_device.h"

namespace Ui {
class DevEncodeInfo;
}

class DevEncodeInfo : public WaitTaskDialog {
    Q_OBJECT

public:
    explicit DevEncodeInfo(QWidget* parent = nullptr);
    ~DevEncodeInfo() override;

    bool CheckInput();
    // Adds what the form describes to the group (-1: the default group).
    void AddDevices(qint64 groupId);
    // One device; a failure is shown when report is set. The service's code.
    int AddOneDevice(CDeviceBean& device, qint64 groupId, bool report);
    void LoadUserInfo();
    void SaveUserInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void on_oCancelBtn_clicked();
    void OnAddToDefault();
    void OnAddToGroup();
    void on_oSingle_clicked();
    void on_oMultiple_clicked();
    void on_oDdns_clicked();

private:
    // Shows the rows of a mode: name and address (one device), the range, the port.
    void ShowRows(bool oneDevice, bool range, bool port, const QString& addressLabel);
    // The add of a button: false when the dialog stays open.
    bool AddAndClose(qint64 groupId);

    Ui::DevEncodeInfo* ui;
    bool m_bOneDevice = true;
};
