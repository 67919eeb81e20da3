// The main window's ways out: exit, close, switching user or cloud device,
// locking, and the return after a login.
#include "shell/frame.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "alarmrecord/alarm_view_widget.h"
#include "kit/config_import_note.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/lock_curtain.h"
#include "shell/login_dlg.h"
#include "svc_codes.h"

namespace {

// Permission to end the client.
const int kExitPermission = 33;

bool AskYes(const QString& question)
{
    return MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, question) == QDialog::Accepted;
}

} // namespace

bool Frame::HasRunningDownloads() const
{
    return m_pStatus->HasRunningDownloads();
}

bool Frame::AskExit()
{
    if (HasRunningDownloads())
        return AskYes(tr("All current recording download task(s) will stop. Continue?"));
    return AskYes(tr("Do you want to quit?"));
}

void Frame::QuitClient()
{
    // Saved while the tabs and windows are still open, so that they come back.
    HideAll();
    SaveUserConfig();
    ClosePages();
    m_pages.EndLogin();
    QCoreApplication::exit(0);
}

void Frame::OnExit()
{
    if (!CServiceManager::GetInstance()->SessionQueryUserPermission(kExitPermission)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("You do not have permission for this operation.")));
        return;
    }
    if (AskExit())
        QuitClient();
}

void Frame::OnTerminate()
{
    // No question and no permission check: the system or the operator's
    // shell asked, and the client must not hold a shutdown up.
    if (isVisible())
        QuitClient();
    else
        QCoreApplication::exit(0);
}

void Frame::closeEvent(QCloseEvent* event)
{
    // A close request from the window system ends the client on the same
    // terms as the exit command.
    event->ignore();
    OnExit();
}

void Frame::HideAll()
{
    setVisible(false);
    if (m_pAlarmView)
        m_pAlarmView->hide();
    if (m_pFramePop)
        m_pFramePop->hide();
    for (AuxiliaryMonitorForm* aux : m_auxWindows)
        aux->hide();
}

void Frame::ClosePages()
{
    m_pStatus->StopRunningDownloads();
    CCustomTabWidget* tabs = GetTabWidget();
    const QList<int> open = tabs->GetOpenTabs();
    for (int i = open.size() - 1; i >= 1; --i)
        tabs->CloseTab(open[i], true);
    const QList<AuxiliaryMonitorForm*> windows = m_auxWindows;
    for (int i = windows.size() - 1; i >= 0; --i)
        windows[i]->close_slot();
}

void Frame::ShowFrame(bool show)
{
    if (show) {
        if (isVisible())
            return;
        // The login that ends here put an imported configuration in place:
        // pages built on the old site go, and are built anew when opened.
        if (configimport::TakeStaged())
            m_pages.DeleteFrom(TAB_PAGE_LIVE1);
        LoadUserConfig();
        this->show();
    } else {
        if (isHidden())
            return;
        hide();
        SaveUserConfig();
        ClosePages();
        m_pages.EndLogin();
        // A login lost while locked: what was kept off the screen is closed or
        // hidden by now and comes back with the next login.
        OnUnlocked();
    }
}

void Frame::OnSwitchUser()
{
    if (HasRunningDownloads() && !AskYes(tr("All current recording download task(s) will stop. Continue?")))
        return;
    m_pLoginDlg->ShowDlg(LoginDlg::ShowSwitchUser, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (HasRunningDownloads() && !AskYes(tr("All current recording download task(s) will be stopped. Continue?")))
        return;
    m_pLoginDlg->ShowDlg(LoginDlg::ShowSwitchCloudDev, -1);
}

void Frame::OnLockUser()
{
    // Nothing of the site stays readable behind the login box.
    if (!m_pLockCurtain)
        m_pLockCurtain = new LockCurtain(this);
    m_pLockCurtain->Engage(m_pLoginDlg);
    m_pLoginDlg->ShowDlg(LoginDlg::ShowLock, -1);
}

void Frame::OnUnlocked()
{
    if (m_pLockCurtain)
        m_pLockCurtain->Release();
}

void Frame::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionGetLoginStatus() == SESSION_STATUS_LOGGED_OUT) {
        m_pLoginDlg->ShowDlg(LoginDlg::ShowRelogin, RELOGIN_DISCONNECTED);
        return;
    }
    if (m_pFramePop && m_pFramePop->IsShown())
        m_pFramePop->show();
    if (const int rc = svc->SessionSetCallBack())
        ORVANE_LOG(4, "SessionSetCallBack failed: %d", rc);
}
