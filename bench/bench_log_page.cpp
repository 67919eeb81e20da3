// The operation-log page over 100,000 records: a filtered query, the first,
// middle and last pages, a page-size change and the export of the whole
// result, through the real page and the stand-in; beside the same steps on a
// QSortFilterProxyModel over a QStandardItemModel holding the same rows.
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <memory>

#include "bench_user_common.h"
#include "user/log_csv_writer.h"
#include "user/log_form.h"
#include "user/log_model.h"

namespace {

// At 20 rows a page the 100,000 records make 5,000 pages, so the middle page is 2,500 and the last
// is 5,000.
constexpr int kRecords = 100000;
constexpr int kPageSize = 20;

// main sets these before RunSpecifiedBenchmarks, and they point at objects that live in main's
// scope, so the benchmarks can run only inside that call.
LogForm* g_page = nullptr;
QStandardItemModel* g_rows = nullptr;
QSortFilterProxyModel* g_proxy = nullptr;
QString g_exportPath;

// Records are one second apart and end one second before now. The user cycles op_0 to op_9, so
// op_3 owns every tenth record (10,000 rows). The module alternates 8 (even) and 0 (odd), and
// every 13th record, counting i = 0, carries SVC_ERR_CHANNEL_OFFLINE.
std::vector<simctl::LogEntry> MakeRecords()
{
    std::vector<simctl::LogEntry> entries(kRecords);
    const long long start = QDateTime::currentSecsSinceEpoch() - kRecords;
    const char* devices[] = { "NVR Lobby", "PTZ Dome Entrance", "Fisheye Hall", "NVR Parking" };
    for (int i = 0; i < kRecords; ++i) {
        simctl::LogEntry& e = entries[size_t(i)];
        e.bean.logType = 2;
        e.bean.logModule = i % 2 ? 0 : 8;
        e.bean.logTextId = 42;
        e.bean.logUser = "op_" + std::to_string(i % 10);
        e.bean.logParam1 = "Camera " + std::to_string(i % 64);
        e.bean.logDevName = devices[i % 4];
        e.bean.logResult = i % 13 ? 0 : SVC_ERR_CHANNEL_OFFLINE;
        e.level = 2;
        e.time = start + i;
    }
    return entries;
}

// Reads the display text of columns 0 to 2 for rows first to first + count - 1, stopping at
// rowCount, so asking past the end reads fewer rows. DoNotOptimize keeps the formatted strings
// from being dropped.
void ReadRows(const QAbstractItemModel* model, int first, int count)
{
    for (int row = first; row < first + count && row < model->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column)
            benchmark::DoNotOptimize(model->index(row, column).data().toString());
    }
}

// With the box checked, the query filters on the user main typed into editUser ("op_3").
void Query(bool filtered)
{
    g_page->findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(filtered);
    g_page->on_queryBtn_clicked();
}

// The unfiltered query after the loop leaves the full result in place for the page cases
// registered after this one. The counter keeps the filtered total.
void BM_PageQuery(benchmark::State& state)
{
    for (auto _ : state)
        Query(true);
    state.counters["rows"] = g_page->TotalCount();
    Query(false);
}

// Filters column 1, case-insensitively, on text containing "op_3", then reads one page. Clearing
// the filter afterwards lets the later proxy cases see all 100,000 rows.
void BM_ProxyQuery(benchmark::State& state)
{
    for (auto _ : state) {
        g_proxy->setFilterFixedString(QStringLiteral("op_3"));
        ReadRows(g_proxy, 0, kPageSize);
    }
    state.counters["rows"] = g_proxy->rowCount();
    g_proxy->setFilterFixedString(QString());
}

// Types the page number and applies it as a user would, then reads the first kPageSize rows of the
// page's model.
void ShowPage(int n)
{
    g_page->findChild<QLineEdit*>(QStringLiteral("pageEdit"))->setText(QString::number(n));
    g_page->setCurrentPage();
    ReadRows(g_page->Model(), 0, kPageSize);
}

