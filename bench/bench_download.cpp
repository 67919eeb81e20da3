// Task Management's recording-download list under load, beside a plain
// QTableView over a QStandardItemModel that takes the same task reports
// (a row inserted on top for a new task, its progress and state texts set
// on every later report), both shown (offscreen without a display).
//
// (a) Streams: the complete reports of 100 queued downloads (waiting, then
//     downloading 1 % to 99 %, then finished; four transfer at once) handed
//     to the window as the service's call-back does, and delivered.
// (b) Stall: 16 real downloads of the stand-in run while the window is
//     shown; the longest lateness of a 10 ms timer on the user-interface
//     thread is the figure (the plain table is fed the same reports by an
//     observer of its own, in a run of its own).
//
// ORVANE_BENCH_STALL_S sets how long the downloads of (b) run (default 6 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_ratio.h"
#include "bench_site.h"
#include "download/task_window.h"
#include "kit/kit_resources.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sim_control.h"

Q_DECLARE_METATYPE(CDownloadTaskBean)

namespace benchdl {

// The plain table: the same columns, texts set per report.
class PlainTable {
public:
    PlainTable()
        : m_model(0, 8)
    {
        m_view.setModel(&m_model);
        m_view.verticalHeader()->setDefaultSectionSize(46);
        m_view.resize(1000, 600);
        m_view.show();
    }
    void Take(const CDownloadTaskBean& task)
    {
        static const char* const kStates[] = { "Downloading", "Finished", "Stopped", "Waiting", "No Recording" };
        const QString stateText = QString::fromLatin1(kStates[std::clamp(task.state, 0, 4)]);
        auto it = m_rows.find(task.taskId);
        if (it == m_rows.end()) {
            if (task.state != DOWNLOAD_STATE_WAITING)
                return;
            QList<QStandardItem*> row;
            row << new QStandardItem << new QStandardItem(QString::fromLocal8Bit(task.fileName.c_str()))
                << new QStandardItem(QString::number(task.beginTime))
                << new QStandardItem(QStringLiteral("%1%").arg(task.progress)) << new QStandardItem(stateText)
                << new QStandardItem << new QStandardItem << new QStandardItem;
            m_model.insertRow(0, row);
            m_rows.insert(task.taskId, row.at(3));
            return;
        }
        const int r = it.value()->row();
        m_model.item(r, 3)->setText(QStringLiteral("%1%").arg(task.progress));
        m_model.item(r, 4)->setText(stateText);
    }
    QTableView& View() { return m_view; }

private:
    QStandardItemModel m_model;
    QTableView m_view;
    QHash<unsigned int, QStandardItem*> m_rows;
};

// Feeds the plain table from the service's task group, as the window is fed.
class PlainFeed : public QObject, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit PlainFeed(PlainTable& table)
        : m_table(table)
    {
        connect(this, &PlainFeed::report, this, &PlainFeed::OnReport, Qt::QueuedConnection);
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK);
    }
    ~PlainFeed() override { CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK); }
    void OnServiceEvent(CEventBean* event) override
    {
        if (event->type == EVENT_TASK_PROGRESS && event->nParam[0] == TASK_PAYLOAD_DOWNLOAD && event->lParam[0])
            emit report(*reinterpret_cast<const CDownloadTaskBean*>(event->lParam[0]));
    }

signals:
    void report(const CDownloadTaskBean& task);

private slots:
    void OnReport(const CDownloadTaskBean& task) { m_table.Take(task); }

private:
    PlainTable& m_table;
};

} // namespace benchdl

