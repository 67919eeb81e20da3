// The wall canvas when things go wrong underneath it: a decoder going
// offline while plays and a move are under way, a window deleted by another
// client while its position dialog is open, and many windows destroyed while
// their plays still run. Then every failure of the stand-in a canvas meets.
#include <atomic>

#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/abandoned_threads.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_screen_info.h"
#include "wall/wall_screen_status.h"
#include "wall/wall_video_wall.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A start-all task over a whole 8x8 wall of quad windows ends when its last
// result is in; under the sanitizers on a loaded machine that is a minute.
// The wait ends as soon as the scene says so.
constexpr int kStartAllTaskWaitMs = 180000;

// Looks up the reason text for an error code. Pane captions end with ":" followed by this reason,
// while pop-ups are compared against the longer GetErrText instead.
QString Reason(int code)
{
    return TxtErrCode::GetInstance()->GetErrReason(code);
}

} // namespace

// Each slot runs on a site rebuilt by init and torn down by cleanup, so windows, armed failures
// and latencies from one test do not reach the next.
class TestWallReliability : public QObject {
    Q_OBJECT

private slots:
    // A QVERIFY inside init fails the slot before its body runs if the site cannot be rebuilt.
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        // Several slots slow VideoWallRealPlay to keep plays in flight. Resetting it here also
        // covers a slot that stopped early on a failed check, so later slots start at zero
        // latency.
        simctl::SetLatency("VideoWallRealPlay", 0);
        EndSite();
    }

    void decoderGoesOfflineDuringPlaysAndAMove()
    {
        // A four-pane window provides the two panes at indices 0 and 1 that get channels below.
        PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto page = MakePage();
        WallScene* canvas = CanvasOf(page.get(), QvWall());
        WallScreen* window = canvas->GetScreens().first();
        // At 300 ms per play, both drops are still in flight when the decoder goes offline; the
        // busy check just below confirms this for the first pane.
        simctl::SetLatency("VideoWallRealPlay", 300);
        DropNode(window->GetPanes().at(0), TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        DropNode(window->GetPanes().at(1), TREE_NODE_VIDEO, Chn("NVR Lobby", 3));
        QVERIFY(window->GetPanes().at(0)->IsBusy());
        // SetDecoderOnline returns 0 when the change is made; any other value fails the test at
        // this point.
        QCOMPARE(simctl::SetDecoderOnline(Wall(QvWall()).devId, false), 0);
        // Both in-flight plays must end idle, not stuck busy, with the decoder's offline reason
        // after the colon in the caption.
        for (int i = 0; i < 2; ++i) {
            WallPane* pane = window->GetPanes().at(i);
            QTRY_VERIFY(!pane->IsBusy());
            QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
            QVERIFY2(pane->GetCaptionText().endsWith(QStringLiteral(":") + Reason(SVC_ERR_DECODER_OFFLINE)),
                qPrintable(pane->GetCaptionText()));
        }
        // The screens say so once the decoder's change is routed.
        QTRY_COMPARE(canvas->GetScreenCaptions().at(0), QStringLiteral("Channel Offline"));
        // A move is refused and the window goes back.
        PopupLog popups;
        // The widget geometry is saved so the refused move can be shown to restore the widget
        // exactly, not only the record.
        const QRect before = window->geometry();
        QRect moved = Screens(1, 0, 2, 1);
        // Emitting pane_moved directly asks the canvas to move the window from screen (0,0) to
        // screen (1,0) without a mouse drag.
        emit window->pane_moved(moved);
        QCOMPARE(WindowPos(window->Record()), Screens(0, 0, 1, 1));
        QCOMPARE(window->geometry(), before);
        // A refused move shows the error's full text as a pop-up, unlike the play failures above,
        // which only reach captions.
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODER_OFFLINE)));
        // Back online, plays work again.
        simctl::SetLatency("VideoWallRealPlay", 0);
        QCOMPARE(simctl::SetDecoderOnline(Wall(QvWall()).devId, true), 0);
        // QTRY polls until the bound output's name replaces "Channel Offline" on screen 0.
        QTRY_COMPARE(canvas->GetScreenCaptions().at(0), QStringLiteral("Wall Controller:Controller Output 01"));
        DropNode(window->GetPanes().at(0), TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        // A play dropped after the decoder is back reaches WALL_PLAY_LIVE with result 0, so the
        // offline spell leaves nothing behind in the pane.
        QTRY_COMPARE(window->GetPanes().at(0)->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(window->GetPanes().at(0)->GetLastResult(), 0);
    }

    void windowDeletedWhileItsDialogIsOpen()
    {
        // The window id is captured by the lambda so it can delete exactly this window through
        // simctl while the dialog is up.
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto page = MakePage();
        WallScene* canvas = CanvasOf(page.get(), QvWall());
        WallScreen* window = canvas->GetScreens().first();
        // The ModalScript hands the next modal widget to the lambda. The edit-button click further
        // down is what opens that dialog.
        ModalScript script;
        script.Then([id](QWidget* w) {
            auto* dialog = qobject_cast<WallScreenInfo*>(w);
            QVERIFY(dialog);
            // Another client deletes the window; its event arrives while the dialog is open.
            QCOMPARE(simctl::RemoveWallWindow(QvWall(), id), 0);
            // WaitEventsDelivered plus a short wait lets the canvas handle the deletion while the
            // dialog's own event loop is still running.
            QVERIFY(simctl::WaitEventsDelivered());
            QTest::qWait(50);
            // Editing X and confirming would normally send an edit of the window. Here the window
            // is gone, so the canvas must send nothing.
            dialog->findChild<CustomEdit*>(QStringLiteral("edit_X"))->setText(QStringLiteral("1920"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // If the canvas called VideoWallEditSceneWnd anyway, the failure would end in a pop-up, so
        // the zero count below proves the call was never made.
        simctl::FailAlways("VideoWallEditSceneWnd", SVC_ERR_SYSTEM); // must not be asked
        PopupLog popups;
        window->GetTitle()->EditButton()->click();
        // The lambda runs inside the dialog's modal loop; QTRY waits until it has run.
        QTRY_COMPARE(script.Pending(), 0);
        // The deletion event removes the window widget from the canvas.
        QTRY_VERIFY(canvas->GetScreens().isEmpty());
        // The extra wait gives any late pop-up time to appear before the pop-ups are counted.
        QTest::qWait(50);
        QCOMPARE(popups.Count(), 0);
        QVERIFY(Scene(QvWall()).windows.empty());
    }

    void manyWindowsDestroyedWithPlaysRunning()
    {
        CADUCapability cap;
        // There is room for 512 windows, so the 256 put below stay under the limit.
        cap.windowLimit = 512;
        cap.openMode = 3;
        cap.overlap = 1;
        cap.freeWindow = 1;
        cap.splitMode = 2;
        const WALL_ID wall = simctl::AddWallWithDecoder("Fixture Wall", VIDEO_WALL_TYPE_QV, 8, 8, cap);
        std::vector<CVideoWallSceneWndBean> wnds(256);
        // Sixteen half-width windows per row over sixteen rows. For i = 17 the window spans left
        // U/2, top U/2, right U and bottom U. Numbers run from 1 to 256 and layers from 100 to
        // 355, so no two windows share either.
        for (int i = 0; i < 256; ++i) {
            wnds[i].left = (i % 16) * (U / 2);
            wnds[i].top = (i / 16) * (U / 2);
            wnds[i].right = wnds[i].left + U / 2;
            wnds[i].bottom = wnds[i].top + U / 2;
            wnds[i].wndNo = i + 1;
            wnds[i].layer = 100 + i;
            wnds[i].resId = Wall(wall).devId;
        }
        // PutWallWindows returns one id per accepted window, so a size of 256 means none was
        // refused.
        QCOMPARE(simctl::PutWallWindows(wall, wnds).size(), size_t(256));
        // This baseline lets the check after the scope ignore threads abandoned by earlier tests.
        const int abandonedBefore = abandonedthreads::Count();
        {
            // The canvas lives only inside this block, so its destruction at the closing brace
            // happens while every play is still pending.
            auto scene = MakeCanvas(wall);
            QCOMPARE(scene->GetScreens().size(), 256);
            // At 200 ms per play, all 256 requests are still outstanding when the canvas is
            // destroyed.
            simctl::SetLatency("VideoWallRealPlay", 200);
            int started = 0;
            for (WallScreen* window : scene->GetScreens()) {
                // Channels cycle through 1 to 12. The counter advances only for panes that report
                // busy right after RealPlay.
                window->GetPanes().first()->RealPlay(Chn("NVR Lobby", 1 + started % 12), 0, 0);
                started += window->GetPanes().first()->IsBusy() ? 1 : 0;
            }
            // All 256 first panes must be busy, so every window is torn down in the middle of a
            // play.
            QCOMPARE(started, 256);
        } // every window and pane goes while its play runs
        // No thread was deleted while running: each finished within its owner's wait.
        QTRY_COMPARE(abandonedthreads::Count(), abandonedBefore);
        // WaitAll gives any remaining tracked thread up to 5000 ms to end.
        QVERIFY(abandonedthreads::WaitAll(5000));
        CVideoWallScene scene = Scene(wall);
        // Destroying the canvas closes nothing on the device: all 256 windows are still held
        // there.
        QCOMPARE(scene.windows.size(), size_t(256));
    }

    // 64 four-pane windows, every sub-window bound and idle; the decoder goes
    // offline while start all runs over them.
    void decoderGoesOfflineDuringStartAll()
    {
        CADUCapability cap;
        // There is room for 256 windows, which matches 64 windows of four panes each.
        cap.windowLimit = 256;
        cap.openMode = 3;
        cap.overlap = 1;
        cap.freeWindow = 1;
        cap.splitMode = 2;
        const WALL_ID wall = simctl::AddWallWithDecoder("Start All Wall", VIDEO_WALL_TYPE_QV, 8, 8, cap);
        std::vector<CVideoWallSceneWndBean> wnds(64);
        // An 8 x 8 grid of windows one U wide, each split four ways with all four sub-windows
        // bound. For example, window i = 3 and sub-window k = 2 get channel 1 + 14 % 12 = 3.
        for (int i = 0; i < 64; ++i) {
            wnds[i].left = (i % 8) * U;
            wnds[i].top = (i / 8) * U;
            wnds[i].right = wnds[i].left + U;
            wnds[i].bottom = wnds[i].top + U;
            wnds[i].wndNo = i + 1;
            wnds[i].layer = 100 + i;
            wnds[i].layout = VIDEO_LAYOUT_4;
            wnds[i].resId = Wall(wall).devId;
            for (int k = 0; k < 4; ++k) {
                CVideoWallSceneSubWndInfo& sub = wnds[i].subWnds[k];
                sub.index = k;
                sub.chnId = Chn("NVR Lobby", 1 + (i * 4 + k) % 12);
            }
        }
        QCOMPARE(simctl::PutWallWindows(wall, wnds).size(), size_t(64));
        // The canvas is built after the windows are put, so it loads all 64 of them with their
        // bindings.
        auto scene = MakeCanvas(wall);
        // The decoder goes offline as the 41st of the 256 requests comes in.
        const long long decoder = Wall(wall).devId;
        // The value is atomic because the callback may run off the test thread. Starting at -1
        // lets the check after the wait prove that the callback ran and that the decoder change
        // returned 0.
        std::atomic<int> offline { -1 };
        // The callback captures by reference, so offline and decoder must outlive the task; the
        // wait below keeps them in scope until the task ends.
        simctl::AfterCalls("VideoWallRealPlay", 40, [&] { offline = simctl::SetDecoderOnline(decoder, false); });
        PopupLog popups;
        scene->StartAllPlay();
        // StartAllPlay runs as a task, so the scene reports busy as soon as the call returns.
        QVERIFY(scene->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!scene->IsBusy(), kStartAllTaskWaitMs);
        QCOMPARE(offline.load(), 0);
        // Delivers any results still queued after the task ended, before the panes are read.
        QCoreApplication::processEvents();
        // Those played before stay live, the rest show the decoder's reason.
        int live = 0;
        int refused = 0;
        for (WallScreen* window : scene->GetScreens()) {
            for (WallPane* pane : window->GetPanes()) {
                if (pane->GetSubWndInfo().playStatus == WALL_PLAY_LIVE) {
                    ++live;
                } else {
                    ++refused;
                    QCOMPARE(pane->GetLastResult(), SVC_ERR_DECODER_OFFLINE);
                }
            }
        }
        QCOMPARE(live, 40);
        QCOMPARE(refused, 256 - 40);
        // Start-all failures reach pane captions only; no pop-up is raised.
        QCOMPARE(popups.Count(), 0);
        // The scene copy agrees with the device.
        const CVideoWallScene held = Scene(wall);
        const CVideoWallScene* copy = scene->GetSceneInfo();
        QCOMPARE(copy->windows.size(), held.windows.size());
        for (const CVideoWallSceneWndBean& w : held.windows) {
            const auto mine = std::find_if(copy->windows.begin(), copy->windows.end(),
                [&](const CVideoWallSceneWndBean& c) { return c.wndId == w.wndId; });
            QVERIFY(mine != copy->windows.end());
            for (const auto& item : w.subWnds)
                QCOMPARE(mine->subWnds.at(item.first).playStatus, item.second.playStatus);
        }
        // Online again: start all plays the rest.
        QCOMPARE(simctl::SetDecoderOnline(Wall(wall).devId, true), 0);
        // A second start all must leave every sub-window live on the device, including the 216
        // that were refused.
        scene->StartAllPlay();
        QTRY_VERIFY_WITH_TIMEOUT(!scene->IsBusy(), kStartAllTaskWaitMs);
        for (const CVideoWallSceneWndBean& w : Scene(wall).windows) {
            for (const auto& item : w.subWnds)
                QCOMPARE(item.second.playStatus, int(WALL_PLAY_LIVE));
        }
    }

    // ---- each failure of the stand-in once

    void serviceFailures_data()
    {
        // Each row names the service call that fails once and an action index that picks the
        // matching case in the switch below.
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("action");
        QTest::newRow("open a window") << "VideoWallAddSceneWnd" << 0;
        QTest::newRow("move a window") << "VideoWallEditSceneWnd" << 1;
        QTest::newRow("close a window") << "VideoWallDelSceneWnd" << 2;
        QTest::newRow("stack a window") << "VideoWallSetLayer" << 3;
        QTest::newRow("split a window") << "VideoWallSetLayout" << 4;
        QTest::newRow("lock a window") << "VideoWallSetLocked" << 5;
        QTest::newRow("start a tour") << "VideoWallStartSeqDisplay" << 6;
        QTest::newRow("stop a tour") << "VideoWallStopSeqDisplay" << 7;
        QTest::newRow("pause a tour") << "VideoWallPauseSeqDisplay" << 8;
        QTest::newRow("stop a live") << "VideoWallStopPlay" << 9;
        QTest::newRow("play live") << "VideoWallRealPlay" << 10;
        QTest::newRow("start an alarm link") << "VideoWallStartLive" << 11;
        QTest::newRow("hand a live view over") << "AvPlayTransByWnd" << 12;
        QTest::newRow("restore a maximised window") << "VideoWallMaxWnd" << 13;
        QTest::newRow("read the scene") << "VideoWallGetCurScene" << 14;
        QTest::newRow("read a window's layouts") << "GetChnInfo" << 15;
        QTest::newRow("resume a tour") << "VideoWallResumeSeqDisplay" << 16;
        QTest::newRow("restore a maximised sub-window") << "VideoWallMaxSubWnd" << 17;
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, action);
        // Reading a window's layouts is tried on the decoder wall; every other row uses the QV
        // wall.
        const bool dc = action == 15;
        const WALL_ID wall = dc ? DcWall() : QvWall();
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.layer = 20;
        // The tour rows and the sub-window restore row start from a four-pane window.
        wnd.layout = action == 6 || action == 7 || action == 8 || action == 16 || action == 17 ? VIDEO_LAYOUT_4 : 0;
        // The two restore rows start maximised, so their layout change goes through a restore.
        wnd.maximized = action == 13 || action == 17 ? 1 : 0;
        // On the decoder wall the window's resource is the output at binding key 1 rather than the
        // device id.
        wnd.resId = dc ? Wall(wall).bindings.at(1) : Wall(wall).devId;
        std::list<CPatrolBean> tours;
        // The first tour's id is used by the tour rows, so the site must hold at least one tour.
        Svc()->PatrolQueryElement(tours, 1);
        // Stop, pause and resume need the window to be on a tour already.
        if (action == 7 || action == 8 || action == 16)
            wnd.seqId = tours.front().id;
        wnd.seqPaused = action == 16 ? 1 : 0;
        // A second window covers the first one's right half at a higher layer. The to-top row
        // needs this overlap, because a window that overlaps nothing is not raised.
        CVideoWallSceneWndBean other = wnd;
        other.left = U / 2;
        other.right = U + U / 2;
        other.layer = 30;
        other.maximized = 0;
        other.seqId = 0;
        // Ids follow the input order, so the front id is the window under test.
        const std::vector<long long> ids = simctl::PutWallWindows(wall, { wnd, other });
        // The stop-live row needs a live play. It is started through the service before the canvas
        // loads the scene, so the canvas finds it playing.
        if (action == 9) {
            CVideoWallLiveParam live;
            live.wallId = wall;
            live.wndId = ids.front();
            live.chnId = Chn("NVR Lobby", 2);
            QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        }
        auto scene = MakeCanvas(wall);
        WallScreen* window = scene->FindScreen(ids.front());
        QVERIFY(window);
        // Snapshots of the window record, the device scene and the canvas window count, taken
        // before the failure and compared after it.
        const CVideoWallSceneWndBean before = window->GetWndBean();
        const CVideoWallScene deviceBefore = Scene(wall);
        const int windowsBefore = scene->GetScreens().size();
        // Only the hand-over row opens a local live view, on channel 4.
        LocalLive local(action == 12 ? Chn("NVR Lobby", 4) : 0);
        PopupLog popups;
        // The failure is armed after all setup calls, so only the action's own call to op fails.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        WallPane* pane = window->GetPanes().first();
        switch (action) {
        case 0: {
            QRect area = Screens(1, 1, 2, 2);
            CHN_ID res = Wall(wall).devId;
            QVERIFY(!scene->CreateWindow(area, res, false));
            break;
        }
        case 1: {
            QRect moved = Screens(1, 0, 2, 1);
            emit window->pane_moved(moved);
            break;
        }
        case 2:
            window->OnClose();
            break;
        case 3:
            scene->OnScreenToTop(window);
            break;
        case 4:
            window->SetLayout(VIDEO_LAYOUT_4);
            break;
        case 5:
            window->ToggleLock();
            break;
        case 6:
            window->StartPatrol(tours.front().id);
            break;
        case 7:
            // OnStopPatrol and OnStop return the service's code, which must be the injected
            // timeout.
            QCOMPARE(window->OnStopPatrol(), SVC_ERR_TIMEOUT);
            break;
        case 8:
            window->PausePatrol(true);
            break;
        case 9:
            QCOMPARE(pane->OnStop(), SVC_ERR_TIMEOUT);
            break;
        case 10:
            pane->RealPlay(Chn("NVR Lobby", 2), 0, 0);
            // RealPlay completes asynchronously, so the caption is read only once the pane is no
            // longer busy.
            QTRY_VERIFY(!pane->IsBusy());
            break;
        case 11:
            // The window is marked as an alarm window before the alarm link plays on it.
            window->SetAlarmWnd(true);
            window->PlayAlarmLink(Chn("NVR Lobby", 1));
            break;
        case 12:
            pane->PlayTransFromWnd(local.hwnd);
            break;
        case 13:
            window->SetLayout(VIDEO_LAYOUT_4);
            break;
        case 14:
            scene->RefreshCurScene();
            break;
        case 15: {
            std::list<int> layouts;
            // GetLayoutItems returns false when the layout read fails.
            QVERIFY(!window->GetLayoutItems(layouts));
            break;
        }
        case 16:
            window->PausePatrol(false);
            break;
        case 17:
            // The window is selected before a nine-pane layout is requested on it.
            window->SetSelected(true);
            window->SetLayout(VIDEO_LAYOUT_9);
            break;
        default:
            break;
        }
        const QString text = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT);
        // In the live-play and alarm-link rows, the timeout's reason goes to the first pane's
        // caption.
        if (action == 10 || action == 11) {
            // Live play failures show in the pane's caption, not as a pop-up.
            QVERIFY2(pane->GetCaptionText().endsWith(QStringLiteral(":") + Reason(SVC_ERR_TIMEOUT)),
                qPrintable(pane->GetCaptionText()));
            QCOMPARE(popups.Count(), 0);
        } else {
            // Every other row shows the timeout's full text as a failure pop-up.
            QCOMPARE(popups.Last(), PopupLog::AsShown(text));
            QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        }
        // The device and the window keep what they had (an alarm link's pane stays idle).
        QCOMPARE(scene->GetScreens().size(), windowsBefore);
        const CVideoWallScene deviceAfter = Scene(wall);
        QCOMPARE(deviceAfter.windows.size(), deviceBefore.windows.size());
        // Every row except the alarm link compares the device's first window as a whole, and then
        // the canvas record field by field against its snapshot.
        if (action != 11) {
            QCOMPARE(deviceAfter.windows.front(), deviceBefore.windows.front());
            const CVideoWallSceneWndBean& after = window->GetWndBean();
            QCOMPARE(WindowPos(after), WindowPos(before));
            QCOMPARE(after.layout, before.layout);
            QCOMPARE(after.locked, before.locked);
            QCOMPARE(after.layer, before.layer);
            QCOMPARE(after.seqId, before.seqId);
            QCOMPARE(after.maximized, before.maximized);
            QCOMPARE(after.seqPaused, before.seqPaused);
        }
    }
};

// Registers the class with the test runner; the moc include below supplies its Q_OBJECT code.
ORVANE_TEST(TestWallReliability);
#include "tst_wall_reliability.moc"
