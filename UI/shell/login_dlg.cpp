/*
 * Runs the login dialog. It fills the account fields from the start-up record, then either unlocks
 * a locked session or logs in on a LoginThread task. For a cloud login it reopens the device
 * chooser until a device login succeeds or the chooser is closed. The mode given to the
 * constructor or InitDlg decides which fields are filled, shown and editable. m_bCloud follows the
 * checked tab; it picks the kind of login and which half of the record SaveLoginInfo writes. A
 * successful login stores the record and adds the server to the stored list. Choosing a language
 * reloads the translation, redraws the texts and stores the choice.
 */
#include "shell/login_dlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QTimer>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "shell/load_translator.h"
#include "shell/login_cbx_delegate.h"
#include "shell/login_cloud_device.h"
#include "shell/login_server_list.h"
#include "shell/login_thread.h"
#include "shell/startup_record.h"
#include "svc_codes.h"
#include "ui_login_dlg.h"

namespace {

// The length is passed explicitly, so a null character inside the text is kept rather than ending
// the string.
std::string Utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Only adds bits, so calling it again on its own result changes nothing; InitDlg relies on this to
// detect flags that already match.
Qt::WindowFlags LoginFlags(Qt::WindowFlags flags)
{
    return flags | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
}

// Set only by GetInstance and never deleted here. TryAutoLogin uses it to announce a login.
LoginDlg* g_loginDlgInstance = nullptr;

// Only on a change: showing a child that is not hidden lays the hidden dialog
// out and styles it again, once more before it is first shown.
void SetShown(QWidget* widget, bool shown)
{
    // isHidden() equal to the wanted state means the state differs. For example, a hidden widget
    // with shown true gets setVisible(true); a widget already shown is left alone.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace

LoginDlg* LoginDlg::GetInstance()
{
    // Made on first use in start-up mode, with no parent.
    if (!g_loginDlgInstance)
        g_loginDlgInstance = new LoginDlg(ModeStartup, nullptr);
    return g_loginDlgInstance;
}

LoginDlg::LoginDlg(int mode, QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::LoginDlg)
    , m_mode(mode)
{
    // Before the children exist: a later change of flags styles every child again.
    setWindowFlags(LoginFlags(windowFlags()));
    // Connects the on_<name>_clicked slots while the form's names still hold.
    ui->setupUi(this);

    ui->checkAutoLogin->setText(tr("Auto Login"));
    ui->checkRemPsw->setText(tr("Save Password"));
    ui->btn_Close->setObjectName(QStringLiteral("FrameClose"));
    ui->cbxLanguage->setObjectName(QStringLiteral("LangComboBox"));
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    ui->editPort->SetRange(65535, 1);
    setModal(true);
    ui->cbxServer->setFixedWidth(136);
    // Owned by the dialog as its parent. It draws the delete mark on each stored server row.
    m_pServerDelegate = new LoginCbxDelegate(this);
    ui->cbxServer->UseListPopup(m_pServerDelegate);
    ui->cbxLanguage->UseListPopup();
    // Sizing the list by every language's name loads a font for each script
    // they are written in; that waits until the dialog has painted.
    ui->cbxLanguage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->cbxSerArea->UseListPopup();

    // The press that asks for the removal is still being handled by the
    // popup's view: remove the row once it is done.
    connect(m_pServerDelegate, &LoginCbxDelegate::deleteItem, this, [this](const QModelIndex& index) {
        // A persistent index follows the row if the model changes and becomes invalid if the row
        // is gone before the timer fires.
        const QPersistentModelIndex row(index);
        // A zero delay runs the removal from the event loop after the current press. Using this as
        // context drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this, row] {
            if (row.isValid())
                OnDeleteItem(row);
        });
    });
    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    // The pages listen to the session, not to the dialog.
    LoginSession* session = LoginSession::GetInstance();
    connect(this, &LoginDlg::hide_collect, session, &LoginSession::hide_collect);
    connect(this, &LoginDlg::hide_chn_col_btn, session, &LoginSession::hide_chn_col_btn);
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);

    ui->BtnIPLogin->setCheckable(true);
    ui->BtnCloudLogin->setCheckable(true);
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->frame_TabBar->setObjectName(QStringLiteral("PanelFrame6"));
    // In an exclusive group, checking one tab unchecks the other, so each switch sends
    // toggled(false) to one slot and toggled(true) to the other.
    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    m_pTabGroup->addButton(ui->BtnIPLogin);
    m_pTabGroup->addButton(ui->BtnCloudLogin);
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);

    SetInputRules();
    ui->lineEdit_Pwd->SetInputType(CustomEdit::InputPassword, 127, 0);
    ui->cbxServer->lineEdit()->setMaxLength(64);
    ui->clearPassword->hide();
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);

    // CurrentServiceArea reads the item data (1, then 0), not the index. OnLanguageChanged renames
    // the items by index 0 and 1, so this order must stay.
    ui->cbxSerArea->addItem(tr("International"), 1);
    ui->cbxSerArea->addItem(tr("中国服务区"), 0);
    ui->cbxSerArea->setEditable(false);

    // The cloud device chooser is made when a cloud login first needs it.
    m_bServerEditShown = false;
    m_bDragging = false;
    m_bCloud = false;

    ui->btnLogin->setDefault(true);
    ui->frame_2->hide();
    // The toggled connection above already exists, so this runs onBtnIPClicked and
    // FillAccount(false) before InitDlg.
    ui->BtnIPLogin->setChecked(true);
    ui->frame_serarea->hide();

    // InitLanguageList picks a service area from the branding first. InitDlg then sets the area
    // stored in the record.
    InitLanguageList();
    InitDlg(mode);

    // Queued, so OnRelogin runs later from the event loop rather than inside the emitter's call.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    for (tagEventGroup group : { EVENT_GROUP_SESSION, EVENT_GROUP_PUSH }) {
        // A non-zero code is a failure. The dialog is still built.
        if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, group))
            ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; forced logouts are not followed", group, rc);
    }
}

