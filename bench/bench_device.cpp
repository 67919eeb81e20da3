// Device management's hot paths against their literal forms:
//
// - Discovery: 500 devices answer during the live-add period, then one tick.
//   DevSearchForm keeps hashed indexes, inserts rows as rows, asks the service
//   whether a row is registered once when it appears and once per tick, and
//   updates its title once per burst. The literal merge scans both lists with
//   CDiscoveryBean::operator== for every answer, asks DevCheckExist for every
//   row at every title update and resets the model after every answer.
// - Device status: CStatusWindow::Refresh over 64 recorders with 16 cameras
//   each, after a first refresh, against the same refresh with the literal
//   nested carry-over of recording flags (every new row against every
//   previous one); the carry-over alone is measured both ways too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

#include "device/dev_search_form.h"
#include "device/dev_search_settings.h"
#include "device/dev_status_bean.h"
#include "device/encode_dev_status_model_ex.h"
#include "device/on_line_dev_model_ex.h"
#include "device/refresh_status_thread.h"
#include "device/status_window.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kAnswers = 500;
constexpr int kRecorders = 64;
constexpr int kCamerasEach = 16;

QList<CDiscoveryBean> Answers()
{
    QList<CDiscoveryBean> answers;
    for (int i = 0; i < kAnswers; ++i) {
        CDiscoveryBean b;
        b.address = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        b.serial = "BENCH" + std::to_string(100000 + i);
        b.model = "OIP-B24";
        b.configuration = "1CH";
        b.version = "V5.2.0 build 260101";
        // The kind is "IPC", never "ADU", so LiteralPanel::Report drops none of them.
        b.kind = "IPC";
        b.port = 80;
        answers.append(b);
    }
    return answers;
}

