// People counting's hot paths:
//  - the largest reports allowed, 64 channels x 60 units by hour and by month
//    (five years), through the real report tab with the polling driven here:
//    the stand-in's query time, then the result into chart, rows and table
//    and one scroll; beside a plain loop summing the same records into a
//    QStandardItemModel of 3,840 rows and one QCPGraph;
//  - 64 panes of screen 7 reporting their status 4 times a second for 30 s
//    (registry remove and add, as the panes do) under the realtime tree of
//    1,000 devices x 16 counting channels, beside the kit's LogicDevicePanel
//    rebuilt as often: UI-thread time and the longest stall a 16 ms timer sees.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"
#include "bench_site.h"
#include "bench_storm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <qcustomplot.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kit/custom_date_time_edit.h"
#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/live_video_manager.h"
#include "video/playing_channel_registry.h"

namespace {

// 64 channels x 60 units gives the 3,840 report rows. A status every 250 ms is 4 a second. The
// tree holds 1,000 x 16 = 16,000 channels.
constexpr int kReportChannels = 64;
constexpr int kUnits = 60;
constexpr int kPanes = 64;
constexpr int kStatusMs = 250;
constexpr int kTreeDevices = 1000;
constexpr int kTreeChannels = 16;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

using benchstorm::ThreadCpuSeconds;

// Only a positive integer overrides 30 s. Values such as "0", "-5" or text fall back to 30.
int RunSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("BENCH_PASSENGER_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

// `devices` recorders of `channels` cameras, every camera counting people.
std::vector<long long> MakeSite(int devices, int channels)
{
    // Each benchmark starts from an empty site. Recorders are grouped 100 to an org: 4 devices
    // make one org, "Area 0", and 1,000 make ten. Waiting for the events lets the trees see the
    // new channels before anything is timed.
    simctl::ClearSite();
    std::vector<long long> cameras;
    for (int first = 0; first < devices; first += 100) {
        const long long org = simctl::AddOrg(1, "Area " + std::to_string(first / 100));
        for (long long dev : simctl::AddRecorders(org, std::min(100, devices - first), channels)) {
            for (int n = 1; n <= channels; ++n)
                cameras.push_back(CChannelBean::MakeId(dev, n));
        }
    }
    simctl::SetPassengerFlow(cameras, 1);
    simctl::WaitEventsDelivered();
    return cameras;
}

struct ReportCase {
    int type;
    QDateTime begin;
    QDateTime end;
};

// The hour case spans 60 hours. The month case ends 59 months after it begins, and Records adds
// one month to the end, so both give 60 units.
ReportCase Case(int type)
{
    // The library's clock stands on 2026-04-10 10:00.
    if (type == TRAFFIC_UNIT_HOUR)
        return { type, QDateTime(QDate(2026, 4, 7), QTime(0, 0)), QDateTime(QDate(2026, 4, 9), QTime(12, 0)) };
    return { type, QDateTime(QDate(2021, 5, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 1), QTime(0, 0)) };
}

// Several passes run events that were posted while an earlier pass ran, such as repaints queued by
// model changes.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Waits in the benchmark until the stand-in counted everything.
bool WaitCounted(long long handle)
{
    // Polls every millisecond and gives up only when the progress call fails.
    // SetTrafficSearchPace(0) is set before each search.
    for (;;) {
        unsigned percent = 0;
        if (Svc()->AvGetTreafficSearchPro(handle, percent) != 0)
            return false;
        if (percent == 100)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// 4 recorders x 16 gives the 64 checked cameras. Each iteration times the search up to 100% as
// query_ms. The result-to-view part is then timed on its own: the progress slot is invoked here
// instead of waiting for the tab's polling, followed by a scroll to the end. That part is the
// manual iteration time.
void BM_Tab_Report(benchmark::State& state)
{
    const ReportCase c = Case(int(state.range(0)));
    const std::vector<long long> cameras = MakeSite(kReportChannels / 16, 16);
    simctl::SetTrafficSearchPace(0);
    PassengerReport tab;
    tab.resize(1600, 900);
    tab.show();
    TreeModel* model = tab.ChannelPanel()->GetTreeModel();
    for (long long cam : cameras)
        model->setData(model->FindIndexById(cam, TREE_NODE_VIDEO), Qt::Checked, Qt::CheckStateRole);
    auto* combo = tab.findChild<QComboBox*>(QStringLiteral("cbx_Formtype"));
    QPushButton* count = nullptr;
    for (QPushButton* b : tab.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Count"))
            count = b;
    }
    auto* bar = tab.findChild<QScrollBar*>(QStringLiteral("HScrollBar"));
    double queryMs = 0;
    for (auto _ : state) {
        combo->setCurrentIndex(combo->findData(c.type));
        QList<CustomDateTimeEdit*> edits = tab.findChildren<CustomDateTimeEdit*>();
        edits.at(0)->setDateTime(c.begin);
        edits.at(1)->setDateTime(c.end);
        QElapsedTimer query;
        query.start();
        count->click();
        // A click that starts no search, or a failed progress call, ends the case as an error.
        // PassengerReporter then leaves it out.
        if (!tab.IsSearching() || !WaitCounted(tab.SearchHandle())) {
            state.SkipWithError("the search did not run");
            return;
        }
        queryMs = double(query.nsecsElapsed()) / 1e6;
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(&tab, "OnGetSearchProgress");
        Settle();
        bar->setValue(bar->maximum());
        Settle();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Expects one row per channel and unit: 64 x 60 = 3,840.
    if (tab.Rows().size() != kReportChannels * kUnits)
        state.SkipWithError("not every row was listed");
    state.counters["query_ms"] = queryMs;
    state.counters["rows"] = tab.Rows().size();
}

// The same records straight from the stand-in.
std::list<CTrafficStatisticsData> Records(const std::vector<long long>& cameras, const ReportCase& c)
{
    CTrafficStatisticsCond cond;
    cond.oChnList.assign(cameras.begin(), cameras.end());
    cond.nStatType = 2;
    cond.nTimeUnit = c.type;
    cond.nBeginTime = static_cast<int>(c.begin.toSecsSinceEpoch());
    // In the month case the end is pushed one month on, so the records of the end month are
    // included.
    cond.nEndTime = static_cast<int>(
        c.type == TRAFFIC_UNIT_HOUR ? c.end.toSecsSinceEpoch() : c.end.addMonths(1).toSecsSinceEpoch());
    long long handle = 0;
    std::list<CTrafficStatisticsData> records;
    if (Svc()->AvSearchPassengerFlow(cond, handle) == 0 && WaitCounted(handle))
        Svc()->AvGetTrafficData(handle, records);
    // Runs even when the search did not start, with handle left at 0.
    Svc()->AvStopTrafficSearch(handle);
    return records;
}

void BM_Plain_Report(benchmark::State& state)
{
    const ReportCase c = Case(int(state.range(0)));
    const std::vector<long long> cameras = MakeSite(kReportChannels / 16, 16);
    simctl::SetTrafficSearchPace(0);
    const std::list<CTrafficStatisticsData> records = Records(cameras, c);
    // Expects one record per camera, each holding 60 units.
    if (records.size() != size_t(kReportChannels)) {
        state.SkipWithError("the stand-in gave no records");
        return;
    }
    QWidget window;
    window.resize(1600, 900);
    QCustomPlot plot(&window);
    plot.setGeometry(0, 0, 1600, 400);
    QCPGraph* graph = plot.addGraph();
    QTableView view(&window);
    view.setGeometry(0, 400, 1600, 500);
    window.show();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Each iteration builds a new model and sums entered counts per unit across all 64 records
        // into the single graph. Keys run from 1 to 60.
        QStandardItemModel model(0, 5);
        model.setHorizontalHeaderLabels({ "Channel Name", "Statistics Time", "People Entered", "People Left", "Result" });
        QVector<double> keys(kUnits);
        QVector<double> entered(kUnits, 0);
        for (const CTrafficStatisticsData& record : records) {
            CChannelBean chn;
            Svc()->GetChnInfo(record.lChnId, chn);
            const QString name = QString::fromStdString(chn.name);
            for (int i = 0; i < kUnits; ++i) {
                entered[i] += record.nEnterNum[i];
                keys[i] = i + 1;
                // Hour rows are labelled begin + (i + 1) hours, and month rows begin + i months.
                const QDateTime at = c.type == TRAFFIC_UNIT_HOUR ? c.begin.addSecs(3600LL * (i + 1)) : c.begin.addMonths(i);
                model.appendRow({ new QStandardItem(name), new QStandardItem(at.toString(QStringLiteral("yyyy/MM/dd HH"))),
                    new QStandardItem(QString::number(record.nEnterNum[i])),
                    new QStandardItem(QString::number(record.nLeaveNum[i])), new QStandardItem(QStringLiteral("Succeeded")) });
            }
        }
        view.setModel(&model);
        graph->setData(keys, entered);
        // Shows units 1 to 30 and then 30 to 60, in the way the tab's horizontal scroll moves
        // between halves.
        plot.xAxis->setRange(0.5, 30.6);
        plot.rescaleAxes();
        plot.replot();
        Settle();
        plot.xAxis->setRange(29.5, 60.6);
        plot.replot();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        Settle();
        // The model is destroyed at the end of the iteration, so the view must let go of it first.
        view.setModel(nullptr);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["rows"] = double(records.size()) * kUnits;
}

struct LoadResult {
    double cpuSeconds = 0;
    double stallMs = 0;
    int rebuilds = 0;
};

// Runs the event loop for the run's seconds with `tick` every 250 ms; the
// UI thread's time and the longest lateness of a 16 ms timer.
LoadResult RunLoad(const std::function<void()>& tick, const std::function<int()>& rebuilds)
{
    benchstorm::FrameWatch frame;
    QTimer status;
    QObject::connect(&status, &QTimer::timeout, tick);
    const double cpu = ThreadCpuSeconds();
    frame.Start();
    status.start(kStatusMs);
    QEventLoop loop;
    QTimer::singleShot(RunSeconds() * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    status.stop();
    frame.Stop();
    LoadResult result;
    result.cpuSeconds = ThreadCpuSeconds() - cpu;
    result.stallMs = frame.StallMs();
    result.rebuilds = rebuilds();
    return result;
}

void Report(benchmark::State& state, const LoadResult& r)
{
    // The reported time is UI-thread CPU seconds, not wall time.
    state.SetIterationTime(r.cpuSeconds);
    state.counters["stall_ms"] = r.stallMs;
    state.counters["rebuilds"] = r.rebuilds;
}

void BM_RealTree_PaneStatus(benchmark::State& state)
{
    const std::vector<long long> cameras = MakeSite(kTreeDevices, kTreeChannels);
    PassengerReal tab;
    tab.resize(1600, 900);
    tab.show();
    tab.VideoGrid()->SetPaneLayout(VIDEO_LAYOUT_64);
    Settle();
    // The handles are taken after the 64-pane layout has settled.
    const N_HWND* panes = tab.VideoGrid()->GetHandles();
    int rebuilds = 0;
    QObject::connect(tab.ChannelPanel()->GetTreeModel(), &QAbstractItemModel::modelReset, [&] { ++rebuilds; });
    int round = 0;
    for (auto _ : state) {
        const LoadResult r = RunLoad(
            [&] {
                // Each pane's status refresh: forget the pane, then record what it plays.
                for (int i = 0; i < kPanes; ++i) {
                    PassengerReal::RemovePlayingPane(panes[i]);
                    // The camera shifts by one pane each round: pane 0 gets camera 0, then 1, and
                    // so on. Only the first 64 cameras are ever played.
                    PassengerReal::AddPlayingChn(cameras[size_t((i + round) % kPanes)], panes[i]);
                }
                ++round;
            },
            [&] { return rebuilds; });
        Report(state, r);
    }
    // Empties the registry so later benchmarks start with no playing panes.
    for (int i = 0; i < kPanes; ++i)
        PassengerReal::RemovePlayingPane(panes[i]);
}

void BM_LogicDevicePanel_Refresh(benchmark::State& state)
{
    MakeSite(kTreeDevices, kTreeChannels);
    LogicDevicePanel panel;
    panel.resize(300, 900);
    panel.show();
    int rebuilds = 0;
    QObject::connect(panel.GetTreeModel(), &QAbstractItemModel::modelReset, [&] { ++rebuilds; });
    for (auto _ : state) {
        // Asked as often as the registry asks the realtime tree: the kit folds them the same way.
        const LoadResult r = RunLoad([&] { panel.RequestRefresh(); }, [&] { return rebuilds; });
        Report(state, r);
    }
}

// main finds these runs by the argument text "1" and "3", so TRAFFIC_UNIT_HOUR and
// TRAFFIC_UNIT_MONTH must print as those values.
BENCHMARK(BM_Tab_Report)->Arg(TRAFFIC_UNIT_HOUR)->Arg(TRAFFIC_UNIT_MONTH)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Plain_Report)->Arg(TRAFFIC_UNIT_HOUR)->Arg(TRAFFIC_UNIT_MONTH)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RealTree_PaneStatus)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LogicDevicePanel_Refresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

class PassengerReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A skipped run leaves no entry, so Named falls back to the bare prefix, and main's
            // map lookups then read 0.
            if (run.error_occurred)
                continue;
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
            for (const auto& counter : run.counters)
                counters[run.benchmark_name()][counter.first] = counter.second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> counters;

    // The full name of the benchmark whose name starts with `prefix`.
    std::string Named(const std::string& prefix) const
    {
        // times is sorted by name, so the first match in alphabetical order wins. The trailing "/"
        // in main's prefixes keeps "/1/" from matching "/10".
        for (const auto& item : times) {
            if (item.first.compare(0, prefix.size(), prefix) == 0)
                return item.first;
        }
        return prefix;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;
    // Fixes the library's clock after both report ranges, so every queried unit lies in the past.
    simctl::SetCurTime(QDateTime(QDate(2026, 4, 10), QTime(10, 0)).toSecsSinceEpoch());

    benchmark::Initialize(&argc, argv);
    PassengerReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* arg : { "1", "3" }) {
        const std::string tab = reporter.Named(std::string("BM_Tab_Report/") + arg + "/");
        const std::string plain = reporter.Named(std::string("BM_Plain_Report/") + arg + "/");
        std::printf("64 x 60 %-8s query %.1f ms; result to view: tab %.1f ms, plain %.1f ms\n",
            arg[0] == '1' ? "by hour" : "by month", reporter.counters[tab]["query_ms"], reporter.times[tab],
            reporter.times[plain]);
        reporter.PrintRatio("  result to chart, rows, table and a scroll (tab / plain)", tab.c_str(), plain.c_str());
    }
    const std::string real = reporter.Named("BM_RealTree_PaneStatus");
    const std::string kit = reporter.Named("BM_LogicDevicePanel_Refresh");
    std::printf("64 panes x 4 status/s under 16,000 channels: UI thread %.0f ms, %g rebuilds, longest stall %.0f ms\n",
        reporter.times[real], reporter.counters[real]["rebuilds"], reporter.counters[real]["stall_ms"]);
    std::printf("LogicDevicePanel refreshed as often:       UI thread %.0f ms, %g rebuilds, longest stall %.0f ms\n",
        reporter.times[kit], reporter.counters[kit]["rebuilds"], reporter.counters[kit]["stall_ms"]);
    reporter.PrintRatio("UI-thread time (realtime tree + registry / LogicDevicePanel)", real.c_str(), kit.c_str());
    benchmark::Shutdown();
    Svc()->CleanupService();
    return 0;
}
