/*
 * Lets the operator pick a device of a logged-in cloud account, log in to it, and run a network
 * type detection on a worker thread. SetAccount loads the account's devices from the service and
 * rebuilds the list under a header row that cannot be chosen. A click on a selectable row copies
 * its device into m_chosen, and OK or a double click logs in to that device. On success the device
 * is written into the start-up record, and Finish hides the dialog with the login's code.
 * m_pNatThread holds the detection from OnGetNatType until OnSetNatType or the destructor lets it
 * go.
 */
#include "shell/login_cloud_device.h"

#include <QListWidget>
#include <QPushButton>

#include "common/txt_err_code.h"
#include "kit/abandoned_threads.h"
#include "kit/my_messag_box.h"
#include "shell/cloud_dev_list_item.h"
#include "shell/get_nat_type_thread.h"
#include "shell/login_dlg.h"
#include "shell/startup_record.h"
#include "svc_codes.h"
#include "ui_login_cloud_device.h"

namespace {
const char kProbeEnabled[] = ":/pic/button/probe_enable.png";
const char kProbeDisabled[] = ":/pic/button/probe_disable.png";
// How long a closing chooser waits for a detection still running.
const unsigned long kDetectWaitMs = 5000;
} // namespace

LoginCloudDevice::LoginCloudDevice(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginCloudDevice)
{
    ui->setupUi(this);
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeEnabled)));
    // The message label stays hidden until a detection starts.
    ui->label_mess->hide();

    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->refreshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    ui->CoudDevList->setObjectName(QStringLiteral("cloudDevList"));

    setModal(true);
    ui->CoudDevList->setMovement(QListView::Static);
    ui->CoudDevList->setViewMode(QListView::ListMode);
    ui->CoudDevList->setIconSize(QSize(30, 19));

    connect(ui->CoudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(ui->CoudDevList, &QListWidget::itemDoubleClicked, this, &LoginCloudDevice::onItemDoubleClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(ui->refreshBtn, &QPushButton::clicked, this, &LoginCloudDevice::onRefreshDevList);
    connect(ui->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    // Disconnecting first means no nat_type sent while or after this dialog is destroyed reaches
    // OnSetNatType.
    if (m_pNatThread) {
        // The detection cannot be interrupted; it is never deleted while it
        // runs. Once finished it deletes itself (finished -> deleteLater).
        disconnect(m_pNatThread, nullptr, this, nullptr);
        m_pNatThread->requestInterruption();
        // wait() gives false when run() has not returned within 5000 ms; the still running thread
        // is then handed to abandonedthreads instead of being deleted.
        if (!m_pNatThread->wait(kDetectWaitMs))
            abandonedthreads::Add(m_pNatThread);
        m_pNatThread = nullptr;
    }
    delete ui;
}

// Reloading on every call keeps the list in step with the account. A failed load shows the error
// and leaves only the header row.
void LoginCloudDevice::SetAccount(const QString& account)
{
    m_account = account;
    LoadDevices();
    FillDeviceList();
}

void LoginCloudDevice::SetRegion(int area)
{
    m_area = area;
}

QThread* LoginCloudDevice::DetectionThread() const
{
    return m_pNatThread;
}

void LoginCloudDevice::SetLoginDialog(LoginDlg* dlg)
{
    m_pLoginDlg = dlg;
}

// Codes 0 to 8 have texts. Any other code, for example 9, gives an empty string, and OnSetNatType
// then keeps the label's current text.
QString LoginCloudDevice::NatTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("NAT Type: Unidentified");
    case 1:
        return tr("Failed");
    case 2:
        return tr("NAT Type: No NAT, public IP, no firewall");
    case 3:
        return tr("NAT Type: UDP blocked");
    case 4:
        return tr("NAT Type: Full cone NAT");
    case 5:
        return tr("NAT Type: Restricted cone NAT");
    case 6:
        return tr("NAT Type: Port restricted cone NAT");
    case 7:
        return tr("NAT Type: Symmetric NAT");
    case 8:
        return tr("NAT Type: No NAT, public IP, symmetric UDP firewall");
    default:
        return QString();
    }
}

void LoginCloudDevice::LoadDevices()
{
    // Cleared before the query, so a failed query shows no devices left over from an earlier load.
    m_devices.clear();
    const int ret = CServiceManager::GetInstance()->SessiongGetCloudDeviceInfo(m_devices);
    if (ret != SVC_OK)
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, TxtErrCode::GetInstance()->GetErrText(ret));
}