void Drain()
{
    // Three passes let events posted while earlier ones were being handled run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The discovery panel as built: answers through its slot, then its tick.
void BM_DiscoveryPanel(benchmark::State& state)
{
    // Both options are turned off and saved before DevSearchForm is constructed.
    DevSearchSettings none;
    none.enableAuto = false;
    none.enableSection = false;
    none.Save(0); // no probe: the answers are the benchmark's
    DevSearchForm panel;
    panel.SetSearchType(0);
    panel.resize(1000, 600);
    panel.show();
    const QList<CDiscoveryBean> answers = Answers();
    for (auto _ : state) {
        // The button is found by its object name and clicked through the meta-object system, so
        // each iteration starts from the panel's own refresh path.
        QMetaObject::invokeMethod(panel.findChild<QPushButton*>(QStringLiteral("btnRefresh")), "click");
        for (const CDiscoveryBean& b : answers)
            QMetaObject::invokeMethod(&panel, "onLineDevUpdate_slot", Qt::DirectConnection, Q_ARG(CDiscoveryBean, b));
        Drain(); // the title of the burst
        QMetaObject::invokeMethod(&panel, "OnTimeOut", Qt::DirectConnection);
        benchmark::DoNotOptimize(panel.GetDisplayed().size());
    }
    // The answers are unique, so anything other than 500 displayed rows means the merge lost or
    // duplicated some.
    if (panel.GetDisplayed().size() != kAnswers)
        state.SkipWithError("rows missing");
}

// The literal merge over the same model and view.
class LiteralPanel {
public:
    LiteralPanel()
        : m_model(&m_view, &m_displayed)
    {
        m_view.setModel(&m_model);
        m_view.resize(1000, 600);
        m_view.show();
    }
    void Restart()
    {
        m_liveAdd = true;
        m_displayed.clear();
        m_seen.clear();
        UpdateTitle();
    }
    // Each new answer during live add costs a linear Contains and an UpdateTitle over every shown
    // row. Over 500 answers that is 1+2+…+500 = 125,250 DevCheckExist calls.
    void Report(const CDiscoveryBean& bean)
    {
        if (bean.kind == "ADU")
            return;
        COnlineDevBean row(bean);
        if (m_liveAdd && !Contains(m_displayed, bean)) {
            m_displayed.append(row);
            UpdateTitle();
        }
        // Every kept answer is also recorded in m_seen, whether or not live add is on, so the next
        // Tick can reconcile against it.
        if (!Contains(m_seen, bean))
            m_seen.append(row);
    }
    void Tick()
    {
        m_liveAdd = false;
        // The loop runs backwards so that removeAt does not shift rows that have not yet been
        // checked.
        for (int i = m_displayed.size() - 1; i >= 0; --i) {
            if (!Contains(m_seen, m_displayed.at(i).bean))
                m_displayed.removeAt(i);
        }
        for (const COnlineDevBean& s : m_seen) {
            if (!Contains(m_displayed, s.bean))
                m_displayed.append(s);
        }
        UpdateTitle();
        // Clearing m_seen makes the next tick compare only against answers received after this
        // one.
        m_seen.clear();
    }
    int Size() const { return m_displayed.size(); }

private:
    // This is a linear scan with CDiscoveryBean::operator==, so each call costs the length of the
    // list.
    static bool Contains(const QList<COnlineDevBean>& list, const CDiscoveryBean& bean)
    {
        for (const COnlineDevBean& row : list) {
            if (row.bean == bean)
                return true;
        }
        return false;
    }
    void UpdateTitle()
    {
        m_title.setText(QStringLiteral("Online Device (%1)").arg(m_displayed.size()));
        // One probe is reused for every row, with only its ip changed, so each row costs one
        // DevCheckExist call.
        CDeviceBean probe;
        for (COnlineDevBean& row : m_displayed) {
            probe.ip = row.bean.address;
            row.bAdded = CServiceManager::GetInstance()->DevCheckExist(probe) == DEVICE_CHECK_REGISTERED;
        }
        m_model.Refresh();
    }

    QList<COnlineDevBean> m_displayed;
    QList<COnlineDevBean> m_seen;
    bool m_liveAdd = false;
    TableViewEx m_view;
    OnLineDevModelEx m_model;
    QLabel m_title;
};

void BM_DiscoveryLiteral(benchmark::State& state)
{
    LiteralPanel panel;
    const QList<CDiscoveryBean> answers = Answers();
    for (auto _ : state) {
        panel.Restart();
        for (const CDiscoveryBean& b : answers)
            panel.Report(b);
        Drain();
        panel.Tick();
        benchmark::DoNotOptimize(panel.Size());
    }
    if (panel.Size() != kAnswers)
        state.SkipWithError("rows missing");
}

// 64 recorders of 16 cameras each instead of the demo site.
bool StatusSite()
{
    // The static flag builds the site once per process for both status benchmarks. A failure
    // leaves it false, so a later call tries again.
    static bool built = false;
    if (built)
        return true;
    if (simctl::ClearSite() != 0)
        return false;
    for (int n = 0; n < kRecorders; ++n) {
        CDeviceBean nvr;
        nvr.orgId = 1;
        nvr.name = "NVR " + std::to_string(n + 1);
        nvr.ip = "10.2.0." + std::to_string(n + 1);
        nvr.category = DEVICE_KIND_ENCODING;
        nvr.type = DEVICE_TYPE_NVR;
        nvr.password = "Cam#2026!";
        // A negative result abandons the site and leaves built false.
        if (simctl::AddDeviceWithChannels(nvr, kCamerasEach) < 0)
            return false;
    }
    built = simctl::WaitEventsDelivered();
    return built;
}

// Lets the refresh thread of the last refresh finish and its reports land.
void Settle(CStatusWindow& window)
{
    // The loop polls every millisecond until the thread stops, and Drain then handles whatever it
    // posted.
    while (window.GetRefreshThread()->isRunning())
        QThread::msleep(1);
    Drain();
}

void BM_StatusRefresh(benchmark::State& state)
{
    if (!StatusSite()) {
        state.SkipWithError("site not built");
        return;
    }
    CStatusWindow window;
    // One refresh runs before timing starts, so every timed Refresh has previous rows to carry
    // recording flags from.
    window.Refresh();
    for (auto _ : state) {
        // Waiting for the previous refresh is paused out of the timing, so only Refresh itself is
        // measured.
        state.PauseTiming();
        Settle(window);
        state.ResumeTiming();
        window.Refresh();
    }
    Settle(window);
    // Each recorder gives one row and each camera one more: 64 × (16 + 1) = 1,088 rows.
    if (window.GetAllRows().size() != kRecorders * (kCamerasEach + 1))
        state.SkipWithError("rows missing");
}

void LiteralCarryOver(QList<CDevStatusBean>& rows, const QList<CDevStatusBean>& previous)
{
    // Every row is compared with every previous row, and there is no break, so the last match
    // wins. For 1,088 rows each way that is 1,183,744 comparisons.
    for (CDevStatusBean& row : rows) {
        for (const CDevStatusBean& old : previous) {
            if (row == old)
                row.nRecording = old.nRecording;
        }
    }
}

// Refresh's steps with the literal carry-over in place of the hashed one.
void BM_StatusRefreshLiteral(benchmark::State& state)
{
    if (!StatusSite()) {
        state.SkipWithError("site not built");
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    TableViewEx view;
    QList<CDevStatusBean> shown;
    EncodeDevStatusModelEx model(&view, &shown);
    view.setModel(&model);
    RefreshStatusThread thread;
    QList<CDevStatusBean> all;
    const auto refresh = [&] {
        StatusRows::CameraMap map;
        // If the map cannot be fetched, this refresh is skipped and the previous rows stay in
        // place.
        if (svc->DevGetAllDevAndCameraMap(map) != 0)
            return;
        QList<CDevStatusBean> rows
            = StatusRows::Build(map, [svc](qint64 id, CDeviceBean& dev) { return svc->DevGetElement(id, dev); });
        LiteralCarryOver(rows, all);
        all = rows;
        // The stop flag is cleared and the rows handed over before the thread is started, and it
        // is only started if it is not already running.
        thread.ClearStop();
        thread.SetRows(all);
        if (!thread.isRunning())
            thread.start();
        // Only rows with nIsDevice set are shown, so the model lists recorders and not their
        // cameras.
        shown.clear();
        for (const CDevStatusBean& row : all) {
            if (row.nIsDevice)
                shown.append(row);
        }
        model.Refresh();
    };
    refresh();
    for (auto _ : state) {
        state.PauseTiming();
        thread.wait();
        Drain();
        state.ResumeTiming();
        refresh();
    }
    // The final wait keeps the thread from being destroyed while it is still running.
    thread.wait();
}

QList<CDevStatusBean> CarryRows()
{
    QList<CDevStatusBean> rows;
    for (int d = 1; d <= kRecorders; ++d) {
        CDevStatusBean device;
        device.devInfo.id = d;
        device.devInfo.deviceCode = std::to_string(d);
        device.devInfo.type = DEVICE_TYPE_NVR;
        // Recording alternates across recorders and marks every third camera, so the carry-over
        // copies a mix of values.
        device.nRecording = d % 2;
        rows.append(device);
        for (int c = 1; c <= kCamerasEach; ++c) {
            CDevStatusBean camera;
            camera.nIsDevice = 0;
            camera.lParentDevId = d;
            // Camera codes put the camera number in the high 32 bits and the recorder id in the
            // low bits. Recorder 3, camera 2 gives (2 << 32) | 3 = 8589934595, so codes never
            // repeat across recorders.
            camera.cameraInfo.cameraCode = std::to_string((qint64(c) << 32) | d);
            camera.nRecording = c % 3 == 0;
            rows.append(camera);
        }
    }
    return rows;
}

void BM_CarryOver(benchmark::State& state)
{
    const QList<CDevStatusBean> previous = CarryRows();
    for (auto _ : state) {
        // The copy is taken inside the timed loop in both carry-over cases, so its cost is equal
        // on each side of the ratio.
        QList<CDevStatusBean> rows = previous;
        StatusRows::CarryOverRecording(rows, previous);
        benchmark::DoNotOptimize(rows.first().nRecording);
    }
}

void BM_CarryOverLiteral(benchmark::State& state)
{
    const QList<CDevStatusBean> previous = CarryRows();
    for (auto _ : state) {
        QList<CDevStatusBean> rows = previous;
        LiteralCarryOver(rows, previous);
        benchmark::DoNotOptimize(rows.first().nRecording);
    }
}

BENCHMARK(BM_DiscoveryPanel)->Unit(benchmark::kMillisecond);
// Two iterations keep the quadratic literal merge's run time bounded.
BENCHMARK(BM_DiscoveryLiteral)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StatusRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusRefreshLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarryOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarryOverLiteral)->Unit(benchmark::kMillisecond);

// Keeps each case's time per iteration so that main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The time is stored per benchmark name before forwarding, so console output is unchanged
        // and main can read the times afterwards.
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
    // The environment is set before QApplication and the service start. The data path gets a
    // trailing slash.
    qputenv("ORVANE_DATA_DIR", (data.path() + QStringLiteral("/")).toUtf8());
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (CServiceManager::GetInstance()->StartupService() != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // A name matches exactly or as a prefix followed by "/", which covers names with argument
    // suffixes. A missing name yields 0.0.
    const auto time = [&](const std::string& name) {
        for (const auto& entry : reporter.times) {
            if (entry.first == name || entry.first.rfind(name + "/", 0) == 0)
                return entry.second;
        }
        return 0.0;
    };
    const auto ratio = [&](const char* literal, const char* ours) {
        const double a = time(literal);
        const double b = time(ours);
        // A ratio is printed only when both times are positive, so a skipped or filtered benchmark
        // prints no line.
        if (a > 0 && b > 0)
            std::printf("%-24s / %-18s = %.1f\n", literal, ours, a / b);
    };
    std::printf("\nRatios (above 1: the built version is faster)\n");
    std::printf("%d answers and a tick; %d recorders x %d cameras\n", kAnswers, kRecorders, kCamerasEach);
    ratio("BM_DiscoveryLiteral", "BM_DiscoveryPanel");
    ratio("BM_StatusRefreshLiteral", "BM_StatusRefresh");
    ratio("BM_CarryOverLiteral", "BM_CarryOver");
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
