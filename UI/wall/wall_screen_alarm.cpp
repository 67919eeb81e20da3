// WallScreen: window tours and the alarm window.
#include <QLabel>
#include <QPushButton>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"
#include "wall/wall_types.h"

namespace {

// Shows the service's error text for code as a failure popup.
void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

// ---- tours

void WallScreen::ApplyRecordFromDevice(bool keepMaximized)
{
    // Reloads the window record from the service; on failure m_record and the panes stay as they
    // were.
    CVideoWallSceneWndBean record;
    if (CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_wallId, m_record.wndId, record) != SVC_OK)
        return;
    // Locked always comes from the local record; maximised does so only with keepMaximized,
    // otherwise the device's value wins.
    const int maximized = m_record.maximized;
    const int locked = m_record.locked;
    m_record = record;
    m_record.locked = locked;
    if (keepMaximized)
        m_record.maximized = maximized;
    ArrangePanes(m_record.layout);
}

void WallScreen::StartPatrol(COMMON_ID patrol)
{
    // A maximised window is restored first; if the device refuses, no tour starts.
    if (!ExitMaximize())
        return;
    if (m_bAlarmLinkPlaying) {
        // What runs now stops before the tour starts, never after it.
        if (m_record.seqId > 0) {
            if (OnStopPatrol() != SVC_OK)
                return;
        } else {
            for (WallPane* pane : m_panes)
                pane->OnStop();
        }
    }
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        // A local scene records the tour for its task; nothing reaches the wall.
        m_record.seqId = patrol;
        m_record.seqPaused = 0;
        ArrangePanes(m_record.layout);
    } else {
        // Any nonzero return is shown as a failure and ends the call; on success the device's
        // record is read back, keeping the maximised flag.
        if (const int rc = CServiceManager::GetInstance()->VideoWallStartSeqDisplay(
                m_wallId, m_record.wndId, patrol, RESOURCE_TYPE_WINDOW)) {
            Fail(rc);
            return;
        }
        ApplyRecordFromDevice(true);
    }
    // Emits the same selection and to-top signals as a click on the first pane.
    if (!m_panes.isEmpty())
        onPaneSelected(m_panes.first(), false);
}

int WallScreen::OnStopPatrol()
{
    // Returns SVC_OK or the service's error code, which StartPatrol checks before starting a tour.
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        m_record.seqId = 0;
        m_record.seqPaused = 0;
        ArrangePanes(m_record.layout);
        return SVC_OK;
    }
    if (const int rc = CServiceManager::GetInstance()->VideoWallStopSeqDisplay(
            m_wallId, m_record.wndId, RESOURCE_TYPE_WINDOW)) {
        Fail(rc);
        return rc;
    }
    ApplyRecordFromDevice(true);
    return SVC_OK;
}

void WallScreen::PausePatrol(bool pause)
{
    // Local scenes only record the flag; on device scenes the flag changes only after the service
    // accepts.
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        CServiceManager* svc = CServiceManager::GetInstance();
        const int rc = pause ? svc->VideoWallPauseSeqDisplay(m_wallId, m_record.wndId, RESOURCE_TYPE_WINDOW)
                             : svc->VideoWallResumeSeqDisplay(m_wallId, m_record.wndId, RESOURCE_TYPE_WINDOW);
        if (rc != SVC_OK) {
            Fail(rc);
            return;
        }
    }
    m_record.seqPaused = pause ? 1 : 0;
}

QString WallScreen::GetPatrolName()
{
    CPatrolBean patrol;
    // Returns an empty string when the service cannot read the tour.
    if (CServiceManager::GetInstance()->PatrolGetElement(m_record.seqId, patrol) != SVC_OK)
        return QString();
    return QString::fromStdString(patrol.name);
}

// ---- the alarm window

void WallScreen::ShowAlarmButton(bool show)
{
    // DC walls have no alarm button.
    if (!m_pAlarmBtn)
        return;
    if (show) {
        // Placed right of the number label and raised so the panes do not cover it.
        m_pAlarmBtn->move(m_pNumber ? m_pNumber->width() : 0, 0);
        m_pAlarmBtn->show();
        m_pAlarmBtn->raise();
    } else {
        m_pAlarmBtn->hide();
    }
}

// Called from the constructor; only the window whose wall and window ids match the store is marked
// as the alarm window.
void WallScreen::MarkStoredAlarmWnd()
{
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->Load(CAlarmQVWallIni::GROUP_ALL);
    if (store->m_wndInfo.wallId != m_wallId || store->m_wndInfo.wndId != m_record.wndId)
        return;
    m_bAlarmWnd = true;
    ShowAlarmButton(true);
    // Without sub-window 0 in the record, the playing flag stays false even if the store says an
    // alarm is playing.
    const auto it = m_record.subWnds.find(0);
    if (it == m_record.subWnds.end())
        return;
    m_bAlarmLinkPlaying = store->m_bAlarming;
    // Pane 0 shows the alarm state only while an alarm link plays.
    if (store->m_bAlarming)
        it->second.playStatus = WALL_PLAY_ALARM_LINK;
}

