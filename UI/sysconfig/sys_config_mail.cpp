/*
 * Edits the mail account record and sends test mails in a worker task. AccountShown merges the
 * widgets into the stored copy and is the single source for saving, for CheckInput and for the
 * test account, so all three see the same values. A test clears the account's recipients and hands
 * the filled addresses to TestMailTask, which sends one mail per address. When the task ends,
 * OnTaskDone pairs each result with its recipient by position and shows one notice per mail.
 */
#include "sysconfig/sys_config_mail.h"

#include <vector>

#include "common/txt_err_code.h"
#include "records_mail.h"
#include "service_manager.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_mail.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// One test mail per recipient, each with only its own address.
class TestMailTask : public TaskThread {
public:
    TestMailTask(const CEmailParam& account, const QStringList& recipients, const QString& content)
        : m_account(account)
        , m_recipients(recipients)
        , m_content(content)
    {
    }

    QStringList Recipients() const { return m_recipients; }
    std::vector<int> Results() const { return m_results; }

protected:
    int Work() override
    {
        for (const QString& recipient : m_recipients) {
            // A cancelled task stops before the next recipient and leaves fewer results than
            // recipients; OnTaskDone walks only the results.
            if (IsCancelled())
                break;
            // Copied per recipient, so the changes below never touch m_account.
            CEmailParam account = m_account;
            account.receiver1 = Utf8(recipient);
            account.receiver2.clear();
            account.receiver3.clear();
            CEmailLetter letter;
            letter.subject = "Test Mail";
            letter.content = Utf8(m_content);
            m_results.push_back(CServiceManager::GetInstance()->SendMail(account, letter));
        }
        // Each mail's code goes to Results; the task's own code is always 0.
        return 0;
    }

private:
    CEmailParam m_account;
    QStringList m_recipients;
    QString m_content;
    std::vector<int> m_results;
};

} // namespace

SysConfigMail::SysConfigMail(QWidget* parent)
    : WaitTaskWidget(parent, false)
    , ui(new Ui::SysConfigMail)
{
    ui->setupUi(this);
    ui->SMTPSvr->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->Port->SetRange(65535, 0);
    for (CustomEdit* edit : { ui->Username, ui->Sender, ui->Receiver1, ui->Receiver2, ui->Receiver3 })
        edit->SetInputType(CustomEdit::InputIdentifier, 32, 0);
    ui->Password->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->EnableSSL->setText(tr("Enable TLS/SSL"));
    ui->UseAuth->setText(tr("Enable Server Authentication"));
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnSend->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
}

SysConfigMail::~SysConfigMail()
{
    delete ui;
}

void SysConfigMail::LoadConfig()
{
    const int rc = m_record.Load();
    const CEmailParam& r = m_record.Stored();
    ui->SMTPSvr->setText(QString::fromStdString(r.smtpServer));
    ui->Port->setText(QString::number(r.port));
    ui->EnableSSL->setChecked(r.enableSsl == 1);
    ui->UseAuth->setChecked(r.useAuth == 1);
    ui->Username->setText(QString::fromStdString(r.userName));
    ui->Password->setText(QString::fromStdString(r.password));
    // Called after the auth box is set, so the username and password edits follow its state.
    on_UseAuth_clicked();
    ui->Sender->setText(QString::fromStdString(r.sender));
    ui->Receiver1->setText(QString::fromStdString(r.receiver1));
    ui->Receiver2->setText(QString::fromStdString(r.receiver2));
    ui->Receiver3->setText(QString::fromStdString(r.receiver3));
    sysconfigpage::AfterLoad(this, SYSCONFIG_MAIL, rc);
}

void SysConfigMail::on_UseAuth_clicked()
{
    const bool on = ui->UseAuth->isChecked();
    ui->Username->setEnabled(on);
    ui->Password->setEnabled(on);
}

