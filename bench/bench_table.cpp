// Sorting a 10,000-row table: ModelEx (stable sort with the pinyin comparison)
// beside QSortFilterProxyModel over a QStandardItemModel.
//
// The proxy runs with its defaults: plain QString comparison, case-sensitive,
// not locale-aware; a second proxy case turns locale-aware sorting on (the
// system locale's collation), and a third compares with a zh_CN collator, the
// Qt way to put Chinese names in pinyin order. ModelEx is measured on both
// ways a model can move its rows: in one step (ApplyRowOrder) and by
// neighbour swaps through changePos.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCollator>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "common/pinyin_manager.h"
#include "kit/model_ex.h"

namespace {

constexpr int kRows = 10000;

// Deterministic names: Chinese place and device words mixed with Latin ones.
QStringList MakeNames(int count)
{
    const QStringList chinese = QString::fromUtf8("北京 上海 广州 深圳 杭州 南京 成都 武汉 西安 重庆 大门 "
                                                  "停车场 仓库 大厅 走廊 电梯 东门 西门 南门 北门 楼梯 机房")
                                    .split(' ');
    const QStringList latin { "Gate", "Lobby", "parking", "Warehouse", "roof", "Entrance", "Hall", "dock" };
    QRandomGenerator rng(20240301);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        if (rng.bounded(3) == 0)
            name = latin[rng.bounded(latin.size())];
        else
            name = chinese[rng.bounded(chinese.size())] + chinese[rng.bounded(chinese.size())];
        name += QString::number(rng.bounded(1000));
        names << name;
    }
    return names;
}

const QStringList& Names()
{
    static const QStringList names = MakeNames(kRows);
    return names;
}

class BenchModel : public ModelEx {
public:
    explicit BenchModel(bool swapPath)
        : ModelEx(nullptr)
        , m_swapPath(swapPath)
    {
        SetHeaderLabels({ "", "Name" });
        if (swapPath)
            connect(this, &ModelEx::changePos, this, [this](int a, int b) { m_rows.swapItemsAt(a, b); });
    }
    void Load(const QStringList& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && index.column() == 1)
            return m_rows.at(index.row());
        return ModelEx::data(index, role);
    }

protected:
    bool ApplyRowOrder(const QVector<int>& order) override
    {
        if (m_swapPath)
            return ModelEx::ApplyRowOrder(order);
        PermuteRows(m_rows, order);
        return true;
    }

private:
    QStringList m_rows;
    bool m_swapPath;
};

void ModelExSort(benchmark::State& state, bool swapPath)
{
    PinyinManager::GetInstance(); // readings loaded outside the timing
    BenchModel model(swapPath);
    for (auto _ : state) {
        state.PauseTiming();
        model.Load(Names());
        state.ResumeTiming();
        model.sort(1, Qt::AscendingOrder);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ModelExSort(benchmark::State& state)
{
    ModelExSort(state, false);
}
void BM_ModelExSortSwapSignals(benchmark::State& state)
{
    ModelExSort(state, true);
}

void ProxySort(benchmark::State& state, bool localeAware)
{
    QStandardItemModel source(kRows, 2);
    for (int r = 0; r < kRows; ++r)
        source.setItem(r, 1, new QStandardItem(Names()[r]));
    QSortFilterProxyModel proxy;
    proxy.setSortLocaleAware(localeAware);
    proxy.setSourceModel(&source);
    for (auto _ : state) {
        state.PauseTiming();
        proxy.sort(-1); // back to the source order
        state.ResumeTiming();
        proxy.sort(1, Qt::AscendingOrder);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Chinese names in pinyin order the Qt way: a proxy comparing with a zh_CN collator.
class ZhCNProxy : public QSortFilterProxyModel {
public:
    ZhCNProxy()
        : m_collator(QLocale(QLocale::Chinese, QLocale::China))
    {
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        return m_collator.compare(left.data().toString(), right.data().toString()) < 0;
    }

private:
    QCollator m_collator;
};

void BM_ProxySortZhCNCollator(benchmark::State& state)
{
    QStandardItemModel source(kRows, 2);
    for (int r = 0; r < kRows; ++r)
        source.setItem(r, 1, new QStandardItem(Names()[r]));
    ZhCNProxy proxy;
    proxy.setSourceModel(&source);
    for (auto _ : state) {
        state.PauseTiming();
        proxy.sort(-1);
        state.ResumeTiming();
        proxy.sort(1, Qt::AscendingOrder);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ProxySortPlain(benchmark::State& state)
{
    ProxySort(state, false);
}
void BM_ProxySortLocaleAware(benchmark::State& state)
{
    ProxySort(state, true);
}

BENCHMARK(BM_ModelExSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelExSortSwapSignals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProxySortPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxySortLocaleAware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxySortZhCNCollator)->Unit(benchmark::kMillisecond);

// Keeps each case's time per iteration so that main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Names may carry suffixes such as "/iterations:3".
    const auto time = [&](const std::string& name) {
        for (const auto& entry : reporter.times) {
            if (entry.first == name || entry.first.rfind(name + "/", 0) == 0)
                return entry.second;
        }
        return 0.0;
    };
    const double modelEx = time("BM_ModelExSort");
    const auto ratio = [&](const char* name) {
        const double other = time(name);
        if (modelEx > 0 && other > 0)
            std::printf("%-28s / BM_ModelExSort = %.2f\n", name, other / modelEx);
    };
    std::printf("\nRatios, %d rows (above 1: ModelEx is faster)\n", kRows);
    ratio("BM_ProxySortPlain");
    ratio("BM_ProxySortLocaleAware");
    ratio("BM_ProxySortZhCNCollator");
    ratio("BM_ModelExSortSwapSignals");
    return 0;
}
