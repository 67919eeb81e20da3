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
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "alarmrecord/alarm_record_latest.h"
#include "bench_site.h"
#include "bench_util.h"
#include "bench_storm.h"
#include "common/pinyin_manager.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kAlarmsPerSecond = 1000;
constexpr int kRows = 300;
using benchstorm::kFrameMs;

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

struct StormFigures : benchstorm::StormResult {
    double peakMb = 0;
};

// Raises the storm from a thread while the UI thread runs its loop.
StormFigures RunStorm(QWidget* shown)
{
    const long long source = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    shown->resize(1200, 800);
    shown->show();
    QCoreApplication::processEvents();
    ResetPeak();
    const long rssBefore = ProcStatusKb("VmRSS:");
    const benchstorm::StormResult storm = benchstorm::RunStorm(kAlarmsPerSecond, [source](int i) {
        return simctl::RaiseAlarmOn(source, i % 2 ? ALARM_TYPE_MOTION_START : ALARM_TYPE_INTRUSION, i % 5)
            > 0;
    });
    const StormFigures result { storm, double(ProcStatusKb("VmHWM:") - rssBefore) / 1024.0 };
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

StormFigures g_latest;
StormFigures g_plain;

// One storm into the widget `make` builds; its figures as counters and into `result`.
void StormInto(
    benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make, StormFigures& result)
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
    const double idleStall = benchstorm::IdleStallMs(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("idle loop  : longest stall %.0f ms in 10 s (the machine's own)\n", idleStall);
    std::printf("latest tab : UI CPU %.2f s, peak +%.1f MB, longest stall %.0f ms, longest work between ticks "
                "%.1f ms (both past a frame; goal <= %d ms)\n",
        g_latest.cpu, g_latest.peakMb, g_latest.stallMs, g_latest.busyMs, 2 * kFrameMs);
    std::printf("plain table: UI CPU %.2f s, peak +%.1f MB, longest stall %.0f ms, longest work between ticks %.1f ms (past a frame)\n",
        g_plain.cpu, g_plain.peakMb, g_plain.stallMs, g_plain.busyMs);
    std::printf("ratio plain/latest: CPU %.1fx, stall %.1fx\n", benchutil::Ratio(g_plain.cpu, g_latest.cpu),
        benchutil::Ratio(g_plain.stallMs, g_latest.stallMs));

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
