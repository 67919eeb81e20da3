/*
 * Registers encoding devices from a form with three modes: one device by address, one by DDNS
 * domain with no port row, or every address of a numeric range. The mode slots set m_bOneDevice
 * and the visible rows through ShowRows, and CheckInput validates what is visible. AddAndClose
 * builds one template record from the shared credentials and port and checks the registered count
 * against MAX_ENCODING_DEVICES. It then adds one device directly or hands the range's records to a
 * DevAddThread. Its return decides whether a button slot accepts the dialog; a range run instead
 * ends in OnTaskDone, which shows the per-device results and accepts.
 */
#include "device/dev_encode_info.h"

#include <QKeyEvent>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "device/dev_add_thread.h"
#include "device/dev_select_group_dlg.h"
#include "device/device_popups.h"
#include "device/device_user_info.h"
#include "kit/custom_edit.h"
#include "kit/dev_addr_edit.h"
#include "kit/ip_address.h"
#include "kit/pop_info.h"
#include "kit/widget_title.h"
#include "service_manager.h"
#include "ui_dev_encode_info.h"

using DevicePopups::Inform;

namespace {
constexpr int kMaxNameLength = 64;
} // namespace

DevEncodeInfo::DevEncodeInfo(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevEncodeInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->frame->setObjectName(QStringLiteral("EncodePanelTitle"));
    ui->widgetTitle->SetTitle(tr("Device Info"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    ui->oDevNameEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    ui->oUserEdit->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->oPasswordEdit->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->oPortEdit->SetRange(65535, 1);

    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->btnAddToGroup->setObjectName(QStringLiteral("btnFour"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnFour"));
    connect(ui->addBtn, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToDefault);
    connect(ui->btnAddToGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
    // The title bar's close clicks the cancel button, so both ways end in on_oCancelBtn_clicked.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, ui->oCancelBtn, &QPushButton::click);

    ui->oSingle->setChecked(true);
    // setChecked does not emit clicked, so the single-device rows are set by calling the slot
    // directly.
    on_oSingle_clicked();
    // Fills the remembered encoder credentials and sets the port to 80.
    LoadUserInfo();

    CCustomizedInfo branding;
    // An empty label is handled like a failed read: the DDNS choice keeps the form's text.
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(3, "branding not read (%d); the DDNS choice keeps its own name", rc);
    else if (!branding.ddnsLabel.empty())
        ui->oDdns->setText(QString::fromStdString(branding.ddnsLabel));
}

DevEncodeInfo::~DevEncodeInfo()
{
    delete ui;
}

void DevEncodeInfo::ShowRows(bool oneDevice, bool range, bool port, const QString& addressLabel)
{
    for (QWidget* w : { static_cast<QWidget*>(ui->oDevNameLabel), static_cast<QWidget*>(ui->oDevNameEdit),
             static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->oDevAddr) })
        w->setVisible(oneDevice);
    for (QWidget* w : { static_cast<QWidget*>(ui->lblStartIP), static_cast<QWidget*>(ui->oIpStart),
             static_cast<QWidget*>(ui->lblEndIP), static_cast<QWidget*>(ui->oIpEnd) })
        w->setVisible(range);
    ui->label_2->setVisible(port);
    ui->oPortEdit->setVisible(port);
    ui->lblAddr->setText(addressLabel);
}

void DevEncodeInfo::on_oSingle_clicked()
{
    m_bOneDevice = true;
    ShowRows(true, false, true, tr("IP/Domain"));
}

void DevEncodeInfo::on_oMultiple_clicked()
{
    m_bOneDevice = false;
    ShowRows(false, true, true, tr("IP/Domain"));
}

void DevEncodeInfo::on_oDdns_clicked()
{
    m_bOneDevice = true;
    ShowRows(true, false, false, tr("Domain"));
}

void DevEncodeInfo::LoadUserInfo()
{
    const DeviceCredentials remembered = DeviceUserInfo::Load(DeviceUserInfo::Encoder);
    ui->oUserEdit->setText(remembered.user);
    ui->oPasswordEdit->setText(remembered.password);
    ui->oPortEdit->setText(QStringLiteral("80"));
}

void DevEncodeInfo::SaveUserInfo()
{
    DeviceUserInfo::Save(DeviceUserInfo::Encoder, { ui->oUserEdit->text(), ui->oPasswordEdit->text() });
}

bool DevEncodeInfo::CheckInput()
{
    if (m_bOneDevice) {
        if (ui->oDevNameEdit->text().isEmpty()) {
            Inform(tr("The device name cannot be empty."));
            return false;
        }
        if (ui->oDevAddr->text().isEmpty()) {
            Inform(tr("The IP/domain cannot be empty."));
            return false;
        }
    } else {
        if (!ui->oIpStart->IsValidHostIp()) {
            Inform(tr("Start IP is not a valid host address."));
            return false;
        }
        if (!ui->oIpEnd->IsValidHostIp()) {
            Inform(tr("End IP is not a valid host address."));
            return false;
        }
        if (ui->oIpStart->ToULongIp() > ui->oIpEnd->ToULongIp()) {
            Inform(tr("Start IP should be less than end IP."));
            return false;
        }
    }
    // An empty port would register the device at port 0.
    if (ui->oPortEdit->isVisibleTo(this) && ui->oPortEdit->text().toInt() <= 0) {
        // isVisibleTo follows the rows hidden by ShowRows, even before the dialog is shown, so the
        // DDNS mode skips this check.
        Inform(tr("The port cannot be empty."));
        return false;
    }
    // Only the user name is required; the password may stay empty.
    if (ui->oUserEdit->text().isEmpty()) {
        Inform(tr("Please enter the username."));
        return false;
    }
    return true;
}

int DevEncodeInfo::AddOneDevice(CDeviceBean& device, qint64 groupId, bool report)
{
    const int rc = CServiceManager::GetInstance()->DevAddElement(device, groupId);
    // The failure code is shown only when report is set; it is returned either way, with 0 as
    // success.
    if (rc != 0 && report)
        DevicePopups::FailCode(rc);
    return rc;
}

void DevEncodeInfo::AddDevices(qint64 groupId)
{
    // The result is dropped, so this path never accepts the dialog, even after a successful add.
    AddAndClose(groupId);
}

bool DevEncodeInfo::AddAndClose(qint64 groupId)
{
    if (!CheckInput())
        return false;
    CDeviceBean device;
    // Every device added here is a copy of this template with the form's credentials and port.
    device.id = -1;
    device.userName = ui->oUserEdit->text().toStdString();
    device.password = ui->oPasswordEdit->text().toStdString();
    device.port = ui->oPortEdit->text().toInt();
    device.category = DEVICE_KIND_ENCODING;
    device.type = DEVICE_TYPE_NEW_ENCODER;

    std::list<long long> ids;
    if (const int rc = CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_LIST_ENCODING, ids)) {
        // Without the count the limit cannot be kept: nothing is added.
        DevicePopups::FailCode(rc);
        return false;
    }
    const int registered = static_cast<int>(ids.size());
    if (m_bOneDevice) {
        // Credentials are remembered before the limit check, so they are saved even when nothing
        // is added.
        SaveUserInfo();
        if (registered >= MAX_ENCODING_DEVICES) {
            Inform(tr("The number of encoding devices reached the upper limit."));
            return true;
        }
        device.name = ui->oDevNameEdit->text().toStdString();
        device.ip = ui->oDevAddr->text().trimmed().toStdString();
        device.addressKind = ui->oDdns->isChecked() ? ADDRESS_KIND_DDNS : ADDRESS_KIND_IP;
        // A refused device keeps the dialog open with what was typed.
        if (AddOneDevice(device, groupId, true) != 0)
            return false;
        ui->oDevNameEdit->clear();
        ui->oDevAddr->clear();
        return true;
    }

    SaveUserInfo();
    if (registered > MAX_ENCODING_DEVICES) {
        Inform(tr("The number of encoding devices reached the upper limit."));
        return false;
    }
    const quint32 start = ui->oIpStart->ToULongIp();
    const quint32 end = ui->oIpEnd->ToULongIp();
    // Computed in 64 bits, so a range over the whole address space gives 4294967296 instead of
    // wrapping to 0.
    const qint64 count = qint64(end) - qint64(start) + 1;
    const int freeRoom = MAX_ENCODING_DEVICES - registered;
    if (count > freeRoom) {
        Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                   .arg(MAX_ENCODING_DEVICES)
                   .arg(freeRoom));
        return false;
    }
    QList<CDeviceBean> devices;
    for (qint64 ip = start; ip <= end && devices.size() < freeRoom; ++ip) {
        const std::string text = IpAddress::ULongToIpString(static_cast<quint32>(ip));
        device.name = text;
        device.ip = text;
        devices.append(device);
    }
    // The add runs as a task; returning false keeps the dialog open until OnTaskDone.
    StartTask(new DevAddThread(devices, groupId, freeRoom));
    return false; // the task's end closes the dialog
}

void DevEncodeInfo::OnAddToDefault()
{
    if (AddAndClose(-1))
        accept();
}

void DevEncodeInfo::OnAddToGroup()
{
    // Checked first, so an invalid form is reported before the group chooser opens; AddAndClose
    // checks again.
    if (!CheckInput())
        return;
    DevSelectGroupDlg groups(this);
    if (groups.exec() != QDialog::Accepted)
        return;
    if (AddAndClose(groups.m_nGroupId))
        accept();
}

void DevEncodeInfo::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter adds; Return and Escape do nothing here.
    if (event->key() == Qt::Key_Enter)
        OnAddToDefault();
}

void DevEncodeInfo::OnTaskDone(int result, TaskThread* thread)
{
    Q_UNUSED(result);
    // Results appear only for a DevAddThread; the dialog is accepted whatever the task or its
    // result.
    if (auto* task = dynamic_cast<DevAddThread*>(thread))
        PopInfo::GetInstance()->ShowBatchResult(task->GetResults(), true);
    accept();
}

void DevEncodeInfo::on_oCancelBtn_clicked()
{
    close();
}

#include "moc_dev_encode_info.cpp"
