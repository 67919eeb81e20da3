// The alarm history's CSV export of a counted search of 25,000, 50,000 and
// 100,000 stored alarms through the real "History" tab (its progress dialog
// runs until the file is in place), beside the obvious baseline: the same
// counted result paged through in batches of 200 on the user-interface thread
// and written as RFC 4180 lines through a QSaveFile in one loop. For each:
// wall time, the user-interface thread's CPU time, the process's CPU time and
// the longest stall a 16 ms timer sees. The tab should grow linearly with the
// count and keep its thread free; the baseline blocks it throughout.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <vector>

#include "alarmrecord/alarm_record_history.h"
#include "bench_alarm_fill.h"
#include "bench_site.h"
#include "bench_storm.h"
#include "bench_util.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kExportBatch = 200;

QTemporaryDir* g_outDir = nullptr;

struct ExportFigures {
    double wall = 0;
    double uiCpu = 0;
    double cpu = 0;
    double stallMs = 0;
    qint64 bytes = 0;
};
std::map<int, ExportFigures> g_page;
std::map<int, ExportFigures> g_plain;

// Stores alarms, one a minute, until the history holds `count`.
void FillAlarmHistoryTo(int count)
{
    const QDateTime first(QDate(2001, 3, 1), QTime(8, 0));
    const long long channel = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    std::vector<CAlarmBean> alarms;
    for (int i = int(simctl::StoredAlarmCount()); i < count; ++i) {
        alarms.push_back(benchalarms::HistoryAlarm(i, channel, first));
    }
    simctl::StoreAlarms(alarms);
}

// One CSV field as RFC 4180 wants it.
QString PlainCsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The baseline: every batch fetched and written in one loop on this thread.
bool PlainExport(int total, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("Alarm Time,Alarm Source,Alarm Type,Alarm Level,Status,Acknowledged By,Acknowledged At,Remark\r\n");
    for (int start = 0; start < total; start += kExportBatch) {
        std::list<CAlarmBean> batch;
        if (CServiceManager::GetInstance()->AlarmGetElement(start, kExportBatch, batch) != 0)
            return false;
        for (const CAlarmBean& a : batch) {
            const QStringList fields { QString::fromStdString(a.alarmTime), QString::fromStdString(a.sourceName),
                QString::number(a.alarmType), QString::number(a.alarmLevel + 1),
                a.checkStatus ? QStringLiteral("Acknowledged") : QStringLiteral("Unacknowledged"),
                QString::fromStdString(a.checkUser), QString::fromStdString(a.checkTime),
                QString::fromStdString(a.remark) };
            QStringList cells;
            for (const QString& f : fields)
                cells << PlainCsvField(f);
            const QByteArray line = cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
            if (file.write(line) != line.size())
                return false;
        }
        if (int(batch.size()) < kExportBatch)
            break;
    }
    return file.commit();
}

// Runs `work` from the event loop under a frame timer, which ticks once
// more after it so that work that blocked the loop shows as a stall.
ExportFigures MeasureExport(const std::function<void()>& work, const QString& path)
{
    ExportFigures f;
    benchstorm::FrameWatch frame;
    QEventLoop loop;
    frame.Start();
    QTimer::singleShot(benchstorm::kFrameMs, &loop, [&] {
        const double ui0 = benchstorm::ThreadCpuSeconds();
        const double cpu0 = benchutil::CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        work();
        f.wall = wall.nsecsElapsed() / 1e9;
        f.uiCpu = benchstorm::ThreadCpuSeconds() - ui0;
        f.cpu = benchutil::CpuSeconds() - cpu0;
        QTimer::singleShot(3 * benchstorm::kFrameMs, &loop, &QEventLoop::quit);
    });
    loop.exec();
    frame.Stop();
    f.stallMs = frame.StallMs();
    f.bytes = QFile(path).size();
    QFile::remove(path);
    return f;
}

void Report(benchmark::State& state, const ExportFigures& f)
{
    state.SetIterationTime(f.wall);
    state.counters["ui_cpu_s"] = f.uiCpu;
    state.counters["cpu_s"] = f.cpu;
    state.counters["stall_ms"] = f.stallMs;
    state.counters["mb"] = double(f.bytes) / (1024.0 * 1024.0);
}

void BM_HistoryTabExport(benchmark::State& state)
{
    const int count = int(state.range(0));
    FillAlarmHistoryTo(count);
    AlarmRecordHistory history;
    history.Reset();
    history.Query(true);
    if (history.GetTotal() != count) {
        state.SkipWithError("the search did not count every stored alarm");
        return;
    }
    const QString path = g_outDir->filePath(QStringLiteral("tab.csv"));
    for (auto _ : state) {
        const ExportFigures f = MeasureExport([&] { history.ExportTo(path); }, path);
        if (f.bytes == 0) {
            state.SkipWithError("the export left no file");
            return;
        }
        g_page[count] = f;
        Report(state, f);
    }
}

void BM_PlainLoopExport(benchmark::State& state)
{
    const int count = int(state.range(0));
    FillAlarmHistoryTo(count);
    // The same counted result the tab pages through.
    AlarmRecordHistory history;
    history.Reset();
    history.Query(true);
    const QString path = g_outDir->filePath(QStringLiteral("plain.csv"));
    for (auto _ : state) {
        bool ok = false;
        const ExportFigures f = MeasureExport([&] { ok = PlainExport(history.GetTotal(), path); }, path);
        if (!ok) {
            state.SkipWithError("the plain export failed");
            return;
        }
        g_plain[count] = f;
        Report(state, f);
    }
}

// Counts in rising order: each step only adds alarms to the history.
BENCHMARK(BM_HistoryTabExport)->Arg(25000)->Arg(50000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopExport)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    simctl::SetGeneratedAlarmDays(0);
    QTemporaryDir out;
    g_outDir = &out;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-8s %-10s %-12s %-10s %-10s\n", "alarms", "wall s", "UI CPU s", "CPU s", "stall ms");
    for (const auto& [count, f] : g_page)
        std::printf("%-8d %-10.3f %-12.3f %-10.3f %-10.0f  (tab)\n", count, f.wall, f.uiCpu, f.cpu, f.stallMs);
    for (const auto& [count, f] : g_plain)
        std::printf("%-8d %-10.3f %-12.3f %-10.3f %-10.0f  (plain loop)\n", count, f.wall, f.uiCpu, f.cpu, f.stallMs);
    if (g_page.count(25000) && g_page.count(100000))
        std::printf("wall per alarm, 100,000 / 25,000: %.2f (1.00 is linear)\n",
            benchutil::Ratio(g_page[100000].wall / 100000, g_page[25000].wall / 25000));
    if (g_page.count(100000) && g_plain.count(100000)) {
        const ExportFigures& t = g_page[100000];
        const ExportFigures& p = g_plain[100000];
        std::printf("tab / plain at 100,000: wall %.2f, UI CPU %.2f, CPU %.2f\n", benchutil::Ratio(t.wall, p.wall),
            benchutil::Ratio(t.uiCpu, p.uiCpu), benchutil::Ratio(t.cpu, p.cpu));
    }
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
