// The video wall page through the real main window: both walls drawn with
// their captions; windows opened by a right-drag and refused where the wall
// does not allow them; moved, resized, retyped, stacked, locked and closed; a
// camera and a tour dropped on panes play; the pane's close stops and
// unbinds; another client's changes show; the alarm window is marked from a
// pane's menu.
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "e2e_util.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "wall_e2e_util.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_screen.h"
#include "wall/wall_screen_info.h"
#include "wall/wall_screen_status.h"
#include "wall/wall_video_wall.h"
#include "wall/wall_wnd_info.h"
#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "views/patrol_panel.h"
#include "video/video_play.h"
#include <QComboBox>
#include <QLabel>

using namespace walle2e;

// Each slot starts from a reset site with the client on the wall page and the QvWall canvas
// current, then checks one behaviour twice: on the canvas widgets and in the window record the
// service holds for that wall.
class TestWallE2E : public QObject {
    Q_OBJECT

private:
    // Main window opened by init and closed by cleanup.
    Frame* m_pFrame = nullptr;
    // The wall page, looked up in init and cleared in cleanup so no slot reuses a page from a
    // closed client.
    WallForm* m_pPage = nullptr;

    // Follows the page's wall area to the scene that draws the given wall's screens and windows;
    // the chain has no null checks, so the wall must be one the page shows.
    WallScene* Canvas(WALL_ID wall) const
    {
        return m_pPage->GetWallArea()->GetWall(wall)->GetScene();
    }

    // Maps a rectangle in position units to canvas pixels and takes its centre; the drags below
    // add small pixel offsets to it so press and release fall inside chosen screens.
    QPoint Center(WallScene* scene, const QRect& pos) const { return CanvasRect(scene, pos).center(); }

