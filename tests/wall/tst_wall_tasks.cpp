// Play tasks of the canvas (batch play, start all, stop all), the sequence of
// the whole wall, renumbering by position, lock all, maximise and the layout
// check, in every scene mode, with the device's refusals.
#include <QtTest>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Unlike the split tests' wall, no minimum window size is set, and the limit defaults to 64
// windows.
WALL_ID GridWall(int columns, int rows, int limit = 64)
{
    CADUCapability cap;
    cap.windowLimit = limit;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    return simctl::AddWallWithDecoder("Task Wall", VIDEO_WALL_TYPE_QV, columns, rows, cap);
}

// Returns a pointer into scene, or nullptr when no window has that id; in Held(Scene(wall),
// id)->field the temporary scene lives until the end of the full expression, so the pointer is
// used while it is valid.
const CVideoWallSceneWndBean* Held(const CVideoWallScene& scene, qint64 wndId)
{
    for (const CVideoWallSceneWndBean& w : scene.windows) {
        if (w.wndId == wndId)
            return &w;
    }
    return nullptr;
}

// Reads the window from the device on each call, so checks see the device's state after a task
// rather than the canvas's; subWnds is looked up by pane index.
CVideoWallSceneSubWndInfo Sub(WALL_ID wall, qint64 wndId, int index)
{
    CVideoWallSceneWndBean w;
    Svc()->VideoWallGetSceneWnd(wall, wndId, w);
    return w.subWnds[index];
}

// QTRY_VERIFY processes events and retries until the task ends, up to its default timeout of 5
// seconds; the extra processEvents then lets results queued at the end of the task reach panes and
// pop-ups. A failure returns from this helper only.
void WaitTask(WallScene* scene)
{
    QTRY_VERIFY(!scene->IsBusy());
    QCoreApplication::processEvents();
}

// Channels 1 .. count of the device NVR Lobby, in order; a count of 0 gives an empty list.
QList<CHN_ID> Lobby(int count)
{
    QList<CHN_ID> chns;
    for (int i = 1; i <= count; ++i)
        chns << Chn("NVR Lobby", i);
    return chns;
}

// A status per sub-window as "L" live, "-" idle, "P" playback, "A" alarm-linked.
QString Statuses(WALL_ID wall, qint64 wndId)
{
    // One character per pane in the iteration order of subWnds, which the expected strings read as
    // pane 0 first.
    CVideoWallSceneWndBean w;
    Svc()->VideoWallGetSceneWnd(wall, wndId, w);
    QString out;
    for (const auto& item : w.subWnds) {
        switch (item.second.playStatus) {
        case WALL_PLAY_LIVE:
            out += 'L';
            break;
        case WALL_PLAY_PLAYBACK:
            out += 'P';
            break;
        case WALL_PLAY_ALARM_LINK:
            out += 'A';
            break;
        default:
            out += '-';
        }
    }
    return out;
}

// Starts live video on one pane through the service directly, so a state is set up on the device
// before MakeCanvas reads it.
void Play(WALL_ID wall, qint64 wnd, int index, CHN_ID chn)
{
    CVideoWallLiveParam live;
    live.wallId = wall;
    live.wndId = wnd;
    live.subWndIndex = index;
    live.chnId = chn;
    QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
}

} // namespace

