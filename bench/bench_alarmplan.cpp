// The alarm plan page's two tables under load, beside plain Qt baselines fed
// from the same service:
// (a) 1,000 plans in the plan list: sorted by name and by time template,
//     filtered by a keyword and cleared again, painted page by page from top
//     to bottom after each step. Baseline: a QStandardItemModel filled from
//     one AlarmGetAllPlans and one TemplateGetAll, behind a
//     QSortFilterProxyModel in a QTableView, the same steps.
// (b) 128 sources in the source list: sorted by source name and by alarm
//     type, filtered by a keyword, painted the same way, 20 rounds. The
//     list keeps names it has read until the site reports changed device
//     data; the same list asking the library per painted cell (as names
//     were read before they were kept) is measured too. Baseline: a
//     QStandardItemModel filled with each name read once, behind a
//     QSortFilterProxyModel.
// Printed: CPU time, wall time, peak memory, the longest stall a 16 ms timer
// sees, the ratios against the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <list>

#include "alarmplan/alarm_src_model.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "bench_figures.h"
#include "bench_site.h"
#include "kit/kit_resources.h"
#include "kit/table_view_ex.h"
#include "records_alarm.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

using benchfig::Figures;

constexpr int kPlans = 1000;
constexpr int kSources = 128;
constexpr int kSourceRounds = 20;

void Print(const char* what, const char* pageName, const Figures& page, const Figures& base)
{
    const QByteArray label = QByteArray(pageName) + ':';
    std::printf("%s\n  %-9s cpu %.3f s, wall %.3f s, peak +%ld KiB, longest stall %lld ms\n"
                "  baseline: cpu %.3f s, wall %.3f s, peak +%ld KiB, longest stall %lld ms\n"
                "  ratio %s/baseline: cpu %.2f, wall %.2f\n",
        what, label.constData(), page.cpu, page.wall, page.peakKb, static_cast<long long>(page.stallMs), base.cpu, base.wall,
        base.peakKb, static_cast<long long>(base.stallMs), pageName, base.cpu > 0 ? page.cpu / base.cpu : 0.0,
        base.wall > 0 ? page.wall / base.wall : 0.0);
    std::fflush(stdout);
}

// Paints every page of the table from top to bottom, as scrolling through it does.
void PaintThrough(QTableView* view)
{
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    view->viewport()->repaint();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + qMax(1, bar->pageStep()));
        view->viewport()->repaint();
    }
}

// ------------------------------------------------------------------ plans

bool StorePlans()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CPlanTemplateInfo> templates;
    if (svc->TemplateGetAll(templates) != 0 || templates.empty())
        return false;
    std::vector<long long> templateIds;
    for (const CPlanTemplateInfo& t : templates)
        templateIds.push_back(t.templateId);
    const long long chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
    for (int n = 0; n < kPlans; ++n) {
        CAlarmPlanBean plan;
        plan.name = QStringLiteral("Plan %1 zone %2").arg(n, 4, 10, QLatin1Char('0')).arg((n * 7919) % 1000).toStdString();
        plan.templateId = templateIds.at(size_t(n) % templateIds.size());
        plan.enabled = n % 3 == 0 ? 0 : 1;
        CAlarmLinkRule rule;
        rule.ruleId = -1;
        rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, chn);
        plan.rules.push_back(rule);
        if (svc->AlarmAddPlan(plan) != 0)
            return false;
    }
    return true;
}

// The plan list's steps on any table: sort by two columns, filter and clear, painting after each.
QList<std::function<void()>> PlanSteps(QTableView* view, const std::function<void(int)>& sortBy,
    const std::function<void(const QString&)>& filter)
{
    return { [=] { PaintThrough(view); }, [=] { sortBy(1); PaintThrough(view); },
        [=] { sortBy(2); PaintThrough(view); }, [=] { filter(QStringLiteral("zone 9")); PaintThrough(view); },
        [=] { filter(QString()); PaintThrough(view); } };
}

Figures PlansPage()
{
    AlarmConfigPlan list;
    list.resize(1400, 800);
    list.show();
    TableViewEx* view = list.GetTableView();
    AlarmConfigPlanModel* model = list.GetModel();
    QList<std::function<void()>> steps { [&] { list.Reload(); } };
    steps << PlanSteps(view, [model](int column) { model->sort(column, Qt::AscendingOrder); },
        [&list](const QString& keyword) { list.onFilter(keyword); });
    return benchfig::Measure(steps);
}

Figures PlansBaseline()
{
    QStandardItemModel model(0, 4);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView view;
    view.setModel(&proxy);
    view.resize(1400, 800);
    view.show();
    QList<std::function<void()>> steps { [&] {
        CServiceManager* svc = CServiceManager::GetInstance();
        std::list<CAlarmPlanInfo> plans;
        std::list<CPlanTemplateInfo> templates;
        svc->AlarmGetAllPlans(plans);
        svc->TemplateGetAll(templates);
        QHash<long long, QString> names;
        for (const CPlanTemplateInfo& t : templates)
            names.insert(t.templateId, QString::fromStdString(t.name));
        model.removeRows(0, model.rowCount());
        for (const CAlarmPlanInfo& plan : plans) {
            QList<QStandardItem*> row;
            auto* tick = new QStandardItem;
            tick->setCheckable(true);
            row << tick << new QStandardItem(QString::fromStdString(plan.name))
                << new QStandardItem(names.value(plan.templateId))
                << new QStandardItem(plan.enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
            model.appendRow(row);
        }
    } };
    steps << PlanSteps(&view, [&proxy](int column) { proxy.sort(column, Qt::AscendingOrder); },
        [&proxy](const QString& keyword) { proxy.setFilterFixedString(keyword); });
    return benchfig::Measure(steps);
}

void BM_Plans(benchmark::State& state)
{
    for (auto _ : state) {
        const Figures page = PlansPage();
        const Figures base = PlansBaseline();
        Print("1,000 plans: read, sorted by name and template, filtered, painted through", "page", page, base);
        state.counters["cpu_ratio"] = base.cpu > 0 ? page.cpu / base.cpu : 0;
    }
}

// ---------------------------------------------------------------- sources

QList<CAlarmSrcBean> Sources()
{
    // Channels of every video device, several alarm types each, up to 128.
    QList<CAlarmSrcBean> sources;
    const int types[] = { ALARM_TYPE_MOTION_START, ALARM_TYPE_VIDEO_LOSS_START, ALARM_TYPE_TAMPERING_START };
    for (long long devId : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            for (int type : types) {
                if (sources.size() < kSources)
                    sources << CAlarmSrcBean(type, 0, chn.id);
            }
        }
    }
    return sources;
}