LoginDlg::~LoginDlg()
{
    for (tagEventGroup group : { EVENT_GROUP_SESSION, EVENT_GROUP_PUSH }) {
        if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, group))
            ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", group, rc);
    }
    // The chooser is made without a parent, so it is deleted here explicitly.
    delete m_pCloudDevice;
    m_pCloudDevice = nullptr;
    delete ui;
}

void LoginDlg::SetInputRules()
{
    // Also called from OnLanguageChanged, which makes the rules apply again in the new language.
    ui->lineEdit_UserName->SetInputType(CustomEdit::InputText, 32, 1);
    ui->editPort->SetRange(65535, 1);
}

void LoginDlg::InitLanguageList()
{
    ui->cbxLanguage->clear();
    // Without the branding no language is offered; the configured one stays.
    CCustomizedInfo branding;
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(4, "GetSysConfig(branding) failed: %d; no language to choose", rc);

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/");
    for (const auto& entry : branding.langTable) {
        const QString code = FromUtf8(entry.first);
        // A language is listed only if its file exists and is not empty; for example, code Chs
        // needs lang/lang_Chs.qm beside the program.
        const QFileInfo file(folder + QStringLiteral("lang_%1.qm").arg(code));
        if (file.exists() && file.size() > 0)
            ui->cbxLanguage->addItem(FromUtf8(entry.second), code);
    }

    std::string current;
    if (const int rc = SysConfigAccess::Get(current))
        ORVANE_LOG(4, "GetSysConfig(language) failed: %d", rc);
    // The match is exact and case-sensitive. A code with no row gives -1, which leaves nothing
    // selected, and GetLanguage then falls back to the configured code.
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(
        FromUtf8(current), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));

    // The branding's langCode Chs selects area 0; any other code selects area 1.
    SelectServiceArea(branding.langCode == "Chs" ? 0 : 1);
}

