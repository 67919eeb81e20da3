// WallScene: the current scene from the service, the window change events,
// the refreshes, and the slots the windows reach the canvas through.
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

WallPane* WallScene::GetCurPane() const
{
    // This is null when no screen is current.
    return m_pCurScreen ? m_pCurScreen->GetCurPane() : nullptr;
}

void WallScene::RefreshCurScene()
{
    // A local scene is never read from the service, and neither is a wall whose current scene is
    // not to be loaded.
    if (!m_bLoadCurScene || m_nSceneMode == SCENE_MODE_LOCAL)
        return;
    CVideoWallScene scene;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetCurScene(m_wall.id, m_wall.wallType, scene)) {
        // The canvas keeps what it shows rather than an empty wall.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    SetScene(scene);
}

CVideoWallScene* WallScene::GetSceneInfo()
{
    // The windows are synced first, so the returned pointer shows the canvas as it is now. It
    // points into the scene itself, not a copy.
    SyncSceneWindows();
    return &m_scene;
}

WallScreen* WallScene::FindScreen(qint64 wndId) const
{
    // The search is linear and returns the first screen with that id; negative local ids match the
    // same way.
    for (WallScreen* screen : m_screens) {
        if (screen->GetWndId() == wndId)
            return screen;
    }
    return nullptr;
}

// An entry with wall id 0 applies to any wall. Known windows are deleted or re-read, and unknown
// ones are only created on ADDED. Each entry that is processed overwrites result, so entries
// [applied, failed] return false, while entries for another wall leave it unchanged.
bool WallScene::OnWndListChanged(const std::list<CVideoWallObjChange>& entries, int kind)
{
    bool result = false;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CVideoWallObjChange& entry : entries) {
        if (entry.wallId != 0 && entry.wallId != m_wall.id)
            continue;
        WallScreen* screen = FindScreen(entry.id);
        if (screen) {
            switch (kind) {
            case WALL_CHANGE_DELETED:
                // The current pointer is cleared before the discard, so it never refers to a
                // discarded screen.
                if (screen == m_pCurScreen)
                    m_pCurScreen = nullptr;
                DiscardScreen(screen);
                SyncSceneWindows();
                result = true;
                break;
            case WALL_CHANGE_MODIFIED: {
                CVideoWallSceneWndBean record;
                if (svc->VideoWallGetSceneWnd(m_wall.id, entry.id, record) != SVC_OK) {
                    ORVANE_LOG(4, "Failed to get wnd %lld", entry.id);
                    result = false;
                    break;
                }
                screen->SetWndInfo(record);
                screen->RefreshStatus();
                PlaceScreen(screen);
                SyncSceneWindows();
                result = true;
                break;
            }
            default:
                result = false;
                break;
            }
            continue;
        }
        if (kind != WALL_CHANGE_ADDED) {
            result = false;
            continue;
        }
        CVideoWallSceneWndBean record;
        if (svc->VideoWallGetSceneWnd(m_wall.id, entry.id, record) != SVC_OK) {
            ORVANE_LOG(4, "Failed to add wnd %lld", entry.id);
            result = false;
            continue;
        }
        // Outside DC walls, a hidden window gets no screen.
        if (m_wall.wallType != VIDEO_WALL_TYPE_DC && record.hidden != 0) {
            result = false;
            continue;
        }
        CreateScreen(record);
        // A window above the layer counter moves the counter past it and re-sorts the screens.
        if (record.layer > m_nNextLayer) {
            m_nNextLayer = record.layer + 1;
            SortScreensByLayer();
        }
        SetShowType(SHOW_KEEP);
        SyncSceneWindows();
        result = true;
    }
    return result;
}

bool WallScene::OnLedListChanged(const std::list<CVideoWallObjChange>& entries, int kind)
{
    bool applied = false;
    for (const CVideoWallObjChange& entry : entries) {
        if (entry.wallId != 0 && entry.wallId != m_wall.id)
            continue;
        if (kind == WALL_CHANGE_DELETED) {
            // The call stands before the ||, so RemoveLedPane runs for every entry even after one
            // has been applied.
            applied = RemoveLedPane(entry.id) || applied;
            continue;
        }
        if (kind != WALL_CHANGE_ADDED && kind != WALL_CHANGE_MODIFIED)
            continue;
        std::list<CVideoWallLEDBean> leds;
        // The whole LED list is fetched once per entry, and every LED whose id matches is updated.
        if (CServiceManager::GetInstance()->VideoWallGetLEDList(m_wall.id, leds) != SVC_OK) {
            ORVANE_LOG(4, "Failed to get wall %lld led", static_cast<long long>(m_wall.id));
            continue;
        }
        for (const CVideoWallLEDBean& led : leds) {
            if (led.ledId == entry.id) {
                UpdateLedPane(led);
                SetShowType(SHOW_KEEP);
                applied = true;
            }
        }
    }
    return applied;
}

// Both refreshes reread the captions before refreshing the screens; update() only schedules the
// repaint.
void WallScene::RefreshScreens()
{
    ReadCaptions();
    for (WallScreen* screen : m_screens)
        screen->Refresh();
    update();
}

void WallScene::RefreshPanes()
{
    ReadCaptions();
    for (WallScreen* screen : m_screens)
        screen->RefreshPaneStatus();
    update();
}

void WallScene::CancelAlarmWnds()
{
    for (WallScreen* screen : m_screens)
        screen->SetAlarmWnd(false);
}

QRect WallScene::MaximizedRect(const QRect& pos) const
{
    QRect out = pos;
    // The corners are pulled one unit inward, so an edge lying on a cell boundary picks the cell
    // it is inside. The top-left grows to its cell's top-left and the bottom-right to its cell's
    // bottom-right. A corner in no cell leaves its sides as they were.
    const QPoint tl(pos.left() + 1, pos.top() + 1);
    const QPoint br(pos.right() - 1, pos.bottom() - 1);
    for (const ScreenCell& cell : m_cells) {
        if (RectHolds(cell.rect, tl)) {
            out.setLeft(cell.rect.left());
            out.setTop(cell.rect.top());
        }
        if (RectHolds(cell.rect, br)) {
            out.setRight(cell.rect.right());
            out.setBottom(cell.rect.bottom());
        }
    }
    return out;
}

void WallScene::PlaceScreen(WallScreen* screen)
{
    if (!screen)
        return;
    const CVideoWallSceneWndBean& r = screen->Record();
    const QRect own = PosRect(r.left, r.top, r.right, r.bottom);
    // A window with its own layout and no sequence keeps its own rectangle even while maximized.
    const bool subMaximized = r.layout != 0 && r.seqId <= 0;
    if (!screen->IsMaximized() || subMaximized)
        screen->SetWndRect(own, false);
    else
        screen->SetWndRect(MaximizedRect(own), false);
    screen->GetWndBean();
    screen->RefreshLayout();
}

// ---- slots of the windows

void WallScene::OnStartPreview()
{
    SortScreensByLayer();
}

void WallScene::OnShowPtz(WallScreen* screen, bool show)
{
    // Only the current screen's request is forwarded.
    if (screen && screen == m_pCurScreen)
        emit show_ptz(screen, show);
}
