/*
 * Drives the service's video-wall API against a simulated site and checks return codes, stored
 * state and change events. init attaches the wall-resource observer (through StartWallCase) and
 * the decoder observer, then drains whatever is already queued, so each case sees only its own
 * events. Each case makes service calls through Svc(), reads state back with VideoWallGetSceneWnd,
 * VideoWallGetWall or the simctl scene readers, and drains events with m_events.Take() just before
 * the step it wants to count. The simctl calls act as another client, inject failures, and switch
 * decoders off and on. Cases that restart the service log in again and re-attach both observers,
 * so cleanup's detach and logout still apply.
 */
#include <algorithm>
// The stand-in's video walls: the demo walls, windows of the current scene
// with the device's refusals, what sub-windows play, tours, the change
// events (also of another client), decoders going offline, fixture walls and
// keeping it all with the site.
#include <QtTest>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "wall_test_util.h"

namespace {

// Looks the wall up by name on each call. demoWalls checks that it is a VIDEO_WALL_TYPE_QV wall of
// 3 columns by 2 rows with four bound screens, driven by the "Wall Controller" device.
WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

// The VIDEO_WALL_TYPE_DC wall. Its capability has openMode 1 and no free windows, so its windows
// are placed on screens and fed from screen outputs.
WALL_ID DcWall()
{
    return simctl::WallIdByName("Lobby Decoder Wall");
}

// Returns the device that drives the wall. QV windows use it as their resource, and decoderOffline
// passes it to simctl to switch the decoder off.
long long WallDevice(WALL_ID wall)
{
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(wall, info);
    return info.devId;
}

// bindings maps a screen number, counted from 1, to the output channel bound to it. An unbound
// screen yields 0.
long long Output(WALL_ID wall, long long screen)
{
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(wall, info);
    const auto it = info.bindings.find(screen);
    return it == info.bindings.end() ? 0 : it->second;
}

// Window coordinates are in position units, U per screen. (0, 0, U, U) covers exactly the top-left
// screen, and U / 2 is half a screen.
constexpr int U = WALL_POS_UNITS_PER_SCREEN;

} // namespace