    // The call's result is not checked, so for an unknown id the returned bean is a
    // default-constructed one; slots that expect a window to be gone query the service directly
    // instead.
    CVideoWallSceneWndBean DeviceWindow(WALL_ID wall, qint64 id) const
    {
        CVideoWallSceneWndBean wnd;
        Svc()->VideoWallGetSceneWnd(wall, id, wnd);
        return wnd;
    }

private slots:
    // Runs before every slot: activity off, service started and site reset (which must return 0),
    // alarm-window settings reset, then a new client opened on the wall page.
    void init()
    {
        simctl::SetActivity(false);
        Svc()->StartupService();
        QCOMPARE(simctl::ResetSite(), 0);
        // The alarm-window settings live in a singleton that outlives each client, so a window
        // marked in alarmWindowFromAPane would otherwise still be marked in the next slot.
        CAlarmQVWallIni::GetInstance()->Reset();
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_WALL));
        m_pPage = dynamic_cast<WallForm*>(m_pFrame->GetPage(TAB_PAGE_WALL));
        QVERIFY(m_pPage);
        QTRY_VERIFY(m_pPage->isVisible());
        // Selected explicitly so every slot starts on the QvWall canvas whatever tab the page
        // shows first.
        m_pPage->GetWallArea()->SetCurWall(QvWall());
    }
    void cleanup()
    {
        // Faults set through simctl are cleared before the client closes, so none reach the next
        // slot.
        simctl::ClearFaults();
        e2e::StopClient(m_pFrame);
        m_pPage = nullptr;
    }

    void demoWallsWithCaptions()
    {
        WallArea* area = m_pPage->GetWallArea();
        // Three walls, in the tab order checked below.
        QCOMPARE(area->GetWallCount(), 3);
        QCOMPARE(area->GetTabWidget()->tabText(0), QStringLiteral("Lobby Decoder Wall"));
        QCOMPARE(area->GetTabWidget()->tabText(1), QStringLiteral("Control Room Wall"));
        QCOMPARE(area->GetTabWidget()->tabText(2), QStringLiteral("Card Wall"));
        QTRY_VERIFY(Canvas(QvWall())->isVisible());
        // Six screens in the canvas's order; entries 3 and 6 have no decoding channel and read
        // "Not Bound", the others name the controller and its output.
        QCOMPARE(Canvas(QvWall())->GetScreenCaptions(),
            (QStringList { "Wall Controller:Controller Output 01", "Wall Controller:Controller Output 02",
                "Not Bound", "Wall Controller:Controller Output 03", "Wall Controller:Controller Output 04",
                "Not Bound" }));
        QCOMPARE(Canvas(DcWall())->GetScreenCaptions().first(), QStringLiteral("Decoder Wall:Wall Output 01"));
    }

    void openingWindows()
    {
        WallScene* qv = Canvas(QvWall());
        PopupLog popups;
        // Over two QV screens: a window on the whole screens.
        RightDrag(qv, Center(qv, Screens(0, 0, 1, 1)) + QPoint(20, 20), Center(qv, Screens(1, 0, 2, 1)) - QPoint(20, 10));
        // The drag starts 20 px inside screen (0,0) and ends short of the right edge of screen
        // (1,0), yet the window snaps to whole screens and covers both.
        QCOMPARE(qv->GetScreens().size(), 1);
        WallScreen* wide = qv->GetScreens().first();
        QCOMPARE(WindowPos(wide->Record()), Screens(0, 0, 2, 1));
        // The service holds the same rectangle as the canvas record.
        QCOMPARE(WindowPos(DeviceWindow(QvWall(), wide->GetWndId())), Screens(0, 0, 2, 1));
        // An unbound screen is refused with its text.
        RightDrag(qv, Center(qv, Screens(2, 1, 3, 2)), Center(qv, Screens(2, 1, 3, 2)) + QPoint(40, 20));
        QCOMPARE(qv->GetScreens().size(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral(
                                    "Window opening is not allowed on areas that are not bound to any decoding channel.")));
        // Two windows of four panes fill the wall's eight: then the limit.
        wide->SetLayout(VIDEO_LAYOUT_4);
        // A second window on screen (0,1) is accepted; with the first set to four panes, these two
        // windows use the wall's eight panes.
        RightDrag(qv, Center(qv, Screens(0, 1, 1, 2)), Center(qv, Screens(0, 1, 1, 2)) + QPoint(30, 20));
        QCOMPARE(qv->GetScreens().size(), 2);
        // The window just opened is the current screen, so it also gets four panes before the
        // third drag, which must then be refused.
        qv->GetCurScreen()->SetLayout(VIDEO_LAYOUT_4);
        RightDrag(qv, Center(qv, Screens(1, 1, 2, 2)), Center(qv, Screens(1, 1, 2, 2)) + QPoint(30, 20));
        // The refused drag leaves two windows and the popup names the limit.
        QCOMPARE(qv->GetScreens().size(), 2);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more windows allowed.")));
        // On the decoder wall a window in the way refuses a new one.
        m_pPage->GetWallArea()->SetCurWall(DcWall());
        WallScene* dc = Canvas(DcWall());
        QTRY_VERIFY(dc->isVisible());
        RightDrag(dc, Center(dc, Screens(0, 0, 1, 1)), Center(dc, Screens(0, 0, 1, 1)) + QPoint(30, 20));
        QCOMPARE(dc->GetScreens().size(), 1);
        QCOMPARE(WindowPos(dc->GetScreens().first()->Record()), Screens(0, 0, 1, 1));
        // This drag starts 10 px inside the window just opened, so the new window would overlap it
        // and the decoder wall refuses it.
        RightDrag(dc, Center(dc, Screens(0, 0, 1, 1)) + QPoint(10, 10), Center(dc, Screens(0, 0, 1, 1)) + QPoint(50, 30));
        QCOMPARE(dc->GetScreens().size(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Overlapping windows is not supported.")));
    }

    void placingWindows()
    {
        WallScene* qv = Canvas(QvWall());
        // Two single-screen windows on screens (0,0) and (1,0) for the placement checks.
        RightDrag(qv, Center(qv, Screens(0, 0, 1, 1)), Center(qv, Screens(0, 0, 1, 1)) + QPoint(30, 20));
        RightDrag(qv, Center(qv, Screens(1, 0, 2, 1)), Center(qv, Screens(1, 0, 2, 1)) + QPoint(30, 20));
        QCOMPARE(qv->GetScreens().size(), 2);
        WallScreen* first = qv->GetScreens().at(0);
        WallScreen* second = qv->GetScreens().at(1);
        // Resize by the right edge: 99 units change nothing, 100 are kept and snapped.
        QRect area = WindowPos(first->Record());
        // U is the width of one screen in position units, so the first window spans 0 to U; its
        // right edge is pulled in by 99 units, and the service still holds U.
        area.setRight(area.right() - 99);
        emit first->pane_moved(area);
        QCOMPARE(DeviceWindow(QvWall(), first->GetWndId()).right, U);
        // The area is read back from the record so each step starts from the stored position.
        area = WindowPos(first->Record());
        area.setRight(U / 2 + 100);
        emit first->pane_moved(area);
        // At U/2 + 100 the new right edge is kept as given.
        QCOMPARE(DeviceWindow(QvWall(), first->GetWndId()).right, U / 2 + 100);
        area.setRight(U - 300);
        emit first->pane_moved(area);
        // Moving the edge from U/2 + 100 to U - 300 stores U, so the edge lands on the screen
        // boundary again.
        QCOMPARE(DeviceWindow(QvWall(), first->GetWndId()).right, U);
        // Move with the mouse onto screen 4: it lands on the screen's edges.
        WallPane* pane = first->GetPanes().first();
        const QPoint grip(pane->width() / 2, pane->height() / 2);
        // Pixel height of one screen row: the top of screen (0,1) minus the top of screen (0,0).
        const int screenHeight = CanvasRect(qv, Screens(0, 1, 1, 2)).top() - CanvasRect(qv, Screens(0, 0, 1, 1)).top();
        // The drag stops 3 px short of a full screen row, and the stored window must still land
        // exactly on screen (0,1).
        const QPoint down = grip + QPoint(0, screenHeight - 3);
        // A move without a button first, so the pane has the pointer before the press starts the
        // drag.
        Move(pane, grip, Qt::NoButton);
        Press(pane, grip, Qt::LeftButton, Qt::LeftButton);
        Move(pane, down, Qt::LeftButton);
        Release(pane, down, Qt::LeftButton);
        QCOMPARE(WindowPos(DeviceWindow(QvWall(), first->GetWndId())), Screens(0, 1, 1, 2));
        // Retype its pixels: back onto screen 1.
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<WallScreenInfo*>(w);
            QVERIFY(dialog);
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_Y"))->setText(QStringLiteral("0"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        first->GetTitle()->EditButton()->click();
        // First wait for the scripted step to have run, then for the service to hold the new
        // position.
        QTRY_COMPARE(script.Pending(), 0);
        QTRY_COMPARE(WindowPos(DeviceWindow(QvWall(), first->GetWndId())), Screens(0, 0, 1, 1));
        // Make them overlap, then stack: a click brings one up, "Bottom" sends it down.
        area = WindowPos(second->Record());
        // The second window's left edge is moved to U/2, so it covers the right half of the first
        // window, which spans 0 to U again.
        area.setLeft(U / 2);
        emit second->pane_moved(area);
        QCOMPARE(DeviceWindow(QvWall(), second->GetWndId()).left, U / 2);
        // A press and release at (5,5) inside the first window raises it: it becomes the last
        // screen in the canvas's list and gets the higher layer in the service.
        Press(first->GetPanes().first(), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Release(first->GetPanes().first(), QPoint(5, 5), Qt::LeftButton);
        QCOMPARE(qv->GetScreens().last(), first);
        QVERIFY(DeviceWindow(QvWall(), first->GetWndId()).layer > DeviceWindow(QvWall(), second->GetWndId()).layer);
        // "Bottom" reverses that: first in the list and the lower layer.
        QVERIFY(TriggerPaneMenu(first->GetPanes().first(), QStringLiteral("Bottom")));
        QCOMPARE(qv->GetScreens().first(), first);
        QVERIFY(DeviceWindow(QvWall(), first->GetWndId()).layer < DeviceWindow(QvWall(), second->GetWndId()).layer);
        // Lock: the lock icon shows and the window no longer moves.
        QVERIFY(TriggerPaneMenu(first->GetPanes().first(), QStringLiteral("Lock")));
        // Locking is stored in the service as locked = 1, and the canvas shows the lock button and
        // keeps the window fixed.
        QCOMPARE(DeviceWindow(QvWall(), first->GetWndId()).locked, 1);
        QVERIFY(first->GetTitle()->LockButton()->isVisibleTo(first->GetTitle()));
        QVERIFY(first->IsFixed());
        // Close with the title bar's button.
        second->SetSelected(true);
        // The id is taken before the click, since the window is gone afterwards.
        const qint64 gone = second->GetWndId();
        second->GetTitle()->CloseButton()->click();
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        CVideoWallSceneWndBean none;
        // After the close the service answers SVC_ERR_NOT_FOUND for that id.
        QCOMPARE(Svc()->VideoWallGetSceneWnd(QvWall(), gone, none), SVC_ERR_NOT_FOUND);
    }

    void playingOnPanes()
    {
        WallScene* qv = Canvas(QvWall());
        RightDrag(qv, Center(qv, Screens(0, 0, 1, 1)), Center(qv, Screens(0, 0, 1, 1)) + QPoint(30, 20));
        WallScreen* window = qv->GetScreens().first();
        window->SetLayout(VIDEO_LAYOUT_4);
        // Pane 1 of the four-pane window gets the camera, so the checks read sub-window 1 in the
        // service record.
        WallPane* pane = window->GetPanes().at(1);
        const CHN_ID camera = Chn("NVR Lobby", 2);
        DropNode(pane, TREE_NODE_VIDEO, camera);
        // Polled, because the pane shows live only after the service reports the sub-window
        // playing.
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(1).chnId, camera);
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(1).playStatus, int(WALL_PLAY_LIVE));
        QVERIFY(pane->GetStatusOverlay()->GetStatusLabel()->isVisibleTo(pane->GetStatusOverlay()));
        // The pane's close stops and unbinds.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane, &enter);
        pane->GetCloseOverlay()->GetCloseButton()->click();
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(1).playStatus, int(WALL_PLAY_IDLE));
        // Closing the pane both stops play and clears the channel, which reads 0 in the service
        // record.
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(1).chnId, 0LL);
        // A tour: one pane with the layout's split lines and the tour's name.
        std::list<CPatrolBean> tours;
        Svc()->PatrolQueryElement(tours, 1);
        // A tour dropped on pane 0 sets the window's seqId in the service, and the canvas then
        // shows that one pane alone.
        DropNode(window->GetPanes().at(0), TREE_NODE_SEQUENCE, tours.front().id);
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).seqId, tours.front().id);
        int shown = 0;
        for (WallPane* p : window->GetPanes())
            shown += p->isVisibleTo(window) ? 1 : 0;
        QCOMPARE(shown, 1);
        WallPane* touring = window->GetPanes().first();
        // The touring pane draws the layout's split lines and takes the tour's name as its
        // caption.
        QVERIFY(touring->GetGrid()->m_bLines);
        QCOMPARE(touring->GetCaptionText(), QString::fromStdString(tours.front().name));
    }

    void anotherClientsChangesShow()
    {
        WallScene* qv = Canvas(QvWall());
        // The window is written straight to the service, as another client would, over screen
        // (1,1) with four panes; the canvas must pick it up without any action in this client.
        const qint64 id = PutWindow(QvWall(), PosRect(1, 1, 2, 2), VIDEO_LAYOUT_4, 5);
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        WallScreen* window = qv->FindScreen(id);
        QVERIFY(window);
        QCOMPARE(window->GetPanes().size(), 4);
        // The stored record is changed to span 0 to U and written back, and the canvas window must
        // follow to screen (0,1).
        CVideoWallSceneWndBean moved = DeviceWindow(QvWall(), id);
        moved.left = 0;
        moved.right = U;
        simctl::PutWallWindows(QvWall(), { moved });
        QTRY_COMPARE(window->Record().left, 0);
        QTRY_COMPARE(window->geometry(), CanvasRect(qv, Screens(0, 1, 1, 2)));
        // Removing the window in the service must empty the canvas as well.
        QCOMPARE(simctl::RemoveWallWindow(QvWall(), id), 0);
        QTRY_VERIFY(qv->GetScreens().isEmpty());
    }

    // ---- Video wall canvas II through the page's trees and the pane menus

    // Drag data as the page's tree makes it for its current node (or its checked cameras).
    // Whole-screen edges of a rectangle in position units, as PutWindow takes them.
    static QRect ScreensOf(const QRect& pos)
    {
        // Integer division by U turns position-unit edges into screen indices; a cell whose edges
        // read U and 2U gives indices 1 and 2.
        return PosRect(pos.left() / U, pos.top() / U, pos.right() / U, pos.bottom() / U);
    }

    // A four-pane window written over the controller wall's first bound screen,
    // once the canvas shows it; its id (0 if it never showed).
    qint64 FourPaneWindowOnABoundScreen(WallScene* qv)
    {
        // The window covers the first bound, online screen, as ScreenWhere finds it.
        const qint64 id = PutWindow(QvWall(), ScreensOf(ScreenWhere(qv, true)), VIDEO_LAYOUT_4, 1);
        // qWaitFor polls for up to 5000 ms; on timeout 0 is returned and the caller's QVERIFY(id)
        // fails.
        return QTest::qWaitFor([&] { return qv->FindScreen(id) != nullptr; }, 5000) ? id : 0;
    }

    // The bound, online screens of a wall, in the canvas's order.
    QList<QRect> BoundScreens(WallScene* scene)
    {
        // A cell is kept only if it has a channel, the service knows that channel and its status
        // is online; any other cell is skipped.
        QList<QRect> out;
        for (const ScreenCell& cell : scene->GetScreenCells()) {
            CChannelBean chn;
            if (cell.chnId > 0 && Svc()->GetChnInfo(cell.chnId, chn) == 0 && IsOnlineStatus(chn.status))
                out << cell.rect;
        }
        return out;
    }

    // A bound, online screen of the controller's wall, and an unbound one.
    QRect ScreenWhere(WallScene* scene, bool bound)
    {
        // Returns the first cell that matches; for bound = false only a missing channel counts,
        // whatever the status, and an empty QRect comes back if no cell matches.
        for (const ScreenCell& cell : scene->GetScreenCells()) {
            CChannelBean out;
            const bool ok = cell.chnId > 0 && Svc()->GetChnInfo(cell.chnId, out) == 0 && IsOnlineStatus(out.status);
            if (bound ? ok : cell.chnId < 1)
                return cell.rect;
        }
        return QRect();
    }

    void dropsFromTheTreesOnFreeScreens()
    {
        WallScene* qv = Canvas(QvWall());
        TreeViewEx* cameras = m_pPage->GetChannelPanel()->GetTreeView();
        const CHN_ID camera = Chn("NVR Lobby", 1);
        // TreeDrag builds the drag data the camera tree makes for that node; its id property must
        // carry the camera.
        auto mime = TreeDrag(cameras, camera, TREE_NODE_VIDEO);
        QVERIFY(mime);
        QCOMPARE(mime->property("id").toLongLong(), camera);
        const QRect bound = ScreenWhere(qv, true);
        // A drop on a free bound screen opens a window covering exactly that screen and plays the
        // camera in sub-window 0.
        QVERIFY(DropMime(qv, CanvasRect(qv, bound).center(), mime.get()));
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        WallScreen* window = qv->GetScreens().first();
        QCOMPARE(WindowPos(window->Record()), bound);
        QTRY_COMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(0).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(0).chnId, camera);
        // An unbound screen is refused with its text.
        PopupLog popups;
        // The same drag data dropped on an unbound screen is delivered (DropMime returns true) but
        // refused with the popup, leaving one window.
        QVERIFY(DropMime(qv, CanvasRect(qv, ScreenWhere(qv, false)).center(), mime.get()));
        QCOMPARE(popups.Last(),
            PopupLog::AsShown(QStringLiteral("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        QCOMPARE(qv->GetScreens().size(), 1);
        // A tour from the tour tree on the decoder wall's free screen.
        m_pPage->GetWallArea()->SetCurWall(DcWall());
        WallScene* dc = Canvas(DcWall());
        std::list<CPatrolBean> tours;
        Svc()->PatrolQueryElement(tours, 1);
        // The tour comes from the page's tour tree and is dropped on the decoder wall's first
        // bound screen; the new window's seqId must be the tour's id.
        auto tour = TreeDrag(m_pPage->GetPatrolPanel()->GetTreeView(), tours.front().id, TREE_NODE_SEQUENCE);
        QVERIFY(tour);
        QCOMPARE(tour->property("lNodeType").toInt(), int(TREE_NODE_SEQUENCE));
        const QRect dcScreen = ScreenWhere(dc, true);
        QVERIFY(DropMime(dc, CanvasRect(dc, dcScreen).center(), tour.get()));
        QTRY_COMPARE(dc->GetScreens().size(), 1);
        QCOMPARE(DeviceWindow(DcWall(), dc->GetScreens().first()->GetWndId()).seqId, tours.front().id);
    }

    // The controller's panes all in use: a drop on a free bound screen is refused with the limit's text.
    void dropOnAFreeScreenPastTheLimit()
    {
        WallScene* qv = Canvas(QvWall());
        const QList<QRect> bound = BoundScreens(qv);
        QVERIFY(bound.size() >= 2);
        const int limit = qv->GetCapability().windowLimit;
        // The limit must be a positive multiple of four so that limit / 4 four-pane windows use it
        // exactly: a limit of 8 gives 2 windows, all written over the first bound screen.
        QVERIFY(limit >= 4 && limit % 4 == 0);
        const QRect first = bound.at(0);
        for (int n = 1; n <= limit / 4; ++n)
            PutWindow(QvWall(), ScreensOf(first), VIDEO_LAYOUT_4, n);
        QTRY_COMPARE(qv->GetScreens().size(), limit / 4);
        PopupLog popups;
        auto mime = TreeDrag(m_pPage->GetChannelPanel()->GetTreeView(), Chn("NVR Lobby", 1), TREE_NODE_VIDEO);
        QVERIFY(mime);
        // The second bound screen is still free, yet the drop there is refused for the pane limit
        // and not for the screen.
        QVERIFY(DropMime(qv, CanvasRect(qv, bound.at(1)).center(), mime.get()));
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more windows allowed.")));
        QCOMPARE(qv->GetScreens().size(), limit / 4);
        CVideoWallScene held;
        // The service's current scene also holds limit / 4 windows, so the refused drop wrote
        // nothing.
        QCOMPARE(Svc()->VideoWallGetCurScene(QvWall(), VIDEO_WALL_TYPE_QV, held), 0);
        QCOMPARE(int(held.windows.size()), limit / 4);
    }

    void checkedCamerasFillAWindow()
    {
        WallScene* qv = Canvas(QvWall());
        const qint64 id = FourPaneWindowOnABoundScreen(qv);
        QVERIFY(id);
        WallScreen* window = qv->FindScreen(id);
        TreeViewEx* cameras = m_pPage->GetChannelPanel()->GetTreeView();
        auto* model = qobject_cast<TreeModel*>(cameras->model());
        QList<CHN_ID> ticked { Chn("NVR Lobby", 3), Chn("NVR Lobby", 4) };
        // Two cameras are ticked through the tree model's check state; TreeDrag with id 0 and type
        // 0 then yields drag data of the checked-channels type.
        for (CHN_ID chn : ticked)
            QVERIFY(model->setData(model->FindIndexById(chn, TREE_NODE_VIDEO), Qt::Checked, Qt::CheckStateRole));
        auto mime = TreeDrag(cameras, 0, 0);
        QVERIFY(mime);
        QCOMPARE(mime->property("type").toInt(), int(TREE_DRAG_CHECKED_CHANNELS));
        WallPane* pane = window->GetPanes().at(1);
        // Dropped on pane 1, the ticked cameras fill sub-windows 1 and 2 while sub-window 0 stays
        // idle; their order is not fixed, so both orders pass.
        QVERIFY(DropMime(pane, QPoint(pane->width() / 2, pane->height() / 2), mime.get()));
        // Waits until the canvas is no longer busy before reading the service's record.
        QTRY_VERIFY(!qv->IsBusy());
        QTRY_COMPARE(DeviceWindow(QvWall(), id).subWnds.at(2).playStatus, int(WALL_PLAY_LIVE));
        const CVideoWallSceneWndBean held = DeviceWindow(QvWall(), id);
        QCOMPARE(held.subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(held.subWnds.at(1).playStatus, int(WALL_PLAY_LIVE));
        QVERIFY((held.subWnds.at(1).chnId == ticked.at(0) && held.subWnds.at(2).chnId == ticked.at(1))
            || (held.subWnds.at(1).chnId == ticked.at(1) && held.subWnds.at(2).chnId == ticked.at(0)));
    }

    void maximiseAndRestore()
    {
        WallScene* qv = Canvas(QvWall());
        CVideoWallSceneWndBean wnd;
        const QRect bound = ScreenWhere(qv, true);
        // The window is inset 500 units from each edge of a bound screen, so its geometry differs
        // from the full screen and the restore check can tell them apart.
        wnd.left = bound.left() + 500;
        wnd.top = bound.top() + 500;
        wnd.right = bound.right() - 500;
        wnd.bottom = bound.bottom() - 500;
        wnd.wndNo = 1;
        wnd.layer = 1100;
        CVideoWallInfo info;
        Svc()->VideoWallGetWall(QvWall(), info);
        // The window's resource is the wall's own device.
        wnd.resId = info.devId;
        // PutWallWindows returns the ids of the windows written; front() is the only one here.
        const qint64 id = simctl::PutWallWindows(QvWall(), { wnd }).front();
        QTRY_VERIFY(qv->FindScreen(id));
        WallScreen* window = qv->FindScreen(id);
        const QRect before = window->geometry();
        // "Full" from the window's menu.
        window->GetFullAction()->trigger();
        QVERIFY(window->IsMaximized());
        QCOMPARE(DeviceWindow(QvWall(), id).maximized, 1);
        // Maximising fills the screen under the window, not the whole wall, and the service
        // records maximized = 1.
        QCOMPARE(window->geometry(), CanvasRect(qv, bound));
        // A double click restores.
        WallPane* pane = window->GetPanes().first();
        // A double click on the pane restores the geometry saved before maximising.
        QTest::mouseDClick(pane, Qt::LeftButton);
        QTRY_VERIFY(!window->IsMaximized());
        QCOMPARE(window->geometry(), before);
    }

    // On a QV wall a split window maximises its selected sub-window: a click picks it, a double click
    // maximises, another restores.
    void maximiseAndRestoreASubWindow()
    {
        WallScene* qv = Canvas(QvWall());
        const qint64 id = FourPaneWindowOnABoundScreen(qv);
        QVERIFY(id);
        WallScreen* window = qv->FindScreen(id);
        WallPane* pane = window->GetPanes().at(2);
        // The click makes pane 2 the window's current pane, the one the double click then
        // maximises.
        QTest::mouseClick(pane, Qt::LeftButton);
        QCOMPARE(window->GetCurPane(), pane);
        QTest::mouseDClick(pane, Qt::LeftButton);
        QTRY_VERIFY(window->IsMaximized());
        QCOMPARE(DeviceWindow(QvWall(), id).maximized, 1);
        // A second double click on pane 2 restores, and the service's flag goes back to 0.
        QTest::mouseDClick(window->GetPanes().at(2), Qt::LeftButton);
        QTRY_VERIFY(!window->IsMaximized());
        QCOMPARE(DeviceWindow(QvWall(), id).maximized, 0);
    }

    // A tour's window: "Window Info" offers each of its sub-windows and shows the chosen one's.
    void windowInfoOfATourWindow()
    {
        WallScene* qv = Canvas(QvWall());
        const qint64 id = FourPaneWindowOnABoundScreen(qv);
        QVERIFY(id);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        QVERIFY(!tours.empty());
        WallPane* pane = qv->FindScreen(id)->GetPanes().at(0);
        DropNode(pane, TREE_NODE_SEQUENCE, tours.front().id);
        QTRY_COMPARE(DeviceWindow(QvWall(), id).seqId, tours.front().id);
        // The canvas record gets the tour after the service does, hence the polled check.
        QTRY_VERIFY(qv->FindScreen(id) && qv->FindScreen(id)->Record().seqId == tours.front().id);
        // The tour's cameras as the device plays them: the first and third sub-windows.
        for (const int index : { 0, 2 }) {
            CVideoWallLiveParam live;
            live.wallId = QvWall();
            live.wndId = id;
            live.subWndIndex = index;
            live.chnId = Chn("NVR Lobby", index + 1);
            QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        }
        pane = qv->FindScreen(id)->GetPanes().at(0);
        QTRY_VERIFY(pane->GetSubWndInfo().chnId > 0);
        ModalScript script;
        QStringList items;
        QStringList splitIds;
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<WallWndInfo*>(w);
            QVERIFY(dialog);
            QComboBox* combo = dialog->GetSubWndCombo();
            QVERIFY(!combo->isHidden());
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // Indices 2 then 1 are picked; each reads the split id and status joined by a space,
            // so index 2 gives "3 Established" and the unplayed index 1 gives "2 No Stream".
            for (int i : { 2, 1 }) {
                combo->setCurrentIndex(i);
                splitIds << dialog->Value("labSplitId")->text() + QLatin1Char(' ') + dialog->Value("labStatus")->text();
            }
            dialog->reject();
        });
        QVERIFY(TriggerPaneMenu(pane, QStringLiteral("Window Info")));
        // Pending 0 shows the dialog opened and the scripted step ran.
        QCOMPARE(script.Pending(), 0);
        // The combo lists one entry per sub-window of the four-pane layout, numbered from 1.
        QCOMPARE(items, (QStringList { "1", "2", "3", "4" }));
        QCOMPARE(splitIds, (QStringList { "3 Established", "2 No Stream" }));
    }

    void previewAndWindowInfoFromThePane()
    {
        WallScene* qv = Canvas(QvWall());
        const qint64 id = FourPaneWindowOnABoundScreen(qv);
        QVERIFY(id);
        WallPane* pane = qv->FindScreen(id)->GetPanes().at(0);
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 5));
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        // Preview opens a local preview of the pane's camera; its play status must name camera 5.
        QVERIFY(TriggerPaneMenu(pane, QStringLiteral("Preview")));
        QVERIFY(pane->GetPreview() && pane->GetPreview()->isVisible());
        QTRY_COMPARE(pane->GetPreview()->GetPlayStatus().chnId, Chn("NVR Lobby", 5));
        ModalScript script;
        QString status;
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<WallWndInfo*>(w);
            QVERIFY(dialog);
            status = dialog->Value("labStatus")->text();
            // The status is read first, and pressing refresh must leave the same text.
            QTest::mouseClick(dialog->GetRefreshButton(), Qt::LeftButton);
            QCOMPARE(dialog->Value("labStatus")->text(), status);
            dialog->reject();
        });
        QVERIFY(TriggerPaneMenu(pane, QStringLiteral("Window Info")));
        QCOMPARE(script.Pending(), 0);
        // A camera playing live on the pane reads "Established".
        QCOMPARE(status, QStringLiteral("Established"));
    }

    void alarmWindowFromAPane()
    {
        WallScene* qv = Canvas(QvWall());
        RightDrag(qv, Center(qv, Screens(0, 0, 1, 1)), Center(qv, Screens(0, 0, 1, 1)) + QPoint(30, 20));
        WallScreen* window = qv->GetScreens().first();
        // The pane's menu marks the whole window as the alarm window, and its alarm button shows.
        QVERIFY(TriggerPaneMenu(window->GetPanes().first(), QStringLiteral("Set Alarming Window")));
        QVERIFY(window->IsAlarmWnd());
        QVERIFY(window->GetAlarmButton()->isVisible());
        // An alarm link for camera 1 plays on the alarm window, so sub-window 0 reads
        // WALL_PLAY_ALARM_LINK in the service.
        m_pPage->GetWallArea()->PlayAlarmLink(Chn("NVR Lobby", 1));
        QCOMPARE(DeviceWindow(QvWall(), window->GetWndId()).subWnds.at(0).playStatus, int(WALL_PLAY_ALARM_LINK));
        // Ending the wall's alarm links in the service must clear the canvas's alarm-link state;
        // polled, since that change arrives later.
        QCOMPARE(simctl::EndWallAlarmLinks(QvWall()), 0);
        QTRY_VERIFY(!window->IsAlarmLinkPlaying());
    }
};

ORVANE_TEST(TestWallE2E);
#include "tst_wall.moc"