QString LoginDlg::GetLanguage() const
{
    if (ui->cbxLanguage->currentIndex() >= 0)
        return ui->cbxLanguage->currentData().toString();
    // No listed language: the configured one stands, so nothing is rebuilt
    // or stored for a language file that is missing.
    std::string code;
    if (const int rc = SysConfigAccess::Get(code))
        ORVANE_LOG(4, "GetSysConfig(language) failed: %d", rc);
    return FromUtf8(code);
}

void LoginDlg::SelectServiceArea(int area)
{
    // An area with no item leaves the current choice unchanged.
    const int index = ui->cbxSerArea->findData(area);
    if (index >= 0)
        ui->cbxSerArea->setCurrentIndex(index);
}

int LoginDlg::CurrentServiceArea() const
{
    // Reads the data of the chosen item; the box always holds both items.
    return ui->cbxSerArea->currentData().toInt();
}

void LoginDlg::SetFrame(QWidget* frame)
{
    m_pFrame = frame;
}

void LoginDlg::InitDlg(int mode)
{
    m_mode = mode;
    // The stored server list is reloaded on every call, not only at construction.
    LoadServerList();
    const Qt::WindowFlags wanted = LoginFlags(windowFlags());
    // Changing the flags hides a shown window; a shown dialog already has them.
    if (wanted != windowFlags())
        setWindowFlags(wanted);

    // An unreadable record leaves the fields at their defaults.
    CStartupParam record;
    if (const int rc = StartupRecord::Read(record))
        ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d", rc);
    if (mode != ModeStartup) {
        ui->cbxLanguage->hide();
        CUserBean user;
        // The running session is described first; the record is used only when that query fails.
        if (CServiceManager::GetInstance()->SessionQueryUserInfo(user) != SVC_OK) {
            // After a forced logout the service has no session to describe:
            // offer the last login's account.
            user.userName = record.userName;
            user.password = record.password;
            user.serverAddr = record.serverAddr;
            user.port = record.port;
        }
        const QString server = FromUtf8(user.serverAddr);
        ui->cbxServer->lineEdit()->setText(server);
        ui->EditIP->setText(server);
        ui->lblCurAddr->setText(server);
        ui->editPort->setText(QString::number(user.port));

        ui->checkAutoLogin->setChecked(record.autoLogin == 1);
        ui->checkRemPsw->setChecked(record.savePassword == 1);

        // The tab is checked before the names are filled. Checking it runs FillAccount, which
        // clears both fields in these modes and would erase names set earlier.
        const bool cloud = record.cloudLogin == 1;
        ui->frame->setVisible(!cloud);
        ui->frame_2->hide();
        ui->frame_serarea->setVisible(cloud);
        m_bServerEditShown = false;
        if (cloud)
            ui->BtnCloudLogin->setChecked(true);
        else
            ui->BtnIPLogin->setChecked(true);
        SelectServiceArea(record.serviceArea);

        ui->frame_TabBar->show();
        ui->lineEdit_UserName->setEnabled(true);
        ui->cbxServer->setEnabled(true);
        ui->editPort->setEnabled(true);
        ui->cbxSerArea->setEnabled(true);
        ui->btnLoginServe->show();
        ui->checkAutoLogin->show();
        ui->checkRemPsw->show();
        ui->btn_Close->show();

        const QString userName = FromUtf8(user.userName);
        if (mode == ModeRelogin) {
            ui->lineEdit_UserName->setText(userName);
            // The password is offered only when the record says it was saved.
            ui->lineEdit_Pwd->setText(record.savePassword == 1 ? FromUtf8(user.password) : QString());
            ui->lineEdit_Pwd->setFocus();
        } else if (mode == ModeLock) {
            ui->lineEdit_UserName->setText(userName);
            ui->lineEdit_Pwd->clear();
            ui->lineEdit_Pwd->setFocus();
            ui->frame_TabBar->hide();
            ui->checkAutoLogin->hide();
            ui->checkRemPsw->hide();
            ui->btn_Close->hide();
            ui->btnLoginServe->hide();
            ui->lineEdit_UserName->setEnabled(false);
            ui->cbxServer->setEnabled(false);
            ui->editPort->setEnabled(false);
            ui->cbxSerArea->setEnabled(false);
        } else {
            ui->lineEdit_UserName->clear();
            ui->lineEdit_Pwd->clear();
            ui->lineEdit_UserName->setFocus();
        }
    } else {
        const QString server = FromUtf8(record.serverAddr);
        ui->cbxServer->lineEdit()->setText(server);
        ui->EditIP->setText(server);
        ui->lblCurAddr->setText(server);
        ui->editPort->setText(QString::number(record.port));
        // With no stored server, the server edit frame opens. m_bServerEditShown keeps it open
        // when the IP tab is chosen again.
        if (server.isEmpty()) {
            ui->frame->hide();
            ui->frame_2->show();
            m_bServerEditShown = true;
        }

        const bool cloud = record.cloudLogin == 1;
        const bool savePassword = record.savePassword == 1;
        // The name and password come from the half of the record that matches the stored kind of
        // login.
        ui->lineEdit_UserName->setText(FromUtf8(cloud ? record.cloudAccount : record.userName));
        if (savePassword)
            ui->lineEdit_Pwd->setText(FromUtf8(cloud ? record.cloudPassword : record.password));

        ui->checkAutoLogin->setChecked(record.autoLogin == 1);
        ui->checkRemPsw->setChecked(savePassword);
        // In start-up mode this runs FillAccount, which fills the same fields from the same record
        // again.
        if (cloud)
            ui->BtnCloudLogin->setChecked(true);
        else
            ui->BtnIPLogin->setChecked(true);
        SelectServiceArea(record.serviceArea);
    }

    // The login passes no server: the server widgets stay out of sight.
    ui->frame_TabBar->hide();
    ui->frame->hide();
    ui->frame_2->hide();
    ui->frame_serarea->hide();
}

