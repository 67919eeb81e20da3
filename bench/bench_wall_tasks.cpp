// Start all and stop all over a busy wall: an 8 x 8 fixture wall of 64
// four-pane windows (256 bound sub-windows), every play and stop call taking
// 5 ms in the stand-in, run through the real canvas; beside a plain QWidget
// grid of 256 labels updated from the same calls made on a worker thread.
// Prints the UI thread's CPU time of applying the 256 results and the longest
// stall a 16 ms timer saw, and both ratios (stall target at most 2 frames).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "bench_ratio.h"
#include "bench_site.h"
#include "bench_wall_fixture.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "wall/wall_scene.h"

namespace {

// 64 windows of kPanes panes give the 256 sub-windows; if each call takes kLatencyMs, the
// baseline's start pass, which stops then plays each pane, makes 512 calls, about 2.56 s, and its
// stop pass 256 calls, about 1.28 s.
constexpr int kWindows = 64;
constexpr int kPanes = 4;
constexpr int kLatencyMs = 5;
constexpr double kFrameMs = 16.0;

WALL_ID g_wall = 0;
// Written by each benchmark run and read in main; a benchmark that did not run reads as 0 there,
// since operator[] inserts a zero.
std::map<std::string, double> g_stalls; // longest stall (ms) per benchmark

// The longest gap between ticks of a 16 ms timer while it runs, beyond the 16 ms.
class StallWatch {
public:
    // Each tick compares the time since the previous tick with 16 ms: a 50 ms gap records 34 ms,
    // and an early tick records a negative value that Longest clamps to 0. The timer only ticks
    // while this thread's event loop runs, so work that blocks the UI thread shows as a long gap.
    StallWatch()
    {
        m_timer.setInterval(16);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double gap = m_clock.nsecsElapsed() / 1e6;
            m_clock.restart();
            m_longest = std::max(m_longest, gap - kFrameMs);
        });
        m_clock.start();
        m_timer.start();
    }
    double Longest() const { return std::max(0.0, m_longest); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

// Runs the event loop (sleeping between events) until `done`.
void RunUntil(const std::function<bool()>& done)
{
    // Runs a nested event loop that checks done every 2 ms, so timers and queued results keep
    // being handled while waiting; if done already holds, it returns without entering the loop.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    if (!done())
        loop.exec();
}

void BM_WallStartStopAll(benchmark::State& state)
{
    WallScene scene(true);
    scene.resize(1280, 720);
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(g_wall, wall);
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    scene.SetWallInfo(wall, cap);
    scene.RefreshCurScene();
    scene.show();
    // The 8 x 8 fixture wall must show kWindows screens; any other count, or a window never
    // exposed, skips the benchmark.
    if (!QTest::qWaitForWindowExposed(&scene) || scene.GetScreens().size() != kWindows) {
        state.SkipWithError("the fixture wall is not drawn");
        return;
    }
    double stall = 0;
    for (auto _ : state) {
        StallWatch watch;
        // Start all and stop all each wait until the scene is no longer busy, so the watch sees
        // both phases.
        scene.StartAllPlay();
        RunUntil([&] { return !scene.IsBusy(); });
        scene.StopAllPlay();
        RunUntil([&] { return !scene.IsBusy(); });
        stall = std::max(stall, watch.Longest());
    }
    // Each repetition calls this function anew, so the map keeps the stall of the last repetition
    // run.
    g_stalls["BM_WallStartStopAll"] = stall;
}

// The baseline: the same calls on a worker, each result set on a label.
class PlainWorker : public QThread {
    Q_OBJECT

public:
    bool m_stop = false;

signals:
    void result(int index, int code, bool live);

protected:
    // Walks the scene's windows and sub-windows in order, numbering results 0 to 255 so they match
    // the label order; in start mode each pane is stopped before it is played.
    void run() override
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        CVideoWallScene scene;
        simctl::GetWallScene(g_wall, scene);
        int index = 0;
        for (const CVideoWallSceneWndBean& w : scene.windows) {
            for (const auto& item : w.subWnds) {
                int rc = 0;
                if (m_stop) {
                    rc = svc->VideoWallStopPlay(g_wall, w.wndId, item.first);
                } else {
                    CVideoWallLiveParam live;
                    live.wallId = g_wall;
                    live.wndId = w.wndId;
                    live.subWndIndex = item.first;
                    live.chnId = item.second.chnId;
                    svc->VideoWallStopPlay(g_wall, w.wndId, item.first);
                    rc = svc->VideoWallRealPlay(live);
                }
                // Live only on a start whose play call returned 0; a stop always reports not live.
                emit result(index++, rc, !m_stop && rc == 0);
            }
        }
    }
};

