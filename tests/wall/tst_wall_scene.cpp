// The wall canvas: screens and captions, loading a scene, opening windows by
// dragging and by typed pixels, snapping and minimum size, numbers, layers,
// closing, and following the service's window changes.
#include <QPushButton>
#include <QtTest>

#include "kit/custom_edit.h"
#include "modal_script.h"
#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_screen_info.h"
#include "wall/wall_screen_status.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A QV wall of 3 x 1 screens whose middle screen is not bound, on a decoder of its own.
WALL_ID GappedWall(int openMode = 3)
{
    // There is room for 12 windows. openMode is passed through so that the "no opening" row can
    // build the same wall with 0.
    CADUCapability cap;
    cap.windowLimit = 12;
    cap.openMode = openMode;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    // The full 3 x 1 wall is built first to obtain a decoder and bindings to copy.
    const WALL_ID full = simctl::AddWallWithDecoder("Gap Source", VIDEO_WALL_TYPE_QV, 3, 1, cap);
    CVideoWallInfo info = Wall(full);
    // An id of -1 makes AddWall create a new wall rather than reuse the source's.
    info.id = -1;
    info.name = "Gapped Wall";
    // With binding key 2 erased, only the screens at keys 1 and 3 keep an output.
    info.bindings.erase(2);
    return simctl::AddWall(info, cap);
}

QPoint Center(WallScene* scene, const QRect& pos)
{
    // Returns the canvas pixel at the middle of a wall rectangle, used as a press, move or release
    // point.
    return CanvasRect(scene, pos).center();
}

// Builds a window record from the rectangle's four edges exactly as QRect reports them, with the
// given layer and number. resId is the wall's device, which decoder-wall callers overwrite with a
// binding.
CVideoWallSceneWndBean WindowAt(WALL_ID wall, const QRect& pos, int layer, int number)
{
    CVideoWallSceneWndBean wnd;
    wnd.left = pos.left();
    wnd.top = pos.top();
    wnd.right = pos.right();
    wnd.bottom = pos.bottom();
    wnd.layer = layer;
    wnd.wndNo = number;
    wnd.resId = Wall(wall).devId;
    return wnd;
}

} // namespace

