// One day searched on 64 cameras over the three record sources (mask 7),
// each library call slowed by the same latency (as a device or server
// would answer):
//  - through the worker's fan-out, one camera after another (each camera's
//    sources searched at once on Qt's global pool);
//  - through the fan-out of 64 panes at once, each on its own thread as the
//    panes' workers run;
//  - beside a plain sequential loop of AvSearchRecord over cameras and sources.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "service_manager.h"
#include "sim_control.h"
#include "video/video_background_search.h"

namespace {

// Times searching one day on kCameras simulated cameras over all three record sources, with a
// fixed latency added to each AvSearchRecord call. The three ways are: SearchDayBySources camera
// after camera; SearchDayBySources on 64 threads at once; and a plain loop calling AvSearchRecord
// for each camera and source. MakeSite must run first, because it fills g_cameras, which every
// benchmark reads, and sets the latency. Each benchmark counts the records found and passes the
// count to DoNotOptimize. main prints the sequential time divided by each fan-out's time.
constexpr int kCameras = 64;
constexpr int kLatencyMs = 10;
constexpr uint kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;

std::vector<CHN_ID> g_cameras;
// The day before the current date, fixed once at start-up.
const QDate g_day = QDate::currentDate().addDays(-1);

// Four recorders of 16 cameras.
bool MakeSite()
{
    simctl::ClearSite();
    if (CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return false;
    const long long org = simctl::AddOrg(1, "Bench");
    // 64 / 16 = 4 recorders; each recorder's channels 1 to 16 become camera ids through MakeId.
    for (long long dev : simctl::AddRecorders(org, kCameras / 16, 16)) {
        for (int n = 1; n <= 16; ++n)
            g_cameras.push_back(CChannelBean::MakeId(dev, n));
    }
    simctl::WaitEventsDelivered();
    simctl::SetLatency("AvSearchRecord", kLatencyMs);
    // False unless exactly 64 cameras were made; main then stops before any benchmark runs.
    return int(g_cameras.size()) == kCameras;
}

size_t SearchOne(CHN_ID chn)
{
    SOURCE_RECORD_MAP map;
    // The fail code is not checked. Whatever lists the search left in the map are counted as they
    // are.
    int failCode = 0;
    videosearch::SearchDayBySources(chn, g_day, kAllSources, RECORD_TYPE_ALL, map, failCode);
    size_t found = 0;
    // Total records over every source list for this camera.
    for (const RECORD_LIST& list : map)
        found += list.size();
    return found;
}

void BM_FanOut_CameraByCamera(benchmark::State& state)
{
    for (auto _ : state) {
        size_t found = 0;
        for (CHN_ID chn : g_cameras)
            found += SearchOne(chn);
        benchmark::DoNotOptimize(found);
    }
}

void BM_FanOut_64Panes(benchmark::State& state)
{
    for (auto _ : state) {
        // One slot per thread, so no two threads write the same element. The vector is read only
        // after every join.
        std::vector<size_t> found(g_cameras.size());
        std::vector<std::thread> panes;
        for (size_t i = 0; i < g_cameras.size(); ++i)
            panes.emplace_back([i, &found] { found[i] = SearchOne(g_cameras[i]); });
        for (std::thread& pane : panes)
            pane.join();
        benchmark::DoNotOptimize(found);
    }
}

void BM_SequentialLoop(benchmark::State& state)
{
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    // The day's begin and end are computed once, outside the timed loop.
    videosearch::GetDayRange(g_day, begin, end);
    for (auto _ : state) {
        size_t found = 0;
        for (CHN_ID chn : g_cameras) {
            // 64 cameras × 3 sources = 192 calls in sequence; at 10 ms each, the latency alone
            // comes to 1.92 s per iteration.
            for (int src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
                RECORD_LIST records;
                CServiceManager::GetInstance()->AvSearchRecord(chn, src, RECORD_TYPE_ALL, begin, end, records);
                found += records.size();
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

// A single iteration per run, repeated three times; RatioReporter keeps the median aggregate.
BENCHMARK(BM_FanOut_CameraByCamera)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FanOut_64Panes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SequentialLoop)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);


} // namespace

int main(int argc, char** argv)
{
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QTemporaryDir dataDir;
    qputenv("ORVANE_DATA_DIR", dataDir.path().toUtf8() + "/");
    QCoreApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || !MakeSite()) {
        std::fprintf(stderr, "the service or the site did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // "sources 7" is the kAllSources mask. The global pool's size is printed because
    // SearchDayBySources fans out on it.
    std::printf("\n%d cameras, sources 7, %d ms per library call, pool of %d threads\n", kCameras, kLatencyMs,
        QThreadPool::globalInstance()->maxThreadCount());
    // Sequential time divided by fan-out time, so a value above 1 means the fan-out was faster.
    reporter.PrintRatio("fan-out camera by camera (sequential / fan-out)", "BM_SequentialLoop",
        "BM_FanOut_CameraByCamera");
    reporter.PrintRatio("fan-out of 64 panes at once (sequential / fan-out)", "BM_SequentialLoop",
        "BM_FanOut_64Panes");
    benchmark::Shutdown();
    svc->CleanupService();
    return 0;
}
