// The device tree's hot paths beside Qt's generic models:
//  - a full rebuild of 1,000 devices x 16 channels with 5,000 checked
//    channels kept, beside building the same tree in a QStandardItemModel;
//  - the keyword filter on 20,000 nodes, beside a recursive
//    QSortFilterProxyModel;
//  - both again at about 100,000 nodes (6,000 x 16 and 6,250 x 15), where
//    the ratios should hold.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kit/treemodel.h"
#include "kit/treeviewex.h"

namespace {

// One flat record per tree node. MakeSite always puts a parent before its children, and both fill
// functions rely on this when they look up made[n.parent].
struct Node {
    int parent; // index into the list, -1 for the top level
    // For channels, the channel number sits in the high 32 bits and the device id in the low 32
    // bits (see MakeSite). Org and device nodes use small plain ids.
    qint64 id;
    // One of TREE_NODE_ORG, TREE_NODE_DEVICE or TREE_NODE_VIDEO. It picks the icon in
    // FillTreeModel and decides which ids FirstChannels takes.
    int type;
    std::string name; // UTF-8, as the service library gives it
    // The channel number, 1..channels, for video nodes; 0 for org and device nodes.
    int number;
};

// Organisations of 100 devices each; every device with `channels` video
// channels. Names are made from UTF-8 on every fill, as the panels do.
std::vector<Node> MakeSite(int devices, int channels)
{
    // The count is 1 root + ceil(devices/100) areas + devices*(1+channels). For example, 1,000 x
    // 16 gives 1 + 10 + 17,000 = 17,011 nodes.
    std::vector<Node> nodes;
    // The single root takes index 0, so every area below is given parent 0.
    nodes.push_back({-1, 1, TREE_NODE_ORG, "Site", 0});
    int org = 0;
    for (int d = 0; d < devices; ++d) {
        // A new area opens at every hundredth device, and d/100 numbers it. Device 250, for
        // example, lands in "Area 2" with id 4.
        if (d % 100 == 0) {
            nodes.push_back({0, 2 + d / 100, TREE_NODE_ORG, "Area " + std::to_string(d / 100), 0});
            org = static_cast<int>(nodes.size()) - 1;
        }
        const qint64 devId = 1000 + d;
        nodes.push_back({org, devId, TREE_NODE_DEVICE, "Recorder " + std::to_string(d), 0});
        const int dev = static_cast<int>(nodes.size()) - 1;
        for (int c = 1; c <= channels; ++c) {
            // For channel 3 of device 1005: (3 << 32) | 1005 = 12,884,902,893. At these sizes the
            // device id fits in the low half, so each channel id is distinct.
            const qint64 chnId = (static_cast<qint64>(c) << 32) | devId;
            nodes.push_back({dev, chnId, TREE_NODE_VIDEO, "Camera " + std::to_string(d) + "-" + std::to_string(c), c});
        }
    }
    return nodes;
}

// Walks the nodes in list order, so it returns the first `count` video ids, or all of them if
// there are fewer. With 16 channels, 5,000 ids cover the first 312 devices plus 8 channels of the
// 313th.
QList<qint64> FirstChannels(const std::vector<Node>& nodes, int count)
{
    QList<qint64> ids;
    for (const Node& n : nodes) {
        if (n.type == TREE_NODE_VIDEO && ids.size() < count)
            ids.append(n.id);
    }
    return ids;
}

void FillTreeModel(TreeModel& model, const std::vector<Node>& nodes)
{
    // Maps each list index to the item AddItem returned, so a later child can be attached under
    // it.
    std::vector<TreeItem*> made(nodes.size(), nullptr);
    // The same TreeItem is passed for every node. Each field set below is overwritten on every
    // pass, so no value carries over from the previous node.
    TreeItem templ;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        templ.bean.id = QVariant::fromValue<qlonglong>(n.id);
        templ.bean.name = QString::fromStdString(n.name);
        templ.bean.nodeType = n.type;
        templ.bean.number = n.number;
        // Only video nodes get the channel icon; org and device nodes both get the recorder icon.
        templ.icon = n.type == TREE_NODE_VIDEO ? QStringLiteral(":/pic/tree_node/chn_video.png")
                                               : QStringLiteral(":/pic/tree_node/dev_nvr.png");
        // A parent of -1 maps to nullptr, which puts the node at the top level.
        made[i] = model.AddItem(&templ, n.parent < 0 ? nullptr : made[n.parent]);
    }
}

