// The session flows that reuse the login dialog: forced relogin from service
// events, lock, switch user and switch cloud device, and the tie between the
// dialog's visibility and the main window's.
#include <climits>

#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

#include "ui_login_dlg.h"

#include "shell/login_cloud_device.h"
#include "shell/login_dlg.h"
#include "svc_codes.h"

QString LoginDlg::ReloginReasonText(int reason)
{
    switch (reason) {
    case RELOGIN_PERMISSION_CHANGED:
        return tr("Your permission has been changed. Please log in again.");
    case RELOGIN_USER_CHANGED:
        return tr("User information changed. Please log in again.");
    case RELOGIN_SERVER_RESTARTING:
        return tr("Server is restarting. Please log in again.");
    case RELOGIN_DISCONNECTED:
        return tr("Disconnected from server. Please log in again.");
    case RELOGIN_ROLE_CHANGED:
        return tr("User role has been changed. Please log in again.");
    case RELOGIN_ROLE_ORGS_CHANGED:
        return tr("The relevant organization(s) assigned to your role(s) has changed. Please log in again.");
    case RELOGIN_ALARM_SUBSCRIPTION_FAILED:
        return tr("An alarm subscription exception has occurred. Please log in again.");
    default:
        return QString();
    }
}

void LoginDlg::OnServiceEvent(CEventBean* event)
{
    // Library thread: no widget here; only the reason travels on.
    if (!event)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (event->type == EVENT_PUSH_RENEWAL) {
        const int rc = svc->SubscribePushInfo();
        if (rc == SVC_OK)
            return;
        ORVANE_LOG(3, "SubscribePushInfo failed: %d; logging in again", rc);
    } else if (event->type != EVENT_SESSION_ENDED) {
        return;
    }
    const long long raw = event->lParam[0];
    const int reason = (raw < INT_MIN || raw > INT_MAX) ? INT_MIN : static_cast<int>(raw);
    if (const int rc = svc->SessionLogout()) {
        // The session is the service's; a logout it refuses asks for no relogin.
        ORVANE_LOG(4, "SessionLogout failed: %d; no relogin asked", rc);
        return;
    }
    emit relogin_event(reason);
}

void LoginDlg::OnRelogin(int reason)
{
    // Settings dialogs and the like go; detached monitor windows stay.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w == m_pFrame || w == this || !w->isVisible() || w->inherits("AuxiliaryMonitorForm"))
            continue;
        w->close();
    }
    if (m_pFrame && m_pFrame->isVisible()) {
        ShowDlg(ShowRelogin, reason);
        emit show_frame(false);
        return;
    }
    ORVANE_LOG(4, "NetWork Disconnect or system permission change, user has logout.");
}

int LoginDlg::ShowDlg(int type, int reason)
{
    switch (type) {
    case ShowSwitchUser:
        InitDlg(ModeSwitchUser);
        ShowOnTop();
        return 0;
    case ShowSwitchCloudDev:
        InitDlg(ModeSwitchUser);
        for (;;) {
            const int ret = ShowCloudDevice(true);
            if (ret == SVC_OK) {
                emit show_frame(true);
                return 0;
            }
            if (ret == LoginCloudDevice::kClosed) {
                if (m_pFrame && m_pFrame->isVisible())
                    emit show_frame(true);
                else
                    ShowOnTop();
                return 0;
            }
            ShowMessage(LoginFailedText(ret));
        }
    case ShowLock:
        InitDlg(ModeLock);
        ShowOnTop();
        return 0;
    case ShowRelogin: {
        InitDlg(ModeRelogin);
        if (m_pCloudDevice && m_pCloudDevice->isVisible())
            m_pCloudDevice->OnCloseWindow();
        ShowOnTop();
        const QString text = ReloginReasonText(reason);
        if (text.isEmpty()) {
            ORVANE_LOG(4, "Invalid relogin reason %d", reason);
            return 1;
        }
        ShowMessage(text);
        return 0;
    }
    default:
        return 0;
    }
}

void LoginDlg::HideFrame(bool logout)
{
    if (m_pFrame)
        emit show_frame(false);
    if (!logout)
        return;
    if (const int rc = CServiceManager::GetInstance()->SessionLogout())
        ORVANE_LOG(4, "SessionLogout failed: %d", rc);
}

QPoint LoginDlg::FrameCenterPos() const
{
    return QPoint(m_pFrame->x() + m_pFrame->width() / 2 - 200, m_pFrame->y() + m_pFrame->height() / 2 - 200);
}

void LoginDlg::ShowOnTop()
{
    // Over the still visible main window, and with the keyboard: the lock
    // and relogin screens must not open behind it.
    show();
    raise();
    activateWindow();
}

void LoginDlg::MoveToFrameCenter()
{
    if (m_pFrame)
        move(FrameCenterPos());
}

void LoginDlg::showEvent(QShowEvent*)
{
    // Never centred over a parent: placed over the main window, or left where it is.
    if (m_mode != ModeStartup && m_pFrame)
        move(FrameCenterPos());
}

void LoginDlg::paintEvent(QPaintEvent* event)
{
    WaitTaskDialog::paintEvent(event);
    if (m_bLanguageNamesMeasured)
        return;
    m_bLanguageNamesMeasured = true;
    // Once this paint is on screen.
    QTimer::singleShot(0, this, [this] { ui->cbxLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow); });
}

void LoginDlg::hideEvent(QHideEvent* event)
{
    WaitTaskDialog::hideEvent(event);
    // A minimised window is not a finished login.
    if (event->spontaneous())
        return;
    if (m_mode != ModeSwitchUser && m_mode != ModeRelogin)
        return;
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() == SESSION_STATUS_LOGGED_IN)
        emit show_frame(true);
    else
        QCoreApplication::exit(0);
}
