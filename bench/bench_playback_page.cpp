// The playback page's hot paths:
//  (a) the timeline painting one day of each of 64 channels, 2,000
//      recordings per source (three rows), through the real form at three
//      zooms, beside a plain QPainter loop that draws every recording;
//  (b) the month calendar of 64 channels over the three sources with each
//      library call slowed as a server would answer: fanned out on Qt's
//      pool (per channel, and one request naming all channels) beside one
//      call after another.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "playback/play_back_timeline_delegate.h"
#include "playback/play_back_timeline_form.h"
#include "playback/timeline_math.h"
#include "playback/timeline_view.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/video_background_search.h"

namespace {

// Builds a simulated site of kChannels cameras on four recorders, with one synthetic day of
// recordings per camera and an added latency on each month-status library call. It then times the
// playback timeline and the month calendar. The timeline benchmarks render every channel's day
// through the real PlayBackTimelineForm at three zoom levels, alongside PaintPlainLoop, which
// fills every recording into an image over matching time spans. The month benchmarks time three
// approaches: QueryMonthStatus per channel on a private pool, one QueryMonthStatus naming all
// channels, and direct service calls made one after another. MakeSite must run before any
// benchmark, because every benchmark indexes g_cameras and g_days.
constexpr int kChannels = 64;
constexpr int kSegments = 2000;
constexpr int kLatencyMs = 10;
// All three source flags OR-ed into one mask, passed to QueryMonthStatus as the sources to query.
constexpr uint kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
// The day before the current date, fixed once at start-up, so the whole day lies in the past.
const QDate g_day = QDate::currentDate().addDays(-1);
std::vector<CHN_ID> g_cameras;
// Filled by MakeSite in step with g_cameras, so g_days[c] is the day of g_cameras[c]. Both stay
// empty until MakeSite has run.
std::vector<SOURCE_RECORD_MAP> g_days;

// A day of 2,000 short recordings with gaps on each source, kinds mixed.
SOURCE_RECORD_MAP MakeDay(CHN_ID chn)
{
    SOURCE_RECORD_MAP map;
    const N_TIME_T start = timelinemath::DayStart(g_day);
    // Integer division gives 86400 / 2000 = 43 s per slot. The 2,000 slots cover 86,000 s, leaving
    // the last 400 s of the day without recordings.
    const int step = 86400 / kSegments;
    for (int src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
        RECORD_LIST& list = map[static_cast<RECORD_SRC_E>(src)];
        for (int i = 0; i < kSegments; ++i) {
            CRecordBean rec;
            rec.chnId = chn;
            rec.recordSrc = src;
            rec.beginTime = start + i * step;
            // (i + src) % 11 runs from 0 to 10, so a recording lasts 26 to 36 s of its 43 s slot.
            // The gap before the next slot shifts from one source to the next.
            rec.endTime = rec.beginTime + step - 7 - (i + src) % 11;
            // Every 13th slot is motion, every 17th is VCA and the rest are normal. Because 13 is
            // tested first, slot 0 is motion, slot 17 is VCA and slot 221 (13 × 17) is motion.
            rec.recordType = (i % 13 == 0) ? RECORD_TYPE_MOTION : (i % 17 == 0 ? RECORD_TYPE_VCA : RECORD_TYPE_NORMAL);
            list.push_back(rec);
        }
    }
    return map;
}

// The form painting each channel's day into an image; zoomIns from the full day.
void PaintThroughForm(benchmark::State& state, int zoomIns)
{
    PlayBackTimelineForm form;
    form.resize(1200, 144);
    form.show();
    // Lets the pending show and resize events be handled before the date and zoom are set on the
    // form.
    QCoreApplication::processEvents();
    form.SetDate(g_day);
    for (int i = 0; i < zoomIns; ++i)
        form.OnTimelineWheel(true);
    form.ShowSrcRows(true, true, true);
    QCoreApplication::processEvents();
    // Sized from the viewport only after events have been processed. The same image is painted
    // over for every channel and every iteration.
    QImage image(form.View()->viewport()->size(), QImage::Format_RGB32);
    state.counters["width"] = image.width();
    for (auto _ : state) {
        for (int c = 0; c < kChannels; ++c) {
            form.SetRecordResult(g_cameras[c], g_day, &g_days[c], RECORD_TYPE_ALL, 0);
            form.ShowSrcRows(true, true, true);
            // A new painter for each channel on the same image. It ends with each pass of the
            // inner loop, before the next channel's result is set.
            QPainter painter(&image);
            form.View()->viewport()->render(&painter);
        }
    }
}

// A straightforward loop: every recording of every row mapped and filled.
void PaintPlainLoop(benchmark::State& state, int span)
{
    QImage image(1200, 78, QImage::Format_RGB32);
    // Noon of g_day. The window runs from centre - span/2 for span seconds; for example, span 3600
    // covers 11:30 to 12:30.
    const double centre = double(timelinemath::DayStart(g_day) + 43200);
    const double start = centre - span / 2;
    for (auto _ : state) {
        for (int c = 0; c < kChannels; ++c) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor(0x15, 0x21, 0x32));
            int row = 0;
            // One row per source list, in the map's iteration order; the three lists fill rows 0,
            // 1 and 2.
            for (const RECORD_LIST& list : g_days[c]) {
                for (const CRecordBean& rec : list) {
                    // Maps seconds to pixels. With span 3600 and width 1200, a recording that
                    // begins 900 s after start lands at x = 300. Recordings outside the window are
                    // still drawn and fall outside the image.
                    const double x0 = (rec.beginTime - start) / span * image.width();
                    // endTime + 1 makes each bar reach the end of the recording's last second.
                    const double x1 = (rec.endTime + 1 - start) / span * image.width();
                    // Rows sit 26 px apart and bars are 17 px high, so the three rows fit the 78
                    // px image at y = 1, 27 and 53. The 1 px minimum width keeps short recordings
                    // visible at 24 h.
                    painter.fillRect(QRectF(x0, row * 26 + 1, qMax(1.0, x1 - x0), 17),
                        PlayBackTimelineDelegate::RecordColor(rec.recordType));
                }
                ++row;
            }
        }
    }
}

