// WallScreen: split layouts, lock, maximise and the window's context menu entries.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"
#include "wall/wall_screen_status.h"
#include "wall/wall_types.h"

namespace {

// Turns a service code into its text and shows it as a failure popup.
void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

// An empty list with true means the window offers no split: split mode 0, or mode 1 on a window
// wider or taller than one screen. QV walls take the layouts from their device, other walls from
// the window's decoding channel; false only when the channel cannot be read.
bool WallScreen::GetLayoutItems(std::list<int>& layouts)
{
    const int split = m_pCap ? m_pCap->splitMode : 0;
    if (split == 0) {
        layouts.clear();
        return true;
    }
    // Sizes are in position units: a window from left 0 to right 2 * POS_UNITS_PER_SCREEN spans
    // two screens, so mode 1 offers it nothing.
    if (split == 1
        && (m_record.right - m_record.left > POS_UNITS_PER_SCREEN
            || m_record.bottom - m_record.top > POS_UNITS_PER_SCREEN)) {
        layouts.clear();
        return true;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_nWallType == VIDEO_WALL_TYPE_QV) {
        CVideoWallInfo wall;
        svc->VideoWallGetWall(m_wallId, wall);
        svc->AduGetLayoutItems(wall.devId, layouts);
        return true;
    }
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_DECODE;
    if (const int rc = svc->GetChnInfo(m_record.resId, chn)) {
        Fail(rc); // the lookup's own reason
        return false;
    }
    layouts.assign(chn.layouts.begin(), chn.layouts.end());
    return true;
}

// A window still maximised must leave that state first, and a refusal there ends the change.
void WallScreen::SetLayout(int layout)
{
    if (!ExitMaximize())
        return;
    // While an alarm link plays in an unsplit window, its layout stays as it is.
    if (m_bAlarmLinkPlaying && m_record.layout == 0)
        return;
    // In local mode only the copy here changes; the sub-windows are dropped so the new layout
    // starts empty.
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        CVideoWallSceneWndBean record = m_record;
        record.layout = layout;
        record.subWnds.clear();
        SetWndInfo(record);
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->VideoWallSetLayout(m_wallId, m_record.wndId, layout)) {
        Fail(rc);
        return;
    }
    // After the service accepts, the window is read back so panes match what the wall now holds.
    CVideoWallSceneWndBean record;
    svc->VideoWallGetSceneWnd(m_wallId, m_record.wndId, record);
    SetWndInfo(record);
}

// True when the window is no longer maximised. Outside local mode the service is asked first: an
// unsplit window leaves maximise as a whole, and a split non-sequence window does so for the
// current pane's sub-window. In any other case rc stays SVC_OK and only the local flag clears.
bool WallScreen::ExitMaximize()
{
    if (m_record.maximized == 0)
        return true;
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        CServiceManager* svc = CServiceManager::GetInstance();
        int rc = SVC_OK;
        if (m_record.layout == 0)
            rc = svc->VideoWallMaxWnd(m_wallId, m_record.wndId, 0);
        else if (m_record.seqId <= 0 && m_pCurPane)
            rc = svc->VideoWallMaxSubWnd(m_wallId, m_record.wndId, m_pCurPane->GetSubWndIndex(), 0);
        if (rc != SVC_OK) {
            // Refused: the window is still maximised on the wall, and here too.
            Fail(rc);
            return false;
        }
    }
    m_record.maximized = 0;
    return true;
}

// Either pointer may be null. Maximise is possible for an unsplit window only with free-window
// capability and no lock, never for a sequence, and for other split windows only on a QV wall.
void WallScreen::GetMaxState(bool* maximized, bool* possible)
{
    if (maximized)
        *maximized = m_record.maximized != 0;
    if (!possible)
        return;
    if (m_record.layout == 0) {
        *possible = m_pCap && m_pCap->freeWindow != 0 && m_record.locked == 0;
        return;
    }
    if (m_record.seqId > 0) {
        *possible = false;
        return;
    }
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, wall);
    *possible = wall.wallType == VIDEO_WALL_TYPE_QV;
}

// Flips only the local flag. The lock icon shows whenever the window cannot be moved freely, and
// the edit icon is hidden while maximised.
void WallScreen::ToggleMax()
{
    m_record.maximized = m_record.maximized != 0 ? 0 : 1;
    const bool fixed = m_record.maximized != 0 || m_record.locked != 0 || !m_pCap || m_pCap->freeWindow == 0;
    GetTitle()->LockButton()->setVisible(fixed);
    GetTitle()->EditButton()->setVisible(m_record.maximized == 0);
    SetFixed(fixed);
    emit ScreenSelected(this, true);
}

void WallScreen::GetLockState(bool* shownLocked, bool* changeable)
{
    // The same rule ToggleMax uses for the lock icon, so menu state and title bar agree.
    if (shownLocked)
        *shownLocked = m_record.maximized != 0 || m_record.locked != 0 || !m_pCap || m_pCap->freeWindow == 0;
    if (changeable)
        *changeable = m_record.maximized == 0;
}

// Outside local mode the service receives the new lock value first; the local flag flips only
// after it accepts, or at once in local mode.
void WallScreen::ToggleLock()
{
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        const int lock = m_record.locked != 0 ? 0 : 1;
        if (const int rc = CServiceManager::GetInstance()->VideoWallSetLocked(m_wallId, m_record.wndId, lock)) {
            Fail(rc);
            return;
        }
    }
    m_record.locked = m_record.locked != 0 ? 0 : 1;
    RefreshStatus();
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    // The entries exist only for QV walls with free windows; the lock entry is left out while
    // maximised.
    if (m_nWallType != VIDEO_WALL_TYPE_QV || !m_pCap || m_pCap->freeWindow == 0)
        return;
    menu.addAction(m_pBottom);
    if (m_record.maximized == 0) {
        m_pLock->setChecked(m_record.locked != 0);
        menu.addAction(m_pLock);
    }
    m_pFull->setChecked(m_record.maximized != 0);
    menu.addAction(m_pFull);
}

void WallScreen::OnSetBottom()
{
    emit wnd_to_bottom(this);
}

// The selection signal carries false here where ToggleMax sends true.
void WallScreen::OnSetLock()
{
    ToggleLock();
    emit ScreenSelected(this, false);
}

void WallScreen::MaxScreen()
{
    emit maximize_wnd(this);
}
