/*
 * Startup page: loads the startup record into the login checkboxes and account edits, writes back
 * only what the operator changed, and restores defaults through the shared page helpers. The
 * constructor names the application login after the branding read from system configuration, wires
 * the OS-login checkbox to the account edits, then calls LoadConfig. SaveConfig starts from the
 * stored record, so fields the page does not edit survive a save. CheckInput asks for a username
 * only when the OS-login option is both visible and ticked.
 */
#include "sysconfig/sys_config_start.h"

#include "common/sys_config_access.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_start.h"

namespace {
std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}
} // namespace

SysConfigStart::SysConfigStart(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigStart)
{
    ui->setupUi(this);
    CCustomizedInfo branding;
    // A failed read is only logged, and the label then uses appName as the default-constructed
    // CCustomizedInfo holds it.
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(3, "GetSysConfig(branding) failed: %d", rc);
    ui->EnableAutoLogin->setText(tr("Enable Auto Login to %1").arg(QString::fromStdString(branding.appName)));
    ui->EnableAutoLoginSys->setText(tr("Enable Auto Login to Windows"));
    connect(ui->EnableAutoLoginSys, QOverload<>::of(&CustomCheck::clicked), this,
        &SysConfigStart::changeSysInfoState);
    // These length limits are why SaveConfig copies the texts back only when modified, since a
    // longer stored value would be cut here.
    ui->userNameEdit->SetInputType(CustomEdit::InputText, 32, 1);
    ui->passWordEdit->SetInputType(CustomEdit::InputPassword, 127, 1);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    // Hidden here, so CheckInput never asks for a username, and SaveConfig writes back the stored
    // sysAutoLogin as LoadConfig put it into the hidden box.
    ui->EnableAutoLoginSys->hide();
    ui->frameWinSysInfo->hide();
    LoadConfig();
}

SysConfigStart::~SysConfigStart()
{
    delete ui;
}

void SysConfigStart::LoadConfig()
{
    const int rc = m_record.Load();
    const CStartupParam& r = m_record.Stored();
    ui->EnableAutoLogin->setChecked(r.autoLogin == 1);
    ui->EnableAutoLoginSys->setChecked(r.sysAutoLogin == 1);
    // The account edits follow the stored OS-login flag, as changeSysInfoState does for later
    // clicks; any value other than 1 counts as off.
    ui->userNameEdit->setEnabled(r.sysAutoLogin == 1);
    ui->passWordEdit->setEnabled(r.sysAutoLogin == 1);
    ui->userNameEdit->setText(QString::fromStdString(r.sysUserName));
    ui->passWordEdit->setText(QString::fromStdString(r.sysPassword));
    sysconfigpage::AfterLoad(this, SYSCONFIG_STARTUP, rc);
}

void SysConfigStart::changeSysInfoState()
{
    const bool on = ui->EnableAutoLoginSys->isChecked();
    ui->userNameEdit->setEnabled(on);
    ui->passWordEdit->setEnabled(on);
}

int SysConfigStart::SaveConfig()
{
    // A copy of Stored(), so every field the page does not show keeps its value and the stored
    // record changes only through Save.
    CStartupParam r = m_record.Stored();
    r.autoLogin = ui->EnableAutoLogin->isChecked() ? 1 : 0;
    r.sysAutoLogin = ui->EnableAutoLoginSys->isChecked() ? 1 : 0;
    // Only what was typed: the edits cut longer stored texts, and Default empties the password.
    if (ui->userNameEdit->isModified())
        r.sysUserName = Utf8(ui->userNameEdit->text());
    if (ui->passWordEdit->isModified())
        r.sysPassword = Utf8(ui->passWordEdit->text());
    return m_record.Save(r);
}

bool SysConfigStart::CheckInput()
{
    // The operating-system login is not shown: nobody could fill in what it lacks.
    if (!ui->EnableAutoLoginSys->isVisibleTo(this) || !ui->EnableAutoLoginSys->isChecked())
        return true;
    if (!ui->userNameEdit->text().isEmpty())
        return true;
    sysconfigpage::ShowInfo(tr("Please enter the username."));
    return false;
}

void SysConfigStart::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record,
        [this] {
            LoadConfig();
            ui->passWordEdit->setText(QString()); // setText leaves it unmodified
        },
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."));
}

#include "moc_sys_config_start.cpp"
