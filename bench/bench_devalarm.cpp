// The alarm configuration page's camera tree rebuilt over 1,000 recorders of
// 16 linkable cameras each (a fixture site through sim_control), beside the
// kit's LogicDevicePanel over the same site.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "bench_site.h"
#include "devalarm/alarm_cfg_camera_panel.h"
#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kDevices = 1000;
constexpr int kChannels = 16;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// `devices` recorders in organisations of 100, every camera open to camera alarm linkage.
void MakeSite(int devices, int channels)
{
    // The site is cleared first, so each benchmark that calls MakeSite starts from the same
    // recorders and does not add to those a previous run left behind.
    simctl::ClearSite();
    std::vector<long long> all;
    // Recorders go in batches of 100, one organisation each, and min takes the remainder for the
    // last batch: 1,000 gives ten full organisations, "Area 0" to "Area 9", while 250 would give
    // 100, 100 and 50.
    for (int first = 0; first < devices; first += 100) {
        const long long org = simctl::AddOrg(1, "Area " + std::to_string(first / 100));
        const std::vector<long long> made = simctl::AddRecorders(org, std::min(100, devices - first), channels);
        all.insert(all.end(), made.begin(), made.end());
    }
    // The rights are set once, on the ids collected from every batch, so each video channel in the
    // site carries the linkage flag OR-ed into the same mask.
    simctl::SetChannelRightsOfDevices(all, CHANNEL_TYPE_VIDEO, 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE);
    // Blocks until the site's events have been delivered, so the panel built next sees the
    // finished site.
    simctl::WaitEventsDelivered();
}

// GetChildItems from a null parent gathers the model's items, and only TREE_NODE_VIDEO nodes are
// counted, so organisation and recorder nodes do not inflate the figure.
int VideoNodes(TreeModel* model)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    int n = 0;
    for (const TreeItem* item : all)
        n += item->bean.nodeType == TREE_NODE_VIDEO ? 1 : 0;
    return n;
}

void BM_AlarmCameraPanel_Rebuild(benchmark::State& state)
{
    MakeSite(kDevices, kChannels);
    // The panel is built outside the timed loop, so only ReloadTree is measured.
    AlarmCfgCameraPanel panel;
    for (auto _ : state)
        panel.ReloadTree();
    // The count reflects the tree left by the last rebuild and is reported as a counter, so both
    // panels' trees can be compared by size.
    state.counters["cameras"] = VideoNodes(panel.GetTreeModel());
}

void BM_LogicDevicePanel_Rebuild(benchmark::State& state)
{
    MakeSite(kDevices, kChannels);
    LogicDevicePanel panel;
    for (auto _ : state)
        panel.ReloadTree();
    state.counters["cameras"] = VideoNodes(panel.GetTreeModel());
}

} // namespace

BENCHMARK(BM_AlarmCameraPanel_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_LogicDevicePanel_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // The temporary data directory must outlive every benchmark, so it lives for the whole of
    // main.
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    // If login fails, main returns 1 before any benchmark runs.
    if (!benchsite::StartAndLogin())
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // This must come after RunSpecifiedBenchmarks, because the reporter only holds times once the
    // runs have been reported.
    reporter.PrintRatio("camera tree rebuild, 1,000 x 16 (alarm cameras / LogicDevicePanel)",
        "BM_AlarmCameraPanel_Rebuild", "BM_LogicDevicePanel_Rebuild");
    benchmark::Shutdown();
    Svc()->CleanupService();
    return 0;
}
