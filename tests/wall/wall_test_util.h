#pragma once
// The small world of the wall tests: the demo site with its two walls, a
// canvas over one of them at a known size, mouse gestures in canvas pixels
// and the lookups the cases share.

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "wall/wall_form.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

namespace walltest {

constexpr int U = WALL_POS_UNITS_PER_SCREEN;

using ::Svc;

// Started service, demo site, the administrator logged in, no alarm window stored.
bool FreshSite();
void EndSite();

inline WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

inline WALL_ID DcWall()
{
    return simctl::WallIdByName("Lobby Decoder Wall");
}

inline CVideoWallInfo Wall(WALL_ID id)
{
    CVideoWallInfo wall;
    Svc()->VideoWallGetWall(id, wall);
    return wall;
}

inline CADUCapability Cap(WALL_ID id)
{
    CADUCapability cap;
    Svc()->VideoWallGetCap(Wall(id), cap);
    return cap;
}

inline CVideoWallScene Scene(WALL_ID id)
{
    CVideoWallScene scene;
    simctl::GetWallScene(id, scene);
    return scene;
}

inline CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// A canvas over the wall in the mode, shown at 960 x 360 (one screen of a
// 3 x 2 wall of 1080p screens is then 320 x 180 canvas pixels).
std::unique_ptr<WallScene> MakeCanvas(WALL_ID id, int mode = SCENE_MODE_OPERATE, bool loadScene = true);

// The wall page after a login, shown at 1400 x 700.
std::unique_ptr<WallForm> MakePage();
// The canvas of a wall on the page.
WallScene* CanvasOf(WallForm* page, WALL_ID wall);

// A window written to the wall as another client would; its id.
qint64 PutWindow(WALL_ID wall, const QRect& screens, int layout = 0, int number = 1);

// A QV wall of one screen on its own decoder, with free windows of any split.
inline WALL_ID OneScreenWall(const char* name)
{
    CADUCapability cap;
    cap.windowLimit = 64;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    return simctl::AddWallWithDecoder(name, VIDEO_WALL_TYPE_QV, 1, 1, cap);
}

// Mouse events in the widget's coordinates, sent at once.
void Press(QWidget* w, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers mods = Qt::NoModifier);
void Move(QWidget* w, const QPoint& p, Qt::MouseButtons buttons);
void Release(QWidget* w, const QPoint& p, Qt::MouseButton button);
// A right-button drag on the canvas from one canvas point to another.
void RightDrag(WallScene* scene, const QPoint& from, const QPoint& to);

// Drops a tree node (type 1002) of the kind and id on a pane.
void DropNode(WallPane* pane, int nodeType, qint64 id);

// The context menu a pane opens, shown as a popup; null when none opened.
QMenu* OpenPaneMenu(WallPane* pane);
QAction* MenuAction(QMenu* menu, const QString& text);
// Opens the pane's menu, closes it and triggers its entry of the text; false
// when the menu has no such entry.
bool TriggerPaneMenu(WallPane* pane, const QString& text);

// The canvas rectangle of a position rectangle.
inline QRect CanvasRect(WallScene* scene, const QRect& pos)
{
    QRect out;
    scene->OnPos2Screen(pos, out);
    return out;
}

inline QRect Screens(int left, int top, int right, int bottom)
{
    return PosRect(left * U, top * U, right * U, bottom * U);
}

inline QRect WindowPos(const CVideoWallSceneWndBean& w)
{
    return PosRect(w.left, w.top, w.right, w.bottom);
}

// A window as the device holds it.
inline CVideoWallSceneWndBean DeviceWindow(WALL_ID wall, qint64 wndId)
{
    CVideoWallSceneWndBean wnd;
    Svc()->VideoWallGetSceneWnd(wall, wndId, wnd);
    return wnd;
}

// Plays a channel on a sub-window as the device would have it: the service's code.
inline int PlayOn(WALL_ID wall, qint64 wnd, int index, CHN_ID chn)
{
    CVideoWallLiveParam live;
    live.wallId = wall;
    live.wndId = wnd;
    live.subWndIndex = index;
    live.chnId = chn;
    return Svc()->VideoWallRealPlay(live);
}

// The demo's first sequence resource; 0 without one.
inline COMMON_ID FirstTour()
{
    std::list<CPatrolBean> tours;
    Svc()->PatrolQueryElement(tours, 1);
    return tours.empty() ? 0 : tours.front().id;
}

// A local pane playing a camera live, as a live page's pane would: its window handle.
struct LocalLive {
    explicit LocalLive(CHN_ID chn);
    ~LocalLive();
    QWidget widget;
    N_HWND hwnd = 0;
};

} // namespace walltest
