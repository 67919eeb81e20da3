/*
 * Builds the cloud entry of device management: a login panel and an account panel in one layout,
 * with SetLoginState keeping exactly one of them visible. Service device events become update_sig,
 * which is queued to this widget and merged by a single-shot timer into one reload of the two
 * tables here and the two in the details window. Login, logout, refresh and manage-state changes
 * run as tasks, and OnTaskDone tells them apart by type to switch panels or reload. A remembered
 * account starts its login task at the end of construction.
 */
#include "cloud/dev_cloud.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "cloud/cloud_login_config.h"
#include "cloud/cloud_tasks.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_login.h"
#include "cloud/dev_cloud_mine.h"
#include "cloud/dev_cloud_share.h"
#include "group/group_widgets.h"
#include "service_manager.h"

namespace {
// The delay from the first event of a burst to the reload; events arriving inside it add no second
// reload (see OnUpdate).
constexpr int kReloadDelayMs = 500;

// Gives the button a name so that connectSlotsByName can bind the on_<name>_clicked slots before
// the constructor replaces these names with style sheet names.
QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

DevCloud::DevCloud(QWidget* parent)
    : WaitTaskWidget(parent, false, false)
{
    setObjectName(QStringLiteral("DevCloud"));
    // Registered so that these argument types can travel over queued connections, such as
    // devDelete_sig below.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<std::list<DEV_ID>>("std::list<DEV_ID>");
    resize(693, 402);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pLoginPanel = new QWidget(this);
    m_pLoginPanel->setObjectName(QStringLiteral("oUnregPanel"));
    auto* loginLayout = new QVBoxLayout(m_pLoginPanel);
    auto* loginRow = new QFrame(m_pLoginPanel);
    loginRow->setObjectName(QStringLiteral("horizontalFrame_2"));
    auto* loginRowLayout = new QHBoxLayout(loginRow);
    loginRowLayout->setSpacing(10);
    QPushButton* login = Button(loginRow, "oLoginBtn", tr("Login"));
    QPushButton* reg = Button(loginRow, "oRegBtn", tr("Register"));
    reg->setFixedHeight(25);
    auto* line = new QLabel(loginRow);
    line->setObjectName(QStringLiteral("divisionLine_12"));
    loginRowLayout->addWidget(login);
    loginRowLayout->addWidget(reg);
    loginRowLayout->addWidget(line);
    loginRowLayout->addStretch(1);
    loginLayout->addWidget(loginRow);
    loginLayout->addStretch(1);
    layout->addWidget(m_pLoginPanel);

    m_pAccountPanel = new QWidget(this);
    m_pAccountPanel->setObjectName(QStringLiteral("oRegPanel"));
    auto* accountLayout = new QVBoxLayout(m_pAccountPanel);
    accountLayout->setSpacing(0);
    accountLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(m_pAccountPanel);
    bar->setObjectName(QStringLiteral("oAccount"));
    bar->setMinimumHeight(27);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(10);
    barLayout->setContentsMargins(9, 0, 9, 0);
    auto* label = new QLabel(tr("Cloud Account:"), bar);
    label->setObjectName(QStringLiteral("label_2"));
    m_pAccount = new QLabel(bar);
    m_pAccount->setObjectName(QStringLiteral("lblAccount"));
    QPushButton* refresh = Button(bar, "btnRefresh", tr("Refresh"));
    QPushButton* details = Button(bar, "btnDevDetails", tr("Device Details"));
    QPushButton* switchUser = Button(bar, "btnSwitchUser", tr("Switch Account"));
    QPushButton* logout = Button(bar, "btnLogout", tr("Exit"));
    for (QWidget* w : std::initializer_list<QWidget*> { label, m_pAccount, refresh, details, switchUser, logout })
        barLayout->addWidget(w);
    barLayout->addStretch(1);
    accountLayout->addWidget(bar);
    m_pMine = new DevCloudMine(m_pAccountPanel);
    m_pMine->setObjectName(QStringLiteral("oMine"));
    accountLayout->addWidget(m_pMine, 1);
    auto* divider = new QFrame(m_pAccountPanel);
    divider->setObjectName(QStringLiteral("Divider"));
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->addStretch(1);
    m_pDivider = Button(divider, "pushButton", QString());
    m_pDivider->setFixedSize(80, 10);
    dividerLayout->addWidget(m_pDivider);
    dividerLayout->addStretch(1);
    accountLayout->addWidget(divider);
    m_pShare = new DevCloudShare(m_pAccountPanel);
    m_pShare->setObjectName(QStringLiteral("oShare"));
    accountLayout->addWidget(m_pShare, 1);
    layout->addWidget(m_pAccountPanel);
    // Must run while the buttons still carry names such as oLoginBtn and btnRefresh; if the
    // renaming below came first, the on_..._clicked slots would stay unconnected.
    QMetaObject::connectSlotsByName(this);

    // The style sheet's names.
    for (QPushButton* b : { switchUser, logout, refresh, details })
        b->setObjectName(QStringLiteral("CommandLinkBtn"));
    divider->setObjectName(QStringLiteral("SearchDivider"));
    bar->setObjectName(QStringLiteral("ToolPanel3"));
    login->setObjectName(QStringLiteral("btnPublic"));
    reg->setObjectName(QStringLiteral("btnFour"));

    // The details window has no parent, so it opens as a window of its own; the destructor deletes
    // it.
    m_pDetail = new DevCloudDetail(nullptr);
    m_pLoginPanel->show();
    m_pAccountPanel->hide();
    // The shared table starts shown, with the divider arrow set to match.
    ShowShareTable(true);

    connect(m_pShare, &DevCloudShare::click_title, this, &DevCloud::on_pushButton_clicked);
    // Queued, so OnUpdate and the timer it starts run in this widget's thread, whichever thread
    // emits update_sig.
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate, Qt::QueuedConnection);
    connect(m_pMine, &DevCloudMine::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(m_pMine, &DevCloudMine::devManage_sig, this, &DevCloud::OnDevManage);
    connect(m_pShare, &DevCloudShare::devManage_sig, this, &DevCloud::OnDevManage);
    // Each id from devDelete_sig reaches both tables' upateCheckedList after the event handler has
    // returned.
    connect(this, &DevCloud::devDelete_sig, m_pMine, &DevCloudMine::upateCheckedList, Qt::QueuedConnection);
    connect(this, &DevCloud::devDelete_sig, m_pShare, &DevCloudShare::upateCheckedList, Qt::QueuedConnection);
    // A failed attach is only logged and construction goes on; without events, the tables change
    // only through the page's own loads.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; cloud tables miss changes", EVENT_GROUP_DEVICE, rc);

    // A remembered account logs in at once; the stored password is written
    // again in its stored form.
    TaskThread* login0 = nullptr;
    CloudLoginConfig config = CloudLoginConfig::Load();
    if (config.remember) {
        login0 = new DevCloudLoginThread(config.user, config.password);
        config.Save();
    }
    // Created before any login task starts, so an update_sig handled later always finds the timer.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &DevCloud::OnRefreshDevStatus);
    // Started last, once every member that the completion handler touches exists.
    if (login0)
        StartTask(login0);
}

DevCloud::~DevCloud()
{
    // Detached first, so the service no longer calls OnServiceEvent on this page while it is torn
    // down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // The details window has no parent, so it has to be deleted here.
    delete m_pDetail;
}

void DevCloud::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    switch (event->type) {
    case EVENT_DEVICE_LIST_CHANGED:
        // When lParam[1] is 1, the id in lParam[0] goes out on devDelete_sig before the reload is
        // requested.
        if (event->lParam[1] == 1)
            emit devDelete_sig(event->lParam[0]);
        emit update_sig();
        break;
    case EVENT_DEVICE_STATUS_CHANGED:
    case EVENT_CLOUD_DEVICES_CHANGED:
        emit update_sig();
        break;
    default:
        break;
    }
}

