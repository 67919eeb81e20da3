// A storm of 1,000 alarms a second from the stand-in into the shown "Latest
// Alarm" tab, beside the obvious baseline: the same alarms, reported the same
// way, put at the top of a plain QStandardItemModel in a QTableView and
// trimmed to 300 rows. For each: the user-interface thread's CPU time, the
// peak memory growth, and the longest stall a 16 ms timer sees (the goal is
// two frames). On a loaded machine a stall also holds time the thread waited
// for a processor, so the longest time the thread worked between two ticks
// is given beside it, and the longest stall the same timer sees in an idle
// loop before the storms. Afterwards the alarm history must hold every storm
// alarm, also after the service stops and starts again.
//
// ORVANE_BENCH_STORM_S shortens or lengthens each storm (60 s by default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

#include "bench_site.h"
#include "alarmrecord/alarm_record_latest.h"
#include "common/pinyin_manager.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kAlarmsPerSecond = 1000;
constexpr int kRows = 300;
constexpr int kFrameMs = 16;

int StormSeconds()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ORVANE_BENCH_STORM_S", &ok);
    return ok && value > 0 ? value : 60;
}

double ThreadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long ProcStatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(strlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Resets the peak so that each storm's own peak is seen.
void ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct StormResult {
    double cpu = 0;
    double peakMb = 0;
    double stallMs = 0;
    double busyMs = 0; // the most CPU the thread used between two ticks, beyond a frame
    long long alarms = 0;
};

// A 16 ms timer on the user-interface thread: the longest wait past a frame
// (wall) and the most work between two ticks past a frame (thread CPU).
class FrameWatch {
public:
    FrameWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Start()
    {
        m_wall.start();
        m_cpu = ThreadCpuSeconds();
        m_timer.start(kFrameMs);
    }
    void Stop() { m_timer.stop(); }
    double StallMs() const { return double(m_stall); }
    double BusyMs() const { return m_busy; }

private:
    void Tick()
    {
        m_stall = qMax(m_stall, m_wall.restart() - kFrameMs);
        const double cpu = ThreadCpuSeconds();
        m_busy = qMax(m_busy, (cpu - m_cpu) * 1000.0 - kFrameMs);
        m_cpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_cpu = 0;
    qint64 m_stall = 0;
    double m_busy = 0;
};

// What the machine itself does to a 16 ms timer with nothing else to run.
double IdleStallMs(int seconds)
{
    FrameWatch watch;
    watch.Start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    watch.Stop();
    return watch.StallMs();
}

// Raises the storm from a thread while the UI thread runs its loop.
StormResult RunStorm(QWidget* shown)
{
    const int total = StormSeconds() * kAlarmsPerSecond;
    const long long source = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    shown->resize(1200, 800);
    shown->show();
    QCoreApplication::processEvents();
    ResetPeak();
    const long rssBefore = ProcStatusKb("VmRSS:");
    StormResult result;
    std::atomic<bool> done { false };
    std::atomic<long long> raised { 0 };
    FrameWatch frame;
    frame.Start();
    const double cpuBefore = ThreadCpuSeconds();
    std::thread driver([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < total; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / kAlarmsPerSecond));
            if (simctl::RaiseAlarmOn(source, i % 2 ? ALARM_TYPE_MOTION_START : ALARM_TYPE_INTRUSION, i % 5) > 0)
                ++raised;
        }
        simctl::WaitEventsDelivered(60000);
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    driver.join();
    // What the call-backs queued, and the last coalesced refresh.
    QEventLoop settle;
    QTimer::singleShot(1200, &settle, &QEventLoop::quit);
    settle.exec();
    frame.Stop();
    result.cpu = ThreadCpuSeconds() - cpuBefore;
    result.peakMb = double(ProcStatusKb("VmHWM:") - rssBefore) / 1024.0;
    result.stallMs = frame.StallMs();
    result.busyMs = qMax(0.0, frame.BusyMs());
    result.alarms = raised;
    shown->hide();
    return result;
}

// The baseline: every reported alarm goes to the top of a plain model at once.
class PlainAlarmTable : public QTableView, public IObserver<CAlarmBean> {
public:
    PlainAlarmTable()
    {
        m_model.setColumnCount(6);
        m_model.setHorizontalHeaderLabels({ "", "Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level", "Preview" });
        setModel(&m_model);
        horizontalHeader()->setStretchLastSection(true);
        CServiceManager::GetInstance()->AlarmAttachEvent(this);
    }
    ~PlainAlarmTable() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }

    void OnAlarmEvent(CAlarmBean* alarm) override
    {
        const CAlarmBean copy = *alarm;
        QMetaObject::invokeMethod(this, [this, copy] { Add(copy); }, Qt::QueuedConnection);
    }

private:
    void Add(const CAlarmBean& a)
    {
        QList<QStandardItem*> row;
        auto* check = new QStandardItem;
        check->setCheckable(true);
        row << check << new QStandardItem(QString::fromStdString(a.alarmTime))
            << new QStandardItem(QString::fromStdString(a.sourceName)) << new QStandardItem(QString::number(a.alarmType))
            << new QStandardItem(QString::number(a.alarmLevel + 1)) << new QStandardItem;
        m_model.insertRow(0, row);
        if (m_model.rowCount() > kRows)
            m_model.removeRow(m_model.rowCount() - 1);
    }

    QStandardItemModel m_model;
};