// Every slot gets a fresh site from init and hands it back in cleanup.
class TestWallScene : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // ---- screens

    void windowLimitScaledForQvWalls()
    {
        auto scene = MakeCanvas(QvWall());
        // 32 windows over 4 bound screens of 16 outputs.
        QCOMPARE(scene->GetCapability().windowLimit, 8);
        // A bare decoding device is added for this test. The QV wall copied onto it gets a limit
        // of 0, so the limit follows the device rather than the copied wall record.
        CDeviceBean bare;
        bare.orgId = 1;
        bare.name = "Bare Controller";
        bare.category = DEVICE_KIND_DECODING;
        bare.type = DEVICE_TYPE_WALL_ADU;
        // An id of -1 makes AddWall create a new wall from the copy.
        CVideoWallInfo info = Wall(QvWall());
        info.id = -1;
        info.devId = simctl::AddDevice(bare);
        const WALL_ID none = simctl::AddWall(info, Cap(QvWall()));
        QVERIFY(none > 0);
        auto empty = MakeCanvas(none);
        QCOMPARE(empty->GetCapability().windowLimit, 0);
    }

    void screenCaptions()
    {
        auto scene = MakeCanvas(QvWall());
        const QStringList captions = scene->GetScreenCaptions();
        // Six captions, one per screen in row order, so index = row * 3 + column.
        QCOMPARE(captions.size(), 6);
        QCOMPARE(captions.at(0), QStringLiteral("Wall Controller:Controller Output 01"));
        // Indexes 2 and 5 are the right-hand column, which has no binding.
        QCOMPARE(captions.at(2), QStringLiteral("Not Bound"));
        QCOMPARE(captions.at(5), QStringLiteral("Not Bound"));
        // An output going offline shows on the next refresh, not while painting.
        const CHN_ID out = Wall(QvWall()).bindings.at(4);
        QCOMPARE(simctl::SetChannelStatus(out, SVC_ERR_CHANNEL_OFFLINE), 0);
        // Painting alone does not refresh captions, so the old name stays until RefreshScreens is
        // called.
        scene->repaint();
        QCOMPARE(scene->GetScreenCaptions().at(3), QStringLiteral("Wall Controller:Controller Output 03"));
        scene->RefreshScreens();
        QCOMPARE(scene->GetScreenCaptions().at(3), QStringLiteral("Channel Offline"));
        // Unbound and offline screens are filled, bound online ones show the background.
        const QImage image = scene->grab().toImage();
        // Samples are taken 40 pixels below each screen's centre. Screens(2,0,3,1) is caption
        // index 2 (unbound) and Screens(0,1,1,2) is index 3 (offline), and both get the same fill;
        // Screens(1,1,2,2) is index 4, bound and online.
        QCOMPARE(image.pixelColor(Center(scene.get(), Screens(2, 0, 3, 1)) + QPoint(0, 40)), QColor(0x37, 0x44, 0x57));
        QCOMPARE(image.pixelColor(Center(scene.get(), Screens(0, 1, 1, 2)) + QPoint(0, 40)), QColor(0x37, 0x44, 0x57));
        QCOMPARE(image.pixelColor(Center(scene.get(), Screens(1, 1, 2, 2)) + QPoint(0, 40)), QColor(0x1b, 0x27, 0x38));
    }

    void hintOnlyWhereWindowsOpen_data()
    {
        // Only a QV wall in operate mode draws the hint; select mode and the decoder wall do not.
        QTest::addColumn<bool>("qv");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hint");
        QTest::newRow("operating a QV wall") << true << int(SCENE_MODE_OPERATE) << true;
        QTest::newRow("selecting") << true << int(SCENE_MODE_SELECT) << false;
        QTest::newRow("fixed windows") << false << int(SCENE_MODE_OPERATE) << false;
    }
    void hintOnlyWhereWindowsOpen()
    {
        QFETCH(bool, qv);
        QFETCH(int, mode);
        QFETCH(bool, hint);
        auto scene = MakeCanvas(qv ? QvWall() : DcWall(), mode);
        const QImage image = scene->grab().toImage();
        // The hint's background sits at the top of the drawn wall's middle.
        const QColor top = image.pixelColor(scene->CanvasWidth() / 2, 2);
        QCOMPARE(top == QColor(0x23, 0x3f, 0x62), hint);
    }

    void showTypes()
    {
        auto scene = MakeCanvas(QvWall());
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        scene->RefreshCurScene();
        scene->SetShowType(SHOW_LEDS);
        // SHOW_KEEP leaves the current show type, so SHOW_LEDS stays and the window widgets remain
        // hidden.
        scene->SetShowType(SHOW_KEEP);
        QCOMPARE(scene->GetShowType(), int(SHOW_LEDS));
        QVERIFY(scene->GetScreens().first()->isHidden());
        // A QV wall keeps its show type when set again, a decoder wall does not.
        scene->SetWallInfo(Wall(QvWall()), Cap(QvWall()));
        QCOMPARE(scene->GetShowType(), int(SHOW_LEDS));
        scene->SetWallInfo(Wall(DcWall()), Cap(DcWall()));
        QCOMPARE(scene->GetShowType(), int(SHOW_WINDOWS));
    }

    // ---- loading a scene

    void sceneLayers_data()
    {
        QTest::addColumn<bool>("free");
        QTest::addColumn<int>("firstLayer");
        QTest::addColumn<int>("secondLayer");
        // Free windows are renumbered upward from 1024 in layer order, so layer 5 becomes 1024 and
        // layer 7 becomes 1025. Fixed windows keep 5 and 7.
        QTest::newRow("free windows are renumbered") << true << 1024 << 1025;
        QTest::newRow("fixed windows keep theirs") << false << 5 << 7;
    }
    void sceneLayers()
    {
        QFETCH(bool, free);
        QFETCH(int, firstLayer);
        QFETCH(int, secondLayer);
        const WALL_ID wall = free ? QvWall() : DcWall();
        // The higher-layer window is put first, so the ordering checked below comes from the
        // canvas and not from the input.
        simctl::PutWallWindows(wall,
            { WindowAt(wall, Screens(1, 0, 2, 1), 7, 2), WindowAt(wall, Screens(0, 0, 1, 1), 5, 1) });
        auto scene = MakeCanvas(wall);
        QCOMPARE(scene->GetScreens().size(), 2);
        QCOMPARE(scene->GetScreens().at(0)->Record().layer, firstLayer);
        QCOMPARE(scene->GetScreens().at(1)->Record().layer, secondLayer);
        QCOMPARE(scene->GetScreens().at(0)->GetWndNo(), 1); // lowest first
        // Both rows expect the next layer to be 1026.
        QCOMPARE(scene->GetNextLayer(), 1026);
    }

    void hiddenWindowsGetNoWidget()
    {
        CVideoWallSceneWndBean hidden = WindowAt(QvWall(), Screens(0, 0, 1, 1), 20, 1);
        // The hidden window gets no widget, yet the scene still counts as non-empty.
        hidden.hidden = 1;
        simctl::PutWallWindows(QvWall(), { hidden, WindowAt(QvWall(), Screens(1, 0, 2, 1), 21, 2) });
        auto scene = MakeCanvas(QvWall());
        QCOMPARE(scene->GetScreens().size(), 1);
        QVERIFY(!scene->IsSceneEmpty());
    }

    void failedReadKeepsTheCanvas()
    {
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        // Only the refresh's read fails. The canvas keeps its one window and shows the timeout
        // text.
        simctl::FailNext("VideoWallGetCurScene", 1, SVC_ERR_TIMEOUT);
        scene->RefreshCurScene();
        QCOMPARE(scene->GetScreens().size(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    // ---- opening windows by dragging

    void dragOpensOnWholeScreens()
    {
        auto scene = MakeCanvas(QvWall());
        // Both points lie inside screens, away from their edges, yet the opened window covers the
        // whole screens from (0,0) to (1,1).
        const QPoint from = Center(scene.get(), Screens(0, 0, 1, 1)) + QPoint(30, 20);
        const QPoint to = Center(scene.get(), Screens(1, 1, 2, 2)) - QPoint(30, 20);
        // Pressing and holding the right button starts a rubber band, and the cursor turns to a
        // cross while dragging.
        Press(scene.get(), from, Qt::RightButton, Qt::RightButton);
        Move(scene.get(), to, Qt::RightButton);
        QVERIFY(!scene->GetRubberBand().isNull());
        QCOMPARE(scene->cursor().shape(), Qt::CrossCursor);
        // Release clears the band and opens the window on the device.
        Release(scene.get(), to, Qt::RightButton);
        QVERIFY(scene->GetRubberBand().isNull());
        QCOMPARE(scene->GetScreens().size(), 1);
        WallScreen* screen = scene->GetScreens().first();
        QCOMPARE(WindowPos(screen->Record()), Screens(0, 0, 2, 2));
        QCOMPARE(screen->Record().resId, Wall(QvWall()).devId);
        // The new window becomes current and selected, and the device holds it under the same id.
        QCOMPARE(scene->GetCurScreen(), screen);
        QVERIFY(screen->IsSelected());
        const CVideoWallScene held = Scene(QvWall());
        QCOMPARE(held.windows.size(), size_t(1));
        QCOMPARE(held.windows.front().wndId, screen->GetWndId());
    }

    void dragsThatOpenNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("distance");
        // A 1-pixel right drag is shorter than the drag distance. Left or both buttons draw no
        // band even over 80 pixels.
        QTest::newRow("shorter than the drag distance") << int(Qt::RightButton) << 1;
        QTest::newRow("left button") << int(Qt::LeftButton) << 80;
        QTest::newRow("both buttons") << int(Qt::LeftButton | Qt::RightButton) << 80;
    }
    void dragsThatOpenNothing()
    {
        QFETCH(int, button);
        QFETCH(int, distance);
        auto scene = MakeCanvas(QvWall());
        const QPoint from(40, 40);
        const QPoint to = from + QPoint(distance, 0);
        const auto buttons = Qt::MouseButtons(button);
        // Press uses the left button whenever the left bit is set, so the both-buttons row presses
        // left while holding both.
        Press(scene.get(), from, Qt::MouseButton(button & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton), buttons);
        Move(scene.get(), to, buttons);
        QVERIFY(scene->GetRubberBand().isNull());
        // Release always uses the right button; with no band drawn, it must open nothing.
        Release(scene.get(), to, Qt::RightButton);
        QVERIFY(scene->GetScreens().isEmpty());
        QVERIFY(Scene(QvWall()).windows.empty());
    }

    void refusedDrags_data()
    {
        QTest::addColumn<int>("wallKind"); // 0 the QV wall, 1 the decoder wall, 2 the gapped wall, 3 no opening
        QTest::addColumn<QRect>("from"); // screens: the drag runs from the first's centre to the second's
        QTest::addColumn<QString>("message");
        QTest::newRow("unbound screen") << 0 << QRect(QPoint(2, 0), QPoint(2, 1))
                                        << "Window opening is not allowed on areas that are not bound to any decoding channel.";
        QTest::newRow("across an unbound screen") << 2 << QRect(QPoint(0, 0), QPoint(2, 0))
                                                  << "Window opening is not allowed on areas that are not bound to any decoding channel.";
        QTest::newRow("a window in the way") << 1 << QRect(QPoint(0, 0), QPoint(0, 0))
                                             << "Overlapping windows is not supported.";
        QTest::newRow("no opening") << 3 << QRect(QPoint(0, 0), QPoint(0, 0)) << "Window opening is not supported.";
    }
    void refusedDrags()
    {
        QFETCH(int, wallKind);
        QFETCH(QRect, from);
        QFETCH(QString, message);
        WALL_ID wall = QvWall();
        // The decoder wall gets a window on screen (0,0) bound to output key 1, so a drag there
        // meets a window in the way.
        if (wallKind == 1) {
            wall = DcWall();
            CVideoWallSceneWndBean wnd = WindowAt(wall, Screens(0, 0, 1, 1), 20, 1);
            wnd.resId = Wall(wall).bindings.at(1);
            simctl::PutWallWindows(wall, { wnd });
        } else if (wallKind == 2) {
            wall = GappedWall();
        } else if (wallKind == 3) {
            // openMode 0 builds the gapped wall on which no window may be opened.
            wall = GappedWall(0);
        }
        auto scene = MakeCanvas(wall);
        const int before = scene->GetScreens().size();
        PopupLog popups;
        // The corners of from name screens by column and row. For "across an unbound screen" the
        // drag runs from screen (0,0) to screen (2,0) of the gapped wall, crossing its unbound
        // middle.
        const QPoint a = Center(scene.get(), Screens(from.left(), from.top(), from.left() + 1, from.top() + 1));
        // The (20,10) offset keeps the drag longer than the drag distance even when both corners
        // name the same screen.
        const QPoint b = Center(scene.get(), Screens(from.right(), from.bottom(), from.right() + 1, from.bottom() + 1))
            + QPoint(20, 10);
        RightDrag(scene.get(), a, b);
        QCOMPARE(scene->GetScreens().size(), before);
        // Contains is used rather than Last, since the refusal need not be the only pop-up, but
        // the last pop-up must still be a failure.
        QVERIFY(popups.Texts().contains(PopupLog::AsShown(message)));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    void decoderWallOpensOneScreen()
    {
        auto scene = MakeCanvas(DcWall());
        const QPoint c = Center(scene.get(), Screens(1, 0, 2, 1));
        // A drag within column 1 of the decoder wall opens exactly that screen, bound to output
        // key 2.
        RightDrag(scene.get(), c - QPoint(10, 10), c + QPoint(20, 15));
        QCOMPARE(scene->GetScreens().size(), 1);
        const CVideoWallSceneWndBean& r = scene->GetScreens().first()->Record();
        QCOMPARE(WindowPos(r), Screens(1, 0, 2, 1));
        QCOMPARE(r.resId, Wall(DcWall()).bindings.at(2));
    }

    void windowLimit()
    {
        // Eight panes: two windows of four fill the demo wall.
        PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        PutWindow(QvWall(), PosRect(1, 0, 2, 1), VIDEO_LAYOUT_4, 2);
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        // The layer is saved to show that a refused opening does not use one up.
        const int nextLayer = scene->GetNextLayer();
        RightDrag(scene.get(), Center(scene.get(), Screens(0, 1, 1, 2)), Center(scene.get(), Screens(0, 1, 1, 2)) + QPoint(30, 20));
        QCOMPARE(scene->GetScreens().size(), 2);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more windows allowed.")));
        // A full wall is reported as information, not as a failure.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        QCOMPARE(scene->GetNextLayer(), nextLayer);
    }

    void serviceRefusesTheWindow()
    {
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        // The add call fails once with a decode-limit code, so no window appears and that code's
        // text is shown.
        simctl::FailNext("VideoWallAddSceneWnd", 1, SVC_ERR_DECODE_LIMIT);
        const QPoint c = Center(scene.get(), Screens(0, 0, 1, 1));
        RightDrag(scene.get(), c, c + QPoint(30, 20));
        QVERIFY(scene->GetScreens().isEmpty());
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODE_LIMIT)));
    }

    void selectModeDrawsNoWindows()
    {
        auto scene = MakeCanvas(QvWall(), SCENE_MODE_SELECT);
        const QPoint c = Center(scene.get(), Screens(0, 0, 1, 1));
        Press(scene.get(), c, Qt::RightButton, Qt::RightButton);
        // In select mode a right press does not start a right drag, so no band follows.
        QVERIFY(!scene->IsRightDrag());
        Move(scene.get(), c + QPoint(60, 40), Qt::RightButton);
        QVERIFY(scene->GetRubberBand().isNull());
        Release(scene.get(), c + QPoint(60, 40), Qt::RightButton);
        QVERIFY(scene->GetScreens().isEmpty());
    }

    void selectModeCallsNothing()
    {
        // Two overlapping windows at layers 11 and 12; the lower one comes first in the canvas.
        simctl::PutWallWindows(QvWall(), { WindowAt(QvWall(), PosRect(0, 0, U, U), 11, 1),
                                             WindowAt(QvWall(), PosRect(U / 2, 0, U + U / 2, U), 12, 2) });
        // A call to any of these six operations would end in a pop-up, so the zero count below
        // proves select mode made none of them.
        for (const char* op : { "VideoWallSetLayer", "VideoWallSetLocked", "VideoWallDelSceneWnd",
                 "VideoWallEditSceneWnd", "VideoWallRealPlay", "VideoWallStopPlay" })
            simctl::FailAlways(op, SVC_ERR_SYSTEM);
        auto scene = MakeCanvas(QvWall(), SCENE_MODE_SELECT);
        PopupLog popups;
        WallScreen* lower = scene->GetScreens().first();
        WallPane* pane = lower->GetPanes().first();
        Press(pane, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Release(pane, QPoint(5, 5), Qt::LeftButton);
        // A click still selects the pane, but no menu opens and a dropped channel is not bound.
        QCOMPARE(scene->GetCurPane(), pane);
        QVERIFY(!OpenPaneMenu(pane));
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        QTest::qWait(50);
        QCOMPARE(pane->GetSubWndInfo().chnId, 0LL);
        QCOMPARE(popups.Count(), 0);
        // The lower window's layer on the device stays at 11.
        QCOMPARE(Scene(QvWall()).windows.front().layer, 11);
    }

    // ---- rules of the area

    void snapping_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("right");
        // The area's right edge sits gap units short of U. A gap of 499 snaps it to U, while a gap
        // of 600 leaves it at U - 600. Left 200 snaps to 0 in every row.
        QTest::newRow("300 units short snaps") << 300 << U;
        QTest::newRow("499 units short snaps") << 499 << U;
        QTest::newRow("600 units short stays") << 600 << U - 600;
    }
    void snapping()
    {
        QFETCH(int, gap);
        QFETCH(int, right);
        auto scene = MakeCanvas(QvWall());
        QRect area = PosRect(200, 3000, U - gap, 6000);
        scene->SnapToScreens(area);
        QCOMPARE(area.left(), 0);
        QCOMPARE(area.right(), right);
    }

    void minimumSizeWidensLeftwardsAtTheEdge()
    {
        auto scene = MakeCanvas(QvWall());
        // 480 x 270 pixels of a 1920 x 1080 screen: 2520 units each way.
        QRect area = PosRect(29000, 0, 29500, 500);
        // A 500-unit square grows to 2520 units each way. The result ends at 3 * U and reaches
        // back to 3 * U - 2520, rather than starting at 29000.
        scene->ApplyMinSize(area);
        QCOMPARE(area, PosRect(3 * U - 2520, 0, 3 * U, 2520));
    }

    void typedCoordinatesFollowTheOpeningRules_data()
    {
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QRect>("window");
        // Bound screens 1, 2, 4, 5; typed inside 1 and 5 opens on the four screens.
        QTest::newRow("bound screens") << QRect(100, 100, 3000, 1500) << true << Screens(0, 0, 2, 2);
        QTest::newRow("over the unbound column") << QRect(2000, 100, 3000, 500) << false << QRect();
    }
    void typedCoordinatesFollowTheOpeningRules()
    {
        QFETCH(QRect, pixels);
        QFETCH(bool, opened);
        QFETCH(QRect, window);
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        ModalScript script;
        // The script fills the four pixel fields and confirms. OpenWndByCoord runs the dialog
        // modally, so Pending is checked without QTRY once it returns.
        script.Then([pixels](QWidget* w) {
            auto* dialog = qobject_cast<WallScreenInfo*>(w);
            QVERIFY(dialog);
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_X"))->setText(QString::number(pixels.x()));
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_Y"))->setText(QString::number(pixels.y()));
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_Width"))->setText(QString::number(pixels.width()));
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_Height"))->setText(QString::number(pixels.height()));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        scene->OpenWndByCoord();
        QCOMPARE(script.Pending(), 0);
        QCOMPARE(scene->GetScreens().size(), opened ? 1 : 0);
        if (opened) {
            // An opened window must match the expected screens and be bound to the wall's device.
            QCOMPARE(WindowPos(scene->GetScreens().first()->Record()), window);
            QCOMPARE(scene->GetScreens().first()->Record().resId, Wall(QvWall()).devId);
        } else {
            QCOMPARE(popups.Last(),
                PopupLog::AsShown(
                    QStringLiteral("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        }
    }

    void windowNumbersFillGaps()
    {
        // Numbers 1, 2 and 4 are taken, so the new window gets the lowest free number, 3.
        PutWindow(QvWall(), PosRect(0, 0, 1, 1), 0, 1);
        PutWindow(QvWall(), PosRect(1, 0, 2, 1), 0, 2);
        PutWindow(QvWall(), PosRect(0, 1, 1, 2), 0, 4);
        auto scene = MakeCanvas(QvWall());
        QRect area = Screens(1, 1, 2, 2);
        CHN_ID res = Wall(QvWall()).devId;
        QVERIFY(scene->CreateWindow(area, res, false));
        QCOMPARE(scene->GetCurScreen()->GetWndNo(), 3);
    }

    void localScenesCallNothing()
    {
        // Every change of the wall fails on the service: a local canvas never asks it.
        for (const char* op : { "VideoWallAddSceneWnd", "VideoWallEditSceneWnd", "VideoWallDelSceneWnd",
                 "VideoWallSetLayer", "VideoWallSetLayout", "VideoWallSetLocked", "VideoWallStartSeqDisplay",
                 "VideoWallStopSeqDisplay", "VideoWallRealPlay", "VideoWallStopPlay" })
            simctl::FailAlways(op, SVC_ERR_SYSTEM);
        auto first = MakeCanvas(QvWall(), SCENE_MODE_LOCAL, false);
        // PeekLocalWndId shows the next local id without taking it. Ids count down: next and next
        // - 1 on this canvas, then next - 2 on a second canvas.
        const qint64 next = WallScene::PeekLocalWndId();
        PopupLog popups;
        for (int i = 0; i < 2; ++i) {
            QRect area = Screens(i, 0, i + 1, 1);
            CHN_ID res = Wall(QvWall()).devId;
            QVERIFY(first->CreateWindow(area, res, false));
        }
        QCOMPARE(first->GetScreens().at(0)->GetWndId(), next);
        QCOMPARE(first->GetScreens().at(1)->GetWndId(), next - 1);
        // The counter is the program's: a new canvas goes on from it.
        auto second = MakeCanvas(QvWall(), SCENE_MODE_LOCAL, false);
        QRect area = Screens(0, 1, 1, 2);
        CHN_ID res = Wall(QvWall()).devId;
        QVERIFY(second->CreateWindow(area, res, false));
        QCOMPARE(second->GetScreens().first()->GetWndId(), next - 2);
        WallScreen* screen = first->GetScreens().first();
        // Lock, split, to-bottom, close and close-all act only on the local canvas; each would
        // raise a failure pop-up if it called the service.
        screen->ToggleLock();
        QVERIFY(screen->IsLocked());
        screen->SetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(screen->GetPanes().size(), 4);
        first->OnScreenToBottom(first->GetScreens().last());
        first->OnScreenClosed(screen);
        QCOMPARE(first->GetScreens().size(), 1);
        first->CloseAllWnd();
        QVERIFY(first->GetScreens().isEmpty());
        QCOMPARE(popups.Count(), 0);
        // The device scene stays empty throughout.
        QVERIFY(Scene(QvWall()).windows.empty());
    }

    // ---- moving and typed edits

    void movesSmallerThan100UnitsAreClicks_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("left");
        // A shift of 99 units is undone, leaving U + 2000. A shift of 100 keeps U + 2100. A shift
        // of -1700 would leave U + 300 but snaps onto U.
        QTest::newRow("99 units: nothing") << 99 << U + 2000;
        QTest::newRow("100 units: kept") << 100 << U + 2100;
        QTest::newRow("near an edge: snapped onto it") << -1700 << U;
    }
    void movesSmallerThan100UnitsAreClicks()
    {
        QFETCH(int, shift);
        QFETCH(int, left);
        // A free window of half a screen inside screen 2.
        CVideoWallSceneWndBean wnd = WindowAt(QvWall(), PosRect(U + 2000, 2000, U + 2000 + U / 2, 2000 + U / 2), 20, 1);
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // The requested rectangle is the original with both edges shifted by shift.
        QRect moved = PosRect(U + 2000 + shift, 2000, U + 2000 + U / 2 + shift, 2000 + U / 2);
        emit screen->pane_moved(moved);
        QCOMPARE(screen->Record().left, left);
        // The device holds the same left edge as the canvas.
        QCOMPARE(Scene(QvWall()).windows.front().left, left);
    }

    void mouseMoveOfAWindow()
    {
        CVideoWallSceneWndBean wnd = WindowAt(QvWall(), PosRect(0, 0, U / 2, U / 2), 20, 1);
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        WallPane* pane = screen->GetPanes().first();
        const QPoint start(pane->width() / 2, pane->height() / 2);
        // Hovering over the pane's centre must report PZ_INSIDE before the press.
        Move(pane, start, Qt::NoButton);
        QCOMPARE(int(screen->GetZone()), int(PZ_INSIDE));
        Press(pane, start, Qt::LeftButton, Qt::LeftButton);
        // A drag of 160 pixels moves the record U / 2 to the right, so its right edge lands on U.
        Move(pane, start + QPoint(160, 0), Qt::LeftButton);
        Release(pane, start + QPoint(160, 0), Qt::LeftButton);
        // Half a screen to the right, snapped onto screen 2's left edge.
        QCOMPARE(screen->Record().left, U / 2);
        QCOMPARE(screen->Record().right, U);
        QCOMPARE(Scene(QvWall()).windows.front().right, U);
    }

    void refusedMovePutsTheWindowBack()
    {
        CVideoWallSceneWndBean wnd = WindowAt(QvWall(), Screens(0, 0, 1, 1), 20, 1);
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        const QRect before = screen->geometry();
        PopupLog popups;
        // The edit call fails once with an overlap code.
        simctl::FailNext("VideoWallEditSceneWnd", 1, SVC_ERR_WINDOW_OVERLAP);
        QRect moved = Screens(1, 0, 2, 1);
        emit screen->pane_moved(moved);
        // Both the record and the widget geometry return to screen (0,0).
        QCOMPARE(WindowPos(screen->Record()), Screens(0, 0, 1, 1));
        QCOMPARE(screen->geometry(), before);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_WINDOW_OVERLAP)));
    }

    void editByTypedPixels()
    {
        CVideoWallSceneWndBean wnd = WindowAt(QvWall(), Screens(0, 0, 1, 1), 20, 1);
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        QString shown;
        ModalScript script;
        script.Then([&shown](QWidget* w) {
            auto* dialog = qobject_cast<WallScreenInfo*>(w);
            QVERIFY(dialog);
            QRect area;
            // GetArea reports the window in pixels, so screen (0,0) shows as 0,0,1920,1080.
            dialog->GetArea(area);
            shown = QStringLiteral("%1,%2,%3,%4").arg(area.left()).arg(area.top()).arg(area.right()).arg(area.bottom());
            // Only X is changed, to 960, and the record shows that as a left edge of U / 2.
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_X"))->setText(QStringLiteral("960"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        screen->GetTitle()->EditButton()->click();
        QTRY_COMPARE(script.Pending(), 0);
        QCOMPARE(shown, QStringLiteral("0,0,1920,1080"));
        // Typed pixels are taken as they are: no snapping.
        QTRY_COMPARE(screen->Record().left, U / 2);
        QCOMPARE(screen->Record().right, U / 2 + U);
    }

    // ---- layers

    void toTop()
    {
        // Layers are 11, 12 and 11. Windows 1 and 2 overlap, and window 3 stands apart.
        simctl::PutWallWindows(QvWall(), { WindowAt(QvWall(), PosRect(0, 0, U, U), 11, 1),
                                             WindowAt(QvWall(), PosRect(U / 2, 0, U + U / 2, U), 12, 2),
                                             WindowAt(QvWall(), PosRect(2 * U, U + U / 2, 3 * U, 2 * U), 11, 3) });
        auto scene = MakeCanvas(QvWall());
        // The next layer is one above the highest, so 13.
        QCOMPARE(scene->GetNextLayer(), 13);
        WallScreen* first = scene->FindScreen(Scene(QvWall()).windows.front().wndId);
        // Raising takes the next layer and moves the widget to the end of the list.
        scene->OnScreenToTop(first);
        QCOMPARE(first->Record().layer, 13);
        QCOMPARE(scene->GetNextLayer(), 14);
        QCOMPARE(scene->GetScreens().last(), first);
        // A window that overlaps nothing stays where it is.
        WallScreen* alone = scene->FindScreen(Scene(QvWall()).windows.back().wndId);
        // Window 3 overlaps nothing, so it keeps layer 11.
        scene->OnScreenToTop(alone);
        QCOMPARE(alone->Record().layer, 11);
        // The device agrees that window 1 is now at layer 13.
        QCOMPARE(Scene(QvWall()).windows.front().layer, 13);
    }

    void toBottomRenumbers()
    {
        simctl::PutWallWindows(QvWall(), { WindowAt(QvWall(), PosRect(0, 0, U, U), 10, 1),
                                             WindowAt(QvWall(), PosRect(U / 2, 0, U + U / 2, U), 11, 2) });
        auto scene = MakeCanvas(QvWall());
        WallScreen* upper = scene->GetScreens().last();
        // Sending to the bottom renumbers every window from 1024: upper gets 1024, the other gets
        // 1025, and the next layer becomes 1026.
        scene->OnScreenToBottom(upper);
        QCOMPARE(scene->GetScreens().first(), upper);
        QCOMPARE(upper->Record().layer, 1024);
        QCOMPARE(scene->GetScreens().last()->Record().layer, 1025);
        QCOMPARE(scene->GetNextLayer(), 1026);
    }

    void refusedLayerKeepsIt()
    {
        simctl::PutWallWindows(QvWall(), { WindowAt(QvWall(), PosRect(0, 0, U, U), 100, 1),
                                             WindowAt(QvWall(), PosRect(U / 2, 0, U + U / 2, U), 200, 2) });
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        // The layer call fails once, so the record keeps 100 and the timeout text is shown.
        simctl::FailNext("VideoWallSetLayer", 1, SVC_ERR_TIMEOUT);
        WallScreen* lower = scene->GetScreens().first();
        scene->OnScreenToTop(lower);
        QCOMPARE(lower->Record().layer, 100);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    // ---- closing

    void closeOne_data()
    {
        // callFails makes the whole delete call fail. entryFails refuses only this window's entry
        // within a call that succeeds.
        QTest::addColumn<int>("callFails");
        QTest::addColumn<int>("entryFails");
        QTest::addColumn<int>("left");
        QTest::newRow("closed") << 0 << 0 << 0;
        QTest::newRow("call refused") << int(SVC_ERR_TIMEOUT) << 0 << 1;
        QTest::newRow("entry refused") << 0 << int(SVC_ERR_BUSY) << 1;
    }
    void closeOne()
    {
        QFETCH(int, callFails);
        QFETCH(int, entryFails);
        QFETCH(int, left);
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // The window is selected and reported to the scene, so closing can be seen to clear the
        // current screen.
        screen->SetSelected(true);
        scene->OnScreenSelected(screen, false);
        QSignalSpy changed(scene.get(), &WallScene::select_changed);
        PopupLog popups;
        if (callFails)
            simctl::FailNext("VideoWallDelSceneWnd", 1, callFails);
        if (entryFails)
            simctl::FailEntriesOnce("VideoWallDelSceneWnd", { id }, entryFails);
        screen->GetTitle()->CloseButton()->click();
        QCOMPARE(scene->GetScreens().size(), left);
        QCOMPARE(Scene(QvWall()).windows.size(), size_t(left));
        // Only a failed call shows a pop-up; a refused entry keeps the window without one.
        QCOMPARE(popups.Count(), callFails ? 1 : 0);
        // Whenever the call succeeds, even with the entry refused, the current screen is cleared
        // and select_changed is emitted once.
        if (!callFails) {
            QVERIFY(!scene->GetCurScreen());
            QCOMPARE(changed.count(), 1);
        }
    }

    void closeAllKeepsWhatFailed()
    {
        const qint64 first = PutWindow(QvWall(), PosRect(0, 0, 1, 1), 0, 1);
        PutWindow(QvWall(), PosRect(1, 0, 2, 1), 0, 2);
        auto scene = MakeCanvas(QvWall());
        PopupLog popups;
        // Only the first window's entry is refused, so the other one closes.
        simctl::FailEntriesOnce("VideoWallDelSceneWnd", { first }, SVC_ERR_BUSY);
        scene->CloseAllWnd();
        QCOMPARE(scene->GetScreens().size(), 1);
        QCOMPARE(scene->GetScreens().first()->GetWndId(), first);
        QCOMPARE(Scene(QvWall()).windows.size(), size_t(1));
        // The summary pop-up counts both outcomes.
        QVERIFY(popups.Last().contains(QStringLiteral("1 succeeded, 1 failed")));
    }

    void closeAllOfNothing()
    {
        auto scene = MakeCanvas(QvWall());
        QSignalSpy changed(scene.get(), &WallScene::select_changed);
        // With no windows there is nothing to delete, so neither the signal nor a pop-up follows,
        // despite the armed failure.
        simctl::FailAlways("VideoWallDelSceneWnd", SVC_ERR_TIMEOUT);
        PopupLog popups;
        scene->CloseAllWnd();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(popups.Count(), 0);
    }

    // ---- change events

    void changeEvents()
    {
        auto scene = MakeCanvas(QvWall());
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        std::list<CVideoWallObjChange> entries { { id, QvWall(), 0 } };
        // Returns true when the entry was applied and the canvas changed.
        QVERIFY(scene->OnWndListChanged(entries, WALL_CHANGE_ADDED));
        QCOMPARE(scene->GetScreens().size(), 1);
        // Added again: nothing, reported false.
        QVERIFY(!scene->OnWndListChanged(entries, WALL_CHANGE_ADDED));
        QCOMPARE(scene->GetScreens().size(), 1);
        WallScreen* screen = scene->GetScreens().first();
        // The window is locked locally before the outside move.
        screen->ToggleLock();
        // Another client moves it: the window takes the record and keeps its lock.
        CVideoWallSceneWndBean moved = Scene(QvWall()).windows.front();
        moved.left = U;
        moved.right = 2 * U;
        // The device record is unlocked, yet the window keeps its local lock.
        moved.locked = 0;
        simctl::PutWallWindows(QvWall(), { moved });
        QVERIFY(scene->OnWndListChanged(entries, WALL_CHANGE_MODIFIED));
        QCOMPARE(screen->Record().left, U);
        QVERIFY(screen->IsLocked());
        // Another wall's entry is not applied; wall 0 applies anywhere.
        std::list<CVideoWallObjChange> other { { id, DcWall(), 0 } };
        // A delete entry for another wall leaves this canvas alone and returns false.
        QVERIFY(!scene->OnWndListChanged(other, WALL_CHANGE_DELETED));
        screen->SetSelected(true);
        scene->OnScreenSelected(screen, false);
        std::list<CVideoWallObjChange> any { { id, 0, 0 } };
        // Wall 0 matches this canvas; deleting the current screen also clears the selection.
        QVERIFY(scene->OnWndListChanged(any, WALL_CHANGE_DELETED));
        QVERIFY(scene->GetScreens().isEmpty());
        QVERIFY(!scene->GetCurScreen());
        QVERIFY(scene->IsSceneEmpty());
        // A window the service no longer has is not added.
        QCOMPARE(simctl::RemoveWallWindow(QvWall(), id), 0);
        // An added entry for a window the device no longer has returns false.
        QVERIFY(!scene->OnWndListChanged(entries, WALL_CHANGE_ADDED));
    }

    void maximisedWindowSpreadsOverItsScreens()
    {
        // The record runs from U/4 to U + U/2, touching columns 0 and 1 of row 0.
        CVideoWallSceneWndBean wnd = WindowAt(QvWall(), PosRect(U / 4, U / 4, U + U / 2, U / 2), 20, 1);
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        screen->ToggleMax();
        // The maximised window is placed over the screens its record touches, which is
        // Screens(0,0,2,1).
        scene->PlaceScreen(screen);
        QCOMPARE(screen->geometry(), CanvasRect(scene.get(), Screens(0, 0, 2, 1)));
        // Its own rectangle stays.
        QCOMPARE(screen->Record().left, U / 4);
    }
};

// Registers the class with the test runner; the moc include below supplies its Q_OBJECT code.
ORVANE_TEST(TestWallScene);
#include "tst_wall_scene.moc"
