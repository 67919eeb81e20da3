// WallScene: stacking windows by layer and closing them.
#include <algorithm>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

namespace {

// Layers outside kMinLayer..kMaxLayer make SortScreensByLayer renumber every window upward from
// kFirstLayer.
constexpr int kMinLayer = 10;
constexpr int kMaxLayer = 2048;
constexpr int kFirstLayer = 1024;

void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

// Does nothing unless the device supports free windows; a device refusal shows its error and
// leaves the window's own layer unchanged.
void WallScene::SetLayer(WallScreen* screen, int layer)
{
    if (!screen || m_cap.freeWindow == 0)
        return;
    // Only an operated wall stacks on the device; a selection only looks.
    if (m_nSceneMode == SCENE_MODE_OPERATE) {
        if (const int rc = CServiceManager::GetInstance()->VideoWallSetLayer(m_wall.id, screen->GetWndId(), layer)) {
            Fail(rc);
            return;
        }
    }
    screen->SetLayer(layer);
}

// Selection sort, ascending by layer, where ties keep their earlier order; raising in this order
// leaves the highest layer on top. Example: layers 5, 1030, 1031 sort as they stand, but 5 is
// below 10, so they become 1024, 1025, 1026 and the next layer is 1027.
void WallScene::SortScreensByLayer()
{
    QList<WallScreen*> rest = m_screens;
    QList<WallScreen*> sorted;
    bool outside = false;
    while (!rest.isEmpty()) {
        int best = 0;
        for (int i = 0; i < rest.size(); ++i) {
            const int layer = rest.at(i)->Record().layer;
            if (layer < kMinLayer || layer > kMaxLayer)
                outside = true;
            if (layer < rest.at(best)->Record().layer)
                best = i;
        }
        sorted.append(rest.takeAt(best));
    }
    m_screens = sorted;
    for (WallScreen* screen : m_screens)
        screen->RaiseAll();
    if (!outside)
        return;
    m_nNextLayer = kFirstLayer;
    for (WallScreen* screen : m_screens)
        SetLayer(screen, m_nNextLayer++);
}

// Needs overlap support and an actual overlap with another window. Example: next layer 1030 and
// this window at 1027: it gets 1030, the counter goes to 1031 and the list is sorted again; a
// window already at 1029 stays.
void WallScene::OnScreenToTop(WallScreen* screen)
{
    if (!screen || m_cap.freeWindow == 0 || m_cap.overlap == 0)
        return;
    const QRect g = screen->geometry();
    const bool overlaps = std::any_of(m_screens.begin(), m_screens.end(),
        [&](WallScreen* other) { return other != screen && other->geometry().intersects(g); });
    if (!overlaps)
        return;
    if (screen->Record().layer < m_nNextLayer - 1) {
        SetLayer(screen, m_nNextLayer);
        ++m_nNextLayer;
        SortScreensByLayer();
    }
}

// The window goes one below the lowest layer, its own included; layers 1024 and 1025 send it to
// 1023. Dropping under 10 makes the following sort renumber all windows.
void WallScene::OnScreenToBottom(WallScreen* screen)
{
    if (!screen || m_cap.freeWindow == 0)
        return;
    int lowest = kMaxLayer;
    if (m_screens.isEmpty())
        lowest = kMaxLayer - 1;
    for (WallScreen* other : m_screens)
        lowest = std::min(lowest, other->Record().layer);
    SetLayer(screen, lowest - 1);
    SortScreensByLayer();
}

// A refused call keeps the window. Each item is then judged by its own result, and a failed item
// keeps its window.
void WallScene::OnScreenClosed(WallScreen* screen)
{
    if (!screen)
        return;
    std::list<CBatchTaskResult> items { CBatchTaskResult(screen->GetWndId(), 0) };
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        if (const int rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wall.id, items)) {
            Fail(rc);
            return;
        }
    }
    if (screen == m_pCurScreen)
        m_pCurScreen = nullptr;
    for (const CBatchTaskResult& item : items) {
        if (item.result != SVC_OK) {
            ORVANE_LOG(3, "Del wall screen [%lld] failed (ret: %d)", item.id, item.result);
            continue;
        }
        // Iterates over a copy, because DiscardScreen removes from m_screens.
        for (WallScreen* held : QList<WallScreen*>(m_screens)) {
            if (held->GetWndId() == item.id)
                DiscardScreen(held);
        }
    }
    SyncSceneWindows();
    emit select_changed();
}

// Returns true only when no window remains. In a device scene with no windows it returns at once,
// without syncing or signalling.
bool WallScene::CloseAllWnd()
{
    std::list<CBatchTaskResult> items;
    for (WallScreen* screen : m_screens)
        items.emplace_back(screen->GetWndId(), 0);
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        if (items.empty())
            return true;
        if (const int rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wall.id, items)) {
            Fail(rc);
            return false;
        }
    }
    // Windows whose deletion the device refused stay, with their failure shown.
    int failed = SVC_OK;
    for (const CBatchTaskResult& item : items) {
        if (item.result != SVC_OK) {
            ORVANE_LOG(3, "Del wall screen [%lld] failed (ret: %d)", item.id, item.result);
            failed = item.result;
            continue;
        }
        for (WallScreen* held : QList<WallScreen*>(m_screens)) {
            if (held->GetWndId() == item.id)
                DiscardScreen(held);
        }
    }
    if (failed != SVC_OK)
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    // The layer counter starts again only once the canvas is empty.
    if (m_screens.isEmpty())
        m_nNextLayer = kFirstLayer;
    SyncSceneWindows();
    emit select_changed();
    return m_screens.isEmpty();
}

void WallScene::DiscardScreen(WallScreen* screen)
{
    m_screens.removeAll(screen);
    if (screen == m_pCurScreen)
        m_pCurScreen = nullptr;
    // The window may be inside a call of its own (its close button, a menu):
    // it stops listening at once and goes once control is back in the event loop.
    screen->Retire();
    screen->deleteLater();
}
