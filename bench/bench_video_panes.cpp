// Live video through the real pane path (a live grid of 16 or 64 panes, each
// with its worker, bar and overlay, the stand-in painting 25 frames a second
// into every pane, drawn at the size each pane shows) against a plain QWidget
// grid that fetches every I420 frame at the stream's size from the stand-in
// and paints it converted by libyuv. Sub streams (352 x 198) and, for 64
// panes, main streams (960 x 540): every camera of the demo site offers both.
// Prints CPU time per frame of each, the frames the stand-in made per second
// (64 panes at 25 frames a second are 1600) and the ratio (target at most 1.2).
// The two grids run in turns, three times each; the least CPU per frame
// counts, as other processes on the machine only ever add to it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include <libyuv/convert_argb.h>
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

namespace {

constexpr int kWarmUpMs = 800;
constexpr int kMeasureMs = 4000;
constexpr int kRuns = 3;

double CpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Online cameras of the demo site, repeated to fill `count` panes.
std::vector<CHN_ID> Cameras(int count)
{
    std::vector<CHN_ID> online;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (long long dev : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        svc->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns);
        CDeviceBean bean;
        if (svc->DevGetElement(dev, bean) != SVC_OK || !IsOnlineStatus(bean.status))
            continue;
        for (const CChannelBean& chn : chns) {
            if (IsOnlineStatus(chn.status))
                online.push_back(chn.id);
        }
    }
    std::vector<CHN_ID> out;
    for (int i = 0; i < count && !online.empty(); ++i)
        out.push_back(online[static_cast<size_t>(i) % online.size()]);
    return out;
}

// Frames the stand-in has made for the windows so far.
long long FramesMade(const std::vector<N_HWND>& windows)
{
    long long sum = 0;
    for (N_HWND hwnd : windows) {
        CVideoData data;
        if (CServiceManager::GetInstance()->AvGetVideoData(hwnd, data) == SVC_OK)
            sum += data.frameNo;
    }
    return sum;
}

// Every camera offers the main and the sub stream (recorder channels no third).
const char* StreamName(int stream)
{
    return stream == STREAM_TYPE_MAIN ? "main" : "sub";
}

// One cell of the plain grid: paints the newest frame of its window.
class FrameWidget : public QWidget {
public:
    FrameWidget(N_HWND hwnd, QWidget* parent)
        : QWidget(parent)
        , m_hwnd(hwnd)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // True when a new frame arrived (then a repaint is due).
    bool Fetch()
    {
        CVideoData data;
        if (CServiceManager::GetInstance()->AvGetVideoData(m_hwnd, data) != SVC_OK || !data.frameFlag
            || data.frameNo == m_frameNo)
            return false;
        m_frameNo = data.frameNo;
        m_data = data;
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_data.width <= 0 || m_data.height <= 0) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        if (m_image.width() != m_data.width || m_image.height() != m_data.height)
            m_image = QImage(m_data.width, m_data.height, QImage::Format_RGB32);
        const int half = (m_data.width + 1) / 2;
        libyuv::I420ToARGB(reinterpret_cast<const uint8_t*>(m_data.yData.constData()), m_data.width,
            reinterpret_cast<const uint8_t*>(m_data.uData.constData()), half,
            reinterpret_cast<const uint8_t*>(m_data.vData.constData()), half, m_image.bits(),
            m_image.bytesPerLine(), m_data.width, m_data.height);
        painter.drawImage(rect(), m_image);
    }

private:
    N_HWND m_hwnd;
    long long m_frameNo = -1;
    CVideoData m_data;
    QImage m_image;
};

struct Result {
    double cpuMsPerFrame = 0; // the least of the runs; 0 before the first
    double framesPerSecond = 0; // frames the stand-in made in that run
};
// By pane count and stream.
std::map<std::pair<int, int>, Result> g_panes;
std::map<std::pair<int, int>, Result> g_plain;

struct Run {
    double perFrame = 0;
    double framesPerSecond = 0;
};

// CPU per frame of one measured stretch; frames a second over the wall time
// it really took (a busy event loop ends it late).
Run Measure(const std::vector<N_HWND>& windows)
{
    RunFor(kWarmUpMs);
    const long long frames0 = FramesMade(windows);
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    RunFor(kMeasureMs);
    const double cpu = CpuSeconds() - cpu0;
    const long long frames = FramesMade(windows) - frames0;
    const qint64 ms = std::max<qint64>(1, wall.elapsed());
    Run run;
    run.perFrame = frames > 0 ? cpu * 1000.0 / double(frames) : 0;
    run.framesPerSecond = double(frames) * 1000.0 / double(ms);
    return run;
}

