#pragma once

#include <list>

#include <QPointer>

#include "kit/dialog_ex.h"
#include "service_manager.h"

namespace Ui {
class LoginCloudDevice;
}

class QListWidgetItem;
class QThread;
class GetNatTypeThread;
class LoginDlg;

// Picks the VMS device of a logged-in cloud account and logs in to it.
// exec() gives 0 after a successful device login, -1 when closed, otherwise
// the failed device login's code.
class LoginCloudDevice : public DialogEx {
    Q_OBJECT

public:
    // exec()'s answer when the chooser is closed without a device login.
    static constexpr int kClosed = -1;

    explicit LoginCloudDevice(QWidget* parent = nullptr);
    ~LoginCloudDevice() override;

    // The account shown in the list header; also reloads the devices.
    void SetAccount(const QString& account);
    // The service area of the next network detection.
    void SetRegion(int area);
    // The login dialog that opens this one: the chooser sits beside it and
    // asks it to end the current login before a device login.
    void SetLoginDialog(LoginDlg* dlg);

    const CCloudDevBean& ChosenDevice() const { return m_chosen; }
    // The running network detection, null when idle.
    QThread* DetectionThread() const;

public slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onBtnCancelClicked();
    void onRefreshDevList();
    void OnCloseWindow() override;
    void OnGetNatType();
    void OnSetNatType(int type);
    // Escape and the window system's close end like the title bar's close.
    void reject() override;

    // The detection label's text of a network type code; empty for other codes.
    static QString NatTypeText(int type);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadDevices();
    void FillDeviceList();
    bool TakeDevice(QListWidgetItem* item);
    void Finish(int code);

    Ui::LoginCloudDevice* ui;
    QString m_account;
    std::list<CCloudDevBean> m_devices;
    CCloudDevBean m_chosen;
    int m_area = 1;
    GetNatTypeThread* m_pNatThread = nullptr;
    QPointer<LoginDlg> m_pLoginDlg;
};
