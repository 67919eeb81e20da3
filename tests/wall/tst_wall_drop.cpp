// Resources dropped on a free place of the canvas: a window opens over the
// screen there and plays them; what is refused and where a drop belongs.
#include <QtTest>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A QV wall of 2 x 1 screens whose second screen is not bound.
WALL_ID HalfBoundWall(int limit = 16)
{
    CADUCapability cap;
    cap.windowLimit = limit;
    cap.openMode = 2;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    // A 2 x 1 QV wall with its own decoder is added first; its copy, saved under id -1 as a new
    // wall, drops screen 2's binding, so only screen 1 is bound.
    const WALL_ID full = simctl::AddWallWithDecoder("Drop Source", VIDEO_WALL_TYPE_QV, 2, 1, cap);
    CVideoWallInfo info = Wall(full);
    info.id = -1;
    info.name = "Drop Wall";
    info.bindings.erase(2);
    // The limit parameter becomes the copy's window limit; limitRefused passes 1.
    return simctl::AddWall(info, cap);
}

// Sends a drag enter and, when it is accepted, the drop; whether it was accepted.
bool DropOnCanvas(WallScene* scene, const QPoint& at, int dragType, int nodeType, qint64 id)
{
    QMimeData mime;
    // The drag travels as dynamic properties on the mime data: type, id as qlonglong, and
    // lNodeType.
    mime.setProperty("type", dragType);
    mime.setProperty("id", QVariant::fromValue<qlonglong>(id));
    mime.setProperty("lNodeType", nodeType);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scene, &enter);
    // Returning false here means the drag was refused at enter; true only means a drop was sent,
    // even if that drop then shows a popup or opens nothing.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scene, &drop);
    return true;
}

QPoint Middle(WallScene* scene, int column)
{
    // Centre of the canvas rectangle of one screen in row 0, used to aim a drop at that screen.
    return CanvasRect(scene, Screens(column, 0, column + 1, 1)).center();
}

} // namespace

