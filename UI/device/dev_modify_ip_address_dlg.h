#pragma once
// The modal "Edit Network Address" of a found device: address, subnet mask,
// default gateway and the credentials the device asks for the change.

#include "kit/dialog_ex.h"

namespace Ui {
class DevModifyIpAddressDlg;
}

class DevModifyIpAddressDlg : public DialogEx {
    Q_OBJECT

public:
    explicit DevModifyIpAddressDlg(QWidget* parent = nullptr);
    ~DevModifyIpAddressDlg() override;

    void SetNetworkAddress(const QString& ip, const QString& mask, const QString& gateway);
    QString GetIpAddress() const;
    QString GetSubnetMask() const;
    QString GetGateway() const;
    QString GetUserName() const;
    QString GetPassword() const;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevModifyIpAddressDlg* ui;
};