void Keep(Result& out, const Run& run)
{
    if (run.perFrame > 0 && (out.cpuMsPerFrame <= 0 || run.perFrame < out.cpuMsPerFrame)) {
        out.cpuMsPerFrame = run.perFrame;
        out.framesPerSecond = run.framesPerSecond;
    }
}

Run RunPaneGrid(int n, int stream)
{
    {
        auto grid = std::make_unique<LiveVideoManager>();
        grid->resize(1280, 720);
        grid->Init(VIDEO_SCREEN_LIVE1, true, 0);
        grid->SetPaneCount(n);
        grid->show();
        const std::vector<CHN_ID> cameras = Cameras(n);
        std::vector<N_HWND> windows;
        for (int i = 0; i < n && i < int(cameras.size()); ++i) {
            grid->GetPane(i)->ReplayLive(cameras[static_cast<size_t>(i)], stream);
            windows.push_back(grid->GetPane(i)->GetHwnd());
        }
        const Run run = Measure(windows);
        grid.reset();
        RunFor(200);
        return run;
    }
}

Run RunPlainGrid(int n, int stream)
{
    {
        QWidget host;
        host.resize(1280, 720);
        auto* layout = new QGridLayout(&host);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        const int side = n > 16 ? 8 : 4;
        const std::vector<CHN_ID> cameras = Cameras(n);
        std::vector<N_HWND> windows;
        std::vector<FrameWidget*> cells;
        for (int i = 0; i < n && i < int(cameras.size()); ++i) {
            // Windows the stand-in plays into but cannot find as widgets:
            // the cells paint the frames themselves.
            const N_HWND hwnd = 0x7E000000ULL + N_HWND(i);
            auto* cell = new FrameWidget(hwnd, &host);
            layout->addWidget(cell, i / side, i % side);
            cells.push_back(cell);
            windows.push_back(hwnd);
            CServiceManager::GetInstance()->AvPlayLive(cameras[static_cast<size_t>(i)], hwnd, stream);
        }
        host.show();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &host, [&cells] {
            for (FrameWidget* cell : cells)
                cell->Fetch();
        });
        poll.start(10);
        const Run run = Measure(windows);
        poll.stop();
        for (N_HWND hwnd : windows)
            CServiceManager::GetInstance()->AvStopPlay(hwnd);
        return run;
    }
}

// The two grids in turns, so that the machine's load falls on both alike.
void BM_PanesAgainstPlainGrid(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int stream = int(state.range(1));
    const auto key = std::make_pair(n, stream);
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            Keep(g_panes[key], RunPaneGrid(n, stream));
            Keep(g_plain[key], RunPlainGrid(n, stream));
        }
    }
    state.counters["pane_cpu_ms_per_frame"] = g_panes[key].cpuMsPerFrame;
    state.counters["plain_cpu_ms_per_frame"] = g_plain[key].cpuMsPerFrame;
}

void BM_PaneGridIdle(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        auto grid = std::make_unique<LiveVideoManager>();
        grid->resize(1280, 720);
        grid->Init(VIDEO_SCREEN_LIVE1, true, 0);
        grid->SetPaneCount(n);
        grid->show();
        RunFor(kWarmUpMs);
        const double cpu0 = CpuSeconds();
        RunFor(kMeasureMs);
        state.counters["cpu_ms_per_s"] = (CpuSeconds() - cpu0) * 1000.0 / (kMeasureMs / 1000.0);
    }
}
BENCHMARK(BM_PaneGridIdle)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanesAgainstPlainGrid)
    ->Args({ 16, STREAM_TYPE_SUB })
    ->Args({ 64, STREAM_TYPE_SUB })
    ->Args({ 64, STREAM_TYPE_MAIN })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QApplication app(argc, argv);
    InitKitResources(); // the panes' pictures
    RegisterVideoMetaTypes();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != SVC_OK || svc->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& item : g_panes) {
        const auto plain = g_plain.find(item.first);
        if (plain == g_plain.end() || plain->second.cpuMsPerFrame <= 0)
            continue;
        std::printf("%d panes, %s stream: pane path %.3f ms CPU/frame (%.0f frames/s), plain grid %.3f ms "
                    "CPU/frame (%.0f frames/s), ratio %.2f (target <= 1.2)\n",
            item.first.first, StreamName(item.first.second), item.second.cpuMsPerFrame, item.second.framesPerSecond, plain->second.cpuMsPerFrame,
            plain->second.framesPerSecond, item.second.cpuMsPerFrame / plain->second.cpuMsPerFrame);
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
