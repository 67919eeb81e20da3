// Pinyin name order against the ICU-backed QCollator for zh_CN, on the same
// 10,000 generated names: compare by compare, and with sort keys taken once
// (Qt's advice for bulk sorts). Needs res/Unihan_Mandarin.txt beside the program.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/pinyin_manager.h"

namespace {

// Times how long it takes to put the same kNameCount generated names in order, four ways, and also
// times loading the readings file. The four ways are: PinyinManager comparing two names at a time;
// PinyinManager reading lists built once per name and then compared; QCollator for Chinese (China)
// comparing two names at a time; and QCollator sort keys taken once per name. Names() generates
// the list once, and every sort iteration starts again from the names in generation order. main
// stops if the readings file is missing. It runs the benchmarks through RecordingReporter, which
// keeps each run's real time by name, and then prints every other sort as a multiple of
// PinyinManager::Compare.
constexpr int kNameCount = 10000;

// Common characters of place, building and camera names.
const QString kCommon
    = QStringLiteral("北京上海广州深圳天津重庆成都武汉南西东中大小门口楼层厅室路街道区县市省镇村园场站馆校院"
                     "银行商店超市停车库仓办公会议电梯走廊前后左右入出号一二三四五六七八九十百千新老长安平和"
                     "华国家人民山水河湖江海林花石金木火土日月星光明阳春夏秋冬红黄蓝绿白黑青紫高低内外上下"
                     "正副总分厂车间机房控制监视安防消防报警主备用临时");

// Deterministic: the same names on every run.
std::vector<QString> MakeNames()
{
    std::vector<QString> names;
    names.reserve(kNameCount);
    // A linear congruential generator in quint32, so each step wraps modulo 2^32. Taking state >>
    // 8 drops the low bits, which cycle quickly in such a generator. Worked example for the first
    // call, next(10): state becomes 87628868, 87628868 >> 8 = 342300, and 342300 % 10 = 0, so the
    // first name takes the Latin branch.
    quint32 state = 12345;
    auto next = [&state](quint32 bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    const char* latin[] = { "Camera", "IPC", "NVR", "Gate", "Lobby", "cam", "Parking", "dome" };
    for (int i = 0; i < kNameCount; ++i) {
        QString name;
        // About one name in ten is a Latin word, a space and a number from 0 to 499. The rest are
        // 2 to 4 characters drawn from kCommon, and a quarter of those get a number from 0 to 19
        // appended.
        if (next(10) == 0) {
            name = QString::fromLatin1(latin[next(8)]) + QLatin1Char(' ') + QString::number(next(500));
        } else {
            const int len = 2 + int(next(3));
            for (int k = 0; k < len; ++k)
                name += kCommon.at(int(next(quint32(kCommon.size()))));
            if (next(4) == 0)
                name += QString::number(next(20));
        }
        names.push_back(name);
    }
    return names;
}

const std::vector<QString>& Names()
{
    // Generated on the first call only; every later call returns the same vector, and callers copy
    // it or point into it but never change it.
    static const std::vector<QString> names = MakeNames();
    return names;
}

void BM_LoadReadings(benchmark::State& state)
{
    const QString path = PinyinManager::DefaultReadingsPath();
    for (auto _ : state) {
        // Each iteration constructs and destroys its own manager from the readings path, so the
        // whole construction is timed. Passing ReadingCount to DoNotOptimize keeps that work from
        // being dropped.
        PinyinManager manager(path);
        benchmark::DoNotOptimize(manager.ReadingCount());
    }
}
BENCHMARK(BM_LoadReadings)->Unit(benchmark::kMillisecond);

void BM_SortPinyinCompare(benchmark::State& state)
{
    PinyinManager* manager = PinyinManager::GetInstance();
    for (auto _ : state) {
        // The copy is taken inside the timed loop and is part of the time. Sorting in place
        // instead would hand the next iteration input that is already sorted.
        std::vector<QString> names = Names();
        std::stable_sort(names.begin(), names.end(),
            [manager](const QString& a, const QString& b) { return manager->Compare(a, b) < 0; });
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_SortPinyinCompare)->Unit(benchmark::kMillisecond);

// The tree's way: reading lists taken once per name (cached), then compared.
void BM_SortPinyinLists(benchmark::State& state)
{
    PinyinManager* manager = PinyinManager::GetInstance();
    for (auto _ : state) {
        // One reading list per name, in Names() order. GetPinyin runs inside the timed loop, so
        // the time covers building the readings as well as sorting them. The lists are sorted on
        // their own, without their names.
        std::vector<QList<PinyinItem>> lists(Names().size());
        for (size_t i = 0; i < lists.size(); ++i)
            manager->GetPinyin(Names()[i], lists[i]);
        std::stable_sort(
            lists.begin(), lists.end(), [](const QList<PinyinItem>& a, const QList<PinyinItem>& b) {
                return PinyinManager::ComparePinyin(a, b) < 0;
            });
        benchmark::DoNotOptimize(lists.data());
    }
}
BENCHMARK(BM_SortPinyinLists)->Unit(benchmark::kMillisecond);

void BM_SortQCollatorZhCN(benchmark::State& state)
{
    // The collator is built once, outside the timed loop; each comparison then goes through
    // collator.compare.
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    for (auto _ : state) {
        std::vector<QString> names = Names();
        std::stable_sort(names.begin(), names.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_SortQCollatorZhCN)->Unit(benchmark::kMillisecond);

// Qt's advice for sorting many strings: a sort key per string, taken once,
// then only keys compared.
void BM_SortQCollatorSortKeyZhCN(benchmark::State& state)
{
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    for (auto _ : state) {
        // Each key is paired with a pointer into the static Names() vector. The pointers stay
        // valid because that vector is never changed.
        std::vector<std::pair<QCollatorSortKey, const QString*>> keys;
        keys.reserve(Names().size());
        for (const QString& name : Names())
            keys.emplace_back(collator.sortKey(name), &name);
        std::stable_sort(keys.begin(), keys.end(),
            [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_SortQCollatorSortKeyZhCN)->Unit(benchmark::kMillisecond);

// Console output as usual, plus the real time per iteration of each benchmark.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Time per iteration, in each benchmark's unit (milliseconds here), keyed by the full
    // benchmark name.
    std::map<std::string, double> realTime;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Only iteration runs without errors are kept, so aggregate rows are ignored. A later
            // run with the same name overwrites an earlier one.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Checked before benchmark::Initialize, so a missing file ends the program with exit code 1
    // before any benchmark runs.
    if (!QFile::exists(PinyinManager::DefaultReadingsPath())) {
        std::fprintf(stderr, "missing %s\n", qPrintable(PinyinManager::DefaultReadingsPath()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Flags the benchmark library does not recognise end the program instead of being silently
    // ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ours = reporter.realTime.find("BM_SortPinyinCompare");
    // With no baseline, no ratios are printed. That happens when BM_SortPinyinCompare was filtered
    // out or failed, or when its time is not positive, which also avoids dividing by zero.
    if (ours == reporter.realTime.end() || ours->second <= 0)
        return 0;
    std::printf("Sorting %d names, PinyinManager::Compare %.2f ms:\n", kNameCount, ours->second);
    // Each ratio is theirs / ours. For example, 24.0 ms against a 12.0 ms baseline prints 2.0x,
    // meaning that way is twice as slow.
    for (const char* name : { "BM_SortPinyinLists", "BM_SortQCollatorZhCN", "BM_SortQCollatorSortKeyZhCN" }) {
        const auto theirs = reporter.realTime.find(name);
        if (theirs != reporter.realTime.end())
            std::printf("  %-28s %8.2f ms = %.1fx\n", name, theirs->second, theirs->second / ours->second);
    }
    return 0;
}
