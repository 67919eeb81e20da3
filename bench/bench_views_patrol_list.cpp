// The sequence channel list at its limit: 256 rows filled (name, stream box,
// check box, through the stand-in's channel records) and the last row moved
// to the top with "Top", beside a plain QTableWidget filled with the same
// cells from the same records and moving the row by taking and re-inserting
// it. The ratio is printed after the table.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <vector>

#include "service_manager.h"
#include "sim_control.h"
#include "views/patrol_list.h"

namespace {

// Rows adds sixteen channels for each recorder, and asks for kRows / 16 recorders.
constexpr int kRows = 256;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Creates the recorders once and caches their rows in a static, so later calls reuse the same
// channel ids. Each call returns a copy.
std::vector<CPatrolRes> Rows()
{
    static std::vector<CPatrolRes> rows;
    if (rows.empty()) {
        for (long long dev : simctl::AddRecorders(1, kRows / 16, 16)) {
            for (int n = 1; n <= 16; ++n)
                rows.push_back({ CChannelBean::MakeId(dev, n), STREAM_TYPE_SUB, 0, std::string() });
        }
    }
    return rows;
}

void BM_PatrolList_FillAndTop(benchmark::State& state)
{
    // Copied before the loop, so the recorder setup on first use stays outside the timing.
    const std::vector<CPatrolRes> rows = Rows();
    for (auto _ : state) {
        PatrolList list;
        list.SetEditMode(true);
        list.SetPatrolRes(rows);
        // Only the last row is checked before Top is clicked, and the plain table likewise moves
        // that row alone.
        list.SetRowChecked(kRows - 1, true);
        // Top is found by its role property. If no button carries that role, nothing is moved and
        // only the fill is timed.
        for (QPushButton* b : list.findChildren<QPushButton*>()) {
            if (b->property("role").toString() == QLatin1String("btnTop"))
                b->click();
        }
        // Reading row 0's channel keeps the move from being treated as unused.
        benchmark::DoNotOptimize(list.GetRowChannel(0));
    }
}

// The plain table: the same cells from the same channel records.
void FillPlainRow(QTableWidget& table, int row, const CPatrolRes& res, bool checked)
{
    // Column 0 holds the check box, column 1 the name item carrying the channel id in
    // Qt::UserRole, and column 2 the stream box.
    auto* box = new QCheckBox(&table);
    box->setChecked(checked);
    table.setCellWidget(row, 0, box);
    CChannelBean chn;
    // The name and the stream count come from the service's channel record for this row.
    Svc()->GetChnInfo(res.chnId, chn);
    auto* item = new QTableWidgetItem(QString::fromStdString(chn.name));
    item->setData(Qt::UserRole, QVariant(static_cast<qlonglong>(res.chnId)));
    table.setItem(row, 1, item);
    auto* stream = new QComboBox(&table);
    stream->addItem(QStringLiteral("Main"), 0);
    // Sub is offered only for channels with at least two streams. When the record's stream has no
    // entry, findData returns -1 and the box is left with no current item.
    if (chn.streamCount >= 2)
        stream->addItem(QStringLiteral("Sub"), 1);
    stream->setCurrentIndex(stream->findData(res.stream));
    table.setCellWidget(row, 2, stream);
}

void BM_QTableWidget_FillAndTop(benchmark::State& state)
{
    const std::vector<CPatrolRes> rows = Rows();
    for (auto _ : state) {
        QTableWidget table;
        table.setColumnCount(4);
        for (int row = 0; row < kRows; ++row) {
            table.insertRow(row);
            FillPlainRow(table, row, rows[static_cast<size_t>(row)], false);
        }
        // The record is copied before removeRow discards the row. The row is then rebuilt at 0
        // with its box checked, so the move is timed as a remove plus a full re-fill.
        const CPatrolRes last = rows.back();
        table.removeRow(kRows - 1);
        table.insertRow(0);
        FillPlainRow(table, 0, last, true);
        benchmark::DoNotOptimize(table.item(0, 1));
    }
}

BENCHMARK(BM_PatrolList_FillAndTop)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_QTableWidget_FillAndTop)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);


} // namespace

int main(int argc, char** argv)
{
    // These variables are set before QApplication and the service start, so both see them; the
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    // A fresh data directory for each run, removed when main returns. The service is given its
    // path with a trailing slash.
    QTemporaryDir dataDir;
    qputenv("ORVANE_DATA_DIR", dataDir.path().toUtf8() + "/");
    QApplication app(argc, argv);
    // Both calls report success as 0, and either failing ends the program before any benchmark
    // runs.
    if (Svc()->StartupService() != 0 || Svc()->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.times["BM_PatrolList_FillAndTop"];
    const double plain = reporter.times["BM_QTableWidget_FillAndTop"];
    // Guards the division when the plain benchmark recorded no time.
    if (plain > 0)
        std::printf("\n256 rows filled, last moved to the top (PatrolList / QTableWidget) = %.2f\n", ours / plain);
    benchmark::Shutdown();
    Svc()->CleanupService();
    return 0;
}
