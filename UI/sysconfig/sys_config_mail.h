#pragma once
// The "Email" page of the client configuration: the mail account alarm mails
// go out with (configuration 202), and a test mail with the values shown.

#include <QString>
#include <QStringList>

#include "kit/waitingdlg.h"
#include "records_sysconfig.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigMail;
}

class SysConfigMail : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    ~SysConfigMail() override;

    void LoadConfig();
    int SaveConfig();
    // The test mail's check; the first missing value is shown.
    bool CheckInput();
    // Sends the test mail to each recipient in turn, behind the waiting overlay.
    void SendTestMail(const QStringList& recipients);

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void on_btnSend_clicked();
    void on_btnDefault_clicked();
    void on_UseAuth_clicked();

private:
    // The account as the page shows it; the password as typed, or the stored
    // one when nothing was typed.
    CEmailParam AccountShown() const;

    Ui::SysConfigMail* ui;
    SysConfigRecord<CEmailParam> m_record;
};