void LoginDlg::onBtnIPClicked(bool checked)
{
    // The toggled(false) from the tab being unchecked is ignored; only the newly checked tab acts.
    if (!checked)
        return;
    m_bCloud = false;
    // The IP tab shows either the address frame or the server edit frame, as chosen by
    // m_bServerEditShown.
    SetShown(ui->frame, !m_bServerEditShown);
    SetShown(ui->frame_2, m_bServerEditShown);
    SetShown(ui->frame_serarea, false);
    FillAccount(false);
}

void LoginDlg::onBtnCloudClicked(bool checked)
{
    if (!checked)
        return;
    m_bCloud = true;
    SetShown(ui->frame, false);
    SetShown(ui->frame_2, false);
    SetShown(ui->frame_serarea, true);
    FillAccount(true);
}

void LoginDlg::FillAccount(bool cloud)
{
    // Only the start-up dialog offers the stored account; the other modes start empty.
    if (m_mode != ModeStartup) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        return;
    }
    CStartupParam record;
    if (const int rc = StartupRecord::Read(record))
        ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d; no stored account to offer", rc);
    const std::string& name = cloud ? record.cloudAccount : record.userName;
    const std::string& password = cloud ? record.cloudPassword : record.password;
    ui->lineEdit_UserName->setText(FromUtf8(name));
    // Same rule as InitDlg: a password that was not saved is not offered.
    ui->lineEdit_Pwd->setText(record.savePassword == 1 ? FromUtf8(password) : QString());
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->frame->hide();
    ui->frame_2->show();
    // Remembered so that leaving and re-entering the IP tab keeps the edit frame.
    m_bServerEditShown = true;
}

