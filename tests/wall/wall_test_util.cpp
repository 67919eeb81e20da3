/*
 * Shared helpers for the wall tests. FreshSite resets the simulated site and logs in, and EndSite
 * drains pending work and logs out. The Make* helpers return shown widgets at fixed sizes, and
 * PutWindow places a wall window through the simulator. The mouse, drop and menu helpers call
 * widgets' handlers synchronously by sending synthetic Qt events straight to them with
 * QApplication::sendEvent.
 */
#include "wall_test_util.h"

#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_area.h"
#include "wall/wall_video_wall.h"

namespace walltest {

// Returns false as soon as the site reset fails, before the alarm settings are reset or any login
// is tried; true needs both the login and event delivery to succeed.
bool FreshSite()
{
    simctl::SetActivity(false);
    simctl::ClearFaults();
    Svc()->StartupService();
    if (simctl::ResetSite() != 0)
        return false;
    CAlarmQVWallIni::GetInstance()->Reset();
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered();
}

void EndSite()
{
    simctl::ClearFaults();
    simctl::WaitEventsDelivered();
    // Runs pending deleteLater deletions now, so widgets queued for deletion go before the session
    // ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Svc()->SessionLogout();
}

std::unique_ptr<WallScene> MakeCanvas(WALL_ID id, int mode, bool loadScene)
{
    auto scene = std::make_unique<WallScene>(loadScene);
    scene->m_nSceneMode = mode;
    scene->resize(960, 360);
    scene->SetWallInfo(Wall(id), Cap(id));
    // The wall info and capability are set first, because the current scene is refreshed from
    // them.
    scene->RefreshCurScene();
    scene->show();
    if (!QTest::qWaitForWindowExposed(scene.get()))
        qWarning("window not exposed");
    return scene;
}

std::unique_ptr<WallForm> MakePage()
{
    auto page = std::make_unique<WallForm>();
    page->resize(1400, 700);
    page->InitPage();
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        qWarning("page not exposed");
    return page;
}

WallScene* CanvasOf(WallForm* page, WALL_ID wall)
{
    WallVideoWall* tab = page->GetWallArea()->GetWall(wall);
    return tab ? tab->GetScene() : nullptr;
}

LocalLive::LocalLive(CHN_ID chn)
{
    widget.resize(160, 90);
    widget.show();
    hwnd = widget.winId();
    Svc()->AvPlayLive(chn, hwnd, 0);
}

LocalLive::~LocalLive()
{
    Svc()->AvStopPlay(hwnd);
}

// Coordinates are screen indices scaled by U: QRect(0,0,1,1) has right() 0, so left, top, right
// and bottom are all 0. The layer is 1024 plus the number, e.g. 1025 for number 1. Returns 0 when
// the simulator returns no ids.
qint64 PutWindow(WALL_ID wall, const QRect& screens, int layout, int number)
{
    CVideoWallSceneWndBean wnd;
    wnd.left = screens.left() * U;
    wnd.top = screens.top() * U;
    wnd.right = screens.right() * U;
    wnd.bottom = screens.bottom() * U;
    wnd.layout = layout;
    wnd.wndNo = number;
    wnd.layer = 1024 + number;
    wnd.resId = Wall(wall).devId;
    const std::vector<long long> ids = simctl::PutWallWindows(wall, { wnd });
    return ids.empty() ? 0 : ids.front();
}

void Press(QWidget* w, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    QMouseEvent event(QEvent::MouseButtonPress, p, w->mapToGlobal(p), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

void Move(QWidget* w, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Release(QWidget* w, const QPoint& p, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void RightDrag(WallScene* scene, const QPoint& from, const QPoint& to)
{
    Press(scene, from, Qt::RightButton, Qt::RightButton);
    // For a drag from (10,10) to (50,30), the middle move goes to (30,20), so the scene sees two
    // moves and not a jump.
    const QPoint mid = (from + to) / 2;
    Move(scene, mid, Qt::RightButton);
    Move(scene, to, Qt::RightButton);
    Release(scene, to, Qt::RightButton);
}

void DropNode(WallPane* pane, int nodeType, qint64 id)
{
    QMimeData mime;
    mime.setProperty("type", static_cast<int>(TREE_DRAG_NODE));
    mime.setProperty("id", QVariant::fromValue<qlonglong>(id));
    mime.setProperty("lNodeType", nodeType);
    mime.setProperty("nCount", 0);
    const QPoint at(pane->width() / 2, pane->height() / 2);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    // A drop follows only an accepted enter, as with a real drag; a refused node gets no drop.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
}

QMenu* OpenPaneMenu(WallPane* pane)
{
    const QPoint at(pane->width() / 2, pane->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->mapToGlobal(at));
    QApplication::sendEvent(pane, &event);
    // Null when the event opened no popup menu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* MenuAction(QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

bool TriggerPaneMenu(WallPane* pane, const QString& text)
{
    QMenu* menu = OpenPaneMenu(pane);
    QAction* action = MenuAction(menu, text);
    // The menu is closed before the action fires, so the popup never outlives this call, even when
    // the text matches nothing.
    if (menu)
        menu->close();
    if (!action)
        return false;
    action->trigger();
    return true;
}

} // namespace walltest
