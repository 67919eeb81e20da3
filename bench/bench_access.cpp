// The entry and exit records at volume: 200,000 records (8 doors, 250 a day
// each, 100 days) searched, the last page fetched and every record exported
// through the real tab, beside a plain loop of the same FindACSLogs calls
// (requests of 200) writing lines with QTextStream. Printed for each: the
// time, the peak memory the export added, and for the tab the longest stall
// a 16 ms timer on the user-interface thread sees while the export runs
// (the target is at most two frames, 33 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "bench_site.h"
#include "access/accessctrl_rcdform.h"
#include "access/acs_rcd_query.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kPerDoorDay = 250;
constexpr int kDays = 100;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The 100 whole days before today (the log's days are UTC days). The end
// moves a second into today (which holds no generated record) on each call,
// so that every search is a new one for the service and not its last answer.
QPair<QDateTime, QDateTime> Range()
{
    static int call = 0;
    const qint64 today = static_cast<qint64>(std::time(nullptr)) / 86400;
    return { QDateTime::fromSecsSinceEpoch((today - kDays) * 86400),
        QDateTime::fromSecsSinceEpoch(today * 86400 + call++) };
}

// Peak resident memory since the last reset, in MiB; the reset starts a new peak.
long ProcStatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    }
    return 0;
}
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// An untimed search of another range before each timed one: the stand-in
// builds its match list in memory the process has not touched yet on its
// first searches, and whichever side ran first paid for it.
void WarmUp()
{
    const auto range = Range();
    CAcsLogQueryInfo query = acsrcd::BuildQuery({ range.first, range.second, {}, {}, {} }, 20);
    std::list<CAcsLog> records;
    int total = 0;
    Svc()->FindACSLogs(query, records, &total);
}

// Answers the save dialog with the path.
class SaveAnswer : public QObject {
public:
    explicit SaveAnswer(const QString& path)
    {
        connect(&m_timer, &QTimer::timeout, this, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

void BM_Tab_SearchLastPageExport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tab.csv"));
    double searchMs = 0, lastMs = 0, exportMs = 0, stallMs = 0, peakMb = 0;
    int total = 0;
    for (auto _ : state) {
        AccessCtrlRcdForm form;
        form.resize(1400, 800);
        form.show();
        WarmUp();
        const auto range = Range();
        form.findChildren<QDateTimeEdit*>().value(0)->setDateTime(range.first);
        form.findChildren<QDateTimeEdit*>().value(1)->setDateTime(range.second);
        QElapsedTimer clock;
        clock.start();
        form.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        searchMs = clock.nsecsElapsed() / 1e6;
        total = form.GetTotal();
        clock.restart();
        form.findChild<QPushButton*>(QStringLiteral("LastPage"))->click();
        lastMs = clock.nsecsElapsed() / 1e6;

        const long before = ProcStatusKb("VmRSS:");
        ResetPeak();
        SaveAnswer answer(path);
        QEventLoop loop;
        QTimer frame;
        QElapsedTimer sinceTick;
        double longest = 0;
        QObject::connect(&frame, &QTimer::timeout, &loop, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6 - 16.0);
            sinceTick.restart();
            if (!form.IsBusy() && QFile::exists(path))
                loop.quit();
        });
        clock.restart();
        form.findChild<QPushButton*>(QStringLiteral("btnIcon"))->click(); // the save dialog runs here
        sinceTick.start();
        frame.start(16);
        loop.exec();
        exportMs = clock.nsecsElapsed() / 1e6;
        stallMs = std::max(0.0, longest);
        peakMb = (ProcStatusKb("VmHWM:") - before) / 1024.0;
        QFile::remove(path);
    }
    state.counters["records"] = total;
    state.counters["search_ms"] = searchMs;
    state.counters["last_page_ms"] = lastMs;
    state.counters["export_ms"] = exportMs;
    state.counters["export_peak_MiB"] = peakMb;
    state.counters["longest_stall_ms"] = stallMs;
}

void BM_PlainLoop_SearchLastPageExport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.csv"));
    double searchMs = 0, lastMs = 0, exportMs = 0, peakMb = 0;
    int total = 0;
    for (auto _ : state) {
        WarmUp();
        const auto range = Range();
        const CAcsLogQueryInfo base = acsrcd::BuildQuery({ range.first, range.second, {}, {}, {} }, 20);
        QElapsedTimer clock;
        clock.start();
        CAcsLogQueryInfo query = base;
        std::list<CAcsLog> records;
        Svc()->FindACSLogs(query, records, &total);
        searchMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        query.nOffset = (total - 1) / 20 * 20;
        records.clear();
        Svc()->FindACSLogs(query, records, &total);
        lastMs = clock.nsecsElapsed() / 1e6;

        const long before = ProcStatusKb("VmRSS:");
        ResetPeak();
        clock.restart();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        query = base;
        query.nCount = 200;
        for (int offset = 0; offset < total; offset += 200) {
            query.nOffset = offset;
            records.clear();
            if (Svc()->FindACSLogs(query, records, &total) != 0)
                break;
            for (const CAcsLog& log : records)
                out << acsrcd::RecordTexts(log).join(QLatin1Char(',')) << '\n';
        }
        out.flush();
        file.close();
        exportMs = clock.nsecsElapsed() / 1e6;
        peakMb = (ProcStatusKb("VmHWM:") - before) / 1024.0;
        QFile::remove(path);
    }
    state.counters["records"] = total;
    state.counters["search_ms"] = searchMs;
    state.counters["last_page_ms"] = lastMs;
    state.counters["export_ms"] = exportMs;
    state.counters["export_peak_MiB"] = peakMb;
}

BENCHMARK(BM_Tab_SearchLastPageExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainLoop_SearchLastPageExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

// The console as usual; the medians kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.aggregate_name != "median")
                continue;
            for (const auto& counter : run.counters)
                values[run.run_name.function_name][counter.first] = counter.second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* counter)
    {
        const double ours = values["BM_Tab_SearchLastPageExport"][counter];
        const double plain = values["BM_PlainLoop_SearchLastPageExport"][counter];
        std::printf("%-18s tab %10.1f   plain loop %10.1f", counter, ours, plain);
        if (plain > 0)
            std::printf("   tab / plain = %.2f", ours / plain);
        std::printf("\n");
    }
    std::map<std::string, std::map<std::string, double>> values;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin() || simctl::SetAcsLogsPerDoorDay(kPerDoorDay) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* counter : { "search_ms", "last_page_ms", "export_ms", "export_peak_MiB" })
        reporter.PrintRatio(counter);
    const double stall = reporter.values["BM_Tab_SearchLastPageExport"]["longest_stall_ms"];
    std::printf("%-18s tab %10.1f   (target at most 33 ms, two frames)\n", "longest_stall_ms", stall);
    benchmark::Shutdown();
    Svc()->CleanupService();
    return 0;
}