void DevCloud::OnUpdate()
{
    // Merges bursts: while a reload is pending, further events are dropped, so ten events within
    // 500 ms give a single reload.
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    m_pTimer->start(kReloadDelayMs);
}

void DevCloud::OnRefreshDevStatus()
{
    // Cleared first, so an event that arrives during or after this reload schedules another one.
    m_reloadPending = false;
    ++m_reloads;
    // The service fills four lists: 0 and 1 go to the details window, 2 to the own table and 3 to
    // the shared table here.
    std::list<CDeviceBean> lists[4];
    // A failed reload is reported; the tables keep what they show.
    if (const int rc = CServiceManager::GetInstance()->DevGetCloudDeviceList(lists[0], lists[1], lists[2], lists[3])) {
        ORVANE_LOG(3, "DevGetCloudDeviceList failed: %d", rc);
        GroupWidgets::FailCode(rc);
        return;
    }
    // The managed count is the size of lists 2 and 3 together; for example, 3 own and 2 shared
    // devices give the details tables a count of 5.
    m_pDetail->SetDevices(lists[0], lists[1], static_cast<int>(lists[2].size() + lists[3].size()));
    // False keeps each table's checks across a reload.
    m_pMine->SetDevices(lists[2], false);
    m_pShare->SetDevices(lists[3], false);
}