class TestWalls : public QObject {
    Q_OBJECT

private slots:
    // The drain comes after both attaches, so events from setup or from earlier cases are never
    // counted.
    void init()
    {
        QVERIFY(StartWallCase(&m_events));
        QCOMPARE(Svc()->AttachServiceEvent(&m_decoder, EVENT_GROUP_DECODER), 0);
        m_events.Take(); // what earlier cases left queued
    }
    // Clearing faults stops an unconsumed FailNext from reaching the next case.
    void cleanup()
    {
        Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        Svc()->DetachServiceEvent(&m_decoder, EVENT_GROUP_DECODER);
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    // Checks the three demo walls and how their capabilities differ. The QV wall allows overlap
    // and free windows, while the DC wall has neither.
    void demoWalls()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetList(walls), 0);
        // Exactly one card wall, one QV wall and one DC wall.
        QCOMPARE(walls.size(), size_t(3));
        // The card wall: two of the decoding card's outputs side by side.
        const auto card = std::find_if(walls.begin(), walls.end(),
            [](const CVideoWallInfo& w) { return w.wallType == VIDEO_WALL_TYPE_CARD; });
        QVERIFY(card != walls.end());
        QCOMPARE(card->devId, simctl::DeviceIdByName("Decoding Card"));
        QCOMPARE(card->bindings.size(), size_t(2));
        QCOMPARE(Svc()->GetCardVideoWallCount(), 1);
        CVideoWallInfo qv;
        QCOMPARE(Svc()->VideoWallGetWall(QvWall(), qv), 0);
        QCOMPARE(qv.wallType, int(VIDEO_WALL_TYPE_QV));
        QCOMPARE(qv.columns, 3);
        QCOMPARE(qv.rows, 2);
        QCOMPARE(qv.bindings.size(), size_t(4));
        QCOMPARE(qv.devId, simctl::DeviceIdByName("Wall Controller"));
        CADUCapability cap;
        QCOMPARE(Svc()->VideoWallGetCap(qv, cap), 0);
        QCOMPARE(cap.openMode, 2);
        QVERIFY(cap.overlap != 0 && cap.freeWindow != 0 && cap.splitMode != 0);
        QVERIFY(cap.minWindowWidth > 0 && cap.windowLimit > 0);
        CVideoWallInfo dc;
        QCOMPARE(Svc()->VideoWallGetWall(DcWall(), dc), 0);
        QCOMPARE(dc.wallType, int(VIDEO_WALL_TYPE_DC));
        QCOMPARE(Svc()->VideoWallGetCap(dc, cap), 0);
        QCOMPARE(cap.openMode, 1);
        QCOMPARE(cap.freeWindow, 0);
        // Outputs list the layouts a window on them may take; the controller its own.
        CChannelBean out;
        // The output bound to screen 1 of the DC wall carries its own layout list.
        QCOMPARE(Svc()->GetChnInfo(Output(DcWall(), 1), out), 0);
        QVERIFY(!out.layouts.empty());
        std::list<int> layouts;
        QCOMPARE(Svc()->AduGetLayoutItems(qv.devId, layouts), 0);
        QVERIFY(layouts.size() > 10);
        // Layout items come only from the wall controller. Asking the DC wall's device is refused.
        QCOMPARE(Svc()->AduGetLayoutItems(dc.devId, layouts), SVC_ERR_NOT_SUPPORTED);
        // The keyboard's walls of a decoder are still there beside the defined one.
        std::list<CVideoWallInfo> ofDevice;
        QCOMPARE(Svc()->VideoWallGetListOfDev(qv.devId, ofDevice), 0);
        QCOMPARE(ofDevice.size(), size_t(4));
    }

    // Each area is given in whole screens and multiplied by U in the test. On the 3 by 2 QV wall,
    // the screen in the third column of the top row is unbound, so (1,0)-(3,1) touches it and
    // (2,0)-(4,1) runs past the third column.
    void windowRefusals_data()
    {
        QTest::addColumn<bool>("qv");
        QTest::addColumn<QRect>("area"); // left, top, right, bottom in screens
        QTest::addColumn<int>("code");
        QTest::newRow("qv: two bound screens") << true << QRect(QPoint(0, 0), QPoint(2, 1)) << 0;
        QTest::newRow("qv: over an unbound screen") << true << QRect(QPoint(1, 0), QPoint(3, 1)) << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("qv: off the wall") << true << QRect(QPoint(2, 0), QPoint(4, 1)) << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("dc: one screen") << false << QRect(QPoint(1, 1), QPoint(2, 2)) << 0;
    }
    // A refused add must leave no event. An accepted one gives exactly one ADDED event that names
    // the new window and its wall.
    void windowRefusals()
    {
        QFETCH(bool, qv);
        QFETCH(QRect, area);
        QFETCH(int, code);
        const WALL_ID wall = qv ? QvWall() : DcWall();
        // The DC row uses the output of screen 4. With two columns, screen 4 sits at column
        // (4-1)%2 = 1 and row (4-1)/2 = 1, which is the (1,1)-(2,2) area of that row.
        const long long res = qv ? WallDevice(wall) : Output(wall, 4);
        // For the first QV row this gives Window(0, 0, 2U, U, controller).
        CVideoWallSceneWndInfo wnd = Window(area.left() * U, area.top() * U, area.right() * U, area.bottom() * U, res);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), code);
        const auto seen = m_events.Take();
        if (code != 0) {
            QVERIFY(seen.empty());
            return;
        }
        QVERIFY(wnd.wndId > 0);
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front().kind, int(WALL_CHANGE_ADDED));
        QCOMPARE(seen.front().entries.front().id, wnd.wndId);
        QCOMPARE(seen.front().entries.front().wallId, wall);
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        QCOMPARE(held.subWnds.size(), size_t(1)); // layout 0: one idle sub-window
        QCOMPARE(held.subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    // On the DC wall, an output may feed only one window and windows may not overlap.
    void decoderWallRules()
    {
        const WALL_ID wall = DcWall();
        CVideoWallSceneWndInfo first = Window(0, 0, U, U, Output(wall, 1));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, first), 0);
        // The same output again, and another output over the same place.
        CVideoWallSceneWndInfo again = Window(U, 0, 2 * U, U, Output(wall, 1));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, again), SVC_ERR_OUTPUT_IN_USE);
        // Covers the right half of screen 1 and the left half of screen 2, so it overlaps the
        // first window.
        CVideoWallSceneWndInfo overlap = Window(U / 2, 0, U + U / 2, U, Output(wall, 2));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, overlap), SVC_ERR_WINDOW_OVERLAP);
        // Screen s goes to column (s-1)%2 and row (s-1)/2. Screen 2 gives (U, 0, 2U, U), the place
        // refused above only for reusing output 1, and screen 4 gives (U, U, 2U, 2U).
        for (long long screen = 2; screen <= 4; ++screen) {
            const int col = static_cast<int>((screen - 1) % 2);
            const int row = static_cast<int>((screen - 1) / 2);
            CVideoWallSceneWndInfo wnd = Window(col * U, row * U, (col + 1) * U, (row + 1) * U, Output(wall, screen));
            QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        }
        // A fifth window exceeds the decoder's four; a moved window may not overlap.
        CVideoWallSceneWndInfo fifth = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, fifth), SVC_ERR_DECODE_LIMIT);
        // Widening the first window to 2U makes it cover screen 2's window.
        first.right = 2 * U;
        QCOMPARE(Svc()->VideoWallEditSceneWnd(wall, first), SVC_ERR_WINDOW_OVERLAP);
    }

    // With VIDEO_LAYOUT_4, two windows use up the whole budget, so a third window is refused even
    // with a single pane.
    void qvWindowLimitCountsPanes()
    {
        const WALL_ID wall = QvWall();
        // 32 panes scaled by 4 bound screens of 16 outputs: 8 panes.
        CVideoWallSceneWndInfo big = Window(0, 0, U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, big), 0);
        CVideoWallSceneWndInfo second = Window(U, 0, 2 * U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, second), 0);
        CVideoWallSceneWndInfo third = Window(0, U, U, 2 * U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, third), SVC_ERR_DECODE_LIMIT);
    }

    void windowChangesAndEvents()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        // Drains the ADDED event so that only modifications are counted.
        m_events.Take();
        QCOMPARE(Svc()->VideoWallSetLayer(wall, wnd.wndId, 1500), 0);
        QCOMPARE(Svc()->VideoWallSetLocked(wall, wnd.wndId, 1), 0);
        QCOMPARE(Svc()->VideoWallSetLayout(wall, wnd.wndId, VIDEO_LAYOUT_9), 0);
        // This layout is refused on this window, and the refusal adds no event.
        QCOMPARE(Svc()->VideoWallSetLayout(wall, wnd.wndId, VIDEO_LAYOUT_4_ALT2), SVC_ERR_INVALID_ARG);
        // The 9-pane layout has sub-window indexes 0 to 8. Index 9 is out of range and is refused
        // without an event.
        QCOMPARE(Svc()->VideoWallMaxSubWnd(wall, wnd.wndId, 8, 1), 0);
        QCOMPARE(Svc()->VideoWallMaxSubWnd(wall, wnd.wndId, 9, 1), SVC_ERR_INVALID_ARG);
        const auto seen = m_events.Take();
        // Layer, lock, layout and maximize each give one MODIFIED event. The two refused calls
        // give none.
        QCOMPARE(seen.size(), size_t(4));
        for (const auto& s : seen)
            QCOMPARE(s.kind, int(WALL_CHANGE_MODIFIED));
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        QCOMPARE(held.layer, 1500);
        QCOMPARE(held.locked, 1);
        QCOMPARE(held.maximized, 1);
        QCOMPARE(held.subWnds.size(), size_t(9));
        // Deleting answers per entry.
        std::list<CBatchTaskResult> items { CBatchTaskResult(wnd.wndId, 0), CBatchTaskResult(4242, 0) };
        QCOMPARE(Svc()->VideoWallDelSceneWnd(wall, items), 0);
        QCOMPARE(items.front().result, 0);
        QCOMPARE(items.back().result, SVC_ERR_NOT_FOUND);
        const auto deleted = m_events.Take();
        // Only the window that existed produces a DELETED event.
        QCOMPARE(deleted.size(), size_t(1));
        QCOMPARE(deleted.front().kind, int(WALL_CHANGE_DELETED));
    }

    // simctl writes windows as another client would, and the service must still report each
    // change.
    void anotherClientsChanges()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndBean wnd;
        // Assigns only the base part of the bean, leaving its sub-window data at its defaults.
        static_cast<CVideoWallSceneWndInfo&>(wnd) = Window(0, 0, U, U, WallDevice(wall));
        const std::vector<long long> ids = simctl::PutWallWindows(wall, { wnd });
        QCOMPARE(ids.size(), size_t(1));
        wnd.wndId = ids.front();
        wnd.right = 2 * U;
        // Putting the window again with its id edits it instead of adding another, which gives the
        // MODIFIED event.
        simctl::PutWallWindows(wall, { wnd });
        QCOMPARE(simctl::RemoveWallWindow(wall, wnd.wndId), 0);
        const auto seen = m_events.Take();
        // The events arrive in the order of the changes: added, modified, deleted.
        QCOMPARE(seen.size(), size_t(3));
        QCOMPARE(seen.at(0).kind, int(WALL_CHANGE_ADDED));
        QCOMPARE(seen.at(1).kind, int(WALL_CHANGE_MODIFIED));
        QCOMPARE(seen.at(2).kind, int(WALL_CHANGE_DELETED));
        QCOMPARE(seen.at(2).entries.front().id, wnd.wndId);
    }

    // Channels of "NVR Lobby" in the fixture: 2 is online, 14 is offline, and 99 does not exist,
    // as the expected codes show.
    void playsKeptPerSubWindow_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("code");
        QTest::newRow("online camera") << "NVR Lobby" << 2 << 0;
        QTest::newRow("offline camera") << "NVR Lobby" << 14 << int(SVC_ERR_CHANNEL_OFFLINE);
        QTest::newRow("no such camera") << "NVR Lobby" << 99 << int(SVC_ERR_CAMERA_NOT_FOUND);
    }
    void playsKeptPerSubWindow()
    {
        QFETCH(QString, camera);
        QFETCH(int, number);
        QFETCH(int, code);
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        // Index 2 is the third of the four sub-windows that VIDEO_LAYOUT_4 gives.
        live.subWndIndex = 2;
        live.chnId = CChannelBean::MakeId(simctl::DeviceIdByName(camera.toStdString()), number);
        live.stream = 9; // more than the camera has: its last
        QCOMPARE(Svc()->VideoWallRealPlay(live), code);
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        const CVideoWallSceneSubWndInfo& sub = held.subWnds.at(2);
        // A refused play leaves the sub-window idle.
        if (code != 0) {
            QCOMPARE(sub.playStatus, int(WALL_PLAY_IDLE));
            return;
        }
        QCOMPARE(sub.playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(sub.chnId, live.chnId);
        QVERIFY(sub.stream >= 0 && sub.stream < 3);
        // Playing on sub-window 2 does not touch sub-window 0.
        QCOMPARE(held.subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(Svc()->VideoWallStopPlay(wall, wnd.wndId, 2), 0);
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        QCOMPARE(held.subWnds.at(2).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(held.subWnds.at(2).chnId, live.chnId); // still bound
        // Binding channel 0 clears the binding that stopping left in place.
        QCOMPARE(Svc()->VideoWallSubWndBindChn(wall, wnd.wndId, 2, live.chnId, 0, 0), 0);
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        QCOMPARE(held.subWnds.at(2).chnId, 0LL);
    }

    void liveNeedsTheRight()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        const CHN_ID chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 3);
        // Gives the admin user only playback on channel 3, so live play on the wall must be
        // refused.
        QCOMPARE(simctl::SetUserChannelRights("admin", chn, CHANNEL_RIGHT_PLAYBACK), 0);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        live.chnId = chn;
        QCOMPARE(Svc()->VideoWallRealPlay(live), SVC_ERR_NO_PERMISSION);
    }

    void alarmLinkEnds()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        live.chnId = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
        live.liveType = WALL_LIVE_TYPE_ALARM_LINK;
        QCOMPARE(Svc()->VideoWallStartLive(live), 0);
        // Starting an alarm-link live returns its task number in live.taskNo.
        QVERIFY(live.taskNo > 0);
        // A task number that does not match is not found, so the link keeps running.
        QCOMPARE(Svc()->VideoWallStopLinkLive(wall, wnd.wndId, 0, live.taskNo + 1), SVC_ERR_NOT_FOUND);
        // Drains the events of the add and the start, so only the events of ending the links are
        // counted.
        m_events.Take();
        // Ending the wall's alarm links first changes the windows and then announces the end. That
        // announcement carries the wall in l0 and the window in l1.
        QCOMPARE(simctl::EndWallAlarmLinks(wall), 0);
        const auto seen = m_events.Take();
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen.at(0).type, EVENT_WALL_WINDOWS_CHANGED);
        QCOMPARE(seen.at(1).type, EVENT_WALL_ALARM_LINK_ENDED);
        QCOMPARE(seen.at(1).l0, wall);
        QCOMPARE(seen.at(1).l1, wnd.wndId);
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        // Once the link has ended, its sub-window is idle again.
        QCOMPARE(held.subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    void windowTours()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        std::list<CPatrolBean> tours;
        // The test takes the first tour found by PatrolQueryElement.
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        QVERIFY(!tours.empty());
        const COMMON_ID tour = tours.front().id;
        // Pausing a window with no tour running is not found, and 4242 is not a known tour.
        QCOMPARE(Svc()->VideoWallPauseSeqDisplay(wall, wnd.wndId, RESOURCE_TYPE_WINDOW), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, wnd.wndId, 4242, RESOURCE_TYPE_WINDOW), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, wnd.wndId, tour, RESOURCE_TYPE_WINDOW), 0);
        QCOMPARE(Svc()->VideoWallPauseSeqDisplay(wall, wnd.wndId, RESOURCE_TYPE_WINDOW), 0);
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        QCOMPARE(held.seqId, tour);
        // Pausing keeps the tour id and sets seqPaused.
        QCOMPARE(held.seqPaused, 1);
        QCOMPARE(Svc()->VideoWallStopSeqDisplay(wall, wnd.wndId, RESOURCE_TYPE_WINDOW), 0);
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, held), 0);
        // Stopping clears the window's tour id.
        QCOMPARE(held.seqId, 0LL);
    }

    void decoderOffline()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        QCOMPARE(simctl::SetDecoderOnline(WallDevice(wall), false), 0);
        // Waits until the simulated events are delivered, then polls until the decoder observer
        // has seen exactly one status change.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(m_decoder.Count(EVENT_DECODER_STATUS_CHANGED), 1);
        CChannelBean out;
        QCOMPARE(Svc()->GetChnInfo(Output(wall, 1), out), 0);
        // The decoder's outputs are reported offline with it.
        QVERIFY(!IsOnlineStatus(out.status));
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        live.chnId = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
        // While the decoder is offline, live play and window edits are refused with
        // SVC_ERR_DECODER_OFFLINE.
        QCOMPARE(Svc()->VideoWallRealPlay(live), SVC_ERR_DECODER_OFFLINE);
        wnd.right = 2 * U;
        QCOMPARE(Svc()->VideoWallEditSceneWnd(wall, wnd), SVC_ERR_DECODER_OFFLINE);
        CVideoWallScene scene; // reads still answer
        QCOMPARE(Svc()->VideoWallGetCurScene(wall, VIDEO_WALL_TYPE_QV, scene), 0);
        QCOMPARE(simctl::SetDecoderOnline(WallDevice(wall), true), 0);
        // Once the decoder is back, the same play request succeeds.
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
    }

    void fixtureWallsOfAnySize()
    {
        CADUCapability cap;
        cap.windowLimit = 256;
        cap.openMode = 3;
        cap.overlap = 1;
        cap.freeWindow = 1;
        // Builds an 8 by 8 QV wall with a decoder of the given capability. The window limit of 256
        // lets every window below fit.
        const WALL_ID wall = simctl::AddWallWithDecoder("Fixture 8x8", VIDEO_WALL_TYPE_QV, 8, 8, cap);
        QVERIFY(wall > 0);
        CVideoWallInfo info;
        QCOMPARE(Svc()->VideoWallGetWall(wall, info), 0);
        // Every one of the 64 screens is bound.
        QCOMPARE(info.bindings.size(), size_t(64));
        std::vector<CVideoWallSceneWndBean> wnds(256);
        // Places 256 half-screen windows on a 16 by 16 grid. For i = 17, left = U/2 and top = U/2,
        // and since 16 * U/2 = 8U the grid fills the wall exactly. wndNo runs from 1 to 256.
        for (int i = 0; i < 256; ++i) {
            wnds[i].left = (i % 16) * (U / 2);
            wnds[i].top = (i / 16) * (U / 2);
            wnds[i].right = wnds[i].left + U / 2;
            wnds[i].bottom = wnds[i].top + U / 2;
            wnds[i].wndNo = i + 1;
            wnds[i].resId = info.devId;
        }
        // The windows are written through simctl, and all 256 get ids.
        QCOMPARE(simctl::PutWallWindows(wall, wnds).size(), size_t(256));
        CVideoWallScene scene;
        QCOMPARE(simctl::GetWallScene(wall, scene), 0);
        QCOMPARE(scene.windows.size(), size_t(256));
    }

    void keptWithTheSite()
    {
        const WALL_ID wall = QvWall();
        // This window spans two screens, uses four panes, and has a chosen wndNo, so each of these
        // can be checked after the restart.
        CVideoWallSceneWndInfo wnd = Window(0, 0, 2 * U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        wnd.wndNo = 3;
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        live.subWndIndex = 1;
        live.chnId = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 2);
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        // Logs out, deletes the service instance and starts it again. The window and its live play
        // must then come back from what the service kept.
        Svc()->SessionLogout();
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CVideoWallScene scene;
        QCOMPARE(Svc()->VideoWallGetCurScene(wall, VIDEO_WALL_TYPE_QV, scene), 0);
        QCOMPARE(scene.windows.size(), size_t(1));
        const CVideoWallSceneWndBean& held = scene.windows.front();
        QCOMPARE(held.wndId, wnd.wndId);
        QCOMPARE(held.wndNo, 3);
        QCOMPARE(held.right, 2 * U);
        QCOMPARE(held.subWnds.at(1).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(held.subWnds.at(1).chnId, live.chnId);
        // A new window after the restart gets a new id.
        CVideoWallSceneWndInfo next = Window(0, U, U, 2 * U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, next), 0);
        // Ids are not reused after a restart. The new id is greater than the old one.
        QVERIFY(next.wndId > wnd.wndId);
        // Logs in again and re-attaches the observers that cleanup detaches.
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        Svc()->AttachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        Svc()->AttachServiceEvent(&m_decoder, EVENT_GROUP_DECODER);
    }

    // Whole-wall sequences run only in sequence mode, over a scene with windows,
    // and each change of the scene's sequence is announced for the wall.
    void wholeWallTours()
    {
        const WALL_ID wall = QvWall();
        const long long sceneId = (7LL << 32) + 5; // the scene id needs all 64 bits
        QCOMPARE(simctl::SetWallSceneId(wall, sceneId), 0);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        const COMMON_ID tour = tours.front().id;
        // Truncated to 32 bits the scene is not this wall's.
        QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, static_cast<qint32>(sceneId), 1), SVC_ERR_NOT_FOUND);
        // Switches the wall into sequence mode for this scene. Any event from this step is drained
        // below.
        QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, sceneId, 1), 0);
        // No windows: nothing to run over.
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, sceneId, tour, RESOURCE_TYPE_SCENE), SVC_ERR_NOT_SUPPORTED);
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        // Drains the events of the switch and the add, so only the changes of the sequence are
        // counted.
        m_events.Take();
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, sceneId, tour, RESOURCE_TYPE_SCENE), 0);
        QCOMPARE(Svc()->VideoWallPauseSeqDisplay(wall, sceneId, RESOURCE_TYPE_SCENE), 0);
        int mode = -1;
        int paused = -1;
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        // Mode 1 is sequence mode, and paused follows the pause call.
        QCOMPARE(mode, 1);
        QCOMPARE(paused, 1);
        QCOMPARE(Svc()->VideoWallResumeSeqDisplay(wall, sceneId, RESOURCE_TYPE_SCENE), 0);
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        QCOMPARE(paused, 0);
        CVideoWallScene scene;
        QCOMPARE(simctl::GetWallScene(wall, scene), 0);
        QCOMPARE(scene.seqId, tour);
        QCOMPARE(scene.seqKind, 1);
        QCOMPARE(Svc()->VideoWallStopSeqDisplay(wall, sceneId, RESOURCE_TYPE_SCENE), 0);
        QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, sceneId, 0), 0);
        QCOMPARE(simctl::GetWallScene(wall, scene), 0);
        // Stopping and leaving sequence mode clear the scene's tour and set the mode back to 0.
        QCOMPARE(scene.seqId, 0LL);
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        QCOMPARE(mode, 0);
        // Out of sequence mode a start is refused.
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, sceneId, tour, RESOURCE_TYPE_SCENE), SVC_ERR_NOT_SUPPORTED);
        const auto seen = m_events.Take();
        int announced = 0;
        // Events of other types, such as window changes, are skipped. Each sequence event must
        // name only this wall.
        for (const auto& e : seen) {
            if (e.type != EVENT_WALL_SEQUENCE_CHANGED)
                continue;
            ++announced;
            QCOMPARE(e.kind, WALL_SEQUENCE_STATE_CHANGED);
            QCOMPARE(e.entries.size(), size_t(1));
            QCOMPARE(e.entries.front().id, wall);
        }
        QCOMPARE(announced, 5); // start, pause, resume, stop, mode off
    }

    // A split's windows go in all together, or none does.
    void windowsAddedTogether()
    {
        const WALL_ID wall = QvWall();
        std::list<CVideoWallSceneWndInfo> wnds { Window(0, 0, U, U, WallDevice(wall)),
            Window(U, 0, 2 * U, U, WallDevice(wall)) };
        QCOMPARE(Svc()->VideoWallAddSceneWnds(wall, wnds), 0);
        // Ids are handed out in list order and written back into each window.
        QVERIFY(wnds.front().wndId > 0 && wnds.back().wndId > wnds.front().wndId);
        const auto added = m_events.Take();
        QCOMPARE(added.size(), size_t(1));
        // A batch add gives a single ADDED event with one entry per window.
        QCOMPARE(added.front().entries.size(), size_t(2));
        // The second lies over an unbound screen (3, 0): the first is not kept either.
        std::list<CVideoWallSceneWndInfo> refused { Window(0, U, U, 2 * U, WallDevice(wall)),
            Window(2 * U, 0, 3 * U, U, WallDevice(wall)) };
        QCOMPARE(Svc()->VideoWallAddSceneWnds(wall, refused), SVC_ERR_INVALID_ARG);
        CVideoWallScene scene;
        QCOMPARE(simctl::GetWallScene(wall, scene), 0);
        QCOMPARE(scene.windows.size(), size_t(2));
        // The refused batch gives no event.
        QVERIFY(m_events.Take().empty());
    }

    void ledAreas()
    {
        const WALL_ID wall = QvWall();
        CVideoWallLEDBean led;
        led.left = 0;
        led.top = 0;
        led.right = U;
        led.bottom = U / 2;
        // The carriage return is kept unchanged, as the read-back below shows.
        led.content = "Exit\rGate";
        QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
        // LED ids need all 64 bits: each id is above 0xFFFFFFFF.
        QVERIFY(led.ledId > 0xFFFFFFFFLL);
        auto seen = m_events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front().type, EVENT_WALL_LEDS_CHANGED);
        QCOMPARE(seen.front().kind, WALL_CHANGE_ADDED);
        QCOMPARE(seen.front().entries.front().id, led.ledId);
        led.top = U / 4;
        QCOMPARE(Svc()->VideoWallEditLED(wall, led), 0);
        QCOMPARE(Svc()->VideoWallLEDSetEnable(wall, led.ledId, 0), 0);
        seen = m_events.Take();
        // The edit and the disable each give one MODIFIED event.
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen.back().kind, WALL_CHANGE_MODIFIED);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(Svc()->VideoWallGetLEDList(wall, leds), 0);
        QCOMPARE(leds.size(), size_t(1));
        QCOMPARE(leds.front().top, U / 4);
        QCOMPARE(leds.front().enabled, 0);
        QCOMPARE(leds.front().content, std::string("Exit\rGate"));
        // Off the wall, an unknown id.
        CVideoWallLEDBean off = led;
        // A right edge of 4U runs past the QV wall's three columns.
        off.right = 4 * U;
        QCOMPARE(Svc()->VideoWallEditLED(wall, off), SVC_ERR_INVALID_ARG);
        QCOMPARE(Svc()->VideoWallLEDSetEnable(wall, led.ledId + 1, 1), SVC_ERR_NOT_FOUND);
        // Per entry: one deleted, one unknown.
        std::list<CBatchTaskResult> del { CBatchTaskResult(led.ledId, 0), CBatchTaskResult(led.ledId + 1, 0) };
        QCOMPARE(Svc()->VideoWallDelLED(wall, del), 0);
        QCOMPARE(del.front().result, 0);
        QCOMPARE(del.back().result, SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallGetLEDList(wall, leds), 0);
        QVERIFY(leds.empty());
    }

    void ledLimitAndKeeping()
    {
        const WALL_ID wall = QvWall();
        CVideoWallInfo info;
        QCOMPARE(Svc()->VideoWallGetWall(wall, info), 0);
        CADUCapability cap;
        QCOMPARE(Svc()->VideoWallGetCap(info, cap), 0);
        // Stacks cap.ledLimit LEDs, each 100 units high, down the first screen column.
        for (int i = 0; i < cap.ledLimit; ++i) {
            CVideoWallLEDBean led;
            led.top = i * 100;
            led.right = U;
            led.bottom = i * 100 + 100;
            led.fontSize = LED_FONT_AUTO;
            led.autoSize = LED_FONT_2X;
            QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
        }
        CVideoWallLEDBean extra;
        extra.right = U;
        extra.bottom = U;
        // One more than the capability's LED limit is refused with SVC_ERR_DECODE_LIMIT.
        QCOMPARE(Svc()->VideoWallAddLED(wall, extra), SVC_ERR_DECODE_LIMIT);
        // Restarts the service. All the LEDs and their font settings must come back from what it
        // kept.
        Svc()->SessionLogout();
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(Svc()->VideoWallGetLEDList(wall, leds), 0);
        QCOMPARE(int(leds.size()), cap.ledLimit);
        QCOMPARE(leds.back().fontSize, int(LED_FONT_AUTO));
        QCOMPARE(leds.back().autoSize, int(LED_FONT_2X));
        // Logs in again and re-attaches the observers, for cleanup to detach.
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        Svc()->AttachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        Svc()->AttachServiceEvent(&m_decoder, EVENT_GROUP_DECODER);
    }

    // The decoding state follows what the sub-window plays.
    void decodingState()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall), VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        CVideoWallWndDeCodeInfo info;
        // Before anything plays, sub-window 1 reports status 0, and the values that can't yet be
        // measured are -1.
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, int(wnd.wndId), 1, info), 0);
        QCOMPARE(info.nStreamStatus, 0);
        QCOMPARE(info.nSplitId, 2);
        QCOMPARE(info.nWidth, -1);
        QCOMPARE(info.nFrameRate, -1);
        QCOMPARE(int(info.fPacketLossRate), -1);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd.wndId;
        live.subWndIndex = 1;
        live.chnId = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        // Sets the packet-loss rate that the next read must report.
        QCOMPARE(simctl::SetWallPacketLoss(wall, 0.5f), 0);
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, int(wnd.wndId), 1, info), 0);
        QCOMPARE(info.nStreamStatus, 1);
        QCOMPARE(info.nWndId, int(wnd.wndId));
        QCOMPARE(info.nWidth, 1920);
        QCOMPARE(info.nHeight, 1080);
        QCOMPARE(info.nFrameRate, 25);
        QCOMPARE(info.fPacketLossRate, 0.5f);
        QVERIFY(!info.strEncChn.empty() && !info.strDecDev.empty());
        // The decoder offline: the stream failed.
        QCOMPARE(simctl::SetDecoderOnline(WallDevice(wall), false), 0);
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, int(wnd.wndId), 1, info), 0);
        // With the decoder offline, the same read reports stream status 4.
        QCOMPARE(info.nStreamStatus, 4);
        QCOMPARE(simctl::SetDecoderOnline(WallDevice(wall), true), 0);
        // Index 9 lies outside the four panes, and 999 is not a window of this wall.
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, int(wnd.wndId), 9, info), SVC_ERR_INVALID_ARG);
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, 999, 0, info), SVC_ERR_NOT_FOUND);
    }

    void failuresChangeNothing()
    {
        const WALL_ID wall = QvWall();
        // Makes only the next VideoWallAddSceneWnd call fail with a timeout. The scene must stay
        // empty and no event may be sent.
        simctl::FailNext("VideoWallAddSceneWnd", 1, SVC_ERR_TIMEOUT);
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, WallDevice(wall));
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), SVC_ERR_TIMEOUT);
        CVideoWallScene scene;
        QCOMPARE(simctl::GetWallScene(wall, scene), 0);
        QVERIFY(scene.windows.empty());
        QVERIFY(m_events.Take().empty());
    }

private:
    // Queues the wall-resource events. Take both drains it before a step and returns what that
    // step produced.
    WallEvents m_events;
    // Records decoder-group events, which are counted by type in decoderOffline.
    svctest::RecordingObserver m_decoder;
};

ORVANE_TEST(TestWalls);
#include "tst_walls.moc"