void LoginDlg::OnClearVisable(const QString& text)
{
    ui->clearPassword->setVisible(!text.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    ui->lineEdit_Pwd->setText(QString());
}

void LoginDlg::on_btn_Close_clicked()
{
    reject();
}

void LoginDlg::on_btnLogin_clicked()
{
    // The overlay covers the dialog while a login runs; keys still get here.
    if (IsBusy())
        return;
    const QString user = ui->lineEdit_UserName->text();
    const QString password = ui->lineEdit_Pwd->text();
    if (user.isEmpty()) {
        ShowMessage(tr("Please enter the username."));
        return;
    }

    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_mode == ModeSwitchUser || m_mode == ModeRelogin)
        HideFrame(true);

    if (m_mode == ModeLock) {
        // The unlock runs at once on this thread. The temporary string lives to the end of the
        // full expression, so c_str() stays valid during the call.
        const int ret = svc->SessionUnlock(Utf8(password).c_str());
        if (ret == SVC_OK) {
            accept();
            emit unlocked();
        } else
            ShowMessage(IsWrongCredentials(ret) ? tr("Incorrect password.") : TxtErrCode::GetInstance()->GetErrText(ret));
        return;
    }

    emit login_starting();
    // The area and cloud flag are taken now. The result comes back through OnTaskDone.
    StartTask(new LoginThread(Utf8(user), Utf8(password), CurrentServiceArea(), m_bCloud));
}

