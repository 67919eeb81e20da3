// The signal source panel over a 36 x 36 wall whose 1,296 screens are bound
// to the outputs of 16 decoders (8 input ports each), hit by a burst of 200
// events 40, 41 and 44 (this wall); beside a QStandardItemModel tree in a
// QTreeView rebuilt from the same service calls on every event. Prints the
// UI thread's CPU time from the first event to the last rebuild, and the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "bench_ratio.h"
#include "bench_site.h"
#include "observer.h"
#include "service_manager.h"
#include "sim_control.h"
#include "kit/treemodel.h"
#include "wall/wall_local_chn.h"

namespace {

constexpr int kSide = 36;
// 16 decoders with 8 ports each make the 128 port rows both benchmarks must list; 1,296 screens
// over 16 decoders give 81 outputs apiece.
constexpr int kDecoders = 16;
constexpr int kPortsPerDecoder = 8;
constexpr int kEvents = 200;

// -1 until main builds the fixture wall; main stops before any benchmark if the wall is refused.
WALL_ID g_wall = -1;

// CPU time of the calling thread only, so work done on the event dispatcher thread is left out; 2
// s and 500,000,000 ns give 2.5.
double ThreadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The burst, delivered on the dispatcher thread, then everything it posted
// handled on this (the UI) thread.
void DeliverBurst()
{
    // Types cycle by i % 3, so 200 events give 67 list changes, 67 status changes and 66
    // wall-definition changes.
    const int types[] = { EVENT_DECODER_LIST_CHANGED, EVENT_DECODER_STATUS_CHANGED, EVENT_WALL_DEFINITION_CHANGED };
    for (int i = 0; i < kEvents; ++i) {
        CEventBean event;
        event.type = types[i % 3];
        event.lParam[0] = g_wall;
        event.lParam[1] = WALL_DEF_EDITED;
        // Wall-definition events go to the wall resource group and the rest to the decoder group;
        // every event carries this wall's id and WALL_DEF_EDITED.
        simctl::InjectEvent(event.type == EVENT_WALL_DEFINITION_CHANGED ? EVENT_GROUP_WALL_RES : EVENT_GROUP_DECODER,
            event);
    }
    simctl::WaitEventsDelivered(60000);
    // Once delivery has finished, this runs on the UI thread everything observers posted during
    // the burst, such as the baseline's queued rebuilds, so that work falls inside the measured
    // time.
    QCoreApplication::sendPostedEvents();
}

// Times each burst by this thread's CPU clock and hands it to SetIterationTime, which the
// UseManualTime registrations make the reported time; the node count is taken once, after the last
// iteration.
void RunBursts(benchmark::State& state, int& nodes, const std::function<int()>& countNodes)
{
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        DeliverBurst();
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    nodes = countNodes();
    state.counters["nodes"] = nodes;
}

void BM_SignalSourcePanel(benchmark::State& state)
{
    // The panel is built, shown and bound to the wall before the loop, so only its response to the
    // bursts is timed.
    WallLocalChn panel;
    panel.resize(300, 800);
    panel.show();
    panel.SetWall(g_wall);
    int rebuilds = 0;
    QObject::connect(panel.GetTreeModel(), &QAbstractItemModel::modelAboutToBeReset, [&rebuilds] { ++rebuilds; });
    int nodes = 0;
    RunBursts(state, nodes, [&panel] {
        QList<qint64> ids;
        panel.GetTreeModel()->GetVisibleIds(TREE_NODE_SIGNAL_PORT, ids, QModelIndex());
        return ids.size();
    });
    // Model resets per burst (a rebuild resets once or twice, whatever the burst).
    state.counters["resets"] = benchmark::Counter(rebuilds, benchmark::Counter::kAvgIterations);
    // A panel that lists fewer or more than the 128 ports is reported as an error rather than a
    // time.
    if (nodes != kDecoders * kPortsPerDecoder)
        state.SkipWithError("the panel does not list every port");
}

// The baseline: every event rebuilds the whole tree from the service.
class PlainSources : public QObject, public IObserver<CEventBean> {
    Q_OBJECT

public:
    PlainSources()
    {
        m_view.setModel(&m_model);
        m_view.resize(300, 800);
        m_view.show();
        // OnServiceEvent runs on the dispatcher thread; the queued connection makes each woken
        // signal run Rebuild on this object's thread, the UI thread, so one rebuild is queued per
        // accepted event.
        connect(this, &PlainSources::woken, this, &PlainSources::Rebuild, Qt::QueuedConnection);
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DECODER);
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_WALL_RES);
    }
    ~PlainSources() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DECODER);
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    }
    void OnServiceEvent(CEventBean* event) override
    {
        if (event->type == EVENT_DECODER_LIST_CHANGED || event->type == EVENT_DECODER_STATUS_CHANGED
            || (event->type == EVENT_WALL_DEFINITION_CHANGED && event->lParam[0] == g_wall))
            emit woken();
    }
    // Counts second-level rows: each top row is a device and its children are its ports.
    int Ports() const
    {
        int n = 0;
        for (int i = 0; i < m_model.rowCount(); ++i)
            n += m_model.item(i)->rowCount();
        return n;
    }

