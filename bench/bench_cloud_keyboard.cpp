// The cloud and keyboard tables against QSortFilterProxyModel over a
// QStandardItemModel holding the same texts:
//
// - 1,024 own cloud devices: the management table reloads them, keeps the
//   "Online" rows and sorts by "Local Name", asking the service for every
//   local name (MyCloudGetAlias) of each cell it reads.
// - 2,000 keyboard camera entries sorted by "Name", the name of every cell
//   asked of the service (GroupGetCamera).
// The baselines build their item model from texts read beforehand (the
// service is not asked during the sort).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench_user_common.h"
#include "cloud/cloud_models.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "group/camera_info_model_ex.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

// Prepare adds kCloudDevices - 3 devices on top of the demo account's own three, so the account
// ends with 1,024 in all.
constexpr int kCloudDevices = 1024;
constexpr int kRecorders = 125;
// 125 recorders times 16 cameras gives the 2,000 keyboard entries; Prepare trims the member list
// to this product.
constexpr int kCamerasEach = 16; // 2,000 cameras
constexpr int kLocalNameColumn = 3;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The site of both cases, made once.
void Prepare()
{
    // Both cases and both baselines call Prepare, so this static flag keeps the site from being
    // built twice; a second build would add another batch of cloud devices and recorders.
    static bool done = false;
    if (done)
        return;
    done = true;
    Svc()->MyCloudLogin("demo@orvane.example", "Cloud#2026");
    const std::vector<long long> ids
        = simctl::AddCloudDevices("demo@orvane.example", kCloudDevices - 3, 0); // the demo account has 3
    // Only every second new device gets a local name, counting down so names do not follow id
    // order; with 1,021 ids, n = 0 gets "Local 1021", n = 2 gets "Local 1019", and odd positions
    // keep no alias.
    for (size_t n = 0; n < ids.size(); n += 2)
        Svc()->MyCloudRenameDevice(ids[n], ("Local " + std::to_string(ids.size() - n)).c_str(), 0);
    simctl::AddRecorders(1, kRecorders, kCamerasEach);
    std::list<CGroupBean> groups;
    Svc()->GroupQueryElement(groups, 1);
    std::list<long long> members;
    // Collects every camera id of every group returned for kind 1, in group order, before
    // trimming.
    for (const CGroupBean& g : groups) {
        for (const CCameraBean& c : g.cameras)
            members.push_back(c.id);
    }
    // Exactly the entries the case names, whatever the demo site adds.
    members.resize(std::min<size_t>(members.size(), kRecorders * kCamerasEach));
    Svc()->NetKBSetCamera(members);
    // Waits for the events raised by the additions and renames to be delivered before any table
    // reads the site.
    simctl::WaitEventsDelivered();
}

void BM_CloudManageTable(benchmark::State& state)
{
    Prepare();
    DevCloudMineManage table;
    // Filter and sort are set once, before the loop; each LoadDevices then reloads under them, so
    // every timed iteration pays the filter and the sort on local names.
    table.GetModel()->FilterRows(QStringLiteral("Online"));
    table.GetModel()->sort(kLocalNameColumn, Qt::AscendingOrder);
    for (auto _ : state) {
        table.LoadDevices();
        benchmark::DoNotOptimize(table.GetDeviceCount());
    }
}
BENCHMARK(BM_CloudManageTable)->Unit(benchmark::kMillisecond);

void BM_CloudManageProxy(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        std::list<CDeviceBean> own;
        Svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own);
        QStandardItemModel items(static_cast<int>(own.size()), 7);
        int r = 0;
        for (const CDeviceBean& d : own) {
            // The texts follow the table's column order, so the local name lands in
            // kLocalNameColumn; the alias is asked once per device here, inside the timed loop.
            const QString texts[] = { QString(), d.managed ? QStringLiteral("Yes") : QStringLiteral("No"),
                QString::fromStdString(d.name), QString::fromStdString(Svc()->MyCloudGetAlias(d.id)),
                QString::fromStdString(d.model), QString::fromStdString(d.ip),
                d.online ? QStringLiteral("Online") : QStringLiteral("Offline") };
            for (int c = 0; c < 7; ++c)
                items.setItem(r, c, new QStandardItem(texts[c]));
            ++r;
        }
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&items);
        // Column 6 holds "Online" or "Offline", and the fixed-string match keeps only "Online"
        // rows because "Offline" does not contain that string.
        proxy.setFilterKeyColumn(6);
        proxy.setFilterFixedString(QStringLiteral("Online"));
        proxy.sort(kLocalNameColumn);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_CloudManageProxy)->Unit(benchmark::kMillisecond);

void BM_KeyboardCameraSort(benchmark::State& state)
{
    Prepare();
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    QList<CNetKBCameraInfo> rows(entries.begin(), entries.end());
    TableViewEx view;
    // The model holds a pointer to rows, so each reassignment of rows below changes what the next
    // sort works on.
    CameraInfoModelEx model(&view, &rows);
    for (auto _ : state) {
        // Restoring the unsorted order is left out of the timing; without it, every iteration
        // after the first would sort an already sorted list.
        state.PauseTiming();
        rows = QList<CNetKBCameraInfo>(entries.begin(), entries.end());
        state.ResumeTiming();
        model.sort(CameraInfoModelEx::ColName, Qt::AscendingOrder);
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["entries"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_KeyboardCameraSort)->Unit(benchmark::kMillisecond);

void BM_KeyboardCameraProxy(benchmark::State& state)
{
    Prepare();
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    QStringList names;
    for (const CNetKBCameraInfo& e : entries) {
        CCameraBean camera;
        // Names are read once, outside the timed loop, so the baseline's sort never asks the
        // service, unlike the model's.
        Svc()->GroupGetCamera(e.cameraId, camera);
        names << QString::fromStdString(camera.name);
    }
    for (auto _ : state) {
        QStandardItemModel items(names.size(), 4);
        int r = 0;
        for (const CNetKBCameraInfo& e : entries) {
            items.setItem(r, 1, new QStandardItem(QString::number(e.number)));
            // names and entries are built from the same list in the same order, so index r pairs
            // each entry with its own camera name.
            items.setItem(r, 2, new QStandardItem(names.at(r)));
            items.setItem(r, 3, new QStandardItem(QStringLiteral("Main Stream")));
            ++r;
        }
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&items);
        // The proxy sorts by the same column constant the model uses, so both sort the same column
        // index.
        proxy.sort(CameraInfoModelEx::ColName);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_KeyboardCameraProxy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    if (Svc()->StartupService() != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    // The reporter keeps each benchmark's time so Ratio can print one run against the other after
    // all have finished.
    userbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (above 1: the built version is faster)\n");
    std::printf("%d own cloud devices; %d keyboard camera entries\n", kCloudDevices, kRecorders * kCamerasEach);
    reporter.Ratio("BM_CloudManageTable", "BM_CloudManageProxy");
    reporter.Ratio("BM_KeyboardCameraSort", "BM_KeyboardCameraProxy");
    Svc()->CleanupService();
    return 0;
}