void LoginCloudDevice::FillDeviceList()
{
    QListWidget* list = ui->CoudDevList;
    list->clear();

    SetTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VMS device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));

    // The header row is built from an empty device and marked not selectable, so TakeDevice
    // refuses it.
    auto* header = new CloudDevListItem(CCloudDevBean(), false, list);
    header->setText(tr("Cloud Account") + QStringLiteral("  ") + m_account);
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(100, 30));

    for (const CCloudDevBean& dev : m_devices) {
        // Only state 1 rows get the online icon and item flags. Every other state gets the offline
        // icon and NoItemFlags.
        auto* item = new CloudDevListItem(dev, dev.state != 0, list);
        if (dev.state == 1) {
            item->setIcon(QIcon(QStringLiteral(":/pic/tree_node/vms_online.png")));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        } else {
            item->setIcon(QIcon(QStringLiteral(":/pic/tree_node/vms_offline.png")));
            item->setFlags(Qt::NoItemFlags);
        }
        item->setText(QString::fromStdString(dev.name));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

bool LoginCloudDevice::TakeDevice(QListWidgetItem* item)
{
    // Rows of another item class, the header and devices of state 0 are refused, and m_chosen is
    // then left as it was.
    auto* row = dynamic_cast<CloudDevListItem*>(item);
    if (!row || !row->IsSelectable())
        return false;
    m_chosen = row->Device();
    return true;
}

void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    // A single click only records the choice; the login waits for OK.
    TakeDevice(item);
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    if (TakeDevice(item))
        onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    // An empty devId means nothing was chosen since the last attempt, because every attempt clears
    // it below.
    if (m_chosen.devId.empty()) {
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, tr("Please select one device."));
        return;
    }
    if (m_pLoginDlg)
        m_pLoginDlg->HideFrame(true);

    const int ret = CServiceManager::GetInstance()->SessionLoginCloudDev(m_chosen);
    if (ret == SVC_OK) {
        // The record is read, changed and written back, so its other fields are kept. A failed
        // read skips the write.
        CStartupParam record;
        int rc = StartupRecord::Read(record);
        if (rc == SVC_OK) {
            record.cloudDevId = m_chosen.devId;
            record.userName = m_chosen.accountName;
            rc = StartupRecord::Write(record);
        }
        if (rc != SVC_OK)
            ORVANE_LOG(4, "start-up record not updated: %d; the chosen cloud device is not remembered", rc);
    }
    // The choice and the selection are cleared whatever the outcome. After a failed login the
    // chooser opens again with nothing chosen, and the operator must pick again.
    m_chosen.devId.clear();
    ui->CoudDevList->setCurrentItem(nullptr);
    Finish(ret);
}

void LoginCloudDevice::onBtnCancelClicked()
{
    OnCloseWindow();
}

void LoginCloudDevice::onRefreshDevList()
{
    LoadDevices();
    FillDeviceList();
}

void LoginCloudDevice::OnCloseWindow()
{
    ui->label_mess->hide();
    Finish(kClosed);
}

void LoginCloudDevice::reject()
{
    OnCloseWindow();
}

// Hiding a dialog that runs exec() ends its loop, so exec() returns code. The chooser itself is
// kept for the next use.
void LoginCloudDevice::Finish(int code)
{
    setResult(code);
    hide();
}

void LoginCloudDevice::OnGetNatType()
{
    // One detection at a time; the button is also disabled while one runs.
    if (m_pNatThread)
        return;
    ui->label_mess->setText(tr("Detecting... Please wait."));
    ui->label_mess->show();
    ui->delect->setEnabled(false);
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeDisabled)));

    // The area is passed when the thread is made, so a later SetRegion only affects the next
    // detection.
    m_pNatThread = new GetNatTypeThread(m_area);
    connect(m_pNatThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType);
    // Released on the user-interface thread once run() has returned.
    connect(m_pNatThread, &QThread::finished, m_pNatThread, &QObject::deleteLater);
    m_pNatThread->start(QThread::InheritPriority);
}

void LoginCloudDevice::OnSetNatType(int type)
{
    const QString text = NatTypeText(type);
    if (!text.isEmpty())
        ui->label_mess->setText(text);
    ui->delect->setEnabled(true);
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeEnabled)));
    // quit() ends the thread's event loop. Dropping the pointer lets the next detection start, and
    // finished still deletes the thread.
    if (m_pNatThread) {
        disconnect(m_pNatThread, nullptr, this, nullptr);
        m_pNatThread->quit();
        m_pNatThread = nullptr;
    }
}

void LoginCloudDevice::showEvent(QShowEvent*)
{
    // Beside the login dialog; no centring over a parent.
    if (m_pLoginDlg)
        move(m_pLoginDlg->pos() + QPoint(100, 0));
}

#include "moc_login_cloud_device.cpp"