void LoginDlg::OnTaskDone(int result, TaskThread* thread)
{
    // The kind of login comes from the task itself, so a tab switched while it runs does not
    // change how its result is handled.
    const auto* login = qobject_cast<LoginThread*>(thread);
    const bool cloud = login ? login->IsCloud() : m_bCloud;
    if (!cloud) {
        // A failed IP login shows its text and keeps the dialog open for another try.
        if (CheckLoginResult(result)) {
            SaveLoginInfo();
            accept();
        }
        return;
    }
    // A failed cloud account login shows the plain error text, not the wrong-credentials text.
    if (result != SVC_OK) {
        ShowMessage(TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    RunCloudDeviceStep();
}

void LoginDlg::RunCloudDeviceStep()
{
    // Each failed device login shows its text and reopens the chooser with nothing chosen. The
    // loop ends only on success or kClosed.
    for (;;) {
        const int ret = ShowCloudDevice(false);
        if (ret == LoginCloudDevice::kClosed)
            return;
        if (ret == SVC_OK) {
            SaveLoginInfo();
            accept();
            return;
        }
        ShowMessage(LoginFailedText(ret));
    }
}

LoginCloudDevice* LoginDlg::GetCloudDevice()
{
    // Made on first use without a parent, and deleted in the destructor.
    if (!m_pCloudDevice) {
        m_pCloudDevice = new LoginCloudDevice(nullptr);
        m_pCloudDevice->SetLoginDialog(this);
    }
    return m_pCloudDevice;
}

int LoginDlg::ShowCloudDevice(bool switching)
{
    GetCloudDevice();
    QString account;
    if (switching) {
        if (m_pFrame)
            move(FrameCenterPos());
        CStartupParam record;
        if (const int rc = StartupRecord::Read(record))
            ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d; no cloud account to offer", rc);
        // record.userName is set to the chosen device's account name by a successful device login
        // in the chooser.
        account = FromUtf8(record.userName);
    } else {
        account = ui->lineEdit_UserName->text();
    }
    m_pCloudDevice->SetAccount(account);
    m_pCloudDevice->SetRegion(CurrentServiceArea());
    // exec() blocks in a nested loop until the chooser hides and returns the code given to its
    // Finish.
    return m_pCloudDevice->exec();
}

bool LoginDlg::IsWrongCredentials(int result)
{
    return result == SVC_ERR_WRONG_CREDENTIALS || result == SVC_ERR_WRONG_CREDENTIALS_ALT;
}

QString LoginDlg::LoginFailedText(int result) const
{
    if (IsWrongCredentials(result))
        return tr("Incorrect username or password.");
    return TxtErrCode::GetInstance()->GetErrText(result);
}

bool LoginDlg::CheckLoginResult(int result)
{
    if (result == SVC_OK)
        return true;
    ShowMessage(LoginFailedText(result));
    return false;
}

void LoginDlg::ShowMessage(const QString& text)
{
    MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, text);
}

void LoginDlg::SaveLoginInfo()
{
    CStartupParam record;
    if (const int rc = StartupRecord::Read(record)) {
        // Writing a default record back would lose what the record holds.
        ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d; this login is not remembered", rc);
        return;
    }
    // The fields of the other kind of login stay as they were read, so IP and cloud accounts are
    // stored side by side.
    record.autoLogin = ui->checkAutoLogin->isChecked() ? 1 : 0;
    record.savePassword = ui->checkRemPsw->isChecked() ? 1 : 0;
    record.serverAddr = Utf8(ui->cbxServer->lineEdit()->text());
    // A port that is not a number becomes 0.
    record.port = ui->editPort->text().toInt();
    record.cloudLogin = m_bCloud ? 1 : 0;
    if (m_bCloud) {
        record.serviceArea = CurrentServiceArea();
        record.cloudAccount = Utf8(ui->lineEdit_UserName->text());
        record.cloudPassword = Utf8(ui->lineEdit_Pwd->text());
    } else {
        record.userName = Utf8(ui->lineEdit_UserName->text());
        record.password = Utf8(ui->lineEdit_Pwd->text());
    }
    const int ret = StartupRecord::Write(record);
    if (ret != SVC_OK)
        ORVANE_LOG(4, "SetSysConfig(start-up) failed: %d; this login is not remembered", ret);
    // The server is added to the list even when the record write failed.
    SaveServer();
}

// Runs the stored login synchronously on the calling thread. A cloud login needs three steps: the
// account, the device list, then the device whose id the record holds.
bool LoginDlg::TryAutoLogin()
{
    CStartupParam record;
    if (const int rc = StartupRecord::Read(record)) {
        ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d; no auto-login", rc);
        return false;
    }
    if (record.autoLogin != 1) {
        ORVANE_LOG(2, "Auto-login is false");
        return false;
    }
    // A failed auto-login leaves the operator the login dialog.
    const auto succeeded = [](const char* operation, int rc) {
        if (rc != SVC_OK)
            ORVANE_LOG(3, "Auto-login: %s failed: %d", operation, rc);
        return rc == SVC_OK;
    };
    if (g_loginDlgInstance)
        emit g_loginDlgInstance->login_starting();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (record.cloudLogin != 1) {
        return succeeded("SessionLogin",
            svc->SessionLogin(
                record.serverAddr.c_str(), record.port, record.userName.c_str(), record.password.c_str()));
    }
    if (!succeeded("SessionLoginCloud",
            svc->SessionLoginCloud(record.serviceArea, record.cloudAccount.c_str(), record.cloudPassword.c_str())))
        return false;
    std::list<CCloudDevBean> devices;
    if (!succeeded("SessiongGetCloudDeviceInfo", svc->SessiongGetCloudDeviceInfo(devices)))
        return false;
    // The first device with a matching id is used; no match ends in false.
    for (CCloudDevBean& dev : devices) {
        if (dev.devId == record.cloudDevId)
            return succeeded("SessionLoginCloudDev", svc->SessionLoginCloudDev(dev));
    }
    ORVANE_LOG(3, "Auto-login: cloud device %s not found", record.cloudDevId.c_str());
    return false;
}

void LoginDlg::UpdateCollectState()
{
    // Only the return code matters here; rootId is not read afterwards.
    long long rootId = -1;
    const int rc = CServiceManager::GetInstance()->GetCollectRoot(rootId);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetCollectRoot failed: %d", rc);
    const bool hasRoot = rc == SVC_OK;
    emit hide_collect(hasRoot);
    emit hide_chn_col_btn(hasRoot);
}

void LoginDlg::OnLanguageChanged(const QString&)
{
    // The code, not the shown name, says which file to load.
    const QString code = GetLanguage();
    LoadTranslator(code);

    // retranslateUi sets the form's texts again, which replaces the check box texts set in code.
    // They are therefore set again below.
    ui->retranslateUi(this);
    ui->checkAutoLogin->setText(tr("Auto Login"));
    ui->checkRemPsw->setText(tr("Save Password"));
    // The items are renamed by index, which relies on the order in which the constructor adds
    // them.
    ui->cbxSerArea->setItemText(0, tr("International"));
    ui->cbxSerArea->setItemText(1, tr("中国服务区"));
    // Their tool tips follow the language.
    SetInputRules();

    // Rebuilt in the new language at their next use (the operation-log
    // formats follow the error texts).
    MyMessagBox::DelInstance();
    TxtErrCode::DelInstance();

    // An unreadable setting is written over: the operator has just chosen.
    std::string stored;
    if (const int rc = SysConfigAccess::Get(stored))
        ORVANE_LOG(4, "GetSysConfig(language) failed: %d", rc);
    const std::string chosen = Utf8(code);
    // When the stored code is already this one, nothing is written and language_changed is not
    // sent, though the texts above are still reloaded.
    if (stored == chosen)
        return;
    const int ret = SysConfigAccess::Set(chosen);
    if (ret != SVC_OK)
        ORVANE_LOG(4, "language %s not stored (%d)", chosen.c_str(), ret);
    emit language_changed(code);
}

void LoginDlg::LoadServerList()
{
    // With no stored servers, the plain address edit is used; its textChanged copies the text into
    // the combo box's line edit.
    const QStringList servers = LoginServerList::Default().Load();
    if (servers.isEmpty()) {
        ui->cbxServer->hide();
        ui->EditIP->show();
        return;
    }
    ui->cbxServer->clear();
    ui->cbxServer->addItems(servers);
    ui->EditIP->hide();
    ui->cbxServer->show();
}

void LoginDlg::SaveServer()
{
    LoginServerList::Default().Add(ui->cbxServer->lineEdit()->text());
}

void LoginDlg::DeleteServer(const QString& text)
{
    LoginServerList::Default().Remove(text);
}

void LoginDlg::OnDeleteItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    // The text is read before removal, since the row no longer exists afterwards.
    const QString text = ui->cbxServer->itemText(row);
    ui->cbxServer->removeItem(row);
    DeleteServer(text);
    // When the last stored server is removed, the plain address edit takes over, empty and
    // focused.
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus();
    }
}

void LoginDlg::onEditIPTextChanged(const QString& text)
{
    // The combo box's line edit remains the one place SaveLoginInfo and SaveServer read, even
    // while the combo box is hidden.
    ui->cbxServer->lineEdit()->setText(text);
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    // Dragging starts only from a press within the title bar's height, measured from the dialog's
    // top.
    if (event->pos().y() <= ui->LoginFrameTitle->height()) {
        m_bDragging = true;
        m_dragStart = event->globalPos();
    }
    WaitTaskDialog::mousePressEvent(event);
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragging) {
        // The dialog moves by the cursor's change since the last event. For example, the cursor
        // going from (500,300) to (510,305) moves it by (10,5).
        move(pos() + event->globalPos() - m_dragStart);
        m_dragStart = event->globalPos();
    }
    WaitTaskDialog::mouseMoveEvent(event);
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    WaitTaskDialog::mouseReleaseEvent(event);
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter starts the login. Escape is taken here so the dialog does not close. Other keys are
    // ignored and go to the parent.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        on_btnLogin_clicked();
        break;
    case Qt::Key_Escape:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    // Only Login (accept) and the close button (reject) end the dialog.
    event->ignore();
}

#include "moc_login_dlg.cpp"
