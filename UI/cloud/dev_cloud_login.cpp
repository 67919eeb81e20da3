/*
 * Logs in to the cloud as a background task. OK checks that both fields are filled, then StartTask
 * runs a DevCloudLoginThread with them, and OnTaskDone gets its result. On success the fields are
 * saved through CloudLoginConfig and the dialog accepts. On failure the code is shown, sig_Finish
 * is emitted and the dialog stays open. The constructor fills the fields from the saved config,
 * and the two link buttons open the cloud web pages for registering and for a forgotten password.
 */
#include "cloud/dev_cloud_login.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cloud/cloud_login_config.h"
#include "cloud/cloud_tasks.h"
#include "group/group_widgets.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/widget_title.h"
#include "service_manager.h"

DevCloudLogin::DevCloudLogin(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setWindowTitle(tr("Cloud Login"));
    resize(363, 272);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    layout->addWidget(m_pTitle);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    layout->addWidget(frame);
    auto* form = new QVBoxLayout(frame);
    form->setContentsMargins(22, 0, 22, 22);
    auto* grid = new QGridLayout();
    auto* nameLabel = new QLabel(tr("Username"), frame);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    m_pName = new CustomEdit(frame);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    auto* passwordLabel = new QLabel(tr("Password"), frame);
    passwordLabel->setObjectName(QStringLiteral("lblPassword"));
    m_pPassword = new CustomEdit(frame);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_pPassword, 1, 1);
    form->addStretch(1);
    form->addLayout(grid);
    m_pRemember = new CustomCheck(frame);
    m_pRemember->setObjectName(QStringLiteral("cbRemember"));
    form->addWidget(m_pRemember);
    auto* links = new QHBoxLayout();
    auto* reg = new QPushButton(tr("Apply for a new account"), frame);
    reg->setObjectName(QStringLiteral("btnReg"));
    auto* forget = new QPushButton(tr("Forgot Password?"), frame);
    forget->setObjectName(QStringLiteral("btnForget"));
    links->addWidget(reg);
    links->addStretch(1);
    links->addWidget(forget);
    form->addLayout(links);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* login = new QPushButton(tr("Login"), frame);
    login->setObjectName(QStringLiteral("oLogin"));
    login->setMinimumWidth(65);
    // Login is the default button with auto-default off, so Enter in either field presses it.
    login->setDefault(true);
    login->setAutoDefault(false);
    row->addWidget(login);
    form->addLayout(row);
    form->addStretch(1);
    // Slots bind by the names set so far; the later renames to CommandLinkBtn and btnPublic keep
    // these connections.
    QMetaObject::connectSlotsByName(this);

    m_pTitle->SetTitle(tr("Cloud Login"));
    m_pRemember->setText(tr("Auto Login"));
    m_pTitle->HideMaxButton();
    // The frameless window gets its close from the title widget's signal below.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &QWidget::close);
    forget->setObjectName(QStringLiteral("CommandLinkBtn"));
    reg->setObjectName(QStringLiteral("CommandLinkBtn"));
    login->setObjectName(QStringLiteral("btnPublic"));
    m_pName->SetInputType(CustomEdit::InputText, 64, 1);
    m_pPassword->SetInputType(CustomEdit::InputPassword, 20, 1);
    frame->setFrameShape(QFrame::NoFrame);
    LoadConfig();
}

void DevCloudLogin::LoadConfig()
{
    const CloudLoginConfig config = CloudLoginConfig::Load();
    m_pName->setText(config.user);
    // A password is restored only when it was saved with Auto Login on; otherwise the field starts
    // empty.
    m_pPassword->setText(config.remember ? config.password : QString());
    m_pRemember->setChecked(config.remember);
}

void DevCloudLogin::SaveConfig()
{
    CloudLoginConfig config;
    config.user = m_pName->text();
    config.remember = m_pRemember->isChecked();
    // With Auto Login off an empty password is stored, so none stays from an earlier save.
    config.password = config.remember ? m_pPassword->text() : QString();
    config.Save();
}

void DevCloudLogin::on_oLogin_clicked()
{
    if (m_pName->text().isEmpty()) {
        GroupWidgets::Fail(tr("Please enter the username."));
        return;
    }
    if (m_pPassword->text().isEmpty()) {
        GroupWidgets::Fail(tr("Please enter the password."));
        return;
    }
    // Validation happens before the task starts, so an empty field never reaches the service.
    StartTask(new DevCloudLoginThread(m_pName->text(), m_pPassword->text()));
}

void DevCloudLogin::OnTaskDone(int result, TaskThread* task)
{
    // The config is written only after a successful login, so a failed attempt never replaces the
    // saved values.
    if (result == 0) {
        SaveConfig();
        accept();
        return;
    }
    GroupWidgets::FailCode(result);
    emit sig_Finish(result, task);
}

void DevCloudLogin::on_btnReg_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(CLOUD_WEB_REGISTER);
}

void DevCloudLogin::on_btnForget_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(CLOUD_WEB_FORGOT_PASSWORD);
}

#include "moc_dev_cloud_login.cpp"
