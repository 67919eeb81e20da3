// The live grid: one channel, groups, lists and saved views opened into its
// panes through the stand-in, the view sequences shown in the panes, and
// the panes' questions about them.
#include <QtTest>

#include <QMimeData>
#include <QSignalSpy>

#include "test_registry.h"
#include "video/custom_video_seq_display.h"
#include "video/default_video_seq_display.h"
#include "video/layout_manager.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_hooks.h"
#include "video/video_seq_display.h"
#include "video_test_util.h"

// Lets CViewBean travel inside a QVariant, which the signal spies need so that value<CViewBean>()
// can read back the setCurPlayView argument.
Q_DECLARE_METATYPE(CViewBean)

namespace {

// Channels each pane asked the stand-in for, -1 for an idle window.
QList<qint64> Requested(const VideoManager& grid, int count)
{
    QList<qint64> out;
    for (int i = 0; i < count; ++i) {
        const VideoPlay* pane = grid.GetPane(i);
        // A missing pane is reported as -2, distinct from -1 for an idle window. A comparison
        // against an expected list therefore fails when the grid has fewer panes than were
        // counted.
        if (!pane) {
            out << -2;
            continue;
        }
        // Status is looked up by the pane's window handle through videotest::StatusOf, not through
        // the pane's own GetPlayStatus.
        const CPlayStatusBean status = videotest::StatusOf(pane->GetHwnd());
        out << (status.playType == VIDEO_PLAY_IDLE ? -1 : status.chnId);
    }
    return out;
}

// Copies ids[from] through ids[from+count-1] into the qint64 list form that Requested returns.
// from+count must not exceed ids.size().
QList<qint64> ToList(const std::vector<CHN_ID>& ids, int from, int count)
{
    QList<qint64> out;
    for (int i = from; i < from + count; ++i)
        out << ids[static_cast<size_t>(i)];
    return out;
}

struct Grid {
    Grid()
    {
        grid.resize(800, 600);
        // Screen 0 is the screen whose saved state customView reads back with GetScreenState(0,
        // ...).
        grid.Init(0, true, 0);
        grid.show();
    }
    // Waits until every request sent so far reached the stand-in.
    bool Settled(const QList<qint64>& expected, int count)
    {
        // Requests reach the panes later than the call that made them, so this polls for up to 5
        // seconds. On a timeout, the actual and expected lists are logged next to the failing
        // check.
        if (QTest::qWaitFor([&] { return Requested(grid, count) == expected; }, 5000))
            return true;
        qWarning() << "panes request" << Requested(grid, count) << "expected" << expected;
        return false;
    }
    LiveVideoManager grid;
};

} // namespace

class TestLiveVideoManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Metatypes are registered before any spy or signal carries these types, and the service
        // must be running before any test asks for cameras.
        qRegisterMetaType<CViewBean>("CViewBean");
        RegisterVideoMetaTypes();
        QVERIFY(videotest::StartService());
    }
    // Faults queued with FailNext are cleared after each test, so an unused fault cannot hit the
    // next test.
    void cleanup() { simctl::ClearFaults(); }

    // The channel goes to the play pane and into the history; a history pick does not.
    void oneChannel()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(3);
        Grid g;
        QSignalSpy history(&g.grid, &LiveVideoManager::record_history);
        // Pane 2 is selected, so the stream plays there. Only the first four panes are compared.
        g.grid.SetSelPane(2);
        g.grid.OnPlayStream(cams[0], STREAM_TYPE_SUB);
        QVERIFY(g.Settled({ -1, -1, cams[0], -1 }, 4));
        QCOMPARE(history.count(), 1);
        QTRY_VERIFY(g.grid.GetPane(2)->GetPlayStatus().playType != VIDEO_PLAY_IDLE);
        g.grid.OnPlayHistory(cams[1]); // selection busy: the first idle pane
        QVERIFY(g.Settled({ cams[1], -1, cams[0], -1 }, 4));
        // A history pick is not recorded again, so record_history still has only the first entry.
        QCOMPARE(history.count(), 1);
        // A drag names its pane directly: cams[2] goes to pane 3 and, unlike a history pick, is
        // recorded.
        g.grid.OnPlayDragVideoChn(3, cams[2]);
        QVERIFY(g.Settled({ cams[1], -1, cams[0], cams[2] }, 4));
        QCOMPARE(history.count(), 2);
        g.grid.OnPlayDragVideoChn(40, cams[2]); // no such pane: nothing
        QCOMPARE(history.count(), 2);
    }

    // Tree nodes dropped on panes: a camera plays in that pane, a device or
    // group fills the grid from pane 0.
    void treeDrops()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(6);
        Grid g;
        QSignalSpy history(&g.grid, &LiveVideoManager::record_history);
        QMimeData camera;
        camera.setProperty("type", 1002);
        camera.setProperty("id", QVariant::fromValue<qlonglong>(cams[5]));
        camera.setProperty("lNodeType", 0x8); // a video channel
        // A single channel plays in the pane it was dropped on and adds one history record.
        QVERIFY(videotest::Drop(g.grid.GetPane(2), &camera));
        QVERIFY(g.Settled({ -1, -1, cams[5], -1 }, 4));
        QCOMPARE(history.count(), 1);
        QMimeData device;
        device.setProperty("type", 1002);
        device.setProperty("lNodeType", 0x4); // a device
        QVariantList chnList;
        for (int i = 0; i < 5; ++i)
            chnList << QVariant::fromValue<qlonglong>(cams[static_cast<size_t>(i)]);
        device.setProperty("chnList", chnList);
        device.setProperty("nCount", 5);
        // Five channels dropped on pane 3 still start at pane 0 and switch the grid to the 3x3
        // layout, leaving panes 5 to 8 idle. The whole drop counts as one history record.
        QVERIFY(videotest::Drop(g.grid.GetPane(3), &device));
        QCOMPARE(g.grid.GetCurLayout(), int(VIDEO_LAYOUT_9));
        QVERIFY(g.Settled({ cams[0], cams[1], cams[2], cams[3], cams[4], -1, -1, -1, -1 }, 9));
        QCOMPARE(history.count(), 2);
        // Checked channels dragged together are refused.
        QMimeData checked;
        checked.setProperty("type", 1004);
        QVERIFY(!videotest::Drop(g.grid.GetPane(0), &checked));
    }

    // The page's playing-channel registry follows the grid's panes: filled as
    // they play, emptied as they stop and when the grid goes.
    void playingRegistries_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("registry");
        // Each row gives a screen number and the one of the four registries it should fill. Screen
        // 5 is expected to fill none.
        QTest::newRow("live page") << 2 << "live";
        QTest::newRow("people counting") << 7 << "passenger";
        QTest::newRow("face monitoring") << 9 << "face";
        QTest::newRow("vehicle monitoring") << 11 << "vehicle";
        QTest::newRow("alarm pop-up keeps none") << 5 << "";
    }

    void playingRegistries()
    {
        QFETCH(int, screen);
        QFETCH(QString, registry);
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(2);
        // Records what the screen's registry is told; any other registry told anything is a fault.
        struct Recorder {
            explicit Recorder(const QString& mine)
            {
                const QStringList names = { "live", "passenger", "face", "vehicle" };
                for (int i = 0; i < names.size(); ++i) {
                    const bool own = names.at(i) == mine;
                    // Set returns the function it replaces. It is kept in oldAdd or oldRemove at
                    // the same index so the destructor can put each one back.
                    oldAdd.push_back(all[static_cast<size_t>(i)]->add.Set([this, own](CHN_ID chn, N_HWND hwnd) {
                        if (own)
                            playing[hwnd] = chn;
                        else
                            ++foreign;
                    }));
                    oldRemove.push_back(all[static_cast<size_t>(i)]->remove.Set([this, own](N_HWND hwnd) {
                        if (own)
                            playing.erase(hwnd);
                    }));
                }
            }
            // Puts back every saved hook so later tests see the registries as they were. rec is
            // destroyed at the end of the test, after the grid's own block has ended.
            ~Recorder()
            {
                for (size_t i = 0; i < all.size(); ++i) {
                    all[i]->add.Set(oldAdd[i]);
                    all[i]->remove.Set(oldRemove[i]);
                }
            }
            std::vector<videohooks::PlayingRegistryHooks*> all = { &videohooks::LivePlaying(),
                &videohooks::PassengerPlaying(), &videohooks::FacePlaying(), &videohooks::VehiclePlaying() };
            std::vector<VideoHook<void(CHN_ID, N_HWND)>::Function> oldAdd;
            std::vector<VideoHook<void(N_HWND)>::Function> oldRemove;
            std::map<N_HWND, CHN_ID> playing;
            int foreign = 0;
        } rec(registry);
        std::map<N_HWND, CHN_ID>& playing = rec.playing;
        {
            // The grid lives in its own block so it is destroyed before the final checks, which
            // expect the registry emptied when the grid goes.
            LiveVideoManager grid;
            grid.resize(800, 600);
            grid.Init(screen, true, 0);
            grid.SetPaneLayout(VIDEO_LAYOUT_4);
            grid.show();
            std::list<CHN_ID> group(cams.begin(), cams.end());
            grid.OnPlayGroup(group);
            // Two cameras in a four-pane layout should register both panes by window handle,
            // unless the screen keeps no registry.
            const size_t expected = registry.isEmpty() ? 0 : 2;
            if (expected) {
                QTRY_COMPARE(playing.size(), expected);
                QCOMPARE(playing[grid.GetPane(0)->GetHwnd()], cams[0]);
                QCOMPARE(playing[grid.GetPane(1)->GetHwnd()], cams[1]);
                // Stopping pane 1 should remove only its handle, leaving cams[0] registered.
                grid.StopPane(1);
                QTRY_COMPARE(playing.size(), size_t(1));
            } else {
                // With no registry, this first waits until pane 1 is really playing. Otherwise the
                // empty check that follows could pass before any registration had a chance to
                // happen.
                QTRY_VERIFY(grid.GetPane(1)->GetPlayStatus().playing);
                QVERIFY(playing.empty());
            }
        }
        // Destroying the grid must remove the entries still registered.
        QVERIFY(playing.empty());
        // A call to any registry other than the screen's own is counted in foreign and must never
        // happen.
        QCOMPARE(rec.foreign, 0);
    }

    void groupFills_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("maxPlayCount");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("playing");
        // maxPlayCount caps how many channels play. Ten channels on a four-pane page play only
        // four in layout 4, while seventeen channels need the 5x5 layout 25.
        QTest::newRow("five channels: 3x3, four idle") << 5 << 64 << int(VIDEO_LAYOUT_9) << 5;
        QTest::newRow("ten on a four-pane page") << 10 << 4 << int(VIDEO_LAYOUT_4) << 4;
        QTest::newRow("one channel") << 1 << 64 << int(VIDEO_LAYOUT_1) << 1;
        QTest::newRow("seventeen") << 17 << 64 << int(VIDEO_LAYOUT_25) << 17;
    }

    void groupFills()
    {
        QFETCH(int, channels);
        QFETCH(int, maxPlayCount);
        QFETCH(int, layout);
        QFETCH(int, playing);
        // One extra camera is kept for pane 30, which the group of the first channels cameras
        // never reaches.
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(channels + 1);
        Grid g;
        g.grid.SetMaxPlayCount(maxPlayCount);
        // Something already plays in a pane the group will not reach.
        g.grid.SetPaneLayout(VIDEO_LAYOUT_64);
        g.grid.GetPane(30)->ReplayLive(cams[static_cast<size_t>(channels)], STREAM_TYPE_AUTO);
        QTRY_VERIFY(videotest::StatusOf(g.grid.GetPane(30)->GetHwnd()).playType != VIDEO_PLAY_IDLE);
        QSignalSpy history(&g.grid, &LiveVideoManager::record_history);
        std::list<CHN_ID> group(cams.begin(), cams.begin() + channels);
        g.grid.OnPlayGroup(group);
        QCOMPARE(g.grid.GetCurLayout(), layout);
        QList<qint64> expected = ToList(cams, 0, playing);
        // Panes of the chosen layout beyond the playing ones are expected idle, so the expectation
        // is padded with -1 up to m_nShowCount. For example, five channels in layout 9 give five
        // ids then four -1.
        const int shown = g.grid.GetLayoutManager()->m_nShowCount;
        while (expected.size() < shown)
            expected << -1;
        QVERIFY(g.Settled(expected, shown));
        // Panes beyond the group are stopped too, hidden or not, up to the count.
        const N_HWND pane30 = g.grid.GetPane(30)->GetHwnd();
        // Pane 30 is stopped only when its index is below maxPlayCount: with 64 it goes idle, with
        // 4 it keeps playing. The playing case is checked after a short fixed wait, since no event
        // marks it.
        if (30 < maxPlayCount) {
            QTRY_COMPARE(videotest::StatusOf(pane30).playType, int(VIDEO_PLAY_IDLE));
        } else {
            QTest::qWait(100);
            QVERIFY(videotest::StatusOf(pane30).playType != VIDEO_PLAY_IDLE);
        }
        // The whole group is one history record, and an empty group adds none.
        QCOMPARE(history.count(), 1);
        std::list<CHN_ID> empty;
        g.grid.OnPlayGroup(empty);
        QCOMPARE(history.count(), 1);
    }

    // Ids beyond 32 bits reach the panes whole.
    void channelListOfTheAlarmPopUp()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(3);
        // Every camera id must be larger than 32 bits for this test to show anything.
        for (CHN_ID chn : cams)
            QVERIFY(chn > 0xFFFFFFFFLL);
        Grid g;
        g.grid.PlayChnList(ToList(cams, 0, 3));
        QVERIFY(g.Settled({ cams[0], cams[1], cams[2], -1 }, 4));
        // A second list replaces the first: panes past its length are stopped, not left playing.
        g.grid.PlayChnList({ cams[2] });
        QVERIFY(g.Settled({ cams[2], -1, -1, -1 }, 4));
    }

    // A custom view: channels, a sequence, an empty resource; the layout and view remembered.
    void customView()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(4);
        CPatrolBean tour;
        tour.name = "View tour";
        tour.interval = 30;
        // The tour holds only cams[3], so pane 3, bound to the sequence, is expected to show
        // cams[3].
        tour.chnList.push_back({ cams[3], STREAM_TYPE_AUTO, 0, std::string() });
        const long long tourId = simctl::AddPatrol(tour);
        QVERIFY(tourId > 0);
        CViewBean view;
        view.name = "Test view";
        view.type = 1;
        view.layout = VIDEO_LAYOUT_4;
        view.resMap[0].chnId = cams[0];
        view.resMap[1].chnId = cams[1];
        view.resMap[2].chnId = 0; // nothing bound
        view.resMap[3].seqFlag = 1;
        view.resMap[3].seqId = tourId;
        view.resMap[5].chnId = cams[2]; // beyond the layout
        view.id = simctl::AddView(view);
        QVERIFY(view.id > 0);
        Grid g;
        g.grid.SetPaneLayout(VIDEO_LAYOUT_9);
        // Pane 2 already plays cams[2]. The view binds nothing there, so the pane must end idle
        // rather than keep the old stream.
        g.grid.GetPane(2)->ReplayLive(cams[2], STREAM_TYPE_AUTO);
        g.grid.OnPlayView(view);
        QCOMPARE(g.grid.GetCurLayout(), int(VIDEO_LAYOUT_4));
        QVERIFY(g.Settled({ cams[0], cams[1], -1, cams[3] }, 4));
        QCOMPARE(g.grid.GetPane(3)->GetSequenceId(), qint64(tourId));
        // resMap[5] lies outside the four-pane layout, so pane 5 is not started.
        QCOMPARE(videotest::StatusOf(g.grid.GetPane(5)->GetHwnd()).playType, int(VIDEO_PLAY_IDLE));
        simctl::ScreenState state;
        // Opening a view is expected to save its id and layout as screen 0's state.
        QVERIFY(simctl::GetScreenState(0, state));
        QCOMPARE(state.lastViewId, view.id);
        QCOMPARE(state.lastLayout, int(VIDEO_LAYOUT_4));
    }

    // The default view takes the first channels with the live right, group by group.
    void defaultView()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(12);
        // cams[1] is given only the playback right, so the default view skips it and takes the
        // next four.
        QCOMPARE(simctl::SetChannelRights(cams[1], CHANNEL_RIGHT_PLAYBACK), 0);
        CViewBean view;
        view.type = 0;
        view.layout = VIDEO_LAYOUT_4;
        view.id = 5;
        Grid g;
        g.grid.OnPlayView(view);
        QVERIFY(g.Settled({ cams[0], cams[2], cams[3], cams[4] }, 4));
        // A channel that cannot be read counts as one without the right.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        // With one GetChnInfo failure, cams[0] is skipped as well, so the view starts at cams[2].
        g.grid.OnPlayView(view);
        QVERIFY(g.Settled({ cams[2], cams[3], cams[4], cams[5] }, 4));
    }

    // Each view of the custom sequence goes into the panes; setCurPlayView names it.
    void customSequenceShowsItsViews()
    {
        QVERIFY(videotest::FreshDemoSite());
        Grid g;
        QSignalSpy shown(&g.grid, &LiveVideoManager::setCurPlayView);
        QSignalSpy refresh(&g.grid, &VideoManager::sel_pane_refresh);
        QList<qint64> all;
        g.grid.OnPlayCustomViewSeq(all, 5);
        QVERIFY(g.grid.IsSeqRunning());
        QVERIFY(!refresh.isEmpty());
        QCOMPARE(shown.count(), 1);
        // With an empty list, the sequence is expected to start at the demo view named Lobby
        // Overview, and setCurPlayView carries that view.
        QCOMPARE(QString::fromStdString(shown.last().at(0).value<CViewBean>().name), QStringLiteral("Lobby Overview"));
        const QList<qint64> lobby = { videotest::ChannelNamed("Lobby Cam 01"), videotest::ChannelNamed("Lobby Cam 02"),
            videotest::ChannelNamed("Lobby Cam 03"), videotest::ChannelNamed("Lobby Cam 04") };
        QVERIFY(g.Settled(lobby, 4));
        g.grid.NextSeq(); // "Entrances": a layout of its own
        QCOMPARE(shown.count(), 2);
        // Each shown view applies its own layout, so the current layout is compared with the
        // emitted view's layout rather than a fixed value.
        QCOMPARE(g.grid.GetCurLayout(), shown.last().at(0).value<CViewBean>().layout);
        // Opening a channel stops the sequence.
        g.grid.OnPlayStream(lobby[0], STREAM_TYPE_AUTO);
        QVERIFY(!g.grid.IsSeqRunning());
    }

    void defaultSequenceShowsPages()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(6);
        Grid g;
        CViewBean view;
        view.type = 0;
        view.layout = VIDEO_LAYOUT_4;
        g.grid.OnPlayDefaultViewSeq(view, 5);
        QVERIFY(g.Settled(ToList(cams, 0, 4), 4));
        // OnTimeout is called directly to step one page without waiting for the timer. Six cameras
        // paged four at a time wrap round, so the second page is cams 4, 5, 0, 1.
        g.grid.GetDefaultSeq()->OnTimeout();
        QVERIFY(g.Settled({ cams[4], cams[5], cams[0], cams[1] }, 4));
        // Starting the custom sequence stops the default one.
        QList<qint64> none;
        g.grid.OnPlayCustomViewSeq(none, 5);
        QVERIFY(!g.grid.GetDefaultSeq()->IsRunning());
        QVERIFY(g.grid.GetCustomSeq()->IsRunning());
    }

    // A page with more channels than panes exist fills only existing panes.
    void defaultPageBeyondThePanes()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(9);
        Grid g;
        CViewBean view;
        view.type = 0;
        view.layout = VIDEO_LAYOUT_1;
        std::list<CHN_ID> page(cams.begin(), cams.end());
        // Layout 1 shows one pane, yet the nine-channel page is expected to fill the first four
        // panes and no more.
        g.grid.OnPlayDefaultSeqView(view, page);
        QVERIFY(g.Settled({ cams[0], cams[1], cams[2], cams[3] }, 4));
    }

    void paneQuestionsAboutTheSequences_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("askRunning");
        QTest::addColumn<int>("askPaused");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<bool>("pausedAfter");
        // askRunning and askPaused are what a pane asks for: 0/0 stops, 1/1 pauses, 1/0 is
        // expected to leave a paused sequence paused, and 0 stops even while paused.
        QTest::newRow("stop") << false << 0 << 0 << false << false;
        QTest::newRow("pause") << false << 1 << 1 << true << true;
        QTest::newRow("never resumes") << true << 1 << 0 << true << true;
        QTest::newRow("stop while paused") << true << 0 << 1 << false << false;
    }

    void paneQuestionsAboutTheSequences()
    {
        QFETCH(bool, paused);
        QFETCH(int, askRunning);
        QFETCH(int, askPaused);
        QFETCH(bool, runningAfter);
        QFETCH(bool, pausedAfter);
        QVERIFY(videotest::FreshDemoSite());
        Grid g;
        QList<qint64> all;
        g.grid.OnPlayCustomViewSeq(all, 5);
        // PauseResumeSeq is called once on the just-started sequence, so it is paused before the
        // pane asks.
        if (paused)
            g.grid.PauseResumeSeq();
        N_BOOL running = 0;
        N_BOOL isPaused = 0;
        // The two arguments are filled in by the grid's handler during the emit, so that handler
        // has to run synchronously for the checks below to see the values.
        emit g.grid.GetPane(0)->sigGetMultiSeqStatus(running, isPaused);
        QCOMPARE(running, 1);
        QCOMPARE(isPaused, paused ? 1 : 0);
        QSignalSpy refresh(&g.grid, &VideoManager::sel_pane_refresh);
        emit g.grid.GetPane(0)->sigSetMultiSeqStatus(askRunning, askPaused);
        QCOMPARE(g.grid.IsSeqRunning(), runningAfter);
        QCOMPARE(g.grid.IsSeqPaused(), pausedAfter);
        // Each state request from a pane is expected to refresh the selected pane exactly once.
        QCOMPARE(refresh.count(), 1);
    }
};

ORVANE_TEST(TestLiveVideoManager);
#include "tst_live_video_manager.moc"
