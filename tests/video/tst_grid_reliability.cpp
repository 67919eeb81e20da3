// A full grid under stress: 64 playing panes destroyed while play events
// pour in and slow requests are queued; and a device going offline and back
// while its cameras play.
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "test_registry.h"
#include "video/layout_manager.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"
#include "video_test_util.h"

namespace {

// A loaded machine may take seconds to bring the first picture up.
const int kPlayWaitMs = 20000;

// Qt warnings of the run, for faults that only warn (a running thread destroyed).
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

class TestGridReliability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        QVERIFY(videotest::StartService());
        g_previous = qInstallMessageHandler(Collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void cleanup() { simctl::ClearFaults(); }

    void destroyedWhileBusy()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(16);
        QCOMPARE(int(cams.size()), 16);
        g_warnings.clear();
        auto grid = std::make_unique<LiveVideoManager>();
        grid->resize(1024, 768);
        grid->Init(0, true, 0);
        grid->SetPaneLayout(VIDEO_LAYOUT_64);
        grid->show();
        std::list<CHN_ID> all;
        for (int i = 0; i < 64; ++i)
            all.push_back(cams[static_cast<size_t>(i % 16)]);
        grid->OnPlayGroup(all);
        QTRY_COMPARE_WITH_TIMEOUT(int(simctl::PlayWindows().size()), 64, 10000);

        std::vector<N_HWND> handles;
        for (int i = 0; i < 64; ++i)
            handles.push_back(grid->GetPane(i)->GetHwnd());
        // Slow requests queue up in every worker...
        simctl::SetLatency("AvRealPlayChangeStream", 200);
        simctl::SetLatency("AvPlayLive", 200);
        for (int i = 0; i < 64; ++i)
            grid->GetPane(i)->ReplayLive(cams[static_cast<size_t>((i + 1) % 16)], STREAM_TYPE_SUB);
        // ...while play events for every pane pour in from another thread.
        std::atomic<bool> stop { false };
        std::thread events([&stop, &handles] {
            int n = 0;
            while (!stop.load()) {
                CEventBean e;
                e.type = (n % 2) ? EVENT_PLAY_STATE_CHANGED : EVENT_PLAY_ERROR;
                e.lParam[0] = static_cast<long long>(handles[static_cast<size_t>(n % 64)]);
                e.nParam[0] = SVC_ERR_DEVICE_OFFLINE;
                simctl::InjectEvent(EVENT_GROUP_VIDEO, e);
                ++n;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        QTest::qWait(50);
        grid.reset();
        stop = true;
        events.join();
        QVERIFY(simctl::WaitEventsDelivered(10000));
        simctl::ClearFaults();
        // Queued answers and events reach nothing; no window keeps playing.
        QTest::qWait(600);
        QCoreApplication::processEvents();
        QVERIFY2(simctl::PlayWindows().empty(),
            qPrintable(QStringLiteral("%1 windows still play").arg(simctl::PlayWindows().size())));
        for (const QString& warning : qAsConst(g_warnings))
            QVERIFY2(!warning.contains(QLatin1String("QThread")), qPrintable(warning));
    }

    // Offline mid-play: "name:camera offline." in every pane of the device's
    // cameras; back online, the re-request plays again and the text goes.
    void deviceOfflineAndBack()
    {
        QVERIFY(videotest::FreshDemoSite());
        const CHN_ID cam1 = videotest::ChannelNamed("Lobby Cam 01");
        const CHN_ID cam2 = videotest::ChannelNamed("Lobby Cam 02");
        const long long lobby = videotest::DeviceNamed("NVR Lobby");
        QVERIFY(cam1 > 0 && cam2 > 0 && lobby > 0);
        LiveVideoManager grid;
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        grid.show();
        std::list<CHN_ID> group { cam1, cam2, cam1 };
        grid.OnPlayGroup(group);
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(grid.GetPane(i)->GetPlayStatus().playType, int(VIDEO_PLAY_LIVE), kPlayWaitMs);

        QCOMPARE(simctl::SetDeviceStatus(lobby, 2005), 0);
        QTRY_COMPARE(grid.GetPane(0)->GetErrorText(), QStringLiteral("Lobby Cam 01:camera offline"));
        QTRY_COMPARE(grid.GetPane(1)->GetErrorText(), QStringLiteral("Lobby Cam 02:camera offline"));
        QTRY_COMPARE(grid.GetPane(2)->GetErrorText(), QStringLiteral("Lobby Cam 01:camera offline"));
        QCOMPARE(grid.GetPane(3)->GetErrorText(), QString());

        // Each pane asks again only once it knows its play was lost.
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE(grid.GetPane(i)->GetPlayStatus().playType, int(VIDEO_PLAY_LIVE_REQUESTED));
        QCOMPARE(simctl::SetDeviceStatus(lobby, 0), 0);
        // The 30 s tick, driven here.
        for (int i = 0; i < 3; ++i)
            grid.GetPane(i)->GetSeqDisplay()->OnTimeout();
        for (int i = 0; i < 3; ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(grid.GetPane(i)->GetPlayStatus().playType, int(VIDEO_PLAY_LIVE), kPlayWaitMs);
            QTRY_COMPARE(grid.GetPane(i)->GetErrorText(), QString());
        }
    }
};

ORVANE_TEST(TestGridReliability);
#include "tst_grid_reliability.moc"
