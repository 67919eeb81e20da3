// WallScene: windows renumbered by position, locked and unlocked together,
// maximised, and the pane-count check before a window's layout changes.
#include <algorithm>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_screen_sort_by_pos_thread.h"

void WallScene::SortByPos()
{
    // Windows on DC walls are never renumbered.
    if (m_wall.wallType == VIDEO_WALL_TYPE_DC)
        return;
    // The windows are synced first, so the sort uses their current geometry.
    SyncSceneWindows();
    std::vector<CVideoWallSceneWndBean> sorted(m_scene.windows.begin(), m_scene.windows.end());
    // Windows are sorted by top edge, then by left edge; ties keep stacking order. Windows at (top
    // 0, left 500), (0, 0) and (300, 0) get numbers 2, 1 and 3.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.top < b.top || (a.top == b.top && a.left < b.left);
    });
    QList<CVideoWallSceneWndInfo> changed;
    int number = 1;
    for (CVideoWallSceneWndBean& wnd : sorted) {
        // Only windows whose number changes are collected; if none change, nothing is sent.
        if (wnd.wndNo != number) {
            wnd.wndNo = number;
            changed.append(static_cast<const CVideoWallSceneWndInfo&>(wnd));
        }
        ++number;
    }
    if (changed.isEmpty())
        return;
    // Local scenes write the numbers straight into the widgets, with no service call, then sync
    // the scene copy again.
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        for (const CVideoWallSceneWndInfo& record : changed) {
            for (WallScreen* screen : m_screens) {
                if (screen->GetWndId() != record.wndId)
                    continue;
                CVideoWallSceneWndBean own = screen->GetWndBean();
                own.wndNo = record.wndNo;
                screen->SetWndInfo(own);
            }
        }
        SyncSceneWindows();
        return;
    }
    // Otherwise a canvas task sends the changes. Each finished edit comes back to
    // OnOperateFinished through a queued connection.
    auto* thread = new WallScreenSortByPosThread(m_wall.id, changed);
    connect(thread, &WallScreenSortByPosThread::edit_finished, this,
        QOverload<const CVideoWallSceneWndInfo&>::of(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartCanvasTask(thread);
}

void WallScene::OnOperateFinished(const CVideoWallSceneWndInfo& record)
{
    for (WallScreen* screen : m_screens) {
        if (screen->GetWndId() != record.wndId)
            continue;
        CVideoWallSceneWndBean own = screen->GetWndBean();
        // Only the info part of the widget's record is replaced; its other bean fields stay as
        // they were.
        static_cast<CVideoWallSceneWndInfo&>(own) = record;
        screen->SetWndInfo(own);
    }
}

void WallScene::LockAllWnd()
{
    for (WallScreen* screen : QList<WallScreen*>(m_screens)) {
        bool shownLocked = false;
        bool changeable = false;
        screen->GetLockState(&shownLocked, &changeable);
        // Only windows whose lock can change and that are not yet shown locked are toggled.
        // select_changed lets listeners refresh their lock buttons.
        if (changeable && !shownLocked)
            screen->ToggleLock();
    }
    emit select_changed();
}

void WallScene::UnlockAllWnd()
{
    for (WallScreen* screen : QList<WallScreen*>(m_screens)) {
        bool shownLocked = false;
        bool changeable = false;
        screen->GetLockState(&shownLocked, &changeable);
        if (changeable && shownLocked)
            screen->ToggleLock();
    }
    emit select_changed();
}

void WallScene::MaximizeWnd(WallScreen* screen)
{
    if (!screen) {
        ORVANE_LOG(3, "pScreen == NULL");
        return;
    }
    bool maximized = false;
    bool possible = false;
    screen->GetMaxState(&maximized, &possible);
    // A window that cannot be maximised is left as it is.
    if (!possible)
        return;
    const CVideoWallSceneWndBean& r = screen->Record();
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        // Local scenes compute the maximised rectangle on the canvas, with no service call.
        screen->SetWndRect(MaximizedRect(PosRect(r.left, r.top, r.right, r.bottom)), true);
        screen->GetWndBean();
        screen->RefreshLayout();
        SyncSceneWindows();
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    // Flag 1 maximises and 0 restores, chosen from the window's current state.
    const int flag = maximized ? 0 : 1;
    int rc = SVC_OK;
    // A split window outside a sequence maximises its selected sub-window, so a current pane is
    // required. Any other window is maximised as a whole.
    if (r.layout != 0 && r.seqId <= 0) {
        WallPane* pane = screen->GetCurPane();
        if (!pane) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select a window.")));
            return;
        }
        rc = svc->VideoWallMaxSubWnd(m_wall.id, r.wndId, pane->GetSubWndIndex(), flag);
    } else {
        rc = svc->VideoWallMaxWnd(m_wall.id, r.wndId, flag);
    }
    // On failure the service's error text is shown and the window's state stays unchanged.
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // The window's state is toggled only after the service accepts the request.
    screen->ToggleMax();
    PlaceScreen(screen);
}

void WallScene::OnMaxWnd(WallScreen* screen)
{
    MaximizeWnd(screen);
}

void WallScene::OnPaneDoubleClicked(WallScreen* screen)
{
    MaximizeWnd(screen);
}

bool WallScene::CanSetLayout(WallScreen* screen, int layout)
{
    if (m_wall.wallType != VIDEO_WALL_TYPE_QV)
        return true;
    if (!screen) {
        ORVANE_LOG(4, "pCurScreen is null");
        return false;
    }
    // The pane count after the change is checked against the device limit. With 10 panes in all, a
    // window going from a 4-pane layout to a 9-pane layout needs 10-4+9 = 15. Only QV walls are
    // limited.
    const int needed = CountWndPanes() - CCommonUtil::GetWndCountByViewLayout(screen->GetLayout())
        + CCommonUtil::GetWndCountByViewLayout(layout);
    if (m_cap.windowLimit >= needed)
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No more windows allowed.")));
    return false;
}
