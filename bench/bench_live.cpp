// The live page's channel tree rebuilt over 1,000 recorders x 16 cameras
// with 256 cameras playing in live panes, beside the same tree from the
// kit's LogicDevicePanel without the live overrides (playing sign, stars,
// refresh buttons, live filter). The ratio shows what the overrides cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "live/live_form.h"
#include "live/live_video_chn_panel.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kRecorders = 1000;
constexpr int kCamerasEach = 16;
constexpr int kPlaying = 256;

std::vector<long long> g_recorders;

int CountNodes(const TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    int n = model->rowCount(parent);
    for (int r = model->rowCount(parent) - 1; r >= 0; --r)
        n += CountNodes(model, model->index(r, 0, parent));
    return n;
}

template <typename Panel>
void Rebuild(benchmark::State& state)
{
    Panel panel;
    panel.resize(300, 800);
    for (auto _ : state) {
        panel.ReloadTree();
        benchmark::DoNotOptimize(panel.GetTreeModel()->rowCount());
    }
    state.counters["nodes"] = CountNodes(panel.GetTreeModel());
}

void BM_LiveTree(benchmark::State& state)
{
    Rebuild<LiveVideoChnPanel>(state);
}

void BM_LogicTree(benchmark::State& state)
{
    Rebuild<LogicDevicePanel>(state);
}

BENCHMARK(BM_LiveTree)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LogicTree)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps each case's time per iteration so that main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("ORVANE_DATA_DIR", (data.path() + QStringLiteral("/")).toUtf8());
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return 1;
    const long long org = simctl::AddOrg(1, "Bench");
    g_recorders = simctl::AddRecorders(org, kRecorders, kCamerasEach);
    // Cameras playing in live panes, spread over the recorders.
    for (int i = 0; i < kPlaying; ++i) {
        const long long dev = g_recorders[static_cast<size_t>(i * 3) % g_recorders.size()];
        LiveForm::AddPlayingChn(CChannelBean::MakeId(dev, 1 + i % kCamerasEach), 0x10000 + i);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double live = reporter.times["BM_LiveTree/iterations:5"];
    const double logic = reporter.times["BM_LogicTree/iterations:5"];
    std::printf("\n%d recorders x %d cameras, %d playing\n", kRecorders, kCamerasEach, kPlaying);
    if (live > 0 && logic > 0)
        std::printf("BM_LiveTree / BM_LogicTree = %.2f (1.00: the live overrides cost nothing)\n", live / logic);
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