// Each slot starts from a fresh site via init and ends it in cleanup.
class TestWallDrop : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void refusedAtDragEnter_data()
    {
        QTest::addColumn<int>("dragType");
        QTest::addColumn<int>("nodeType");
        // Devices, organisations and checked-channel drags are all refused at drag enter, so no
        // window is written.
        QTest::newRow("a device") << int(TREE_DRAG_NODE) << int(TREE_NODE_DEVICE);
        QTest::newRow("an organisation") << int(TREE_DRAG_NODE) << int(TREE_NODE_ORG);
        QTest::newRow("checked channels") << int(TREE_DRAG_CHECKED_CHANNELS) << int(TREE_NODE_VIDEO);
    }
    void refusedAtDragEnter()
    {
        QFETCH(int, dragType);
        QFETCH(int, nodeType);
        const WALL_ID wall = HalfBoundWall();
        auto scene = MakeCanvas(wall);
        QVERIFY(!DropOnCanvas(scene.get(), Middle(scene.get(), 0), dragType, nodeType, 1));
        QVERIFY(Scene(wall).windows.empty());
    }

    void dropOpensAndPlays_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::newRow("a camera") << int(TREE_NODE_VIDEO);
        QTest::newRow("a tour") << int(TREE_NODE_SEQUENCE);
    }
    void dropOpensAndPlays()
    {
        QFETCH(int, nodeType);
        const WALL_ID wall = HalfBoundWall();
        auto scene = MakeCanvas(wall);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        // A camera drop uses channel 1 of NVR Lobby; a tour drop uses the first tour queried.
        const qint64 id = nodeType == TREE_NODE_VIDEO ? Chn("NVR Lobby", 1) : tours.front().id;
        QVERIFY(DropOnCanvas(scene.get(), Middle(scene.get(), 0), TREE_DRAG_NODE, nodeType, id));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        const CVideoWallSceneWndBean held = Scene(wall).windows.front();
        // The new window covers exactly the screen under the drop point.
        QCOMPARE(WindowPos(held), Screens(0, 0, 1, 1));
        QCOMPARE(scene->GetCurScreen()->GetWndId(), held.wndId);
        if (nodeType == TREE_NODE_VIDEO) {
            WallPane* pane = scene->GetCurScreen()->GetPanes().at(0);
            // Playback starts after the drop, so the status is polled until it reads live.
            QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
            QCOMPARE(Scene(wall).windows.front().subWnds.at(0).chnId, id);
        } else {
            QCOMPARE(held.seqId, id);
            QVERIFY(scene->GetCurScreen()->IsSequenceRunning());
        }
    }

    // A decoder input dropped on the demo controller's first working screen.
    void dropOnAnInput()
    {
        const WALL_ID wall = QvWall();
        auto scene = MakeCanvas(wall);
        std::list<CChannelBean> inputs;
        QCOMPARE(Svc()->DevGetChannelList(Wall(wall).devId, CHANNEL_TYPE_INPUT_PORT, 0, inputs), 0);
        QVERIFY(!inputs.empty());
        QRect target;
        // Takes the first screen cell bound to a channel that reads without error and is online.
        for (const ScreenCell& cell : scene->GetScreenCells()) {
            CChannelBean out;
            if (cell.chnId > 0 && Svc()->GetChnInfo(cell.chnId, out) == 0 && IsOnlineStatus(out.status)) {
                target = cell.rect;
                break;
            }
        }
        // A null rect means no working screen was found.
        QVERIFY(!target.isNull());
        QVERIFY(DropOnCanvas(scene.get(), CanvasRect(scene.get(), target).center(), TREE_DRAG_NODE,
            TREE_NODE_SIGNAL_PORT, inputs.front().id));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        WallPane* pane = scene->GetCurScreen()->GetPanes().at(0);
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(pane->GetSubWndInfo().sourceKind, int(WALL_SOURCE_KIND_SIGNAL));
    }

    void unboundScreenRefused()
    {
        const WALL_ID wall = HalfBoundWall();
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // The drag is accepted at enter, but the drop on the unbound second screen gives a failure
        // popup and no window.
        QVERIFY(DropOnCanvas(scene.get(), Middle(scene.get(), 1), TREE_DRAG_NODE, TREE_NODE_VIDEO, Chn("NVR Lobby", 1)));
        QCOMPARE(popups.Last(),
            PopupLog::AsShown(QStringLiteral("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(Scene(wall).windows.empty());
    }

    void limitRefused()
    {
        const WALL_ID wall = HalfBoundWall(1);
        // With a limit of 1 and one window already present, the drop is refused and the existing
        // window stays idle.
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        QVERIFY(DropOnCanvas(scene.get(), Middle(scene.get(), 0), TREE_DRAG_NODE, TREE_NODE_VIDEO, Chn("NVR Lobby", 1)));
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more windows allowed.")));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(Scene(wall).windows.front().subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    // A point on the border between two screens belongs to the first; outside every screen nothing opens.
    void whereADropBelongs()
    {
        CADUCapability cap;
        cap.windowLimit = 16;
        cap.openMode = 2;
        cap.overlap = 1;
        cap.freeWindow = 1;
        const WALL_ID wall = simctl::AddWallWithDecoder("Border Wall", VIDEO_WALL_TYPE_QV, 2, 1, cap);
        auto scene = MakeCanvas(wall);
        const QRect first = CanvasRect(scene.get(), Screens(0, 0, 1, 1));
        // QRect::right() is the last pixel inside the first screen, so this point lies on the
        // border with the second.
        QVERIFY(DropOnCanvas(scene.get(), QPoint(first.right(), first.center().y()), TREE_DRAG_NODE, TREE_NODE_VIDEO,
            Chn("NVR Lobby", 1)));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(WindowPos(Scene(wall).windows.front()), Screens(0, 0, 1, 1));
        PopupLog popups;
        // This point near the canvas's bottom-right corner is outside every screen; it is accepted
        // at enter but opens nothing and shows no popup.
        QVERIFY(DropOnCanvas(scene.get(), QPoint(scene->width() - 2, scene->height() - 2), TREE_DRAG_NODE,
            TREE_NODE_VIDEO, Chn("NVR Lobby", 2)));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(popups.Count(), 0);
    }

    void selectionCanvasTakesNothing()
    {
        const WALL_ID wall = HalfBoundWall();
        auto scene = MakeCanvas(wall, SCENE_MODE_SELECT);
        // A canvas in select mode refuses the drag at enter.
        QVERIFY(!DropOnCanvas(scene.get(), Middle(scene.get(), 0), TREE_DRAG_NODE, TREE_NODE_VIDEO, Chn("NVR Lobby", 1)));
    }
};

// Q_OBJECT in this .cpp file needs the generated moc file included below.
ORVANE_TEST(TestWallDrop);
#include "tst_wall_drop.moc"
