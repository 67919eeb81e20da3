// The user-interface thread's share of a core in a logged-in client: the real
// main window (offscreen), its pages and pop-ups, over the service stand-in.
// Idle: nothing happens on the site for some seconds. Storm: the stand-in
// raises 1,000 alarms a second for 30 s, as devices would, and every observer
// of the client gets them. The share is the thread's CPU time over the wall
// time; the storm's includes the time the thread needs afterwards to catch up.
//
// The process's resident memory is sampled through the storm: its size after
// the first minute and at the end (run the storm for 150 s to see it level).
//
// ORVANE_BENCH_IDLE_S and ORVANE_BENCH_STORM_S shorten or lengthen the runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench_site.h"
#include "bench_storm.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "sim_control.h"

namespace {

constexpr int kAlarmsPerSecond = 1000;
// Alarm types the stand-in knows, raised in turn (levels from the types).
constexpr long long kAlarmTypes[] = { 1, 2, 19, 3 };

using benchstorm::EnvSeconds;
using benchstorm::ThreadCpuSeconds;

// Runs the event loop for the time; the loop's CPU time in seconds.
double RunLoopCpu(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double before = ThreadCpuSeconds();
    loop.exec();
    return ThreadCpuSeconds() - before;
}

std::map<std::string, double> g_shares;

// Resident memory of the process in MB (0 when /proc cannot tell).
double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct MemoryTrace {
    double start = 0;
    double firstMinute = 0;
    double end = 0;
    double peak = 0;
};
MemoryTrace g_memory;

Frame* g_frame = nullptr;

void BM_IdleLoggedIn(benchmark::State& state)
{
    const int seconds = EnvSeconds("ORVANE_BENCH_IDLE_S", 5);
    for (auto _ : state) {
        // Let the start-up settle first.
        RunLoopCpu(1000);
        QElapsedTimer wall;
        wall.start();
        const double cpu = RunLoopCpu(seconds * 1000);
        const double share = cpu / (double(wall.nsecsElapsed()) / 1e9);
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["ui_cpu_pct"] = share * 100;
        g_shares["idle"] = share;
    }
}

void BM_AlarmStorm(benchmark::State& state)
{
    const int seconds = benchstorm::StormSeconds(30);
    std::vector<long long> sources = simctl::DeviceIds();
    if (sources.empty()) {
        state.SkipWithError("the site has no device");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        g_memory = MemoryTrace();
        g_memory.start = ResidentMb();
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&wall] {
            const double now = ResidentMb();
            g_memory.peak = qMax(g_memory.peak, now);
            if (wall.elapsed() <= 60000)
                g_memory.firstMinute = now;
        });
        sampler.start(1000);
        const double cpuBefore = ThreadCpuSeconds();
        const long long raised
            = benchstorm::RaiseAtPace(seconds * kAlarmsPerSecond, kAlarmsPerSecond, [&sources](int i) {
                  const long long type = kAlarmTypes[size_t(i) % std::size(kAlarmTypes)];
                  return simctl::RaiseAlarmOn(sources[size_t(i) % sources.size()], type) > 0;
              });
        // What the callbacks queued for this thread is part of the storm.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 60000);
        const double cpu = ThreadCpuSeconds() - cpuBefore;
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        sampler.stop();
        g_memory.end = ResidentMb();
        g_memory.peak = qMax(g_memory.peak, g_memory.end);
        state.counters["rss_start_mb"] = g_memory.start;
        state.counters["rss_end_mb"] = g_memory.end;
        const double share = cpu / elapsed;
        state.SetIterationTime(elapsed);
        state.counters["alarms"] = double(raised);
        state.counters["ui_cpu_pct"] = share * 100;
        g_shares["storm"] = share;
    }
}

BENCHMARK(BM_IdleLoggedIn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    // The client's own look: styling is part of what the thread does.
    QFile styleSheet(CCommonUtil::GetModulePath() + QStringLiteral("res/style_orvane.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    if (!benchsite::StartAndLogin())
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    g_frame = new Frame;
    g_frame->InitShow();
    g_frame->show();
    // Every page exists, as after the operator opened each module once (the
    // main window builds a page only when first opened).
    for (int page = 0; page < TAB_PAGE_COUNT; ++page)
        g_frame->GetPage(page);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const char* name : { "idle", "storm" }) {
        const auto it = g_shares.find(name);
        if (it != g_shares.end())
            std::printf("%-5s UI thread %.2f %% of a core\n", name, it->second * 100);
    }
    if (g_memory.end > 0 && benchstorm::StormSeconds(30) > 60) {
        std::printf("resident memory: %.1f MB before the storm, %.1f MB after its first minute, %.1f MB at its end"
                    " (peak %.1f MB): %+.1f MB after the first minute\n",
            g_memory.start, g_memory.firstMinute, g_memory.end, g_memory.peak,
            g_memory.end - (g_memory.firstMinute > 0 ? g_memory.firstMinute : g_memory.start));
    } else if (g_memory.end > 0) {
        // The last sample of the first minute is then the storm's end: no growth after it can show.
        std::printf("resident memory: %.1f MB before the storm, %.1f MB at its end (peak %.1f MB); the storm is not"
                    " longer than a minute, so the growth after the first minute is not measured"
                    " (ORVANE_BENCH_STORM_S=150)\n",
            g_memory.start, g_memory.end, g_memory.peak);
    }
    delete g_frame;
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