void DevCloud::ShowAccount(const std::string& user)
{
    SetLoginState(true);
    m_pAccount->setText(QString::fromStdString(user));
}

void DevCloud::SetLoginState(bool loggedIn)
{
    // Logging out only hides the account panel; the tables keep their rows until the next login
    // loads them again.
    m_pLoginPanel->setVisible(!loggedIn);
    m_pAccountPanel->setVisible(loggedIn);
    if (loggedIn) {
        m_pDetail->LoadDevices();
        m_pMine->LoadDevices();
        m_pShare->LoadDevices();
    }
}

bool DevCloud::IsLoggedInShown() const
{
    // isHidden reports the panel's own flag, so the answer holds even while this page itself is
    // not shown.
    return !m_pAccountPanel->isHidden();
}

void DevCloud::on_oLoginBtn_clicked()
{
    DevCloudLogin dialog(this);
    // The dialog's finished tasks go to OnTaskDone, which for a login shows the account and
    // reloads; an accepted dialog then shows the account once more.
    connect(&dialog, &DevCloudLogin::sig_Finish, this, [this](int result, TaskThread* task) { OnTaskDone(result, task); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string user;
    // If the logged-in user cannot be read, the failure is reported and the panels stay as they
    // were.
    if (const int rc = CServiceManager::GetInstance()->MyCloudGetLoginUser(user)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    ShowAccount(user);
}

void DevCloud::on_btnSwitchUser_clicked()
{
    // Switching reuses the login dialog; cancelling it leaves the current account shown.
    on_oLoginBtn_clicked();
}

void DevCloud::on_oRegBtn_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(CLOUD_WEB_REGISTER);
}

void DevCloud::on_btnLogout_clicked()
{
    // The service's answer arrives in OnTaskDone, which hides the account only on success.
    StartTask(new DevCloudLogoutThread());
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread());
}

void DevCloud::on_btnDevDetails_clicked()
{
    // Modal; the event reloads keep updating the window's tables while it is open.
    m_pDetail->exec();
}

void DevCloud::on_pushButton_clicked()
{
    ShowShareTable(!m_pShare->IsTableVisible());
}

void DevCloud::ShowShareTable(bool show)
{
    m_pShare->SetTableVisible(show);
    m_pDivider->setStyleSheet(DividerStyle(show));
}

void DevCloud::OnAddElement()
{
    DevCloudInfo dialog(this);
    // A null device sets the dialog up for adding; only an accepted dialog reloads the own table.
    dialog.SetDevice(nullptr);
    if (dialog.exec() == QDialog::Accepted)
        m_pMine->LoadDevices();
}

void DevCloud::OnDevManage(std::list<DEV_ID> ids, bool manage)
{
    // A failed result is reported through ReportManageResult from OnTaskDone.
    StartTask(new DevCloudManageThread(ids, manage));
}

void DevCloud::OnTaskDone(int result, TaskThread* task)
{
    if (!task)
        return;
    // Tasks are told apart by their dynamic type; any type not matched here falls to the manage
    // report at the end.
    if (dynamic_cast<DevCloudLoginThread*>(task)) {
        if (result != 0) {
            // A failed login, including the remembered one, shows the login panel.
            SetLoginState(false);
            return;
        }
        std::string user;
        CServiceManager::GetInstance()->MyCloudGetLoginUser(user);
        ShowAccount(user);
        // The tables and the managed count are read now, not on the first
        // event after the login: the limit holds from the first click.
        OnRefreshDevStatus();
    } else if (dynamic_cast<DevCloudLogoutThread*>(task)) {
        // A refused logout keeps the account shown.
        if (result != 0)
            GroupWidgets::FailCode(result);
        else
            SetLoginState(false);
    } else if (dynamic_cast<DevCloudRefreshThread*>(task)) {
        if (result != 0) {
            GroupWidgets::FailCode(result);
            return;
        }
        // Only the two tables on this page are reloaded here.
        m_pMine->LoadDevices();
        m_pShare->LoadDevices();
    } else {
        // The shared report stays silent unless the task is a manage task that failed.
        DevCloudDetail::ReportManageResult(result, task);
    }
}

#include "moc_dev_cloud.cpp"
