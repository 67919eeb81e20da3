// The camera configuration's OSD preview (366 x 206, eight shown areas the
// stand-in reads from the preview's array, draws and sizes on every paint)
// against a live pane of the video panes painting the same frames of the
// same camera at the same size without areas. 25 frames a second each.
// Prints CPU time per frame of each and the ratio (target at most 1.1). The
// two run in turns, three times each; the least CPU per frame counts, as
// other processes on the machine only ever add to it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench_util.h"
#include "camcfg/video_widget.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/video_play.h"
#include "video/video_play_types.h"

namespace {

constexpr int kWarmUpMs = 800;
constexpr int kMeasureMs = 4000;
constexpr int kRuns = 3;
const QSize kPreview(366, 206);

using benchutil::CpuSeconds;
using benchutil::RunFor;

CHN_ID Dome()
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("PTZ Dome Entrance"), 1);
}

long long FramesMade(N_HWND hwnd)
{
    CVideoData data;
    return CServiceManager::GetInstance()->AvGetVideoData(hwnd, data) == SVC_OK ? data.frameNo : 0;
}

// CPU per frame while the window shows frames for a while.
double Measure(N_HWND hwnd)
{
    RunFor(kWarmUpMs);
    const long long frames0 = FramesMade(hwnd);
    const double cpu0 = CpuSeconds();
    RunFor(kMeasureMs);
    const double cpu = CpuSeconds() - cpu0;
    const long long frames = FramesMade(hwnd) - frames0;
    return frames > 0 ? cpu * 1000.0 / double(frames) : 0;
}

double RunPreview()
{
    CVideoWidget preview;
    preview.setFixedSize(kPreview);
    preview.show();
    void* hwnd = reinterpret_cast<void*>(preview.winId());
    preview.PlayLive(Dome(), hwnd);
    for (int i = 0; i < OSD_PREVIEW_AREAS; ++i) {
        preview.SetOsdArea(static_cast<quint64>(i), QPoint(400 + 2400 * (i % 4), 1500 + 4000 * (i / 4)),
            QStringLiteral("Area%1").arg(i + 1), 1);
    }
    const double perFrame = Measure(reinterpret_cast<N_HWND>(hwnd));
    for (int i = 0; i < OSD_PREVIEW_AREAS; ++i) {
        if (preview.Area(i).rect.isEmpty())
            std::fprintf(stderr, "area %d was not drawn\n", i + 1);
    }
    preview.StopLive(hwnd);
    return perFrame;
}

double RunPane()
{
    VideoPlay pane(true, 0, 0);
    QWidget* area = pane.findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
    pane.resize(400, 300);
    pane.show();
    RunFor(100);
    // The picture area at the preview's size.
    if (area)
        pane.resize(pane.size() + kPreview - area->size());
    pane.ReplayLive(Dome(), STREAM_TYPE_MAIN);
    const double perFrame = Measure(pane.GetHwnd());
    if (area && area->size() != kPreview)
        std::fprintf(stderr, "pane picture %dx%d\n", area->width(), area->height());
    pane.StopPlay();
    RunFor(200);
    return perFrame;
}

double g_preview = 0;
double g_pane = 0;

void Keep(double& least, double run)
{
    if (run > 0 && (least <= 0 || run < least))
        least = run;
}

void BM_OsdPreviewAgainstPane(benchmark::State& state)
{
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            Keep(g_preview, RunPreview());
            Keep(g_pane, RunPane());
        }
    }
    state.counters["preview_cpu_ms_per_frame"] = g_preview;
    state.counters["pane_cpu_ms_per_frame"] = g_pane;
}
BENCHMARK(BM_OsdPreviewAgainstPane)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QApplication app(argc, argv);
    InitKitResources();
    RegisterVideoMetaTypes();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != SVC_OK || svc->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("OSD preview, eight areas: %.3f ms CPU per frame\n", g_preview);
    std::printf("plain pane, no areas:     %.3f ms CPU per frame\n", g_pane);
    if (g_pane > 0)
        std::printf("OSD preview / plain pane = %.2f (target at most 1.1)\n", g_preview / g_pane);
    svc->SessionLogout();
    return 0;
}
