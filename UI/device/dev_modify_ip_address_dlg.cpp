/*
 * Edits a found device's network address in a modal dialog. The caller prefills address, mask and
 * gateway, runs the dialog, and on acceptance reads the five fields back through the getters. OK
 * accepts only after every check in on_okBtn_clicked passes. Each failed check shows a failure
 * message and leaves the dialog open.
 */
#include "device/dev_modify_ip_address_dlg.h"

#include <QPushButton>

#include "kit/custom_edit.h"
#include "kit/dialog_title.h"
#include "kit/ip_address.h"
#include "kit/pop_info.h"
#include "ui_dev_modify_ip_address_dlg.h"

DevModifyIpAddressDlg::DevModifyIpAddressDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevModifyIpAddressDlg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->UserNameEdit->SetInputType(CustomEdit::InputIdentifier, 32, 0);
    ui->passwordEdit->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pTitle->GetMaxButton()->hide();
}

DevModifyIpAddressDlg::~DevModifyIpAddressDlg()
{
    delete ui;
}

void DevModifyIpAddressDlg::SetNetworkAddress(const QString& ip, const QString& mask, const QString& gateway)
{
    ui->ipwidget->SetText(ip);
    ui->maskWidget->SetText(mask);
    ui->gatewaWidget->SetText(gateway);
}

QString DevModifyIpAddressDlg::GetIpAddress() const
{
    return ui->ipwidget->GetText();
}

QString DevModifyIpAddressDlg::GetSubnetMask() const
{
    return ui->maskWidget->GetText();
}

QString DevModifyIpAddressDlg::GetGateway() const
{
    return ui->gatewaWidget->GetText();
}

QString DevModifyIpAddressDlg::GetUserName() const
{
    return ui->UserNameEdit->text();
}

QString DevModifyIpAddressDlg::GetPassword() const
{
    return ui->passwordEdit->text();
}

void DevModifyIpAddressDlg::on_okBtn_clicked()
{
    const auto refuse = [](const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
    };
    // A mask of no bits or of all bits leaves the device no subnet it can be reached in.
    const quint32 mask = ui->maskWidget->ToULongIp();
    const bool maskUsable = ui->maskWidget->IsValidMask() && mask != 0 && mask != 0xFFFFFFFFu;
    if (!ui->ipwidget->IsValidHostIp(maskUsable ? mask : 0xFFFFFF00u)) {
        refuse(tr("Please enter a valid host IP."));
        return;
    }
    if (!maskUsable) {
        refuse(tr("Please enter a valid subnet mask address."));
        return;
    }
    if (!ui->gatewaWidget->IsValidHostIp(mask)) {
        refuse(tr("The default gateway should be a valid host IP."));
        return;
    }
    if ((ui->gatewaWidget->ToULongIp() & mask) != (ui->ipwidget->ToULongIp() & mask)
        || ui->gatewaWidget->ToULongIp() == ui->ipwidget->ToULongIp()) {
        refuse(tr("The default gateway should be in the subnet of the IP address."));
        return;
    }
    // The password may stay empty; only the user name is required.
    if (ui->UserNameEdit->text().isEmpty()) {
        refuse(tr("The username cannot be empty."));
        return;
    }
    accept();
}

void DevModifyIpAddressDlg::on_cancleBtn_clicked()
{
    // The discovery panel acts only on Accepted, so closing here leaves the device unchanged.
    close();
}

#include "moc_dev_modify_ip_address_dlg.cpp"
