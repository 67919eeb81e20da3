// The pane grid through real panes and the stand-in: panes created per
// layout and handed to the library, selection, maximise, swap by drop, the
// play pane, the grid as a saved view, the floating PTZ panel and the
// configuration dialog reached through their hooks.
#include <QtTest>

#include <QMimeData>
#include <QSignalSpy>

#include <memory>

#include "test_registry.h"
#include "video/layout_manager.h"
#include "video/playback_video_manager.h"
#include "video/ptz_panel_base.h"
#include "video/video_hooks.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video_test_util.h"

namespace {

// A PTZ panel that records its bindings and takes every channel.
class RecordingPtzPanel : public PtzPanelBase {
public:
    // Keeps every title and the last channel and handle. The pane index goes into the base's
    // m_nWndId, which the tests read to tell which pane the panel follows.
    void SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd) override
    {
        titles << title;
        m_nWndId = paneIndex;
        lastChn = chn;
        lastHwnd = hwnd;
    }
    QStringList titles;
    CHN_ID lastChn = -1;
    N_HWND lastHwnd = 0;
};

int PaneCount(const VideoManager& grid)
{
    // Counts every non-null slot up to kMaxPanes, hidden panes included.
    int n = 0;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i)
        n += grid.GetPane(i) ? 1 : 0;
    return n;
}

// The library's record of the screen: its handles match the grid's slots.
bool ScreenMatches(const VideoManager& grid)
{
    // False when the service has no state for the screen. Otherwise each slot must carry its
    // pane's handle, or 0 where the slot is empty.
    simctl::ScreenState state;
    if (!simctl::GetScreenState(grid.GetScreenId(), state))
        return false;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i) {
        const VideoPlay* pane = grid.GetPane(i);
        if (state.hwnds[static_cast<size_t>(i)] != (pane ? pane->GetHwnd() : 0))
            return false;
    }
    return true;
}

int ServiceLayout(int screen)
{
    simctl::ScreenState state;
    // -1 when the service knows no such screen, which no layout compared here equals.
    return simctl::GetScreenState(screen, state) ? state.layout : -1;
}

// A pane's drag as the pane starts it: type 1001 with its screen and index.
std::unique_ptr<QMimeData> PaneDrag(int screen, int pane)
{
    // The three properties are all a drop handler reads from a pane drag: the type marker, the
    // source screen and the source pane index.
    auto mime = std::make_unique<QMimeData>();
    mime->setProperty("type", PANE_DRAG_TYPE);
    mime->setProperty("screenId", screen);
    mime->setProperty("id", pane);
    return mime;
}

} // namespace

class TestVideoManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the video types before any signal spy or data column needs them.
        RegisterVideoMetaTypes();
        QVERIFY(videotest::StartService());
    }
    // Each test starts from a freshly built demo site, and the test fails at once if that cannot
    // be built.
    void init() { QVERIFY(videotest::FreshDemoSite()); }
    void cleanup()
    {
        // The stored hooks are reset and faults cleared after each test, so neither a set hook nor
        // a FailAlways leaks into the next test.
        videotest::Hooks().reset();
        simctl::ClearFaults();
    }

    void initCreatesTheDefaultPanes_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("paneCount");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("layout");
        // Columns: the screen, the live flag and the paneCount passed to Init, then the panes
        // expected to exist and the layout. A paneCount of 16 on the playback page creates sixteen
        // panes while the layout shows four.
        QTest::newRow("live page") << 0 << true << 0 << 4 << int(VIDEO_LAYOUT_4);
        QTest::newRow("face page: one pane") << 9 << true << 0 << 1 << int(VIDEO_LAYOUT_1);
        QTest::newRow("playback page: sixteen panes, four shown") << 1 << false << 16 << 16 << int(VIDEO_LAYOUT_4);
    }

    void initCreatesTheDefaultPanes()
    {
        QFETCH(int, screen);
        QFETCH(bool, live);
        QFETCH(int, paneCount);
        QFETCH(int, panes);
        QFETCH(int, layout);
        VideoManager grid;
        // Besides creating the panes, Init also sends the handles and the layout to the service
        // and records them as the screen's last state.
        grid.Init(screen, live, paneCount);
        QCOMPARE(PaneCount(grid), panes);
        QCOMPARE(grid.GetCurLayout(), layout);
        QVERIFY(ScreenMatches(grid));
        QCOMPARE(ServiceLayout(screen), layout);
        for (int i = 0; i < panes; ++i)
            QCOMPARE(grid.GetPane(i)->GetPaneIndex(), i);
        simctl::ScreenState state;
        QVERIFY(simctl::GetScreenState(screen, state));
        QCOMPARE(state.lastLayout, layout);
        // -1 means no saved view is recorded for the screen.
        QCOMPARE(state.lastViewId, -1LL);
    }

    // The screen calls' failures are logged and change nothing the operator sees.
    void screenCallFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("handles") << "AvSetScreenWnd";
        QTest::newRow("layout") << "AvSetLayout";
        QTest::newRow("remembered state") << "SetLastScreenState";
    }

    void screenCallFailures()
    {
        QFETCH(QString, operation);
        // FailAlways keeps failing until ClearFaults, so every screen call made by Init, the
        // layout change and the maximise fails, yet the grid's own state still changes.
        simctl::FailAlways(operation.toStdString(), SVC_ERR_NOT_FOUND);
        VideoManager grid;
        grid.Init(0, true, 0);
        grid.SetPaneLayout(VIDEO_LAYOUT_9);
        grid.OnDoubleClickPane(4);
        QCOMPARE(PaneCount(grid), 9);
        QCOMPARE(grid.GetCurLayout(), int(VIDEO_LAYOUT_9));
        QVERIFY(grid.IsMaximized());
        // Faults are cleared before the second double click, so the restore runs against a working
        // service.
        simctl::ClearFaults();
        grid.OnDoubleClickPane(4);
        QVERIFY(!grid.IsMaximized());
    }

    void refusals()
    {
        VideoManager grid;
        // Before Init there is no screen, so both calls leave the grid without panes.
        grid.ResetPanes(); // before Init: logged, nothing else
        grid.SetPaneLayout(VIDEO_LAYOUT_16);
        QCOMPARE(PaneCount(grid), 0);
        grid.Init(0, true, 0);
        // The second Init is ignored, so the screen id stays 0.
        grid.Init(2, true, 16); // only once
        QCOMPARE(grid.GetScreenId(), 0);
        // VIDEO_LAYOUT_M_N and a negative value are both refused, which leaves layout 4 with four
        // panes.
        grid.SetPaneLayout(VIDEO_LAYOUT_M_N);
        grid.SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(-1));
        QCOMPARE(grid.GetCurLayout(), int(VIDEO_LAYOUT_4));
        QCOMPARE(PaneCount(grid), 4);
        // Neither 64 nor 7 names a created pane in this four-pane grid, so selecting 7 leaves no
        // pane selected.
        QVERIFY(!grid.IsValidPane(64));
        QVERIFY(!grid.IsValidPane(7));
        grid.SetSelPane(7);
        QCOMPARE(grid.GetSelPaneIndex(), -1);
        QVERIFY(!grid.GetSelPane());
    }

    // Fewer panes only hides the others: they keep playing and their slots.
    void smallerLayoutHidesWithoutStopping()
    {
        const CHN_ID chn = videotest::ChannelNamed("Lobby Cam 02");
        // ChannelNamed gives a positive id only when the demo site has that channel.
        QVERIFY(chn > 0);
        VideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.show();
        grid.SetPaneLayout(VIDEO_LAYOUT_16);
        QCOMPARE(PaneCount(grid), 16);
        QVERIFY(ScreenMatches(grid));
        VideoPlay* pane9 = grid.GetPane(9);
        pane9->ReplayLive(chn, STREAM_TYPE_AUTO);
        // Waits until the service reports live play for the handle of pane 9.
        QTRY_COMPARE(videotest::StatusOf(pane9->GetHwnd()).playType, int(VIDEO_PLAY_LIVE));
        // Pane 9 is selected and then falls outside layout 4, so the selection moves to pane 0.
        grid.SetSelPane(9);
        grid.SetPaneLayout(VIDEO_LAYOUT_4);
        QVERIFY(pane9->isHidden());
        QCOMPARE(grid.GetPane(9), pane9);
        QTest::qWait(100); // a stop would have reached the stand-in by now
        QCOMPARE(videotest::StatusOf(pane9->GetHwnd()).playType, int(VIDEO_PLAY_LIVE));
        QCOMPARE(grid.GetSelPaneIndex(), 0);
        QCOMPARE(ServiceLayout(0), int(VIDEO_LAYOUT_4));
        // Seven panes do not fit in four, so the grid takes layout 9.
        grid.SetPaneCount(7);
        QCOMPARE(grid.GetCurLayout(), int(VIDEO_LAYOUT_9));
    }

    // Values the library counts as four panes but arranges 2x2 still get their panes.
    void layoutsArrangedAsFourCreateFourPanes()
    {
        VideoManager grid;
        grid.Init(9, true, 0);
        // Screen 9 starts with one pane; layout 5 must add the three missing panes, and the layout
        // manager shows four.
        QCOMPARE(PaneCount(grid), 1);
        grid.SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(5));
        QCOMPARE(PaneCount(grid), 4);
        QCOMPARE(grid.GetLayoutManager()->m_nShowCount, 4);
    }

    // A real double click maximises; another restores. The library hears layout 0 while maximised.
    void doubleClickMaximisesAndRestores()
    {
        VideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.show();
        // The window must be exposed before the mouse events are sent, or the pane never receives
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        VideoPlay* pane = grid.GetPane(2);
        QTest::mouseDClick(pane, Qt::LeftButton, Qt::NoModifier, pane->rect().center());
        QVERIFY(grid.IsMaximized());
        QCOMPARE(grid.GetSelPaneIndex(), 2);
        QVERIFY(grid.GetPane(0)->isHidden());
        QVERIFY(!pane->isHidden());
        // While the grid is maximised, the service holds VIDEO_LAYOUT_1 for the screen and the
        // play pane is the maximised one.
        QCOMPARE(ServiceLayout(0), int(VIDEO_LAYOUT_1));
        QCOMPARE(grid.GetPlayPane(), 2);
        QTest::mouseDClick(pane, Qt::LeftButton, Qt::NoModifier, pane->rect().center());
        QVERIFY(!grid.IsMaximized());
        QVERIFY(!grid.GetPane(0)->isHidden());
        QCOMPARE(ServiceLayout(0), int(VIDEO_LAYOUT_4));
        // A new layout ends a maximised view.
        grid.OnDoubleClickPane(1);
        // A maximised view entered on pane 1 ends with the layout change, which shows nine panes.
        grid.SetPaneLayout(VIDEO_LAYOUT_9);
        QVERIFY(!grid.IsMaximized());
        QCOMPARE(grid.GetLayoutManager()->m_nShowCount, 9);
    }

    void doubleClickInTheSinglePaneLayout()
    {
        VideoManager grid;
        grid.Init(9, true, 0);
        // Even with a single pane, a double click toggles the maximised state.
        grid.OnDoubleClickPane(0);
        QVERIFY(grid.IsMaximized());
        QCOMPARE(ServiceLayout(9), int(VIDEO_LAYOUT_1));
        grid.OnDoubleClickPane(0);
        QVERIFY(!grid.IsMaximized());
    }

    void playbackGridRefusesDoubleClickWhileDisabled()
    {
        PlaybackVideoManager grid;
        grid.Init(1, false, 16);
        // The public flag makes OnDoubleClickPane ignore the click; clearing it restores normal
        // handling.
        grid.m_bDisableDoubleClick = true;
        grid.OnDoubleClickPane(3);
        QVERIFY(!grid.IsMaximized());
        grid.m_bDisableDoubleClick = false;
        grid.OnDoubleClickPane(3);
        QVERIFY(grid.IsMaximized());
        // The spy must exist before ResetPanes, which emits close_all_panel once and ends the
        // maximised view.
        QSignalSpy closeAll(&grid, &VideoManager::close_all_panel);
        grid.ResetPanes();
        QCOMPARE(closeAll.count(), 1);
        QVERIFY(!grid.IsMaximized());
    }

    // Pane 2 dropped on pane 5: the slots, indexes and handles change places.
    void paneDroppedOnAnotherSwaps()
    {
        VideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.SetPaneLayout(VIDEO_LAYOUT_9);
        grid.show();
        VideoPlay* dragged = grid.GetPane(2);
        VideoPlay* target = grid.GetPane(5);
        const N_HWND h2 = dragged->GetHwnd();
        const N_HWND h5 = target->GetHwnd();
        auto mime = PaneDrag(0, 2);
        // Drop reports whether the target accepted the drag.
        QVERIFY(videotest::Drop(target, mime.get()));
        QCOMPARE(grid.GetPane(5), dragged);
        QCOMPARE(grid.GetPane(2), target);
        QCOMPARE(dragged->GetPaneIndex(), 5);
        QCOMPARE(target->GetPaneIndex(), 2);
        QCOMPARE(grid.GetHandles()[5], h2);
        QCOMPARE(grid.GetHandles()[2], h5);
        // The selection follows the dragged pane to its new index, 5.
        QCOMPARE(grid.GetSelPaneIndex(), 5);
        QVERIFY(ScreenMatches(grid));
        QCOMPARE(grid.GetLayoutManager()->GetPaneList().at(5), dragged);
        // A pane of another screen is refused.
        VideoPlay* pane0 = grid.GetPane(0);
        VideoPlay* pane1 = grid.GetPane(1);
        // A drag from screen 3 onto a screen 0 grid is refused, and no slot changes.
        auto foreign = PaneDrag(3, 1);
        QVERIFY(!videotest::Drop(pane0, foreign.get()));
        QCOMPARE(grid.GetPane(0), pane0);
        QCOMPARE(grid.GetPane(1), pane1);
    }

    void playPane_data()
    {
        QTest::addColumn<QList<int>>("busy");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<int>("expected");
        // Columns: the panes made busy, the selection (-1 for none), whether to maximise, and the
        // expected play pane. For example, with 0 and 2 busy and 2 selected, the first idle shown
        // pane, 1, is chosen.
        QTest::newRow("idle selection") << QList<int>{ 0 } << 2 << false << 2;
        QTest::newRow("busy selection: first idle shown pane") << QList<int>{ 0, 2 } << 2 << false << 1;
        QTest::newRow("no selection: first idle") << QList<int>{ 0 } << -1 << false << 1;
        QTest::newRow("all busy, no selection") << QList<int>{ 0, 1, 2, 3 } << -1 << false << 0;
        QTest::newRow("all busy: the selection") << QList<int>{ 0, 1, 2, 3 } << 3 << false << 3;
        QTest::newRow("maximised: the selection even when busy") << QList<int>{ 1 } << 1 << true << 1;
    }

    void playPane()
    {
        QFETCH(QList<int>, busy);
        QFETCH(int, selected);
        QFETCH(bool, maximised);
        QFETCH(int, expected);
        const CHN_ID chn = videotest::ChannelNamed("Lobby Cam 01");
        VideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.show();
        // All busy panes are started first, then each is awaited, so GetPlayPane sees them as
        // non-idle.
        for (int i : busy)
            grid.GetPane(i)->ReplayLive(chn, STREAM_TYPE_AUTO);
        for (int i : busy)
            QTRY_VERIFY(grid.GetPane(i)->GetPlayStatus().playType != VIDEO_PLAY_IDLE);
        if (selected >= 0)
            grid.SetSelPane(selected);
        // Only rows with a selection ask for maximise, so selected is a valid index here.
        if (maximised)
            grid.OnDoubleClickPane(selected);
        QCOMPARE(grid.GetPlayPane(), expected);
    }

    void selectionSignalsAndBorder()
    {
        const CHN_ID chn = videotest::ChannelNamed("Lobby Cam 03");
        VideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.GetPane(3)->ReplayLive(chn, STREAM_TYPE_AUTO);
        QTRY_COMPARE(grid.GetPane(3)->GetPlayStatus().chnId, chn);
        QSignalSpy selChn(&grid, &VideoManager::sel_chn);
        QSignalSpy refresh(&grid, &VideoManager::sel_pane_refresh);
        QSignalSpy patrol(&grid, &VideoManager::sel_patrol);
        // A real click selects pane 3 and emits its channel on sel_chn, plus a refresh. Nothing
        // goes to sel_patrol, because the pane plays a channel.
        QTest::mouseClick(grid.GetPane(3), Qt::LeftButton, Qt::NoModifier, grid.GetPane(3)->rect().center());
        QCOMPARE(grid.GetSelPaneIndex(), 3);
        QVERIFY(!selChn.isEmpty());
        QCOMPARE(selChn.last().at(0).toLongLong(), chn);
        QVERIFY(!refresh.isEmpty());
        QCOMPARE(patrol.count(), 0);
        QCOMPARE(grid.GetSelPane(), grid.GetPane(3));
        // The selected pane carries kSelPaneStyle; selecting another pane returns it to
        // kPaneStyle.
        QCOMPARE(grid.GetPane(3)->styleSheet(), QString::fromLatin1(VideoManager::kSelPaneStyle));
        grid.SetSelPane(1);
        QCOMPARE(grid.GetPane(3)->styleSheet(), QString::fromLatin1(VideoManager::kPaneStyle));
    }

    void selectingASequencePaneNamesItsSequence()
    {
        CPatrolBean tour;
        tour.name = "Grid tour";
        tour.interval = 30;
        tour.chnList.push_back({ videotest::ChannelNamed("Lobby Cam 01"), STREAM_TYPE_AUTO, 0, std::string() });
        // A patrol of one channel at interval 30; AddPatrol gives a positive id on success.
        const long long id = simctl::AddPatrol(tour);
        QVERIFY(id > 0);
        VideoManager grid;
        grid.Init(0, true, 0);
        grid.GetPane(1)->PlayPatrol(id);
        QSignalSpy patrol(&grid, &VideoManager::sel_patrol);
        // Selecting the pane that plays the patrol emits sel_patrol exactly once, with the patrol
        // id.
        grid.SetSelPane(1);
        QCOMPARE(patrol.count(), 1);
        QCOMPARE(patrol.first().at(0).toLongLong(), id);
    }

    // The grid as a saved view: one resource per slot, the panes beyond the layout empty.
    void currentView()
    {
        const CHN_ID a = videotest::ChannelNamed("Lobby Cam 01");
        const CHN_ID b = videotest::ChannelNamed("Lobby Cam 04");
        VideoManager grid;
        grid.Init(0, true, 0);
        grid.SetPaneLayout(VIDEO_LAYOUT_9);
        grid.GetPane(0)->ReplayLive(a, STREAM_TYPE_SUB);
        grid.GetPane(4)->ReplayLive(b, STREAM_TYPE_AUTO);
        grid.SetPaneLayout(VIDEO_LAYOUT_4); // pane 4 plays on, hidden
        QTRY_COMPARE(grid.GetPane(0)->GetPlayStatus().chnId, a);
        QTRY_COMPARE(grid.GetPane(4)->GetPlayStatus().chnId, b);
        QTRY_COMPARE(grid.GetPane(0)->GetPlayStatus().chnId, a);
        CViewBean view;
        view.id = 42;
        // After GetCurView exactly 64 entries remain and key 70 is gone; the view id is kept and
        // the layout is filled in.
        view.resMap[70].chnId = 9; // left over: cleared
        grid.GetCurView(view);
        QCOMPARE(view.layout, int(VIDEO_LAYOUT_4));
        QCOMPARE(view.id, 42LL);
        QCOMPARE(int(view.resMap.size()), 64);
        QCOMPARE(view.resMap[0].chnId, a);
        // Pane 4 plays but lies beyond layout 4, so its slot is empty, and idle pane 1 is empty as
        // well.
        QCOMPARE(view.resMap[4].chnId, 0LL);
        QCOMPARE(view.resMap[1].chnId, 0LL);
    }

    // The PTZ button toggles the panel on the selected pane and moves it to another pane.
    void ptzPanelFollowsTheSelectedPane()
    {
        auto* panel = new RecordingPtzPanel;
        // The hook hands out this panel. The previous hook, returned by Set, is kept in
        // Hooks().ptz for cleanup's reset.
        videotest::Hooks().ptz = videohooks::CreatePtzPanel().Set([panel]() -> PtzPanelBase* { return panel; });
        const CHN_ID dome = videotest::ChannelNamed("PTZ Dome Entrance");
        QVERIFY(dome > 0);
        QWidget page;
        // The grid hangs from a page, because the floating panel is parented to the grid's parent
        // widget.
        auto* grid = new VideoManager(&page);
        page.resize(800, 600);
        grid->resize(800, 600);
        grid->Init(0, true, 0);
        QCOMPARE(grid->GetPtzPanel(), panel);
        page.show();
        for (int i : { 0, 1 })
            grid->GetPane(i)->ReplayLive(dome, STREAM_TYPE_AUTO);
        // Both panes must report PTZ support before the panel is asked to show.
        QTRY_VERIFY(grid->GetPane(0)->IsPtzSupported() && grid->GetPane(1)->IsPtzSupported());
        grid->OnShowPtz(0);
        QVERIFY(panel->m_bOpen);
        QVERIFY(panel->isVisible());
        // Pane index 0 is titled "Window1", and the panel is bound to that pane's channel and
        // handle.
        QCOMPARE(panel->titles.last(), QStringLiteral("Window1"));
        QCOMPARE(panel->lastChn, dome);
        QCOMPARE(panel->lastHwnd, grid->GetPane(0)->GetHwnd());
        // Pressing on pane 1 moves the open panel and the selection there; pressing on the same
        // pane again closes it.
        grid->OnShowPtz(1);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->m_nWndId, 1);
        QCOMPARE(grid->GetSelPaneIndex(), 1);
        grid->OnShowPtz(1);
        QVERIFY(!panel->m_bOpen);
        QVERIFY(!panel->isVisible());
        // An idle pane hides an open panel; selecting the camera again brings it back.
        grid->OnShowPtz(1);
        // Selecting the idle pane 2 hides the panel but leaves it open, so reselecting pane 1
        // shows it again.
        grid->SetSelPane(2);
        QVERIFY(!panel->isVisible());
        QVERIFY(panel->m_bOpen);
        grid->SetSelPane(1);
        QVERIFY(panel->isVisible());
        // Stopping the bound pane hides it; a reset closes it.
        grid->StopPane(1);
        QVERIFY(!panel->isVisible());
        grid->ResetPanes();
        QVERIFY(!panel->m_bOpen);
    }

    void configurationDialogThroughItsHook()
    {
        QWidget* seen = nullptr;
        int calls = 0;
        // The pane's sys_config signal makes the grid run the hook with itself as the parent.
        videotest::Hooks().sysConfig = videohooks::RunSysConfigDlg().Set([&](QWidget* parent) {
            seen = parent;
            ++calls;
        });
        VideoManager grid;
        grid.Init(0, true, 0);
        emit grid.GetPane(2)->sys_config();
        QCOMPARE(calls, 1);
        QCOMPARE(seen, &grid);
    }

    // The floating tools hang from the page, which may destroy them before the grid.
    void toolsGoneBeforeTheGrid()
    {
        // The page owns the grid through the parent link, so resetting the page destroys the grid
        // as well.
        auto page = std::make_unique<QWidget>();
        auto* grid = new VideoManager(page.get());
        grid->Init(0, true, 0);
        QCOMPARE(grid->GetPtzPanel()->parentWidget(), page.get());
        // Once the panel is deleted directly, GetPtzPanel answers null, and the calls that follow
        // must cope without it.
        delete grid->GetPtzPanel();
        QVERIFY(!grid->GetPtzPanel());
        grid->OnShowPtz(0);
        grid->SetSelPane(1);
        page.reset();
    }
};

ORVANE_TEST(TestVideoManager);
#include "tst_video_manager.moc"
