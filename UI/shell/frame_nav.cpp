// Module navigation, access gates, detached windows and the alarm view.
#include "shell/frame.h"

#include "alarmrecord/alarm_view_widget.h"
#include "kit/page_hooks.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/alarm_view_gate.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_pop.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "shell/module_gate.h"
#include "sysconfig/sys_config_dlg.h"

namespace {

bool HasCapability(int capability)
{
    return CServiceManager::GetInstance()->GetUiCapability(static_cast<tagUiCapability>(capability)) != 0;
}

bool HasPermission(int permission)
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(permission) != 0;
}

// Module buttons (PAGE_BTN_E) that open a page directly.
const int kLiveButton = 1;
const int kSysConfigButton = 8;

} // namespace

bool Frame::IsButtonAllowed(int button)
{
    return modulegate::IsButtonAllowed(button, HasCapability, HasPermission);
}

bool Frame::IsTabPageAllowed(int page)
{
    return modulegate::IsTabPageAllowed(page, HasCapability, HasPermission);
}

void Frame::ShowPage(TAB_PAGE_E page)
{
    for (AuxiliaryMonitorForm* aux : m_auxWindows) {
        if (aux->SelectTab(page, false, true)) {
            aux->raise();
            return;
        }
    }
    CCustomTabWidget* tabs = GetTabWidget();
    if (!tabs->SelectTab(page, false, true))
        tabs->OpenTab(page, false, false);
}

int Frame::ChooseLivePage() const
{
    for (int id = TAB_PAGE_LIVE1; id <= TAB_PAGE_LIVE4; ++id) {
        const PageForm* page = m_pages.Find(id);
        if (!page || !page->m_bOpen)
            return id;
    }
    return m_nLastLivePage;
}

void Frame::OnShowLive()
{
    const int page = ChooseLivePage();
    ShowPage(static_cast<TAB_PAGE_E>(page));
    m_nLastLivePage = page;
}

void Frame::showTab_slot(int button)
{
    if (button < 0 || button >= 16) {
        ORVANE_LOG(3, "Invalid btn [%d]", button);
        return;
    }
    // Every way in (home page, system menu) is gated here too, so a module
    // the user lacks the right to never opens.
    if (!IsButtonAllowed(button)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("You do not have permission for this operation.")));
        return;
    }
    if (button == 0) {
        ShowPage(TAB_PAGE_HOME);
    } else if (button == kLiveButton) {
        OnShowLive();
    } else if (button == kSysConfigButton) {
        SysConfigDlg dlg(0, this);
        dlg.exec();
    } else if (button <= 7) {
        ShowPage(static_cast<TAB_PAGE_E>(TAB_PAGE_PLAYBACK + button - 2));
    } else {
        ShowPage(static_cast<TAB_PAGE_E>(TAB_PAGE_SEQUENCE + button - 9));
    }
}

void Frame::resetAlarmRecordTab()
{
    ShowPage(TAB_PAGE_ALARM_RECORD);
    if (auto* page = dynamic_cast<IAlarmRecordPage*>(GetPage(TAB_PAGE_ALARM_RECORD)))
        page->SetCurrentTab(0);
    activateWindow();
}

void Frame::OnLocateChnOnMap(qint64 channel)
{
    auto* map = dynamic_cast<IMapPage*>(GetPage(TAB_PAGE_EMAP));
    if (map && map->LocateChnOnMap(channel))
        ShowPage(TAB_PAGE_EMAP);
}

void Frame::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    for (AuxiliaryMonitorForm* aux : m_auxWindows) {
        if (aux->GetCurrentTab() == page)
            aux->OnVideoFullScreen(full);
    }
    if (GetTabWidget()->GetOpenTabs().contains(page))
        setVisible(!full);
}

void Frame::showAlarmViewSlot()
{
    // Not over an open dialog: it would take the dialog's clicks and keys.
    if (!m_pAlarmViewGate)
        m_pAlarmViewGate = new AlarmViewGate(GetAlarmView(), [this] { ShowAlarmViewNow(); }, this);
    m_pAlarmViewGate->Request();
}

void Frame::ShowAlarmViewNow()
{
    // "Display Link Video" is on until the area is built and says otherwise.
    if ((m_pFramePop && !m_pFramePop->IsLinkView()) || !isVisible() || m_pLoginDlg->isVisible())
        return;
    GetAlarmView();
    m_pAlarmView->show();
    m_pAlarmView->raise();
    if (!m_pAlarmView->m_bFullScreen)
        m_pAlarmView->setWindowState((m_pAlarmView->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void Frame::showViewSlot(bool show)
{
    m_bLinkVideo = show;
    if (!m_pAlarmView)
        return;
    m_pAlarmView->m_bLinkVideo = show;
    m_pAlarmView->hide();
}

void Frame::OnHideFramePop()
{
    if (m_pFramePop && m_pFramePop->isVisible())
        m_pFramePop->showAlarmWin_slot();
}

AuxiliaryMonitorForm* Frame::CreateAuxWindow()
{
    auto* aux = new AuxiliaryMonitorForm([this](int page) { return GetPage(page); }, this, nullptr);
    // Frameless: a window manager may not place it. Centred over the main
    // window, each further one a step down and right, so none hides another's title.
    const int step = 30 * (m_auxWindows.size() % 8);
    aux->move(geometry().center() - aux->rect().center() + QPoint(step, step));
    m_auxWindows.append(aux);
    connect(aux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(aux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return aux;
}

void Frame::OnDragTabOut(TAB_PAGE_E page)
{
    AuxiliaryMonitorForm* aux = CreateAuxWindow();
    aux->AddTab(page);
    aux->show();
}

void Frame::OnDeleteAuxScreen(quintptr winId)
{
    for (auto it = m_auxWindows.begin(); it != m_auxWindows.end();) {
        AuxiliaryMonitorForm* aux = *it;
        if (static_cast<quintptr>(aux->winId()) == winId) {
            it = m_auxWindows.erase(it);
            // The request comes from inside the window's own handlers.
            aux->hide();
            aux->deleteLater();
        } else {
            ++it;
        }
    }
}