class TestWallTasks : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // ---- batch play: two 2 x 2 windows numbered 1 and 2, dropped on the first
    void batchPlay_data()
    {
        // Worked: start 2 with five channels and single false fills a's panes 2 and 3 with
        // channels 1 and 2 and b's panes 0 to 2 with channels 3 to 5, giving --LL and LLL-; with
        // single true the last three channels are dropped.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("from pane 1, two") << 1 << 2 << true << "-LL-" << "----";
        QTest::newRow("surplus dropped in one window") << 2 << 5 << true << "--LL" << "----";
        QTest::newRow("surplus goes on from pane 0 of the next") << 2 << 5 << false << "--LL" << "LLL-";
        // Twelve channels fill all eight panes of both windows, and the last four are dropped.
        QTest::newRow("more than both windows hold") << 0 << 12 << false << "LLLL" << "LLLL";
        // Pane 4 does not exist in a 2 x 2 window, so nothing plays in either window.
        QTest::newRow("start beyond the last pane") << 4 << 2 << true << "----" << "----";
        QTest::newRow("no channels") << 0 << 0 << false << "----" << "----";
    }
    void batchPlay()
    {
        QFETCH(int, start);
        QFETCH(int, channels);
        QFETCH(bool, single);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const WALL_ID wall = GridWall(2, 1);
        // PutWindow takes the rectangle, the layout and the window number; a is number 1 and b is
        // number 2.
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        const qint64 b = PutWindow(wall, PosRect(1, 0, 2, 1), VIDEO_LAYOUT_4, 2);
        auto scene = MakeCanvas(wall);
        QList<CHN_ID> chns = Lobby(channels);
        // The arguments are the window dropped on, the starting pane, the channels, the stream
        // asked for, and whether the surplus stays in this one window.
        scene->OnBatchPlay(scene->FindScreen(a), start, chns, 0, single);
        WaitTask(scene.get());
        QCOMPARE(Statuses(wall, a), first);
        QCOMPARE(Statuses(wall, b), second);
        // The panes show what the device plays.
        CVideoWallSceneWndBean shown = scene->FindScreen(b)->GetWndBean();
        // The canvas pane 0 of b agrees with the device about whether it plays live.
        QCOMPARE(shown.subWnds[0].playStatus == WALL_PLAY_LIVE, second.at(0) == 'L');
    }

    // Windows of equal number come in reverse canvas order.
    void batchPlayEqualNumbers()
    {
        const WALL_ID wall = GridWall(3, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        const qint64 b = PutWindow(wall, PosRect(1, 0, 2, 1), 0, 2);
        // b and c share number 2; the canvas lists b second, as the next check confirms.
        const qint64 c = PutWindow(wall, PosRect(2, 0, 3, 1), 0, 2);
        auto scene = MakeCanvas(wall);
        QCOMPARE(scene->GetScreens().at(1)->GetWndId(), b);
        QList<CHN_ID> chns = Lobby(3);
        // Windows are filled by number, and in reverse canvas order within a number: a (1), then
        // c, then b, so c gets channel 2 and b gets channel 3.
        scene->OnBatchPlay(scene->FindScreen(a), 0, chns, 0, false);
        WaitTask(scene.get());
        QCOMPARE(Sub(wall, a, 0).chnId, chns.at(0));
        QCOMPARE(Sub(wall, c, 0).chnId, chns.at(1));
        QCOMPARE(Sub(wall, b, 0).chnId, chns.at(2));
    }

    void batchPlayStreams_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("played");
        // Asking for 255 lets CCommonUtil::SwitchStreamId choose from the layout; the expected
        // stream is computed by the same call, so the test checks that the choice is used, not its
        // value.
        QTest::newRow("automatic on one pane: main") << 0 << 255 << CCommonUtil::SwitchStreamId(0, 255);
        QTest::newRow("automatic on 16 panes: sub") << int(VIDEO_LAYOUT_16) << 255
                                                    << CCommonUtil::SwitchStreamId(VIDEO_LAYOUT_16, 255);
        // -1 stands for the camera's last stream, read below from its streamCount.
        QTest::newRow("beyond the camera's streams: its last") << 0 << 7 << -1;
        QTest::newRow("as asked") << 0 << 1 << 1;
    }
    void batchPlayStreams()
    {
        QFETCH(int, layout);
        QFETCH(int, asked);
        QFETCH(int, played);
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), layout, 1);
        auto scene = MakeCanvas(wall);
        QList<CHN_ID> chns = Lobby(1);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(chns.front(), chn), 0);
        // Worked: a camera with a streamCount of 3 that is asked for stream 7 plays stream 2.
        if (played < 0)
            played = chn.streamCount - 1;
        scene->OnBatchPlay(scene->FindScreen(a), 0, chns, asked, true);
        WaitTask(scene.get());
        QCOMPARE(Sub(wall, a, 0).stream, played);
        QCOMPARE(Sub(wall, a, 0).playStatus, int(WALL_PLAY_LIVE));
    }

    // A camera the device refuses: its pane shows why, the others play.
    void batchPlayFailureShownInItsPane()
    {
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        auto scene = MakeCanvas(wall);
        QList<CHN_ID> chns = Lobby(2);
        // Channel 2 is marked offline, so pane 1 is refused while pane 0 plays.
        QCOMPARE(simctl::SetChannelStatus(chns.at(1), SVC_ERR_CHANNEL_OFFLINE), 0);
        PopupLog popups;
        scene->OnBatchPlay(scene->FindScreen(a), 0, chns, 0, true);
        WaitTask(scene.get());
        QCOMPARE(Statuses(wall, a), QStringLiteral("L---"));
        WallScreen* screen = scene->FindScreen(a);
        // The pane keeps the device's result code, and no pop-up appears: a batch play reports
        // failures per pane.
        QCOMPARE(screen->GetPanes().at(1)->GetLastResult(), SVC_ERR_CHANNEL_OFFLINE);
        QCOMPARE(popups.Count(), 0);
    }

    void batchPlayLocal()
    {
        const WALL_ID wall = GridWall(1, 1);
        // In a local scene the window is made on the canvas only, and nothing is sent to the
        // device.
        auto scene = MakeCanvas(wall, SCENE_MODE_LOCAL, false);
        QRect area = Screens(0, 0, 1, 1);
        CHN_ID res = Wall(wall).devId;
        QVERIFY(scene->CreateWindow(area, res, false));
        WallScreen* screen = scene->GetScreens().front();
        screen->SetLayout(VIDEO_LAYOUT_4);
        QList<CHN_ID> chns = Lobby(2);
        // Starting at pane 1 with two channels fills panes 1 and 2; a local batch play finishes
        // inside the call, so the scene is not busy afterwards.
        scene->OnBatchPlay(screen, 1, chns, 0, true);
        QVERIFY(!scene->IsBusy());
        const CVideoWallSceneWndBean& r = screen->GetWndBean();
        QCOMPARE(r.subWnds.at(1).chnId, chns.at(0));
        QCOMPARE(r.subWnds.at(2).playStatus, int(WALL_PLAY_LIVE));
        // The device's scene stays empty: local play is kept in the window's record only.
        QVERIFY(Scene(wall).windows.empty());
    }

    // ---- start all and stop all
    void startAll()
    {
        const WALL_ID wall = GridWall(2, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        const qint64 b = PutWindow(wall, PosRect(1, 0, 2, 1), 0, 2);
        // a: 0 live, 1 bound idle, 2 playback, 3 unbound; b: alarm-linked.
        Play(wall, a, 0, Chn("NVR Lobby", 1));
        // Pane 1 gets a channel bound but not played, so it starts idle.
        QCOMPARE(Svc()->VideoWallSubWndBindChn(wall, a, 1, Chn("NVR Lobby", 2), 0, 1), 0);
        CVideoWallPlaybackParam back;
        back.wallId = wall;
        back.wndId = a;
        back.subWndIndex = 2;
        back.chnId = Chn("NVR Lobby", 3);
        // An hour the site recorded.
        back.begin = static_cast<unsigned int>(
            QDateTime(QDate::currentDate().addDays(-2), QTime(12, 0)).toSecsSinceEpoch());
        // Begin is noon two days before today, so this makes one hour from the center's
        // recordings.
        back.end = back.begin + 3600;
        back.recordSrc = RECORD_SRC_CENTER;
        QCOMPARE(Svc()->VideoWallPlaybackByTime(back), 0);
        CVideoWallLiveParam link;
        link.wallId = wall;
        link.wndId = b;
        link.chnId = Chn("NVR Lobby", 4);
        // Window b is started with VideoWallStartLive, which gives the alarm-linked state named in
        // the comment above.
        QCOMPARE(Svc()->VideoWallStartLive(link), 0);
        auto scene = MakeCanvas(wall);
        // Before the task: live, idle, playback, unbound.
        QCOMPARE(Statuses(wall, a), QStringLiteral("L-P-"));
        scene->StartAllPlay();
        WaitTask(scene.get());
        // Start all turns the bound idle pane and the playback pane live, leaves the unbound pane
        // idle, and turns b's alarm-linked video live.
        QCOMPARE(Statuses(wall, a), QStringLiteral("LLL-"));
        QCOMPARE(Statuses(wall, b), QStringLiteral("L"));
        // The playback pane goes live on the channel it was playing back.
        QCOMPARE(Sub(wall, a, 2).chnId, Chn("NVR Lobby", 3));
    }

    void stopAll()
    {
        const WALL_ID wall = GridWall(2, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        const qint64 b = PutWindow(wall, PosRect(1, 0, 2, 1), VIDEO_LAYOUT_4, 2);
        Play(wall, a, 0, Chn("NVR Lobby", 1));
        Play(wall, a, 3, Chn("NVR Lobby", 2));
        Play(wall, b, 1, Chn("NVR Lobby", 3));
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        // Window b runs the first tour, with pane 1 already live.
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, b, tours.front().id, RESOURCE_TYPE_WINDOW), 0);
        auto scene = MakeCanvas(wall);
        // Stop all runs as a task; WaitTask waits for it to end.
        scene->StopAllPlay();
        WaitTask(scene.get());
        QCOMPARE(Statuses(wall, a), QStringLiteral("----"));
        // The tour window: its tour stops; its sub-windows are left to the device.
        QCOMPARE(Held(Scene(wall), b)->seqId, 0LL);
        QCOMPARE(Statuses(wall, b), QStringLiteral("-L--"));
        // The canvas panes of a follow the device and show idle.
        for (WallPane* pane : scene->FindScreen(a)->GetPanes())
            QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
    }

    // In a local scene stop all forgets the recorded tour and calls nothing.
    void stopAllLocal()
    {
        const WALL_ID wall = GridWall(2, 1);
        auto scene = MakeCanvas(wall, SCENE_MODE_LOCAL, false);
        QRect area = Screens(0, 0, 1, 1);
        CHN_ID res = Wall(wall).devId;
        QVERIFY(scene->CreateWindow(area, res, false));
        WallScreen* tour = scene->GetScreens().front();
        // A tour is started on the canvas only, with tour id 7 kept in the window.
        tour->StartPatrol(7);
        QVERIFY(tour->IsSequenceRunning());
        area = Screens(1, 0, 2, 1);
        QVERIFY(scene->CreateWindow(area, res, false));
        WallScreen* live = scene->GetScreens().back();
        QList<CHN_ID> chns = Lobby(1);
        scene->OnBatchPlay(live, 0, chns, 0, true);
        // Both stop calls fail whenever they are made, so a call would show as a pop-up or a busy
        // scene; neither appears.
        simctl::FailAlways("VideoWallStopSeqDisplay", SVC_ERR_SYSTEM);
        simctl::FailAlways("VideoWallStopPlay", SVC_ERR_SYSTEM);
        PopupLog popups;
        scene->StopAllPlay();
        QVERIFY(!scene->IsBusy());
        QVERIFY(!tour->IsSequenceRunning());
        // The live pane is set idle locally although the device was never asked.
        QCOMPARE(live->GetWndBean().subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(popups.Count(), 0);
    }

    // Refused stops: the others stop, the refused stay; one pop-up after the task.
    void stopAllFailureReportedOnce()
    {
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        for (int i = 0; i < 4; ++i)
            Play(wall, a, i, Chn("NVR Lobby", i + 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // The first two stop calls fail and panes 0 and 1 keep playing, so the stops are sent in
        // pane order.
        simctl::FailNext("VideoWallStopPlay", 2, SVC_ERR_TIMEOUT);
        scene->StopAllPlay();
        WaitTask(scene.get());
        QCOMPARE(Statuses(wall, a), QStringLiteral("LL--"));
        // Both refusals give one pop-up at the end of the task, not one per pane.
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // The canvas shows the refused pane still live and a stopped pane idle.
        QCOMPARE(scene->FindScreen(a)->GetPanes().at(0)->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(scene->FindScreen(a)->GetPanes().at(3)->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
    }

    void secondTaskRefusedWhileOneRuns()
    {
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        auto scene = MakeCanvas(wall);
        // Each live call is delayed by 200 ms, so the four-channel batch play is still running
        // when the next calls come.
        simctl::SetLatency("VideoWallRealPlay", 200);
        QList<CHN_ID> chns = Lobby(4);
        scene->OnBatchPlay(scene->FindScreen(a), 0, chns, 0, true);
        QVERIFY(scene->IsBusy());
        PopupLog popups;
        scene->StopAllPlay();
        scene->SortByPos();
        QCOMPARE(popups.Count(), 0); // nothing plays yet to stop; numbers are in order
        QList<CHN_ID> more = Lobby(1);
        // A second batch play while the first still runs is refused with the busy error text.
        scene->OnBatchPlay(scene->FindScreen(a), 0, more, 0, true);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_BUSY)));
        // Removing the delay lets the first task finish, and all four channels end up playing.
        simctl::SetLatency("VideoWallRealPlay", 0);
        WaitTask(scene.get());
        QCOMPARE(Statuses(wall, a), QStringLiteral("LLLL"));
    }

    // ---- the sequence of the whole wall
    void wallTour()
    {
        const WALL_ID wall = GridWall(2, 1);
        QCOMPARE(simctl::SetWallSceneId(wall, (3LL << 32) + 9), 0);
        PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        auto scene = MakeCanvas(wall);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        // The order of calls is: turn sequence mode on, start the tour, pause and resume, stop,
        // then turn the mode off; SetGroupPatrolStatus, StartWallPatrol and StopWallPatrol return
        // true when the device accepts.
        QVERIFY(scene->SetGroupPatrolStatus(true));
        QVERIFY(scene->StartWallPatrol(tours.front().id));
        int mode = 0;
        int paused = 0;
        scene->PauseWallPatrol(true);
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        // Mode reads 1 while sequence mode is on, and paused reads 1 after the pause.
        QCOMPARE(mode, 1);
        QCOMPARE(paused, 1);
        scene->PauseWallPatrol(false);
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        QCOMPARE(paused, 0);
        // The running tour is recorded as the scene's seqId until it stops.
        QCOMPARE(Scene(wall).seqId, tours.front().id);
        QVERIFY(scene->StopWallPatrol());
        QVERIFY(scene->SetGroupPatrolStatus(false));
        QCOMPARE(Scene(wall).seqId, 0LL);
        QCOMPARE(simctl::GetWallSequenceState(wall, mode, paused), 0);
        // Turning the mode off sets the device's mode back to 0.
        QCOMPARE(mode, 0);
    }

    void wallTourRefusals_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("sequence mode") << "VideoWallSetGroupPatrolStatus";
        QTest::newRow("start") << "VideoWallStartSeqDisplay";
        QTest::newRow("pause") << "VideoWallPauseSeqDisplay";
        QTest::newRow("stop") << "VideoWallStopSeqDisplay";
    }
    void wallTourRefusals()
    {
        QFETCH(QString, op);
        const WALL_ID wall = GridWall(1, 1);
        PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        auto scene = MakeCanvas(wall);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        PopupLog popups;
        // FailAlways refuses every call of the one operation named in the row, and the chain below
        // stops at the first false.
        simctl::FailAlways(op.toStdString(), SVC_ERR_TIMEOUT);
        const bool on = scene->SetGroupPatrolStatus(true);
        // Worked: with start refused, on is true and started false, so pause and stop are never
        // called.
        const bool started = on && scene->StartWallPatrol(tours.front().id);
        if (started)
            scene->PauseWallPatrol(true);
        // Only a refused pause still reaches a successful stop; in the other rows stop is either
        // never called or itself refused.
        const bool stopped = started && scene->StopWallPatrol();
        // A refused pause leaves the tour running, to be stopped.
        QCOMPARE(stopped, op == QLatin1String("VideoWallPauseSeqDisplay"));
        // Whichever step is refused, exactly one failure pop-up appears.
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        if (op == QLatin1String("VideoWallStopSeqDisplay"))
            QCOMPARE(Scene(wall).seqId, tours.front().id); // still running on the wall
    }

    // ---- renumbering by position
    void renumber_data()
    {
        // Rectangles are in whole screens, built with PosRect, on a 3 x 2 wall.
        QTest::addColumn<QList<QRect>>("screens"); // in whole screens
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("expected");
        // Worked: window 2, at top 0, comes first and gets 1; in the second row, window 3 at left
        // 0 gets 2 and window 1 at left 1 gets 3.
        QTest::newRow("top first, whatever the left")
            << QList<QRect> { PosRect(1, 1, 2, 2), PosRect(2, 0, 3, 1), PosRect(0, 1, 1, 2) } << QList<int> { 1, 2, 3 }
            << QList<int> { 3, 1, 2 };
        // All three are at top 0: the window at left 0 gets 1, the one at left 1 gets 2, and the
        // one at left 2 gets 3.
        QTest::newRow("same top: left to right")
            << QList<QRect> { PosRect(2, 0, 3, 1), PosRect(0, 0, 1, 1), PosRect(1, 0, 2, 1) } << QList<int> { 1, 2, 3 }
            << QList<int> { 3, 1, 2 };
        QTest::newRow("already in order") << QList<QRect> { PosRect(0, 0, 1, 1), PosRect(1, 0, 2, 1) }
                                          << QList<int> { 1, 2 } << QList<int> { 1, 2 };
    }
    void renumber()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, expected);
        const WALL_ID wall = GridWall(3, 2);
        QList<qint64> ids;
        for (int i = 0; i < screens.size(); ++i)
            ids << PutWindow(wall, screens.at(i), 0, numbers.at(i));
        auto scene = MakeCanvas(wall);
        // Every renumbering call fails here, so in the ordered row any call would leave a pop-up.
        simctl::FailAlways("VideoWallEditSceneWnd", SVC_ERR_SYSTEM);
        if (numbers == expected) {
            // Nothing to change: no call, no task.
            PopupLog popups;
            scene->SortByPos();
            QVERIFY(!scene->IsBusy());
            QCOMPARE(popups.Count(), 0);
            return;
        }
        // The fault is cleared before a real renumbering, which runs as a task.
        simctl::ClearFaults();
        scene->SortByPos();
        WaitTask(scene.get());
        for (int i = 0; i < ids.size(); ++i) {
            // The device and the canvas agree on each window's new number.
            QCOMPARE(Held(Scene(wall), ids.at(i))->wndNo, expected.at(i));
            QCOMPARE(scene->FindScreen(ids.at(i))->GetWndNo(), expected.at(i));
        }
    }

    // A refused renumbering is reported once the task is done; the window keeps its number.
    void renumberRefused()
    {
        const WALL_ID wall = GridWall(2, 1);
        // a, on the right, is 1 and b, on the left, is 2, so sorting asks for b to be 1 and a to
        // be 2.
        const qint64 a = PutWindow(wall, PosRect(1, 0, 2, 1), 0, 1);
        const qint64 b = PutWindow(wall, PosRect(0, 0, 1, 1), 0, 2);
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // The first edit call is refused; the checks below show that it was b's.
        simctl::FailNext("VideoWallEditSceneWnd", 1, SVC_ERR_TIMEOUT);
        scene->SortByPos();
        WaitTask(scene.get());
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // b keeps 2 on the canvas and on the device, while a still takes 2.
        QCOMPARE(scene->FindScreen(b)->GetWndNo(), 2);
        QCOMPARE(scene->FindScreen(a)->GetWndNo(), 2);
        QCOMPARE(Held(Scene(wall), b)->wndNo, 2);
    }

    void renumberLocal()
    {
        const WALL_ID wall = GridWall(2, 1);
        auto scene = MakeCanvas(wall, SCENE_MODE_LOCAL, false);
        CHN_ID res = Wall(wall).devId;
        QRect right = Screens(1, 0, 2, 1);
        // The right window is made first, so screens at(0) is the right one and at(1) the left
        // one.
        QVERIFY(scene->CreateWindow(right, res, false));
        QRect left = Screens(0, 0, 1, 1);
        QVERIFY(scene->CreateWindow(left, res, false));
        WallScreen* r = scene->GetScreens().at(0);
        WallScreen* l = scene->GetScreens().at(1);
        // Local renumbering is done inside the call: no task runs, the left window gets 1 and the
        // right window gets 2.
        scene->SortByPos();
        QVERIFY(!scene->IsBusy());
        QCOMPARE(l->GetWndNo(), 1);
        QCOMPARE(r->GetWndNo(), 2);
    }

    // ---- lock all, unlock all
    void lockAndUnlockAll()
    {
        const WALL_ID wall = GridWall(3, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        const qint64 b = PutWindow(wall, PosRect(1, 0, 2, 1), 0, 2);
        const qint64 c = PutWindow(wall, PosRect(2, 0, 3, 1), 0, 3);
        auto scene = MakeCanvas(wall);
        // c is maximised first to show that lock all passes over a maximised window.
        scene->MaximizeWnd(scene->FindScreen(c));
        QVERIFY(scene->FindScreen(c)->IsMaximized());
        // select_changed is counted to check for one emission from lock all and one from unlock
        // all.
        QSignalSpy changed(scene.get(), &WallScene::select_changed);
        scene->LockAllWnd();
        QVERIFY(scene->FindScreen(a)->IsLocked() && scene->FindScreen(b)->IsLocked());
        QCOMPARE(Held(Scene(wall), a)->locked, 1);
        QCOMPARE(Held(Scene(wall), c)->locked, 0); // maximised: left alone
        scene->UnlockAllWnd();
        QVERIFY(!scene->FindScreen(a)->IsLocked());
        QCOMPARE(Held(Scene(wall), b)->locked, 0);
        // Two emissions, one per call, not one per window.
        QCOMPARE(changed.count(), 2);
    }

    void lockAllRefused()
    {
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // The single lock call is refused, so the window stays unlocked on the canvas and the
        // error text pops up.
        simctl::FailNext("VideoWallSetLocked", 1, SVC_ERR_TIMEOUT);
        scene->LockAllWnd();
        QVERIFY(!scene->FindScreen(a)->IsLocked());
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    // ---- maximise
    void maximiseWholeWindow()
    {
        const WALL_ID wall = GridWall(2, 2);
        // Inside two screens, not on their edges.
        CVideoWallSceneWndBean wnd;
        // The window runs from U / 2 to U + U / 2 across and from U / 2 to U - 100 down, clear of
        // the screen edges.
        wnd.left = U / 2;
        wnd.top = U / 2;
        wnd.right = U + U / 2;
        wnd.bottom = U - 100;
        wnd.wndNo = 1;
        wnd.resId = Wall(wall).devId;
        const qint64 a = simctl::PutWallWindows(wall, { wnd }).front();
        auto scene = MakeCanvas(wall);
        WallScreen* screen = scene->FindScreen(a);
        const QRect before = screen->geometry();
        // Maximising fills the screens the window touches, the top two, and sets the device's
        // maximised flag.
        scene->OnMaxWnd(screen);
        QVERIFY(screen->IsMaximized());
        QCOMPARE(Held(Scene(wall), a)->maximized, 1);
        QCOMPARE(screen->geometry(), CanvasRect(scene.get(), Screens(0, 0, 2, 1)));
        // A double click on the maximised window restores the geometry it had before.
        scene->OnPaneDoubleClicked(screen);
        QVERIFY(!screen->IsMaximized());
        QCOMPARE(screen->geometry(), before);
    }

    void maximiseSubWindow()
    {
        const WALL_ID wall = GridWall(1, 1);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        auto scene = MakeCanvas(wall);
        WallScreen* screen = scene->FindScreen(a);
        PopupLog popups;
        scene->MaximizeWnd(screen);
        // With no pane current there is nothing to maximise in a multi-pane window, so the user is
        // asked to select one.
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select a window.")));
        QVERIFY(!screen->IsMaximized());
        // A click on pane 2 makes it the current pane.
        QTest::mouseClick(screen->GetPanes().at(2), Qt::LeftButton);
        QCOMPARE(screen->GetCurPane(), screen->GetPanes().at(2));
        scene->MaximizeWnd(screen);
        QVERIFY(screen->IsMaximized());
        QCOMPARE(Held(Scene(wall), a)->maximized, 1);
        // The next maximise call is refused; the window stays maximised and the error text pops
        // up.
        simctl::FailNext("VideoWallMaxSubWnd", 1, SVC_ERR_TIMEOUT);
        scene->MaximizeWnd(screen);
        QVERIFY(screen->IsMaximized());
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    // Local scenes spread the window over its screens for good; no call, no flag.
    void maximiseLocal()
    {
        const WALL_ID wall = GridWall(2, 2);
        auto scene = MakeCanvas(wall, SCENE_MODE_LOCAL, false);
        CHN_ID res = Wall(wall).devId;
        QRect area = PosRect(U / 2, U / 2, U + U / 2, U - 100);
        // The local window is placed with the same bounds as the previous test's device window.
        QVERIFY(scene->CreateWindow(area, res, true));
        WallScreen* screen = scene->GetScreens().front();
        // Any device maximise call would fail, yet the window is spread over its screens each time
        // and the maximised flag stays clear.
        simctl::FailAlways("VideoWallMaxWnd", SVC_ERR_SYSTEM);
        for (int i = 0; i < 2; ++i) {
            scene->MaximizeWnd(screen);
            QVERIFY(!screen->IsMaximized());
            // Both times the window's record covers the two top screens, so maximising again
            // changes nothing.
            QCOMPARE(WindowPos(screen->Record()), Screens(0, 0, 2, 1));
        }
    }

    void canSetLayout_data()
    {
        QTest::addColumn<int>("wallType");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("allowed");
        // 16 panes at most; the other window holds 9.
        QTest::newRow("within the limit") << int(VIDEO_WALL_TYPE_QV) << 0 << int(VIDEO_LAYOUT_4) << true;
        // 9 + 7 = 16 panes is exactly the limit; 9 + 8 = 17 in the next row is one too many.
        QTest::newRow("to exactly the limit") << int(VIDEO_WALL_TYPE_QV) << 0 << int(VIDEO_LAYOUT_7) << true;
        QTest::newRow("one pane too many") << int(VIDEO_WALL_TYPE_QV) << 0 << int(VIDEO_LAYOUT_8) << false;
        QTest::newRow("same number of panes") << int(VIDEO_WALL_TYPE_QV) << int(VIDEO_LAYOUT_4) << int(VIDEO_LAYOUT_4)
                                              << true;
        // Panes on a DC wall are not counted, so even 16 panes beside 9 are allowed.
        QTest::newRow("decoder walls are not counted") << int(VIDEO_WALL_TYPE_DC) << 0 << int(VIDEO_LAYOUT_16)
                                                       << true;
    }
    void canSetLayout()
    {
        QFETCH(int, wallType);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, allowed);
        CADUCapability cap;
        cap.windowLimit = 16;
        // Only the QV wall gets openMode 3; the DC wall gets 1.
        cap.openMode = wallType == VIDEO_WALL_TYPE_QV ? 3 : 1;
        cap.freeWindow = 1;
        cap.overlap = 1;
        const WALL_ID wall = simctl::AddWallWithDecoder("Layout Wall", wallType, 2, 1, cap);
        const qint64 a = PutWindow(wall, PosRect(0, 0, 1, 1), from, 1);
        // The second window holds 9 panes, which count toward the limit of 16.
        PutWindow(wall, PosRect(1, 0, 2, 1), VIDEO_LAYOUT_9, 2);
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // CanSetLayout answers for the new layout and pops up the info message when it refuses.
        QCOMPARE(scene->CanSetLayout(scene->FindScreen(a), to), allowed);
        if (!allowed) {
            QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more windows allowed.")));
            QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        }
        // With no window given, a QV scene refuses.
        if (wallType == VIDEO_WALL_TYPE_QV)
            QVERIFY(!scene->CanSetLayout(nullptr, 0));
    }
};

// The moc include that follows is needed because TestWallTasks, a Q_OBJECT class, is declared in
// this .cpp file.
ORVANE_TEST(TestWallTasks);
#include "tst_wall_tasks.moc"