void FillStandardModel(QStandardItemModel& model, const std::vector<Node>& nodes, const QSet<qint64>& checked)
{
    std::vector<QStandardItem*> made(nodes.size(), nullptr);
    // Top-level items are collected here, while children are attached to their parents as they are
    // made. The model receives the finished subtrees in one appendRows after the loop.
    QList<QStandardItem*> top;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        auto* item = new QStandardItem(QString::fromStdString(n.name));
        item->setData(QVariant::fromValue<qlonglong>(n.id), Qt::UserRole);
        // Every node is made checkable, not only channels, and only ids in `checked` start
        // checked.
        item->setCheckable(true);
        if (checked.contains(n.id))
            item->setCheckState(Qt::Checked);
        made[i] = item;
        if (n.parent < 0)
            top.append(item);
        else
            made[n.parent]->appendRow(item);
    }
    model.invisibleRootItem()->appendRows(top);
}

// Rebuild size: 1,000 x 16 gives 17,011 nodes, and kChecked of them are ticked before timing.
constexpr int kRebuildDevices = 1000;
constexpr int kRebuildChannels = 16;
constexpr int kChecked = 5000;
// Filter size: 1 + 13 areas + 1,250 x 16 = 20,014 nodes, the "20,000 nodes" of the printed label.
constexpr int kFilterDevices = 1250;
constexpr int kFilterChannels = 15;

// Arguments: devices, channels per device.
void BM_Rebuild_TreeModel(benchmark::State& state)
{
    // range(0) and range(1) are the device and channel pair from the Args registered below.
    const std::vector<Node> nodes = MakeSite(int(state.range(0)), int(state.range(1)));
    TreeViewEx view;
    TreeModel model(&view, true, false, true, false, 0);
    view.setModel(&model);
    // The first fill and the check setting happen once, outside the timed loop, so only the
    // refills are measured.
    model.BeginRefresh(false);
    FillTreeModel(model, nodes);
    model.EndRefresh(false, false);
    model.SetCheckedIds(FirstChannels(nodes, kChecked), TREE_NODE_VIDEO);

    for (auto _ : state) {
        // Each iteration refills the same nodes between BeginRefresh and EndRefresh. The read-back
        // after the loop tests that the 5,000 checks set before it survived every pass.
        model.BeginRefresh(true);
        FillTreeModel(model, nodes);
        model.EndRefresh(false, true);
    }
    QList<qint64> ids;
    // Any count other than kChecked marks the run as errored, and RatioReporter then skips it, so
    // no ratio is printed for that size.
    model.GetCheckedIds(ids, TREE_NODE_VIDEO, false, true);
    if (ids.size() != kChecked)
        state.SkipWithError("checks were not kept across the rebuild");
    state.counters["nodes"] = static_cast<double>(nodes.size());
}

