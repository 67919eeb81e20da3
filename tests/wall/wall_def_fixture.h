#pragma once
// Walls for the definition tests: a grid over a wall shown at a known size,
// the screens' channels, and drops of decoding channels onto screens.

#include <QMimeData>
#include <QtTest>

#include <memory>

#include "wall/wall_cfgpane.h"
#include "wall/wall_wnd.h"
#include "wall_test_util.h"

namespace walldeftest {

using namespace walltest;

inline long long Controller()
{
    return simctl::DeviceIdByName("Wall Controller");
}

// A QV wall of columns x rows on a new controller, every screen bound
// (outputs 1 .. columns x rows), screens spliced into windows of `openMode` 2.
inline WALL_ID BoundWall(int columns, int rows, int layered = 0)
{
    CADUCapability cap;
    cap.windowLimit = 64;
    cap.overlap = 1;
    cap.openMode = 2;
    cap.layered = layered;
    return simctl::AddWallWithDecoder("Bound Wall", VIDEO_WALL_TYPE_QV, columns, rows, cap, 20);
}

// The demo's card wall (2 x 1 screens on the decoding card); its id, -1 when gone.
inline WALL_ID CardWall()
{
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    for (const CVideoWallInfo& wall : walls) {
        if (wall.wallType == VIDEO_WALL_TYPE_CARD)
            return wall.id;
    }
    return -1;
}

inline std::unique_ptr<WallWnd> MakeGrid(WALL_ID wall, bool configMode)
{
    auto grid = std::make_unique<WallWnd>();
    grid->resize(800, 450);
    grid->SetWallInfo(Wall(wall));
    grid->SetConfigMode(configMode);
    grid->show();
    return grid;
}

// A tree node dragged onto the cell and dropped.
inline void DropChannel(WallCfgPane* cell, int nodeType, qint64 id, bool* entered = nullptr)
{
    QMimeData mime;
    mime.setProperty("type", 1002);
    mime.setProperty("lNodeType", nodeType);
    mime.setProperty("id", id);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    if (entered)
        *entered = enter.isAccepted();
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
}

inline void Click(WallCfgPane* cell, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::mouseClick(cell, Qt::LeftButton, mods, QPoint(5, 5));
}

} // namespace walldeftest
