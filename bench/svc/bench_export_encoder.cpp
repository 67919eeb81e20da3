// The export encoder (the stand-in's video file writer: H.264 through
// libx264, one encoder thread) at the main stream's 960x540, 25 frames a
// second, as clips, downloads and local recordings write it:
//
// (a) Encode: ten seconds of recorded pictures, drawn beforehand, written
//     to an MP4 file and an MPEG-TS file.
// (b) Export: the same with each picture drawn as a download draws it (the
//     moving pattern, the channel name, the recorded time), the whole cost
//     of a second of a download.
//
// The figure is video seconds per CPU second of the one thread that runs it:
// the speed as a multiple of real time on one core (target at least 4).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

include "../bench_ratio.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "svc_types.h"

namespace benchexport {

constexpr int kSeconds = 10;
constexpr int kFps = sim::VideoFileWriter::kFps;

sim::FrameRecipe RecipeAt(long long time, int frame)
{
    sim::FrameRecipe recipe;
    recipe.chnId = (3LL << 32) | 7;
    recipe.stream = STREAM_TYPE_MAIN;
    recipe.name = "Lobby Cam 01";
    recipe.shownTime = time;
    recipe.patternMs = time * 1000 + frame * 1000LL / kFps;
    recipe.clockText = QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return recipe;
}

const std::vector<sim::VideoFrame>& Drawn()
{
    static const std::vector<sim::VideoFrame> frames = [] {
        std::vector<sim::VideoFrame> out(static_cast<size_t>(kSeconds) * kFps);
        for (int i = 0; i < kSeconds * kFps; ++i)
            sim::FrameSource::Render(RecipeAt(1767250800 + i / kFps, i % kFps), out[static_cast<size_t>(i)]);
        return out;
    }();
    return frames;
}

// Writes ten seconds into a file of the kind `ext`; false on any failure.
template <typename FrameAt>
bool WriteFile(const QString& folder, const char* ext, FrameAt frameAt)
{
    const QString path = QDir(folder).filePath(QStringLiteral("export") + QLatin1String(ext));
    QFile::remove(path);
    std::unique_ptr<sim::VideoFileWriter> writer;
    int width = 0;
    int height = 0;
    sim::FrameSource::StreamSize(STREAM_TYPE_MAIN, width, height);
    if (sim::VideoFileWriter::Create(path, width, height, writer) != 0)
        return false;
    for (int i = 0; i < kSeconds * kFps; ++i) {
        if (writer->Write(frameAt(i), i * 1000LL / kFps) != 0)
            return false;
    }
    return writer->Finish() == 0;
}

void Run(benchmark::State& state, const char* ext, bool draw)
{
    QTemporaryDir dir;
    Drawn();
    sim::VideoFrame drawn;
    for (auto _ : state) {
        const bool ok = draw ? WriteFile(dir.path(), ext,
                                   [&drawn](int i) -> const sim::VideoFrame& {
                                       sim::FrameSource::Render(RecipeAt(1767250800 + i / kFps, i % kFps), drawn);
                                       return drawn;
                                   })
                             : WriteFile(dir.path(), ext,
                                   [](int i) -> const sim::VideoFrame& { return Drawn()[static_cast<size_t>(i)]; });
        if (!ok) {
            state.SkipWithError("the writer failed");
            return;
        }
    }
    // Per CPU second of this thread: the multiple of real time on one core.
    state.counters["x_realtime"] = benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EncodeMp4(benchmark::State& state)
{
    Run(state, ".mp4", false);
}
void BM_EncodeTs(benchmark::State& state)
{
    Run(state, ".ts", false);
}
void BM_ExportMp4(benchmark::State& state)
{
    Run(state, ".mp4", true);
}
void BM_ExportTs(benchmark::State& state)
{
    Run(state, ".ts", true);
}

BENCHMARK(BM_EncodeMp4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMp4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTs)->Unit(benchmark::kMillisecond);

} // namespace benchexport

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the texts drawn into the pictures
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : { "BM_EncodeMp4", "BM_EncodeTs", "BM_ExportMp4", "BM_ExportTs" }) {
        const auto cpu = reporter.cpuTimes.find(name);
        if (cpu != reporter.cpuTimes.end() && cpu->second > 0) // milliseconds per ten video seconds
            std::printf("%-14s %.1f x real time on one core (target >= 4)\n", name, benchexport::kSeconds * 1000.0 / cpu->second);
    }
    benchmark::Shutdown();
    return 0;
}