void BM_Rebuild_QStandardItemModel(benchmark::State& state)
{
    const std::vector<Node> nodes = MakeSite(int(state.range(0)), int(state.range(1)));
    // Built once into a QSet so that FillStandardModel's per-node contains() is a hash lookup.
    const QList<qint64> checkedList = FirstChannels(nodes, kChecked);
    const QSet<qint64> checked(checkedList.cbegin(), checkedList.cend());
    QTreeView view;
    QStandardItemModel model;
    view.setModel(&model);
    for (auto _ : state) {
        // clear() drops every item, so each iteration times a full teardown and rebuild, with the
        // checks reapplied from the set.
        model.clear();
        FillStandardModel(model, nodes, checked);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
}

// As a substring match it hits "Camera 7-1", "Camera 7-12" and "Camera 17-1" alike, so matches are
// spread across many devices.
const QString kKeyword = QStringLiteral("camera 7-1");

void BM_Filter_TreeModel(benchmark::State& state)
{
    const std::vector<Node> nodes = MakeSite(int(state.range(0)), int(state.range(1)));
    TreeViewEx view;
    TreeModel model(&view, true, false, true, false, 0);
    view.setModel(&model);
    model.BeginRefresh(false);
    FillTreeModel(model, nodes);
    model.EndRefresh(false, false);

    for (auto _ : state) {
        // Setting and then clearing the keyword times both directions and leaves the tree
        // unfiltered, so every iteration starts from the same state.
        model.SetFilter(kKeyword);
        model.SetFilter(QString());
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
}

void BM_Filter_QSortFilterProxyModel(benchmark::State& state)
{
    const std::vector<Node> nodes = MakeSite(int(state.range(0)), int(state.range(1)));
    QStandardItemModel source;
    // An empty set: the filter baseline carries no ticks.
    FillStandardModel(source, nodes, {});
    QSortFilterProxyModel proxy;
    // Recursive filtering keeps the ancestors of any matching channel, so the matches stay
    // reachable in the tree.
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(&source);
    QTreeView view;
    view.setModel(&proxy);
    view.expand(proxy.index(0, 0));

    for (auto _ : state) {
        proxy.setFilterFixedString(kKeyword);
        // expandAll inside the loop makes the baseline also open the filtered result, as a tree
        // filter shows it.
        view.expandAll();
        proxy.setFilterFixedString(QString());
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
}

// 6,000 x 16 gives 102,061 nodes and 6,250 x 15 gives 100,064, about 100,000 each.
constexpr int kLargeDevices = 6000;
constexpr int kLargeChannels = 16;
constexpr int kLargeFilterDevices = 6250;
constexpr int kLargeFilterChannels = 15;

// Medians of a few repetitions: the ratios should not follow a busy machine.
BENCHMARK(BM_Rebuild_TreeModel)->Args({kRebuildDevices, kRebuildChannels})->Args({kLargeDevices, kLargeChannels})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Each size is registered as its own case, and only aggregate rows (the median among them) reach
// the reporter.
BENCHMARK(BM_Rebuild_QStandardItemModel)->Args({kRebuildDevices, kRebuildChannels})
    ->Args({kLargeDevices, kLargeChannels})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Filter_TreeModel)->Args({kFilterDevices, kFilterChannels})
    ->Args({kLargeFilterDevices, kLargeFilterChannels})->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Filter_QSortFilterProxyModel)->Args({kFilterDevices, kFilterChannels})
    ->Args({kLargeFilterDevices, kLargeFilterChannels})->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Console output as usual, and the median real time of each benchmark
// (or its single run) kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Errored runs are dropped, so PrintRatio later finds no time for them and prints nothing
        // for that pair.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // By name and arguments: each size is a benchmark of its own.
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            // A single plain run is stored with emplace, which never overwrites. A median is
            // assigned, so it replaces any entry of the same name. Keys look like
            // "BM_Rebuild_TreeModel/1000/16".
            if (run.run_type == Run::RT_Iteration)
                times.emplace(name, run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                times[name] = run.GetAdjustedRealTime();
        }
        // After storing the times, console output proceeds unchanged.
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints nothing if either name is missing or the Qt time is not positive. For example, 12 ms
    // over 30 ms prints 0.40; below 1, TreeModel is faster.
    void PrintRatio(const char* what, const std::string& ours, const std::string& qt) const
    {
        const auto a = times.find(ours);
        const auto b = times.find(qt);
        if (a == times.end() || b == times.end() || b->second <= 0)
            return;
        std::printf("%-44s TreeModel / Qt = %.2f\n", what, a->second / b->second);
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, so that widgets can be made without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns, so the data folder exists for every run; QTemporaryDir removes it
    // on destruction.
    QTemporaryDir dataDir;
    // Points the data folder variable at the temporary folder, with a trailing slash appended.
    qputenv("ORVANE_DATA_DIR", dataDir.path().toUtf8() + "/");
    QApplication app(argc, argv);

    // Runs after QApplication has taken its own arguments from argc/argv, and leaves only the
    // benchmark flags to parse.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // Builds the same "name/devices/channels" key that ReportRuns stored.
    const auto sized = [](const char* name, int a, int b) {
        return std::string(name) + "/" + std::to_string(a) + "/" + std::to_string(b);
    };
    // Ratios are printed only after every benchmark has run, one line per size pair.
    reporter.PrintRatio("rebuild 1,000 x 16, 5,000 checked, keep state",
                        sized("BM_Rebuild_TreeModel", kRebuildDevices, kRebuildChannels),
                        sized("BM_Rebuild_QStandardItemModel", kRebuildDevices, kRebuildChannels));
    reporter.PrintRatio("filter 20,000 nodes (set and clear)",
                        sized("BM_Filter_TreeModel", kFilterDevices, kFilterChannels),
                        sized("BM_Filter_QSortFilterProxyModel", kFilterDevices, kFilterChannels));
    reporter.PrintRatio("rebuild 6,000 x 16 (~100,000 nodes)",
                        sized("BM_Rebuild_TreeModel", kLargeDevices, kLargeChannels),
                        sized("BM_Rebuild_QStandardItemModel", kLargeDevices, kLargeChannels));
    reporter.PrintRatio("filter 6,250 x 15 (~100,000 nodes)",
                        sized("BM_Filter_TreeModel", kLargeFilterDevices, kLargeFilterChannels),
                        sized("BM_Filter_QSortFilterProxyModel", kLargeFilterDevices, kLargeFilterChannels));
    benchmark::Shutdown();
    return 0;
}