void WallScreen::SetAlarmWnd(bool on)
{
    // Turning off restores any alarm video first; the stored ids stay in place, since only
    // CancelAlarmWnd resets the store.
    if (!on) {
        RestoreAlarmWnd();
        m_bAlarmWnd = false;
        ShowAlarmButton(false);
        return;
    }
    // Turning on saves this window's ids to the alarm and wall-info groups; the playing state is
    // not touched.
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->m_wndInfo.wallId = m_wallId;
    store->m_wndInfo.wndId = m_record.wndId;
    store->Save(CAlarmQVWallIni::GROUP_ALARM);
    store->Save(CAlarmQVWallIni::GROUP_WALL_INFO);
    m_bAlarmWnd = true;
    ShowAlarmButton(true);
}

void WallScreen::PlayAlarmLink(CHN_ID channel)
{
    // False when the device refused to leave maximise; the layout then stays and the link still
    // plays in the first pane.
    const bool restored = ExitMaximize();
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->Load(CAlarmQVWallIni::GROUP_ALARM);
    store->Load(CAlarmQVWallIni::GROUP_WALL_INFO);
    // The state before the first alarm is kept; a second alarm leaves it.
    if (!store->m_bAlarming && store->m_wndInfo.wallId == m_wallId && store->m_wndInfo.wndId == m_record.wndId
        && !m_bAlarmLinkPlaying) {
        // Snapshot for RestoreAlarmWnd: layout, tour id and sub-windows as the panes hold them,
        // via GetWndBean.
        store->m_wndInfo.paneLayout = m_record.layout;
        store->m_nGroupId = m_record.seqId;
        store->m_panes = GetWndBean().subWnds;
        store->Save(CAlarmQVWallIni::GROUP_ALL);
    }
    if (restored)
        SetLayout(0);
    // With no panes nothing plays and the playing flag is left unchanged.
    if (m_panes.isEmpty())
        return;
    m_panes.first()->PlayAlarmLinkChn(channel);
    m_bAlarmLinkPlaying = true;
    // Copies pane 0's new info into the record, so Record() shows the alarm channel without a
    // GetWndBean call.
    m_record.subWnds[0] = m_panes.first()->GetSubWndInfo();
}

void WallScreen::RestoreAlarmWnd()
{
    // Acts only for the stored alarm window while the store says an alarm plays; otherwise nothing
    // changes.
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->Load(CAlarmQVWallIni::GROUP_ALL);
    if (store->m_wndInfo.wallId != m_wallId || store->m_wndInfo.wndId != m_record.wndId || !store->m_bAlarming)
        return;
    // The alarm video stops before anything is restored.
    if (m_record.seqId > 0)
        OnStopPatrol();
    else {
        for (WallPane* pane : m_panes)
            pane->OnStop();
    }
    const int layout = store->m_wndInfo.paneLayout;
    // Any nonzero return is a failure.
    if (const int rc = CServiceManager::GetInstance()->VideoWallSetLayout(m_wallId, m_record.wndId, layout)) {
        Fail(rc);
        // Still owed: a later end of the link or "Resume Previous Video" tries again.
        store->m_bAlarming = true;
        store->Save(CAlarmQVWallIni::GROUP_ALARM);
        return;
    }
    m_record.layout = layout;
    ArrangePanes(layout);
    // A stored tour is restarted through StartPatrol, and seqId is then set to the stored tour id.
    if (store->m_nGroupId > 0) {
        StartPatrol(store->m_nGroupId);
        m_record.seqId = store->m_nGroupId;
    } else {
        // Without a tour, each pane whose index is in the stored map gets its info back and
        // replays its bound channel; then the device record is read back.
        m_record.subWnds = store->m_panes;
        if (m_panes.isEmpty())
            Fail(SVC_ERR_FAILED);
        for (int i = 0; i < m_panes.size(); ++i) {
            const auto it = store->m_panes.find(i);
            if (it == store->m_panes.end())
                continue;
            m_panes.at(i)->SetSubWndInfo(it->second);
            m_panes.at(i)->ReplayBoundChn();
        }
        ApplyRecordFromDevice(true);
    }
    // Cleared only after a successful layout change; the failure path above leaves the alarm owed.
    m_bAlarmLinkPlaying = false;
    store->m_bAlarming = false;
    store->Save(CAlarmQVWallIni::GROUP_ALARM);
}

void WallScreen::CancelAlarmWnd()
{
    // Restores the playing alarm video first, then resets the whole store.
    if (m_bAlarmLinkPlaying)
        RestoreAlarmWnd();
    CAlarmQVWallIni::GetInstance()->Reset();
    m_bAlarmWnd = false;
    ShowAlarmButton(false);
}

void WallScreen::EndAlarmLink()
{
    // Clears the playing flags without restoring layout or panes; a later RestoreAlarmWnd then
    // returns early.
    m_bAlarmLinkPlaying = false;
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    store->m_bAlarming = false;
    store->Save(CAlarmQVWallIni::GROUP_ALARM);
}

void WallScreen::OnRecoverPlay()
{
    RestoreAlarmWnd();
}
