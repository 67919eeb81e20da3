// The software video widget's YUV 4:2:0 to RGB conversion against libyuv's
// I420ToRAW (the same byte order: red, green, blue) on the same 1080p frames.
// Before timing, the widget's output is checked byte for byte against a plain
// loop over the fixed-point tables (one table lookup per term, the clip
// table for the bounds); a mismatch ends the program with an error.
// Prints the throughput of the widget's conversion relative to libyuv's
// (target at least 0.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <libyuv/convert_argb.h>

#include "video/yuv_convert_table.h"

namespace {

// All three benchmarks and the byte check share these dimensions, and each benchmark cycles
// through kFrames frames.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 4;

// Holds the three separate planes of one I420 frame: y has kWidth × kHeight samples, and u and v
// have one sample per 2 × 2 pixel block each.
struct Frame {
    std::vector<std::uint8_t> y, u, v;
};

// Gradients with noise: every sample value occurs, clipping included.
std::vector<Frame> MakeFrames()
{
    // A fixed seed makes the frames, and so the byte check, the same on every run.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> noise(-40, 40);
    std::vector<Frame> frames(kFrames);
    // Chroma planes round up: (1920 + 1) / 2 = 960 columns and (1080 + 1) / 2 = 540 rows.
    const int cw = (kWidth + 1) / 2;
    const int ch = (kHeight + 1) / 2;
    for (int f = 0; f < kFrames; ++f) {
        Frame& fr = frames[size_t(f)];
        fr.y.resize(size_t(kWidth) * kHeight);
        fr.u.resize(size_t(cw) * ch);
        fr.v.resize(size_t(cw) * ch);
        // Adds noise of up to ±40 to the base, then clamps it, so bases near 0 and 255 give
        // samples that push the conversion past its bounds.
        auto sample = [&](int base) { return std::uint8_t(std::clamp(base + noise(rng), 0, 255)); };
        for (int r = 0; r < kHeight; ++r) {
            for (int c = 0; c < kWidth; ++c)
                fr.y[size_t(r) * kWidth + c] = sample((c + r + 37 * f) % 256);
        }
        for (int r = 0; r < ch; ++r) {
            for (int c = 0; c < cw; ++c) {
                // u varies across columns and v down rows, and the frame index shifts each, so the
                // four frames differ in all three planes.
                fr.u[size_t(r) * cw + c] = sample((2 * c + 50 * f) % 256);
                fr.v[size_t(r) * cw + c] = sample((3 * r + 80 * f) % 256);
            }
        }
    }
    return frames;
}

const std::vector<Frame>& Frames()
{
    // Built once, on first use. main's byte check calls it before any timing, so frame generation
    // never falls inside a timed loop.
    static const std::vector<Frame> frames = MakeFrames();
    return frames;
}

// The tables written out as the formula gives them, pixel by pixel.
void PlainTables(const Frame& f, std::uint8_t* rgb)
{
    std::int32_t rv[256], bu[256], gu[256], gv[256], yy[256];
    std::uint8_t clip[1024];
    for (int s = 0; s < 256; ++s) {
        // Each term is scaled so that the sum is a fixed-point value with 16 fractional bits,
        // which the >> 16 below removes.
        rv[s] = 104597 * (s - 128);
        bu[s] = 132201 * (s - 128);
        gu[s] = 25675 * (s - 128);
        gv[s] = 53279 * (s - 128);
        yy[s] = 76309 * (s - 16);
    }
    // clip[384 + x] is x bounded to 0..255: x = -5 reads index 379 and gives 0; x = 300 reads
    // index 684 and gives 255. Over all sample values the shifted sums stay between about -277 and
    // 534, inside the table's -384..639.
    for (int i = 0; i < 1024; ++i)
        clip[i] = std::uint8_t(i < 384 ? 0 : (i > 384 + 255 ? 255 : i - 384));
    const int cw = (kWidth + 1) / 2;
    for (int r = 0; r < kHeight; ++r) {
        for (int c = 0; c < kWidth; ++c) {
            // Each 2 × 2 pixel block shares one chroma sample: pixel (3, 5) reads chroma (1, 2),
            // at index 1 × 960 + 2.
            const int u = f.u[size_t(r / 2) * cw + c / 2];
            const int v = f.v[size_t(r / 2) * cw + c / 2];
            const int l = yy[f.y[size_t(r) * kWidth + c]];
            std::uint8_t* px = rgb + (size_t(r) * kWidth + c) * 3;
            // With y = 235 and u = v = 128, l = 76309 × 219 = 16711671 and the chroma terms are
            // zero, so each channel is 16711671 >> 16 = 255. With y = 16, each channel is 0.
            px[0] = clip[384 + ((l + rv[v]) >> 16)];
            px[1] = clip[384 + ((l - gu[u] - gv[v]) >> 16)];
            px[2] = clip[384 + ((l + bu[u]) >> 16)];
        }
    }
}

bool Convert(const Frame& f, std::uint8_t* rgb)
{
    // Each plane is passed with its byte count. The bool result is ignored in the benchmark and
    // checked only in SameAsPlainTables.
    return ConvertI420ToRgb24(f.y.data(), f.y.size(), f.u.data(), f.u.size(), f.v.data(), f.v.size(), kWidth,
        kHeight, rgb);
}

void BM_WidgetConversion(benchmark::State& state)
{
    std::vector<std::uint8_t> rgb(RgbBufferSize(kWidth, kHeight));
    size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the writes to the output buffer from being dropped as unused.
        Convert(Frames()[i++ % kFrames], rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
    // One frame per iteration, so items per second is frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WidgetConversion)->Unit(benchmark::kMillisecond);

void BM_LibyuvI420ToRAW(benchmark::State& state)
{
    std::vector<std::uint8_t> rgb(RgbBufferSize(kWidth, kHeight));
    const int cw = (kWidth + 1) / 2;
    size_t i = 0;
    for (auto _ : state) {
        const Frame& f = Frames()[i++ % kFrames];
        // Strides are kWidth for luma, 960 for each chroma plane and 3 × kWidth bytes per output
        // row, the same packed layout the widget writes.
        libyuv::I420ToRAW(f.y.data(), kWidth, f.u.data(), cw, f.v.data(), cw, rgb.data(), 3 * kWidth, kWidth, kHeight);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibyuvI420ToRAW)->Unit(benchmark::kMillisecond);

void BM_PlainTables(benchmark::State& state)
{
    std::vector<std::uint8_t> rgb(RgbBufferSize(kWidth, kHeight));
    size_t i = 0;
    for (auto _ : state) {
        PlainTables(Frames()[i++ % kFrames], rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_PlainTables)->Unit(benchmark::kMillisecond);

class TimeReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;

    // Records the adjusted real time of each error-free iteration run by benchmark name, then
    // prints as the console reporter would. A later run of the same name overwrites an earlier
    // one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The widget's bytes are the plain tables' bytes on every frame.
bool SameAsPlainTables()
{
    const size_t size = RgbBufferSize(kWidth, kHeight);
    std::vector<std::uint8_t> ours(size);
    std::vector<std::uint8_t> plain(size);
    for (int f = 0; f < kFrames; ++f) {
        // A failed conversion also fails the check, without a message.
        if (!Convert(Frames()[size_t(f)], ours.data()))
            return false;
        PlainTables(Frames()[size_t(f)], plain.data());
        if (ours != plain) {
            std::fprintf(stderr, "frame %d: the widget's conversion differs from the tables\n", f);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (!SameAsPlainTables())
        return 1;
    std::printf("Widget conversion matches the plain tables on %d frames of %dx%d (%s rows).\n", kFrames, kWidth,
        kHeight, ConvertUsesAvx2() ? "AVX2" : "table");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // operator[] yields 0 for a benchmark that did not run, for instance one filtered out, and the
    // test below skips that case.
    const double ours = reporter.times["BM_WidgetConversion"];
    const double libyuv = reporter.times["BM_LibyuvI420ToRAW"];
    // Times are per frame, so the throughput ratio is libyuv's time over the widget's: 8 ms for
    // the widget and 4 ms for libyuv give 0.5, the target.
    if (ours > 0 && libyuv > 0)
        std::printf("1080p frame: widget %.3f ms, libyuv %.3f ms; throughput ratio %.2f (target at least 0.5)\n",
            ours, libyuv, libyuv / ours);
    return 0;
}
