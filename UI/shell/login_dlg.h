#pragma once

#include <QPoint>
#include <QPointer>

#include "kit/waitingdlg.h"
#include "service_manager.h"

namespace Ui {
class LoginDlg;
}

class QButtonGroup;
class QModelIndex;
class LoginCbxDelegate;
class LoginCloudDevice;

// The one login dialog of the process: start-up login, switch user, lock and
// forced relogin. The login runs on a LoginThread behind the waiting overlay.
//
// The dialog never reaches into the main window's class: it keeps the window
// as a plain QWidget (position, visibility) and asks it to show or hide itself
// through show_frame(bool), which the main window connects (directly) to its
// ShowFrame(bool).
class LoginDlg : public WaitTaskDialog, public IObserver<CEventBean> {
    Q_OBJECT

public:
    enum Mode { ModeStartup = 0, ModeSwitchUser = 1, ModeLock = 3, ModeRelogin = 4 };
    enum ShowType { ShowSwitchUser = 1, ShowSwitchCloudDev = 2, ShowLock = 3, ShowRelogin = 4 };

    // The process-wide dialog, built in mode 0 on first use and never destroyed.
    static LoginDlg* GetInstance();

    // Logs in from the start-up record alone, showing nothing. True when the
    // record asks for automatic login and the login succeeded.
    static bool TryAutoLogin();

    // Other instances are for tests; the client uses GetInstance().
    explicit LoginDlg(int mode = ModeStartup, QWidget* parent = nullptr);
    ~LoginDlg() override;

    // The language code of the current language item ("" when none).
    QString GetLanguage() const;
    // Tells the favourites panels whether the service has a favourites root.
    void UpdateCollectState();
    void SetFrame(QWidget* frame);
    // Prepares the dialog for a mode (see Mode).
    void InitDlg(int mode);
    // Runs the cloud device chooser: 0 logged in to a device, -1 closed,
    // otherwise the failed device login's code.
    int ShowCloudDevice(bool switching);
    // True for 0; otherwise tells the operator why and returns false.
    bool CheckLoginResult(int result);
    // Hides the main window (saving its state) and, with logout, ends the login.
    void HideFrame(bool logout);
    void MoveToFrameCenter();
    void ShowOnTop();
    // The session flows of the main window and of forced relogin; 1 for a
    // relogin with a reason outside the known ones, else 0.
    int ShowDlg(int type, int reason);

    int GetMode() const { return m_mode; }
    // Made when first asked for.
    LoginCloudDevice* GetCloudDevice();

    // What a failed login shows: the wrong-credentials text or the service's
    // text of the code.
    QString LoginFailedText(int result) const;
    // The message of a forced relogin's reason; empty for an unknown reason.
    static QString ReloginReasonText(int reason);
    // The service's result for a wrong user name or password.
    static bool IsWrongCredentials(int result);

    // Service call-back (library thread): EVENT_SESSION_ENDED and EVENT_PUSH_RENEWAL.
    void OnServiceEvent(CEventBean* event) override;

signals:
    void relogin_event(int reason);
    void hide_collect(bool visible);
    void hide_chn_col_btn(bool visible);
    // Asks the main window to show (true) or hide and save its state (false).
    void show_frame(bool show);
    // The lock ended with the right password.
    void unlocked();
    // Another language was installed from the language list; the main window
    // must be rebuilt to carry it.
    void language_changed(const QString& code);
    // A login is about to ask the service: what listens from the login on
    // must be listening now.
    void login_starting();

public slots:
    void on_btnLogin_clicked();
    void on_btn_Close_clicked();
    void on_btnLoginServe_clicked();
    void onBtnIPClicked(bool checked);
    void onBtnCloudClicked(bool checked);
    void OnLanguageChanged(const QString& text);
    void OnClearVisable(const QString& text);
    void OnClearPwd();
    void OnDeleteItem(const QModelIndex& index);
    void onEditIPTextChanged(const QString& text);
    void OnRelogin(int reason);

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitLanguageList();
    void SetInputRules();
    void SelectServiceArea(int area);
    void FillAccount(bool cloud);
    int CurrentServiceArea() const;
    void SaveLoginInfo();
    void LoadServerList();
    void SaveServer();
    void DeleteServer(const QString& text);
    void RunCloudDeviceStep();
    void ShowMessage(const QString& text);
    QPoint FrameCenterPos() const;

    Ui::LoginDlg* ui;
    int m_mode = ModeStartup;
    QPoint m_dragStart;
    bool m_bDragging = false;
    bool m_bCloud = false;
    LoginCbxDelegate* m_pServerDelegate = nullptr;
    QButtonGroup* m_pTabGroup = nullptr;
    bool m_bServerEditShown = false;
    LoginCloudDevice* m_pCloudDevice = nullptr;
    bool m_bLanguageNamesMeasured = false;
    QPointer<QWidget> m_pFrame;
};
