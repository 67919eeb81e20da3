#pragma once
// What the wall cases through the main window need: the demo's two walls,
// rectangles of whole screens, and mouse, drop and menu gestures sent straight
// to a canvas or a pane.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>
#include <vector>

#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "wall/pause_and_resume_btn.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_pane.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_screen.h"

namespace walle2e {

constexpr int U = WALL_POS_UNITS_PER_SCREEN;

using ::Svc;

inline WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

inline WALL_ID DcWall()
{
    return simctl::WallIdByName("Lobby Decoder Wall");
}

inline CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// What the panels the operation tab drives were last told.
inline WallScene* BoundScene(WallOperateForm* tab)
{
    return tab->GetCtrlPanel()->GetWallScene();
}

inline WallPane* BoundPane(WallOperateForm* tab)
{
    return tab->GetCtrlPanel()->GetCurPane();
}

inline WALL_ID SceneWall(WallOperateForm* tab)
{
    return tab->GetScenePanel()->GetWallId();
}

inline WALL_ID SourceWall(WallOperateForm* tab)
{
    return tab->GetLocalChn()->GetWallId();
}

inline bool ShowsPaused(WallOperateForm* tab)
{
    return tab->GetPatrolProgress()->PauseButton()->isChecked();
}

// The wall's current scene as the stand-in keeps it.
inline CVideoWallScene Scene(WALL_ID wall)
{
    CVideoWallScene scene;
    simctl::GetWallScene(wall, scene);
    return scene;
}

// Position units of whole screens, by column and row edges.
inline QRect Screens(int left, int top, int right, int bottom)
{
    return PosRect(left * U, top * U, right * U, bottom * U);
}

inline QRect WindowPos(const CVideoWallSceneWndBean& w)
{
    return PosRect(w.left, w.top, w.right, w.bottom);
}

inline QRect CanvasRect(WallScene* scene, const QRect& pos)
{
    QRect out;
    scene->OnPos2Screen(pos, out);
    return out;
}

// A window written to the wall as another client would (screens by edges); its id.
inline qint64 PutWindow(WALL_ID wall, const QRect& screens, int layout, int number)
{
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(wall, info);
    CVideoWallSceneWndBean wnd;
    wnd.left = screens.left() * U;
    wnd.top = screens.top() * U;
    wnd.right = screens.right() * U;
    wnd.bottom = screens.bottom() * U;
    wnd.layout = layout;
    wnd.wndNo = number;
    wnd.layer = 1024 + number;
    wnd.resId = info.devId;
    const std::vector<long long> ids = simctl::PutWallWindows(wall, { wnd });
    return ids.empty() ? 0 : ids.front();
}

inline void Mouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void Press(QWidget* w, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    Mouse(w, QEvent::MouseButtonPress, p, button, buttons);
}

inline void Move(QWidget* w, const QPoint& p, Qt::MouseButtons buttons)
{
    Mouse(w, QEvent::MouseMove, p, Qt::NoButton, buttons);
}

inline void Release(QWidget* w, const QPoint& p, Qt::MouseButton button)
{
    Mouse(w, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

inline void RightDrag(WallScene* scene, const QPoint& from, const QPoint& to)
{
    Press(scene, from, Qt::RightButton, Qt::RightButton);
    Move(scene, (from + to) / 2, Qt::RightButton);
    Move(scene, to, Qt::RightButton);
    Release(scene, to, Qt::RightButton);
}

// A tree node of the kind and id dropped on the pane's middle.
inline void DropNode(WallPane* pane, int nodeType, qint64 id)
{
    QMimeData mime;
    mime.setProperty("type", static_cast<int>(TREE_DRAG_NODE));
    mime.setProperty("id", QVariant::fromValue<qlonglong>(id));
    mime.setProperty("lNodeType", nodeType);
    mime.setProperty("nCount", 0);
    const QPoint at(pane->width() / 2, pane->height() / 2);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
}

// The drag data a tree view gives for its node of the id and kind (0: as it stands).
inline std::unique_ptr<QMimeData> TreeDrag(TreeViewEx* view, qint64 id, int kind)
{
    auto* model = qobject_cast<TreeModel*>(view->model());
    if (!model)
        return nullptr;
    if (id != 0)
        view->setCurrentIndex(model->FindIndexById(id, kind));
    return std::unique_ptr<QMimeData>(view->CreateDragData());
}

// Drag data dropped on the target at the point; false when it is refused.
inline bool DropMime(QWidget* target, const QPoint& at, QMimeData* mime)
{
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// Opens the pane's context menu, closes it and triggers its entry of the
// text; false when no menu or no such entry.
inline bool TriggerPaneMenu(WallPane* pane, const QString& text)
{
    const QPoint at(pane->width() / 2, pane->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->mapToGlobal(at));
    QApplication::sendEvent(pane, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* found = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            found = a;
    }
    menu->close();
    if (!found)
        return false;
    found->trigger();
    return true;
}

} // namespace walle2e
