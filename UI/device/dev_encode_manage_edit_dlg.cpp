/*
 * Edits registered encoding devices in one form. For a single device it edits the name, address,
 * port and credentials; in batch mode it edits the credentials alone and hides the other rows. The
 * constructor fills every field from the given record. on_okBtn_clicked validates the visible
 * fields, remembers the credentials for the Single or Batch case and accepts, and the caller then
 * reads the form back through GetDeviceInfo.
 */
#include "device/dev_encode_manage_edit_dlg.h"

#include <QPushButton>

#include "device/device_user_info.h"
#include "kit/custom_edit.h"
#include "kit/dev_addr_edit.h"
#include "kit/dialog_title.h"
#include "kit/pop_info.h"
#include "ui_dev_encode_manage_edit_dlg.h"

namespace {
constexpr int kMaxNameLength = 64;
}

DevEncodeManageEditDlg::DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent, bool batch)
    : DialogEx(parent)
    , ui(new Ui::DevEncodeManageEditDlg)
    , m_bBatch(batch)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    const bool domain = device.addressKind == ADDRESS_KIND_DDNS;
    ui->lblAddr->setText(domain ? tr("Domain") : tr("IP/Domain"));
    // DDNS devices and batches show no port row; batches also hide the name and address rows.
    ui->lblPort->setVisible(!domain && !batch);
    ui->portEdit->setVisible(!domain && !batch);
    for (QWidget* w : { static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->devNameEdit),
             static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->ipWidget) })
        w->setVisible(!batch);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->devNameEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    ui->userNameEdit->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->passWordEdit->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->portEdit->SetRange(65535, 1);
    // Hidden fields are filled too, so in a batch the name field holds the passed device's name.
    ui->devNameEdit->setText(QString::fromStdString(device.name));
    ui->ipWidget->setText(QString::fromStdString(device.ip));
    ui->userNameEdit->setText(QString::fromStdString(device.userName));
    ui->passWordEdit->setText(QString::fromStdString(device.password));
    ui->portEdit->setText(QString::number(device.port));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pTitle->GetMaxButton()->hide();
}

DevEncodeManageEditDlg::~DevEncodeManageEditDlg()
{
    delete ui;
}

void DevEncodeManageEditDlg::GetDeviceInfo(CDeviceBean& device) const
{
    // In batch mode only the credentials are written, so each device keeps its own name, address
    // and port.
    if (!m_bBatch) {
        device.name = ui->devNameEdit->text().toStdString();
        device.ip = ui->ipWidget->text().toStdString();
        // A hidden port field (a DDNS device) keeps the device's port.
        if (ui->portEdit->isVisibleTo(this))
            device.port = ui->portEdit->text().toInt();
    }
    device.userName = ui->userNameEdit->text().toStdString();
    device.password = ui->passWordEdit->text().toStdString();
}

void DevEncodeManageEditDlg::on_okBtn_clicked()
{
    const auto refuse = [](int type, const QString& text) { PopInfo::GetInstance()->ShowMsg(PopMsg(type, text)); };
    if (!m_bBatch && ui->devNameEdit->text().isEmpty()) {
        refuse(PopMsg::TYPE_INFO, tr("The device name cannot be empty."));
        return;
    }
    // This check also runs in batch mode, against the name filled from the passed device; a name
    // of 64 characters or more is refused.
    if (ui->devNameEdit->text().size() >= kMaxNameLength) {
        refuse(PopMsg::TYPE_INFO, tr("The device name too long."));
        return;
    }
    if (!m_bBatch && ui->ipWidget->text().isEmpty()) {
        refuse(PopMsg::TYPE_FAILURE, tr("The IP/domain cannot be empty."));
        return;
    }
    // An empty port would be sent as 0 and cut the device off.
    if (ui->portEdit->isVisibleTo(this) && ui->portEdit->text().toInt() <= 0) {
        // isVisibleTo follows the rows hidden in the constructor, so batches and DDNS devices skip
        // the port check.
        refuse(PopMsg::TYPE_INFO, tr("The port cannot be empty."));
        return;
    }
    if (ui->userNameEdit->text().isEmpty()) {
        refuse(PopMsg::TYPE_INFO, tr("Please enter the username."));
        return;
    }
    DeviceCredentials credentials { ui->userNameEdit->text(), ui->passWordEdit->text() };
    // The credentials are remembered under the Single or Batch case before the dialog is accepted.
    DeviceUserInfo::Save(DeviceUserInfo::Encoder, credentials, m_bBatch ? DeviceUserInfo::Batch : DeviceUserInfo::Single);
    accept();
}

void DevEncodeManageEditDlg::on_cancleBtn_clicked()
{
    close();
}

#include "moc_dev_encode_manage_edit_dlg.cpp"
