#pragma once
// "Cloud Login": logs in to a cloud account; remembers the user, and with
// "Auto Login" the password, for the next start.

#include "kit/waitingdlg.h"

class CustomCheck;
class CustomEdit;
class WidgetTitle;

class DevCloudLogin : public WaitTaskDialog {
    Q_OBJECT

public:
    explicit DevCloudLogin(QWidget* parent = nullptr);

signals:
    // A login attempt failed: its code and task.
    void sig_Finish(int result, TaskThread* task);

protected:
    void OnTaskDone(int result, TaskThread* task) override;

private slots:
    void on_oLogin_clicked();
    void on_btnReg_clicked();
    void on_btnForget_clicked();

private:
    void LoadConfig();
    void SaveConfig();

    WidgetTitle* m_pTitle;
    CustomEdit* m_pName;
    CustomEdit* m_pPassword;
    CustomCheck* m_pRemember;
};