void BM_Form_24h(benchmark::State& state) { PaintThroughForm(state, 0); }
// 7 and 10 wheel steps in from the full day give the two closer zoom levels.
void BM_Form_1h(benchmark::State& state) { PaintThroughForm(state, 7); }
void BM_Form_5min(benchmark::State& state) { PaintThroughForm(state, 10); }
void BM_Plain_24h(benchmark::State& state) { PaintPlainLoop(state, 86400); }
void BM_Plain_1h(benchmark::State& state) { PaintPlainLoop(state, 3600); }
void BM_Plain_5min(benchmark::State& state) { PaintPlainLoop(state, 300); }

// A request for g_day's month and year over the given channels; recordSource is left at its
// default.
CRecMonthInfo MonthOf(const std::list<CHN_ID>& channels)
{
    CRecMonthInfo info;
    info.channels = channels;
    info.year = g_day.year();
    info.month = g_day.month();
    return info;
}

// One calendar request per channel, each on a pool of its own: the request
// itself fans out over the sources on Qt's global pool, so the outer fan-out
// must not wait on that pool's threads.
void BM_Month_FanOutPerChannel(benchmark::State& state)
{
    // A private pool of 16 threads: the 64 channel tasks queue on it, and the pool's destructor
    // waits for any that remain.
    QThreadPool pool;
    pool.setMaxThreadCount(16);
    for (auto _ : state) {
        QList<QFuture<CRecMonthResult>> futures;
        for (CHN_ID chn : g_cameras)
            futures << QtConcurrent::run(&pool, [chn] { return videosearch::QueryMonthStatus(kAllSources, MonthOf({ chn })); });
        for (QFuture<CRecMonthResult>& future : futures)
            benchmark::DoNotOptimize(future.result().result);
    }
}