signals:
    void woken();

public slots:
    // Collects each distinct device behind the wall's bound decode outputs, skipping channels
    // whose lookup fails, then refills the model with one row per device that has at least one
    // input port. With the fixture the 1,296 bindings yield 16 devices and 16 x 8 = 128 port rows.
    void Rebuild()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        CVideoWallInfo wall;
        svc->VideoWallGetWall(g_wall, wall);
        std::map<long long, CDeviceBean> devices;
        for (const auto& binding : wall.bindings) {
            CChannelBean chn;
            chn.type = CHANNEL_TYPE_DECODE;
            if (svc->GetChnInfo(binding.second, chn) != 0 || devices.count(chn.devId))
                continue;
            CDeviceBean dev;
            svc->DevGetElement(chn.devId, dev);
            devices.emplace(chn.devId, dev);
        }
        m_model.clear();
        for (const auto& item : devices) {
            std::list<CChannelBean> ports;
            if (svc->DevGetChannelList(item.first, CHANNEL_TYPE_INPUT_PORT, 0, ports) != 0 || ports.empty())
                continue;
            auto* dev = new QStandardItem(QIcon(QStringLiteral(":/pic/tree_node/dev_dc.png")),
                QString::fromStdString(item.second.name));
            for (const CChannelBean& port : ports)
                dev->appendRow(new QStandardItem(QIcon(QStringLiteral(":/pic/tree_node/HDMI.png")),
                    QString::fromStdString(port.name)));
            m_model.appendRow(dev);
        }
        m_view.expandAll();
    }

private:
    QStandardItemModel m_model;
    QTreeView m_view;
};

void BM_PlainTreePerEvent(benchmark::State& state)
{
    PlainSources plain;
    // The first build happens before timing, so the tree already holds its rows when the bursts
    // start.
    plain.Rebuild();
    int nodes = 0;
    RunBursts(state, nodes, [&plain] { return plain.Ports(); });
    if (nodes != kDecoders * kPortsPerDecoder)
        state.SkipWithError("the plain tree does not list every port");
}

// Manual time makes the reported figure the thread CPU time measured in RunBursts; five
// repetitions of one burst each.
BENCHMARK(BM_SignalSourcePanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainTreePerEvent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// 16 decoders with 81 outputs and 8 input ports each; the wall's screens
// bound to the outputs in turn.
WALL_ID AddFixtureWall()
{
    // Returns -1 as soon as any device is refused; the first decoder's id becomes the wall's
    // device.
    CVideoWallInfo info;
    info.wallType = VIDEO_WALL_TYPE_DC;
    info.name = "Sources Fixture";
    info.columns = kSide;
    info.rows = kSide;
    info.screenFormat = 20;
    std::vector<std::vector<long long>> outputs(kDecoders);
    for (int d = 0; d < kDecoders; ++d) {
        CDeviceBean dev;
        dev.orgId = 1;
        dev.name = "Fixture Decoder " + std::to_string(d + 1);
        dev.category = DEVICE_KIND_DECODING;
        dev.type = d % 2 ? DEVICE_TYPE_WALL_ADU : DEVICE_TYPE_DECODER;
        dev.ip = "192.168.77." + std::to_string(d + 1);
        dev.password = "Cam#2026!";
        const long long id = simctl::AddDevice(dev);
        if (id <= 0)
            return -1;
        if (d == 0)
            info.devId = id;
        for (int n = 0; n < kSide * kSide / kDecoders; ++n)
            outputs[d].push_back(simctl::AddChannel(id, CHANNEL_TYPE_DECODE, "Output " + std::to_string(n + 1)));
        for (int p = 0; p < kPortsPerDecoder; ++p)
            simctl::AddChannel(id, CHANNEL_TYPE_INPUT_PORT, "Input " + std::to_string(p + 1));
    }
    // Screen index s goes to decoder s % 16, output s / 16: screen number 17 (s = 16) takes the
    // first decoder's second output, and the largest s, 1,295, uses output index 80, the last of
    // 81.
    for (int screen = 0; screen < kSide * kSide; ++screen)
        info.bindings[screen + 1] = outputs[screen % kDecoders][screen / kDecoders];
    CADUCapability cap;
    cap.windowLimit = 1024;
    return simctl::AddWall(info, cap);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;
    g_wall = AddFixtureWall();
    if (g_wall <= 0) {
        std::fprintf(stderr, "the fixture wall was refused\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The panel's time is one rebuild: the ratio needs more digits than the shared printer gives.
    const auto panel = reporter.times.find("BM_SignalSourcePanel");
    const auto plain = reporter.times.find("BM_PlainTreePerEvent");
    // Prints only when both times exist and are positive; the ratio is shown with four decimals,
    // beside its inverse.
    if (panel != reporter.times.end() && plain != reporter.times.end() && plain->second > 0 && panel->second > 0)
        std::printf("200 events 40/41/44, UI-thread CPU: BM_SignalSourcePanel / BM_PlainTreePerEvent = %.4f "
                    "(the plain tree takes %.0f times as long)\n",
            panel->second / plain->second, plain->second / panel->second);
    CServiceManager::GetInstance()->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

#include "bench_wall_sources.moc"