StormResult g_latest;
StormResult g_plain;

// One storm into the widget `make` builds; its figures as counters and into `result`.
void StormInto(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make, StormResult& result)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> widget = make();
        result = RunStorm(widget.get());
        state.counters["ui_cpu_s"] = result.cpu;
        state.counters["peak_mb"] = result.peakMb;
        state.counters["stall_ms"] = result.stallMs;
        state.counters["busy_ms"] = result.busyMs;
        state.counters["alarms"] = double(result.alarms);
        state.SetIterationTime(result.cpu);
    }
}

void BM_StormIntoLatestTab(benchmark::State& state)
{
    StormInto(state, [] {
        auto latest = std::make_unique<AlarmRecordLatest>();
        latest->Reset();
        return std::unique_ptr<QWidget>(std::move(latest));
    }, g_latest);
}

void BM_StormIntoPlainTable(benchmark::State& state)
{
    StormInto(state, [] { return std::unique_ptr<QWidget>(std::make_unique<PlainAlarmTable>()); }, g_plain);
}

BENCHMARK(BM_StormIntoLatestTab)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StormIntoPlainTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!benchsite::StartAndLogin())
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    simctl::SetGeneratedAlarmDays(0);
    // The reading table the table sorts by, loaded at start as the main window does.
    PinyinManager::GetInstance();
    const double idleStall = IdleStallMs(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("idle loop  : longest stall %.0f ms in 10 s (the machine's own)\n", idleStall);
    std::printf("latest tab : UI CPU %.2f s, peak +%.1f MB, longest stall %.0f ms, longest work between ticks "
                "%.1f ms (both past a frame; goal <= %d ms)\n",
        g_latest.cpu, g_latest.peakMb, g_latest.stallMs, g_latest.busyMs, 2 * kFrameMs);
    std::printf("plain table: UI CPU %.2f s, peak +%.1f MB, longest stall %.0f ms, longest work between ticks %.1f ms (past a frame)\n",
        g_plain.cpu, g_plain.peakMb, g_plain.stallMs, g_plain.busyMs);
    std::printf("ratio plain/latest: CPU %.1fx, stall %.1fx\n", Ratio(g_plain.cpu, g_latest.cpu),
        Ratio(g_plain.stallMs, g_latest.stallMs));

    // Every storm alarm is in the history, and still after a restart.
    const long long raised = g_latest.alarms + g_plain.alarms;
    const size_t before = simctl::StoredAlarmCount();
    svc->SessionLogout();
    svc->CleanupService();
    svc->StartupService();
    const size_t after = simctl::StoredAlarmCount();
    std::printf("history: %lld raised, %zu kept, %zu after a restart%s\n", raised, before, after,
        after >= size_t(qMin<long long>(raised, 100000)) ? "" : "  <-- ALARMS LOST");
    svc->CleanupService();
    CServiceManager::DelInstance();
    return after >= size_t(qMin<long long>(raised, 100000)) ? 0 : 2;
}