void BM_Month_OneRequestAllChannels(benchmark::State& state)
{
    // The list of all channels is built once, outside the timed loop.
    const std::list<CHN_ID> channels(g_cameras.begin(), g_cameras.end());
    for (auto _ : state) {
        CRecMonthResult result = videosearch::QueryMonthStatus(kAllSources, MonthOf(channels));
        benchmark::DoNotOptimize(result.result);
    }
}

void BM_Month_Sequential(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // 64 channels × 3 sources = 192 calls, one after another. At 10 ms per call the latency alone
    // comes to 1.92 s per iteration.
    for (auto _ : state) {
        for (CHN_ID chn : g_cameras) {
            for (int src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
                CRecMonthInfo info = MonthOf({ chn });
                // Each call names a single source, whereas the QueryMonthStatus benchmarks pass
                // all three at once.
                info.recordSource = src;
                CRecMonthResult result;
                benchmark::DoNotOptimize(svc->AvQureryRecordMonthStatus(info, result));
            }
        }
    }
}

BENCHMARK(BM_Form_24h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form_1h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form_5min)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_24h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_1h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_5min)->Unit(benchmark::kMillisecond);
// A single iteration per run, repeated three times. Only the aggregates are reported, and
// RatioReporter keeps their median.
BENCHMARK(BM_Month_FanOutPerChannel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Month_OneRequestAllChannels)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Month_Sequential)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);


// Clears the simulated site, logs in, and adds one organisation with kChannels / 16 = 4 recorders
// of 16 cameras each. It waits for the site's events, sets the month-call latency and builds each
// camera's day. It returns false if login fails or if there are not exactly 64 cameras.
bool MakeSite()
{
    simctl::ClearSite();
    if (CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return false;
    const long long org = simctl::AddOrg(1, "Bench");
    for (long long dev : simctl::AddRecorders(org, kChannels / 16, 16)) {
        for (int n = 1; n <= 16; ++n)
            g_cameras.push_back(CChannelBean::MakeId(dev, n));
    }
    simctl::WaitEventsDelivered();
    simctl::SetLatency("AvQureryRecordMonthStatus", kLatencyMs);
    for (CHN_ID chn : g_cameras)
        g_days.push_back(MakeDay(chn));
    return int(g_cameras.size()) == kChannels;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication and the service start: simulated activity is turned off and the data
    // directory is the temporary one, with a trailing slash.
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QTemporaryDir dataDir;
    qputenv("ORVANE_DATA_DIR", dataDir.path().toUtf8() + "/");
    // Forces offscreen rendering only when no platform is set, so the widgets render without a
    // display while a caller's choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    // The || evaluates left to right, so MakeSite runs only after StartupService has returned 0.
    if (svc->StartupService() != 0 || !MakeSite()) {
        std::fprintf(stderr, "the service or the site did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%d channels x 3 sources x %d recordings; month: %d ms per library call, pool of %d threads\n",
        kChannels, kSegments, kLatencyMs, QThreadPool::globalInstance()->maxThreadCount());
    reporter.PrintRatio("timeline 24 h (plain loop / form)", "BM_Plain_24h", "BM_Form_24h");
    reporter.PrintRatio("timeline 1 h (plain loop / form)", "BM_Plain_1h", "BM_Form_1h");
    reporter.PrintRatio("timeline 5 min (plain loop / form)", "BM_Plain_5min", "BM_Form_5min");
    // Each ratio is sequential time / fan-out time, so a value above 1 means the fan-out was
    // faster.
    reporter.PrintRatio("month, per-channel fan-out (sequential / fan-out)", "BM_Month_Sequential",
        "BM_Month_FanOutPerChannel");
    reporter.PrintRatio("month, one request (sequential / one request)", "BM_Month_Sequential",
        "BM_Month_OneRequestAllChannels");
    benchmark::Shutdown();
    svc->CleanupService();
    return 0;
}
