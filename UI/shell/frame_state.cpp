// The login's state: saved when a login ends, restored after the next one.
#include "shell/frame.h"

#include <QStackedLayout>

#include "alarmrecord/alarm_view_widget.h"
#include "alarmrecord/latest_alarm_listener.h"
#include "common/pinyin_manager.h"
#include "kit/page_hooks.h"
#include "service_manager.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/frame_title.h"
#include "shell/live_screen_file.h"
#include "shell/pic_transfer_list.h"
#include "shell/user_state.h"
#include "svc_codes.h"

void Frame::RememberLogin()
{
    CUserBean user;
    if (const int rc = CServiceManager::GetInstance()->SessionQueryUserInfo(user))
        ORVANE_LOG(4, "SessionQueryUserInfo failed: %d; the login's state has no user", rc);
    m_strUserGroup = userstate::GroupName(user.serverAddr, user.userName);
    m_strUserName = QString::fromUtf8(user.userName.c_str());
}

QString Frame::ScreenFilePath() const
{
    return LiveScreenFile::FilePath(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()), m_strUserName);
}

void Frame::LoadUserConfig()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The login whose state this is: its end may come after the session is
    // gone (a forced logout), so the names are kept until the save.
    RememberLogin();
    const UserState state = userstate::Read(userstate::ConfigFilePath(), m_strUserGroup);

    const QList<ScreenTabs> plan
        = userstate::PlanScreens(state.lastOpenPage, state.currentPage, &Frame::IsTabPageAllowed);
    for (const ScreenTabs& screen : plan) {
        if (screen.screen == 0) {
            CCustomTabWidget* tabs = GetTabWidget();
            for (int page : screen.pages)
                tabs->OpenTab(page, true, false);
            tabs->SelectSavedTab(screen.front);
        } else {
            AuxiliaryMonitorForm* aux = CreateAuxWindow();
            aux->show();
            for (int page : screen.pages)
                aux->AddTab(page);
            aux->SelectTab(screen.front, true, false);
        }
    }

    // Read from the group the arrangement is written to: the logged-in user's.
    m_pCustomForm->LoadBtnConfig(m_strUserGroup);

    if (const int rc = svc->HisDelHistoryAllItems())
        ORVANE_LOG(4, "HisDelHistoryAllItems failed: %d; older recent channels stay listed", rc);
    std::list<CHN_ID> history = userstate::ParseHistory(state.historyId);
    QStackedLayout* stack = m_pBody->GetPageStack();
    for (int i = 0; i < stack->count(); ++i) {
        if (auto* live = dynamic_cast<ILiveScreenPage*>(stack->widget(i))) {
            live->RecoverHistory(history);
            break;
        }
    }

    std::list<long long> detector = userstate::ParseAlarmTypes(state.detectorAlarm);
    std::list<long long> accessCtrl = userstate::ParseAlarmTypes(state.accessCtrlAlarm);
    if (const int rc = svc->InitAlarmSubType(detector, accessCtrl))
        ORVANE_LOG(4, "InitAlarmSubType failed: %d; the login's alarm sub-types are not chosen", rc);

    m_pTransferList->Start();
    InitPages();
}

void Frame::InitPages()
{
    RestoreLiveViews();
    m_pStatus->UpdateUserName();
    m_pTitle->InitMenu();
    // With the pages' per-login hooks: alarms whose reports are still queued
    // belong to this login.
    m_pLatestAlarms->Reset();
    m_pages.BeginLogin();
    m_pTitle->OnUserLoaded();
    FramePop* pop = GetFramePop();
    pop->ResetAlarmList();
    // The previous login's messages are not this one's.
    pop->ClearMessages();
    if (m_pAlarmView) {
        m_pAlarmView->Reset();
        m_pAlarmView->hide();
    } else {
        WatchDialogsForAlarmView();
    }
}

void Frame::SaveUserConfig()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_strUserGroup.isEmpty())
        RememberLogin();
    const QString path = userstate::ConfigFilePath();
    if (!m_pCustomForm->SaveBtnConfig(m_strUserGroup))
        ORVANE_LOG(4, "Failed to save the home page arrangement to %s", qUtf8Printable(path));

    CCustomTabWidget* tabs = GetTabWidget();
    QList<QList<int>> screens{tabs->GetOpenTabs()};
    QList<int> fronts{tabs->GetCurrentPageId()};
    for (AuxiliaryMonitorForm* aux : m_auxWindows) {
        screens.append(aux->GetOpenTabs());
        fronts.append(aux->GetCurrentTab());
    }

    // What the library cannot give any more (the session already ended)
    // keeps its stored value rather than being wiped.
    UserState state = userstate::Read(path, m_strUserGroup);
    state.lastOpenPage = userstate::FormatOpenPages(screens);
    state.currentPage = userstate::FormatCurrentPages(fronts);

    std::list<long long> detector;
    if (const int rc = svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, detector))
        ORVANE_LOG(3, "GetAlarmType(%d) failed: %d; stored sub-types kept", ALARM_GROUP_ALARM_PANEL, rc);
    else
        state.detectorAlarm = userstate::FormatAlarmTypes(detector);
    std::list<long long> accessCtrl;
    if (const int rc = svc->GetAlarmType(ALARM_GROUP_DOOR, accessCtrl))
        ORVANE_LOG(3, "GetAlarmType(%d) failed: %d; stored sub-types kept", ALARM_GROUP_DOOR, rc);
    else
        state.accessCtrlAlarm = userstate::FormatAlarmTypes(accessCtrl);

    std::list<CHN_ID> history;
    if (const int rc = svc->HisGetHistoryList(history)) {
        ORVANE_LOG(3, "HisGetHistoryList failed: %d; stored recent channels kept", rc);
    } else {
        if (const int cleared = svc->HisDelHistoryAllItems())
            ORVANE_LOG(4, "HisDelHistoryAllItems failed: %d", cleared);
        state.historyId = userstate::FormatHistory(history);
    }

    if (!userstate::Write(path, m_strUserGroup, state))
        ORVANE_LOG(4, "Failed to save the login's state to %s", qUtf8Printable(path));

    SaveScreenState();
    PinyinManager::GetInstance()->ClearCache();
}

void Frame::RestoreLiveViews()
{
    // Kept for the live pages built later in the login.
    m_loginScreens.clear();
    LiveScreenFile::ReadScreenFile(ScreenFilePath(), m_loginScreens);
    for (PageForm* page : m_pages.Built()) {
        auto* live = dynamic_cast<ILiveScreenPage*>(page);
        if (!live)
            continue;
        const auto it = m_loginScreens.find(live->GetScreenId());
        if (it != m_loginScreens.end())
            live->OnPlayView(it->second);
    }
}

void Frame::SaveScreenState()
{
    // A live page nobody opened in this login keeps the screen saved before.
    std::map<int, CViewBean> screens;
    LiveScreenFile::ReadScreenFile(ScreenFilePath(), screens);
    for (PageForm* page : m_pages.Built()) {
        auto* live = dynamic_cast<ILiveScreenPage*>(page);
        if (!live)
            continue;
        CViewBean view;
        live->GetCurView(view);
        screens[live->GetScreenId()] = view;
    }
    // A failed write is logged by the file's writer.
    LiveScreenFile::WriteScreenFile(ScreenFilePath(), screens);
}