// Names as the Parts read them: from the library on every painted cell.
class UncachedSrcModel : public AlarmSrcModel {
public:
    UncachedSrcModel(QTableView* view, QList<CAlarmSrcItem*>* rows)
        : AlarmSrcModel(view, rows)
        , m_items(rows)
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == ColSource && index.row() >= 0
            && index.row() < m_items->size())
            return GetAlarmSourceName(m_items->at(index.row())->source);
        return AlarmSrcModel::data(index, role);
    }

private:
    QList<CAlarmSrcItem*>* m_items;
};

QList<std::function<void()>> SourceSteps(QTableView* view, const std::function<void(int, Qt::SortOrder)>& sortBy,
    const std::function<void(const QString&)>& filter)
{
    QList<std::function<void()>> steps;
    for (int round = 0; round < kSourceRounds; ++round) {
        steps << [=] { sortBy(2, Qt::AscendingOrder); PaintThrough(view); }
              << [=] { sortBy(3, Qt::DescendingOrder); PaintThrough(view); }
              << [=] { filter(QStringLiteral("lobby")); PaintThrough(view); }
              << [=] { filter(QString()); PaintThrough(view); };
    }
    return steps;
}

Figures SourcesPage(bool cached)
{
    AlarmConfigSrcList list;
    list.SetCheckable(true);
    list.show();
    auto* view = list.findChild<TableViewEx*>(QStringLiteral("oAlarmSrcTable"));
    AlarmSrcModel* model = list.GetModel();
    QList<CAlarmSrcItem*> items;
    std::unique_ptr<UncachedSrcModel> uncached;
    if (!cached) {
        // The same rows behind a model that asks per cell.
        uncached.reset(new UncachedSrcModel(view, &items));
        view->setModel(uncached.get());
        model = uncached.get();
    }
    auto* keyEdit = list.findChild<QLineEdit*>(QStringLiteral("oKeyEdit"));
    auto* search = list.findChild<QPushButton*>(QStringLiteral("IconToolBtn_Search"));
    QList<std::function<void()>> steps { [&] {
        QList<CAlarmSrcBean> sources = Sources();
        list.SetSrcList(sources);
        for (const CAlarmSrcBean& src : sources)
            items << new CAlarmSrcItem { items.size(), src };
        if (!cached)
            uncached->Refresh();
    } };
    steps << SourceSteps(view, [model](int column, Qt::SortOrder order) { model->sort(column, order); },
        [&](const QString& keyword) {
            if (cached) {
                keyEdit->setText(keyword);
                search->click();
            } else {
                model->FilterRows(keyword);
            }
        });
    const Figures f = benchfig::Measure(steps);
    view->setModel(list.GetModel());
    qDeleteAll(items);
    return f;
}

Figures SourcesBaseline()
{
    QStandardItemModel model(0, 4);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView view;
    view.setModel(&proxy);
    view.resize(482, 551);
    view.show();
    QList<std::function<void()>> steps { [&] {
        int n = 0;
        for (const CAlarmSrcBean& src : Sources()) {
            QList<QStandardItem*> row;
            auto* tick = new QStandardItem;
            tick->setCheckable(true);
            row << tick << new QStandardItem(QString::number(++n)) << new QStandardItem(GetAlarmSourceName(src))
                << new QStandardItem(AlarmVocabulary::GetAlarmTypeName(1, src.alarmType, src.subType));
            model.appendRow(row);
        }
    } };
    steps << SourceSteps(&view, [&proxy](int column, Qt::SortOrder order) { proxy.sort(column, order); },
        [&proxy](const QString& keyword) { proxy.setFilterFixedString(keyword); });
    return benchfig::Measure(steps);
}

void BM_Sources(benchmark::State& state)
{
    for (auto _ : state) {
        const Figures kept = SourcesPage(true);
        const Figures asked = SourcesPage(false);
        const Figures base = SourcesBaseline();
        Print("128 sources, 20 rounds: sorted by name and type, filtered, painted through", "page", kept, base);
        Print("the same, names asked per painted cell", "per-cell", asked, base);
        state.counters["cpu_ratio"] = base.cpu > 0 ? kept.cpu / base.cpu : 0;
        state.counters["per_cell_cpu_ratio"] = base.cpu > 0 ? asked.cpu / base.cpu : 0;
    }
}

BENCHMARK(BM_Plans)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Sources)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    if (!benchsite::StartAndLogin())
        return 1;
    if (!StorePlans()) {
        std::fprintf(stderr, "the plans could not be stored\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
