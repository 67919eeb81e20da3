// A 36 x 36 screen binding grid built over a wall of 1,296 bound screens,
// then 100 decoder events, beside a QGridLayout of 1,296 QLabels fed the same
// captions from the same lookups on every event. Prints the UI thread's CPU
// time of both and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include "bench_ratio.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "wall/wall_wnd.h"

namespace {

// The grid is kSide by kSide, 36 x 36 = 1,296 cells, one per screen; the baseline places label i
// at row i / kSide and column i % kSide, so label 37 sits at row 1, column 1.
constexpr int kSide = 36;
constexpr int kEvents = 100;

// Set once in main from the fixture wall before any benchmark runs; both benchmarks read that
// wall's bindings through it.
WALL_ID g_wall = 0;

// Queues kEvents identical decoder-status events in the decoder group, then blocks until they are
// all delivered, so anything the grid posted in response is waiting when the caller next processes
// events.
void InjectDecoderEvents()
{
    CEventBean event;
    event.type = EVENT_DECODER_STATUS_CHANGED;
    for (int i = 0; i < kEvents; ++i)
        simctl::InjectEvent(EVENT_GROUP_DECODER, event);
    simctl::WaitEventsDelivered();
}

// Each iteration builds a new WallWnd, so the measured time covers building, showing and the
// burst; the wall is read once before the loop and that lookup is not counted.
void BM_WallGridEvents(benchmark::State& state)
{
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(g_wall, wall);
    for (auto _ : state) {
        WallWnd grid;
        grid.resize(1440, 810);
        grid.SetWallInfo(wall);
        grid.show();
        QApplication::processEvents();
        InjectDecoderEvents();
        QApplication::processEvents();
        benchmark::DoNotOptimize(grid.LookupCount());
    }
}

// The baseline: every event reads each channel and device once and sets every label.
void BM_PlainLabelsEvents(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    svc->VideoWallGetWall(g_wall, wall);
    for (auto _ : state) {
        QWidget grid;
        auto* layout = new QGridLayout(&grid);
        layout->setSpacing(0);
        QVector<QLabel*> labels;
        for (int i = 0; i < kSide * kSide; ++i) {
            auto* label = new QLabel(&grid);
            layout->addWidget(label, i / kSide, i % kSide);
            labels.append(label);
        }
        grid.resize(1440, 810);
        grid.show();
        // One pass over all labels: screen numbers start at 1, so label i shows the binding of
        // screen i + 1, and a screen with no binding keeps its text. Device names are cached only
        // within a pass, so each device is read once per pass but each channel once per label.
        const auto pass = [&] {
            QHash<long long, QString> devices;
            for (int i = 0; i < labels.size(); ++i) {
                const auto b = wall.bindings.find(i + 1);
                if (b == wall.bindings.end())
                    continue;
                CChannelBean chn;
                chn.type = CHANNEL_TYPE_DECODE;
                svc->GetChnInfo(b->second, chn);
                if (!devices.contains(chn.devId)) {
                    CDeviceBean dev;
                    svc->DevGetElement(chn.devId, dev);
                    devices.insert(chn.devId, QString::fromUtf8(dev.name.c_str()));
                }
                labels[i]->setText(devices.value(chn.devId) + QLatin1Char(':') + QString::fromUtf8(chn.name.c_str()));
            }
        };
        // The first pass stands for the grid's initial fill; the kEvents passes after it stand for
        // one full refresh per event.
        pass();
        QApplication::processEvents();
        for (int e = 0; e < kEvents; ++e)
            pass();
        QApplication::processEvents();
    }
}

// One iteration per repetition, so each of the three repetitions builds one grid and handles one
// burst; only the aggregates are reported.
BENCHMARK(BM_WallGridEvents)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainLabelsEvents)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("ORVANE_DATA_DIR", dataDir.path().toUtf8() + "/");
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    // Offscreen is chosen only when the caller has not set a platform, so the benchmark runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitKitResources();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Exits before any benchmark when startup or login fails, since no fixture wall could be made.
    if (svc->StartupService() != SVC_OK || svc->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    CADUCapability cap;
    cap.windowLimit = 4096;
    cap.openMode = 2;
    g_wall = simctl::AddWallWithDecoder("Grid Fixture", VIDEO_WALL_TYPE_QV, kSide, kSide, cap);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintCpuRatio("36 x 36 grid built + 100 decoder events, UI-thread CPU", "BM_WallGridEvents",
        "BM_PlainLabelsEvents");
    svc->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}