void BM_PlainGridStartStopAll(benchmark::State& state)
{
    QWidget grid;
    auto* layout = new QGridLayout(&grid);
    layout->setSpacing(1);
    QVector<QLabel*> labels;
    // Sixteen labels per row make a 16 x 16 grid: index 17 lands at row 1, column 1.
    for (int i = 0; i < kWindows * kPanes; ++i) {
        auto* label = new QLabel(QStringLiteral("Idle"), &grid);
        layout->addWidget(label, i / 16, i % 16);
        labels.append(label);
    }
    grid.resize(1280, 720);
    grid.show();
    if (!QTest::qWaitForWindowExposed(&grid)) {
        state.SkipWithError("grid not exposed");
        return;
    }
    double stall = 0;
    for (auto _ : state) {
        StallWatch watch;
        // A fresh worker per pass, start then stop; results are queued to the grid's thread, and
        // the processEvents after the worker finishes applies any still waiting.
        for (bool stop : { false, true }) {
            PlainWorker worker;
            worker.m_stop = stop;
            QObject::connect(&worker, &PlainWorker::result, &grid,
                [&labels](int index, int code, bool live) {
                    QLabel* label = labels.at(index);
                    // Live shows Live; otherwise a nonzero code shows Failed and zero shows Idle.
                    label->setText(live ? QStringLiteral("Live") : code ? QStringLiteral("Failed") : QStringLiteral("Idle"));
                    label->setStyleSheet(live ? QStringLiteral("background-color: #21395e;")
                                              : QStringLiteral("background-color: #18212e;"));
                },
                Qt::QueuedConnection);
            worker.start();
            RunUntil([&] { return worker.isFinished(); });
            QApplication::processEvents();
        }
        stall = std::max(stall, watch.Longest());
    }
    g_stalls["BM_PlainGridStartStopAll"] = stall;
}

BENCHMARK(BM_WallStartStopAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainGridStartStopAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    g_wall = benchwall::AddFixtureWall(8, 8, wall);
    const long long nvr = simctl::DeviceIdByName("NVR Lobby");
    std::vector<CVideoWallSceneWndBean> windows(kWindows);
    for (int i = 0; i < kWindows; ++i) {
        CVideoWallSceneWndBean& w = windows[i];
        // Window i covers one screen at column i % 8, row i / 8: window 9 sits at column 1, row 1.
        w.left = (i % 8) * WALL_POS_UNITS_PER_SCREEN;
        w.top = (i / 8) * WALL_POS_UNITS_PER_SCREEN;
        w.right = w.left + WALL_POS_UNITS_PER_SCREEN;
        w.bottom = w.top + WALL_POS_UNITS_PER_SCREEN;
        w.wndNo = i + 1;
        w.layer = 100 + i;
        w.layout = VIDEO_LAYOUT_4;
        w.resId = wall.devId;
        for (int k = 0; k < kPanes; ++k) {
            w.subWnds[k].index = k;
            // Panes cycle through recorder channels 1 to 12: window 3, pane 2 takes (3 * 4 + 2) %
            // 12 + 1 = 3.
            w.subWnds[k].chnId = CChannelBean::MakeId(nvr, 1 + (i * kPanes + k) % 12);
        }
    }
    simctl::PutWallWindows(g_wall, windows);
    // Both benchmarks run after this, so every play and stop call in either pays the added
    // latency.
    simctl::SetLatency("VideoWallRealPlay", kLatencyMs);
    simctl::SetLatency("VideoWallStopPlay", kLatencyMs);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintCpuRatio("start all + stop all, UI-thread CPU", "BM_WallStartStopAll", "BM_PlainGridStartStopAll");
    const double canvas = g_stalls["BM_WallStartStopAll"];
    const double plain = g_stalls["BM_PlainGridStartStopAll"];
    // Frames are the canvas stall divided by 16 ms; the ratio prints 0 when the plain grid showed
    // no stall.
    std::printf("longest stall beyond a 16 ms frame: canvas %.1f ms (%.2f frames), plain grid %.1f ms, ratio %.2f "
                "(target <= 2 frames)\n",
        canvas, canvas / kFrameMs, plain, plain > 0 ? canvas / plain : 0.0);
    svc->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

#include "bench_wall_tasks.moc"
