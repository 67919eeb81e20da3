/*
 * Edits one decoder record in a modal form. The constructor fills in the remembered decoder
 * credentials, and SetDevice() picks add or edit mode and fills the fields. OK validates the
 * input, sends the record to the service and, on success, remembers the entered credentials and
 * accepts. Any failure, in the input or from the service, shows a message and leaves the dialog
 * open.
 */
#include "device/dev_decoder_info.h"

#include <QPushButton>

#include "common/txt_err_code.h"
#include "device/device_user_info.h"
#include "kit/custom_edit.h"
#include "kit/dev_addr_edit.h"
#include "kit/dialog_title.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_dev_decoder_info.h"

namespace {
constexpr int kMaxNameLength = 64;
// The port a new decoder starts with in add mode.
const char* const kDefaultPort = "82";
} // namespace

DevDecoderInfo::DevDecoderInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevDecoderInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->oDcNameEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    ui->oDcPortEdit->SetRange(65535, 1);
    ui->oDcUserNameEdit->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->oDcPasswordEdit->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->CancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();
    // This runs before SetDevice(), so add mode shows the remembered credentials and edit mode
    // replaces them with the decoder's own.
    LoadUserInfo();
}

DevDecoderInfo::~DevDecoderInfo()
{
    delete ui;
}

void DevDecoderInfo::LoadUserInfo()
{
    const DeviceCredentials remembered = DeviceUserInfo::Load(DeviceUserInfo::Decoder);
    ui->oDcUserNameEdit->setText(remembered.user);
    ui->oDcPasswordEdit->setText(remembered.password);
}

void DevDecoderInfo::SetDevice(const CDeviceBean* record)
{
    if (!record) {
        m_bAdd = true;
        ui->oDcPortEdit->setText(QLatin1String(kDefaultPort));
        ui->addBtn->setText(tr("Add"));
        return;
    }
    // The whole record is kept, so fields the form does not show go back to the service unchanged
    // on OK.
    m_device = *record;
    m_bAdd = false;
    ui->oDcNameEdit->setText(QString::fromStdString(record->name));
    ui->ipWidget->setText(QString::fromStdString(record->ip));
    ui->oDcPortEdit->setText(QString::number(record->port));
    // The decoder's own credentials, not the remembered ones: an edit must not change them unasked.
    ui->oDcUserNameEdit->setText(QString::fromStdString(record->userName));
    ui->oDcPasswordEdit->setText(QString::fromStdString(record->password));
    ui->addBtn->setText(tr("OK"));
}

void DevDecoderInfo::on_addBtn_clicked()
{
    const auto refuse = [](const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
    };
    // Checks go in field order, and the first failure stops.
    if (ui->oDcNameEdit->text().isEmpty()) {
        refuse(tr("The device name cannot be empty."));
        return;
    }
    if (ui->ipWidget->text().isEmpty()) {
        refuse(tr("The IP/domain cannot be empty."));
        return;
    }
    // toInt() gives 0 for empty or non-numeric text, so both are refused as an empty port.
    if (ui->oDcPortEdit->text().toInt() <= 0) {
        refuse(tr("The port cannot be empty."));
        return;
    }
    if (ui->oDcUserNameEdit->text().isEmpty()) {
        refuse(tr("The username cannot be empty."));
        return;
    }
    m_device.name = ui->oDcNameEdit->text().toStdString();
    m_device.ip = ui->ipWidget->text().toStdString();
    m_device.userName = ui->oDcUserNameEdit->text().toStdString();
    m_device.password = ui->oDcPasswordEdit->text().toStdString();
    m_device.port = ui->oDcPortEdit->text().toInt();
    m_device.category = DEVICE_KIND_DECODING;
    // Edit mode keeps the record's type and address kind as loaded.
    if (m_bAdd) {
        // A new decoder's type and address kind until it has connected.
        m_device.type = DEVICE_TYPE_NEW_DECODER;
        m_device.addressKind = ADDRESS_KIND_IP;
    }
    CDeviceBean copy = m_device;
    CServiceManager* svc = CServiceManager::GetInstance();
    // In add mode, -1 registers a new decoder in the default group; in edit mode, the registered
    // decoder is changed through the id kept in m_device.
    const int rc = m_bAdd ? svc->DevAddElement(copy, -1) : svc->DevModifyElement(copy);
    if (rc != 0) {
        refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The credentials are saved in both modes, and only after the service accepted the record, so
    // a refused entry is never remembered.
    DeviceUserInfo::Save(DeviceUserInfo::Decoder, { ui->oDcUserNameEdit->text(), ui->oDcPasswordEdit->text() });
    accept();
}

void DevDecoderInfo::on_CancleBtn_clicked()
{
    reject();
}

#include "moc_dev_decoder_info.cpp"