void BM_PageFirst(benchmark::State& state)
{
    for (auto _ : state)
        ShowPage(1);
}
void BM_PageMiddle(benchmark::State& state)
{
    for (auto _ : state)
        ShowPage(kRecords / kPageSize / 2);
}
void BM_PageLast(benchmark::State& state)
{
    for (auto _ : state)
        ShowPage(kRecords / kPageSize);
}
void BM_ProxyFirst(benchmark::State& state)
{
    for (auto _ : state)
        ReadRows(g_proxy, 0, kPageSize);
}
void BM_ProxyMiddle(benchmark::State& state)
{
    // Row 50,000 is where page 2,501 (counting from 1) starts, near the page case's middle page.
    for (auto _ : state)
        ReadRows(g_proxy, kRecords / 2, kPageSize);
}
void BM_ProxyLast(benchmark::State& state)
{
    // Rows 99,980 to 99,999, the last full page.
    for (auto _ : state)
        ReadRows(g_proxy, kRecords - kPageSize, kPageSize);
}

// Alternates combo index 2 and 1 and asks for 30 rows each time. ReadRows stops at the model's
// rowCount when the page holds fewer. Index 1 is restored at the end.
void BM_PageSizeChange(benchmark::State& state)
{
    auto* box = g_page->findChild<QComboBox*>(QStringLiteral("cbxPage"));
    int index = 2;
    for (auto _ : state) {
        box->setCurrentIndex(index);
        ReadRows(g_page->Model(), 0, 30);
        index = index == 2 ? 1 : 2;
    }
    box->setCurrentIndex(1);
}

// A page size means nothing to the proxy, so a change costs only reading 30 or 20 rows in turn.
void BM_ProxyPageSizeChange(benchmark::State& state)
{
    int size = 30;
    for (auto _ : state) {
        ReadRows(g_proxy, 0, size);
        size = size == 30 ? 20 : 30;
    }
}

void BM_PageExport(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_page->ExportTo(g_exportPath));
}

// Writes every proxy row as a CSV line through QSaveFile, so the file at g_exportPath is replaced
// only on commit.
void BM_ProxyExport(benchmark::State& state)
{
    for (auto _ : state) {
        QSaveFile file(g_exportPath);
        file.open(QIODevice::WriteOnly);
        for (int row = 0; row < g_proxy->rowCount(); ++row) {
            file.write(LogCsvWriter::Line({ g_proxy->index(row, 0).data().toString(),
                g_proxy->index(row, 1).data().toString(), g_proxy->index(row, 2).data().toString() }));
        }
        benchmark::DoNotOptimize(file.commit());
    }
}

// Each page case is followed by its proxy counterpart. The query cases restore the unfiltered
// state that the later cases rely on.
BENCHMARK(BM_PageQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxyQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProxyFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProxyMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProxyLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageSizeChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProxyPageSizeChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProxyExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    benchsite::PrepareEnvironment(dir);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_exportPath = dir.filePath(QStringLiteral("export.csv"));

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->StartupService();
    simctl::SetLogRetentionDays(0);
    // The records are added before the session opens and the page is built, so InitPage and the
    // baseline below both see all of them.
    simctl::AddLogRecords(MakeRecords());
    svc->SessionLogin("admin", "Orvane#2026", 0);
    std::unique_ptr<LogForm> page(new LogForm);
    g_page = page.get();
    page->InitPage();
    // Only Query(true) applies this user, because the check box decides whether it filters.
    page->findChild<QLineEdit*>(QStringLiteral("editUser"))->setText(QStringLiteral("op_3"));

    // The baseline holds the same rows, newest first, as the page describes them.
    std::list<CLogBean> all;
    svc->LogGetElement(0, 0, all);
    // Three columns (time, user, description) match what ReadRows reads. Column 1 is the proxy's
    // filter key.
    QStandardItemModel rows(0, 3);
    for (const CLogBean& r : all) {
        rows.appendRow({ new QStandardItem(QString::fromStdString(r.logTime)),
            new QStandardItem(QString::fromStdString(r.logUser)), new QStandardItem(LogModel::Description(r)) });
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&rows);
    proxy.setFilterKeyColumn(1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    g_rows = &rows;
    g_proxy = &proxy;

    userbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios over %d records (above 1: the log page is faster)\n", kRecords);
    reporter.Ratio("BM_PageQuery", "BM_ProxyQuery");
    reporter.Ratio("BM_PageFirst", "BM_ProxyFirst");
    reporter.Ratio("BM_PageMiddle", "BM_ProxyMiddle");
    reporter.Ratio("BM_PageLast", "BM_ProxyLast");
    reporter.Ratio("BM_PageSizeChange", "BM_ProxyPageSizeChange");
    reporter.Ratio("BM_PageExport", "BM_ProxyExport");
    // The page is destroyed while the session is still open and before g_page's target goes out of
    // scope.
    page.reset();
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