CEmailParam SysConfigMail::AccountShown() const
{
    CEmailParam r = m_record.Stored();
    r.smtpServer = Utf8(ui->SMTPSvr->text());
    // A port text that is not a number is read as 0.
    r.port = ui->Port->text().toInt(nullptr, 10);
    r.enableSsl = ui->EnableSSL->isChecked() ? 1 : 0;
    r.useAuth = ui->UseAuth->isChecked() ? 1 : 0;
    // The username is taken even when authentication is off; it is then saved but not checked.
    r.userName = Utf8(ui->Username->text());
    // The edit cuts a longer stored password, and Default empties it: only typing replaces it.
    if (ui->Password->isModified())
        r.password = Utf8(ui->Password->text());
    r.sender = Utf8(ui->Sender->text());
    r.receiver1 = Utf8(ui->Receiver1->text());
    r.receiver2 = Utf8(ui->Receiver2->text());
    r.receiver3 = Utf8(ui->Receiver3->text());
    return r;
}

int SysConfigMail::SaveConfig()
{
    return m_record.Save(AccountShown());
}

bool SysConfigMail::CheckInput()
{
    const CEmailParam account = AccountShown();
    QString missing;
    // The checks run in order, so only the first missing field is reported. With authentication
    // off, the username and password may be empty.
    if (account.smtpServer.empty())
        missing = tr("Please enter the SMTP server address.");
    else if (account.useAuth == 1 && account.userName.empty())
        missing = tr("Please enter the username.");
    else if (account.useAuth == 1 && account.password.empty())
        missing = tr("Please enter the password.");
    else if (account.receiver1.empty() && account.receiver2.empty() && account.receiver3.empty())
        missing = tr("Please enter the recipient's address.");
    if (missing.isEmpty())
        return true;
    sysconfigpage::ShowFailure(missing);
    return false;
}

void SysConfigMail::on_btnSend_clicked()
{
    if (!CheckInput())
        return;
    QStringList recipients;
    // Only filled recipient edits get a mail, in edit order. For example, with only Receiver1 and
    // Receiver3 filled, the task gets two addresses.
    for (const CustomEdit* edit : { ui->Receiver1, ui->Receiver2, ui->Receiver3 }) {
        if (!edit->text().isEmpty())
            recipients << edit->text();
    }
    SendTestMail(recipients);
}

void SysConfigMail::SendTestMail(const QStringList& recipients)
{
    CEmailParam account = AccountShown();
    // The task sets each recipient in turn.
    account.receiver1.clear();
    account.receiver2.clear();
    account.receiver3.clear();
    // A refused start is only logged.
    if (!StartTask(new TestMailTask(account, recipients, tr("This is a test mail."))))
        ORVANE_LOG(3, "test mail asked while one is being sent");
}

void SysConfigMail::OnTaskDone(int, TaskThread* thread)
{
    // This page starts no task other than TestMailTask, so the cast matches.
    const auto* task = static_cast<TestMailTask*>(thread);
    const QStringList recipients = task->Recipients();
    const std::vector<int> results = task->Results();
    for (size_t i = 0; i < results.size(); ++i) {
        // Each pass of the task's loop pushes one result, so results never outnumber recipients
        // and the index stays in range.
        const QString& recipient = recipients.at(static_cast<int>(i));
        if (results[i] == SVC_OK)
            sysconfigpage::ShowInfo(tr("Successfully sent mail to [%1].").arg(recipient));
        else
            sysconfigpage::ShowFailure(tr("Failed to send mail to [%1].(%2)")
                                           .arg(recipient, TxtErrCode::GetInstance()->GetErrText(results[i])));
    }
}

void SysConfigMail::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record,
        [this] {
            LoadConfig();
            // After Default the edit is blank. Until the user types, AccountShown keeps the
            // restored record's password.
            ui->Password->setText(QString()); // setText leaves it unmodified
        },
        tr("Failed to save system configurations."), tr("System configurations saved successfully."));
}

#include "moc_sys_config_mail.cpp"