namespace {

using benchdl::PlainFeed;
using benchdl::PlainTable;

constexpr int kQueued = 100;
constexpr int kSlots = 4;
constexpr int kRunning = 16;

int Seconds(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The reports of 100 downloads in the order the service sends them.
std::vector<CDownloadTaskBean> Streams()
{
    std::vector<CDownloadTaskBean> events;
    const CHN_ID chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    auto task = [chn](unsigned int id, int state, int progress) {
        CDownloadTaskBean t;
        t.taskId = id;
        t.state = state;
        t.progress = progress;
        t.chnId = chn;
        t.beginTime = 1700000000;
        t.endTime = 1700086399;
        t.downloadFolder = "/tmp/";
        t.fileName = "Lobby Cam 01_" + std::to_string(id) + ".ts";
        return t;
    };
    for (unsigned int id = 1; id <= kQueued; ++id)
        events.push_back(task(id, DOWNLOAD_STATE_WAITING, 0));
    for (unsigned int first = 1; first <= kQueued; first += kSlots) {
        for (int progress = 0; progress < 100; ++progress) {
            for (unsigned int id = first; id < first + kSlots && id <= kQueued; ++id)
                events.push_back(task(id, DOWNLOAD_STATE_DOWNLOADING, progress));
        }
        for (unsigned int id = first; id < first + kSlots && id <= kQueued; ++id)
            events.push_back(task(id, DOWNLOAD_STATE_FINISHED, 100));
    }
    return events;
}

void Deliver(TaskWindow& window, const CDownloadTaskBean& task)
{
    CEventBean event;
    event.type = EVENT_TASK_PROGRESS;
    event.nParam[0] = TASK_PAYLOAD_DOWNLOAD;
    event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(&task));
    window.OnServiceEvent(&event);
}

void BM_StreamsTaskWindow(benchmark::State& state)
{
    const std::vector<CDownloadTaskBean> events = Streams();
    for (auto _ : state) {
        TaskWindow window;
        window.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (size_t i = 0; i < events.size(); ++i) {
            Deliver(window, events[i]);
            if (i % 64 == 63)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (window.DownloadTasks().size() != kQueued)
            state.SkipWithError("not every download was listed");
        PopInfo::GetInstance()->SetStepInterval(600000); // the pop-ups wait; they are not measured
    }
    state.counters["reports"] = double(events.size());
}

void BM_StreamsPlainTable(benchmark::State& state)
{
    const std::vector<CDownloadTaskBean> events = Streams();
    for (auto _ : state) {
        PlainTable table;
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (size_t i = 0; i < events.size(); ++i) {
            table.Take(events[i]);
            if (i % 64 == 63)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["reports"] = double(events.size());
}

// The longest lateness of a 10 ms timer while 16 downloads run; in ms.
double LongestStall(int seconds)
{
    const CHN_ID first = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    const N_TIME_T day = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)).toSecsSinceEpoch();
    // A day of recordings in about the time given, at normal speed.
    simctl::SetDownloadPace(86400 / seconds);
    for (int i = 0; i < kRunning; ++i) {
        const CHN_ID chn = CChannelBean::MakeId(CChannelBean::DevIdOf(first), 1 + i % 13);
        CServiceManager::GetInstance()->AvRecordStartDownload(
            chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day + i, day + 86399, DOWNLOAD_SPEED_NORMAL);
    }
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 worst = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last - 10);
        last = now;
        if (simctl::DownloadTasks().empty() || now > qint64(seconds) * 4000)
            loop.quit();
        bool running = false;
        for (const CDownloadTaskBean& t : simctl::DownloadTasks())
            running = running || t.state == DOWNLOAD_STATE_WAITING || t.state == DOWNLOAD_STATE_DOWNLOADING;
        if (!running)
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    // Stopped first: the wait below would otherwise count as a stall.
    tick.stop();
    // What is left is stopped, not encoded at full speed.
    for (const CDownloadTaskBean& t : simctl::DownloadTasks()) {
        if (t.state == DOWNLOAD_STATE_WAITING || t.state == DOWNLOAD_STATE_DOWNLOADING)
            CServiceManager::GetInstance()->BatchTaskStop(t.taskId);
    }
    simctl::SetDownloadPace(0);
    simctl::WaitDownloads(60000);
    simctl::WaitEventsDelivered(60000);
    QCoreApplication::processEvents();
    return double(std::max<qint64>(worst, 0));
}

void Clean(const QString& folder)
{
    for (const CDownloadTaskBean& t : simctl::DownloadTasks())
        CServiceManager::GetInstance()->AvRecordDownloadTaskClear(t.taskId);
    QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files))
        dir.remove(f);
}

QString g_folder;

void BM_StallTaskWindow(benchmark::State& state)
{
    const int seconds = Seconds("ORVANE_BENCH_STALL_S", 6);
    for (auto _ : state) {
        TaskWindow window;
        window.show();
        QCoreApplication::processEvents();
        const double stall = LongestStall(seconds);
        state.SetIterationTime(stall / 1000.0);
        state.counters["stall_ms"] = stall;
        Clean(g_folder);
    }
}

void BM_StallPlainTable(benchmark::State& state)
{
    const int seconds = Seconds("ORVANE_BENCH_STALL_S", 6);
    for (auto _ : state) {
        PlainTable table;
        PlainFeed feed(table);
        QCoreApplication::processEvents();
        const double stall = LongestStall(seconds);
        state.SetIterationTime(stall / 1000.0);
        state.counters["stall_ms"] = stall;
        Clean(g_folder);
    }
}

BENCHMARK(BM_StreamsTaskWindow)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamsPlainTable)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StallTaskWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StallPlainTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    QFile styleSheet(CCommonUtil::GetModulePath() + QStringLiteral("res/style_orvane.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    qRegisterMetaType<CDownloadTaskBean>("CDownloadTaskBean");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!benchsite::StartAndLogin())
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The notification pop-up needs a main window to show at.
    QWidget frame;
    frame.resize(1600, 900);
    PopInfo::GetInstance()->SetMainFrame(&frame, 1600);
    g_folder = QDir(data.path()).absoluteFilePath(QStringLiteral("downloads"));
    QDir().mkpath(g_folder);
    CRecordParam settings;
    svc->GetSysConfig(SYSCONFIG_RECORD, &settings);
    settings.downloadPath = g_folder.toStdString() + "/";
    simctl::StoreSysConfig(SYSCONFIG_RECORD, &settings);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatio("(a) 100 downloads' progress streams", "BM_StreamsTaskWindow", "BM_StreamsPlainTable");
    reporter.PrintRatio("(b) longest UI stall, 16 downloads running", "BM_StallTaskWindow", "BM_StallPlainTable");
    PopInfo::DelInstance();
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}

#include "bench_download.moc"
