// Recording schedules' hot paths:
//  - 64 cameras loaded in turn on the real page, every quarter of all eight
//    rows painted and then erased by scripted drags (one mouse move per
//    quarter, the grid repainted after each), and saved; beside a
//    straightforward editor: a 96-quarter mask per row turned back into
//    periods after each quarter and the bars drawn by a plain QPainter loop,
//    with the same service reads and stores; and beside the same editor as
//    plain widgets doing what the page's screen does: a shown QTableView over
//    a QStandardItemModel (names and bars, a delegate drawing the periods)
//    and sixteen QLineEdits showing the row's periods, driven by the same
//    mouse events, repainted after every quarter;
//  - the Copy To tree over 1,000 devices x 16 cameras, the source device read
//    once per rebuild, beside the kit's LogicDevicePanel over the same site.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"
#include "bench_site.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <bitset>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/recplan_edit.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kCameras = 64;
constexpr int kRows = 8;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A site of its own: `devices` recorders with `channels` cameras each, in
// organisations of 100.
std::vector<long long> MakeSite(int devices, int channels)
{
    simctl::ClearSite();
    std::vector<long long> ids;
    for (int first = 0; first < devices; first += 100) {
        const long long org = simctl::AddOrg(1, "Area " + std::to_string(first / 100));
        const std::vector<long long> made = simctl::AddRecorders(org, std::min(100, devices - first), channels);
        ids.insert(ids.end(), made.begin(), made.end());
    }
    simctl::WaitEventsDelivered();
    return ids;
}

// Every camera's schedule on, with an empty plan.
std::vector<long long> ScheduleCameras()
{
    std::vector<long long> cameras;
    for (long long dev : MakeSite(kCameras / 16, 16)) {
        for (int n = 1; n <= 16; ++n) {
            const long long cam = CChannelBean::MakeId(dev, n);
            CLocalRecordPlanBean plan;
            Svc()->CameraGetDefaultLocalRecordPlan(cam, plan);
            plan.oPlan = CPlanBean();
            Svc()->CameraSetLocalRecordPlan(cam, plan);
            cameras.push_back(cam);
        }
    }
    return cameras;
}

void Mouse(QWidget* viewport, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Presses on the first quarter of the row and drags to the last, a move per
// quarter; the page's grid and the plain editor's table alike.
void DragAcross(QTableView* grid, int row)
{
    QWidget* viewport = grid->viewport();
    const int y = grid->rowViewportPosition(row) + 10;
    const double w0 = grid->columnWidth(0);
    const double w1 = grid->columnWidth(1);
    auto x = [&](int quarter) { return static_cast<int>(w0 + (quarter + 0.5) / 96.0 * w1); };
    Mouse(viewport, QEvent::MouseButtonPress, QPoint(x(0), y), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int q = 1; q < planperiods::kQuarters; ++q) {
        Mouse(viewport, QEvent::MouseMove, QPoint(x(q), y), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    Mouse(viewport, QEvent::MouseButtonRelease, QPoint(x(95), y), Qt::NoButton);
}

void BM_Page_PaintEraseSave(benchmark::State& state)
{
    const std::vector<long long> cameras = ScheduleCameras();
    RecPlanForm page;
    page.resize(1600, 800);
    page.show();
    RecPlanTableViewEx* grid = page.Editor()->Grid();
    for (auto _ : state) {
        for (long long cam : cameras) {
            page.SelectChannel(cam);
            for (int row = 0; row < kRows; ++row) {
                grid->SelectRow(row);
                DragAcross(grid, row); // paints: the press is on empty time
                DragAcross(grid, row); // erases: the press is on the bar
            }
            page.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        }
    }
    for (int d = 0; d < 8; ++d) {
        if (!planperiods::IsEmpty(page.Editor()->WorkingCopy().oPlan.oDays[d].oSections[0]))
            state.SkipWithError("a row was not erased");
    }
    state.counters["quarters"] = double(kCameras) * kRows * planperiods::kQuarters * 2;
}

// The straightforward editor: a mask per row, periods rebuilt from it after
// every quarter, bars drawn one by one.
struct MaskRow {
    std::bitset<96> quarters;

    // Back into at most eight periods; false when there would be more.
    bool ToPeriods(CPlanSection* row) const
    {
        CPlanSection out[8];
        int slot = 0;
        for (int q = 0; q < 96;) {
            if (!quarters[q]) {
                ++q;
                continue;
            }
            const int start = q;
            while (q < 96 && quarters[q])
                ++q;
            if (slot == 8)
                return false;
            planperiods::SetTimes(out[slot++], start * 900, q * 900);
        }
        std::copy(out, out + 8, row);
        return true;
    }
};

void DrawBars(QImage& image, const CPlanSection* row)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x25, 0x2F, 0x3F));
    for (int i = 0; i < 8; ++i) {
        const int s = planperiods::Seconds(row[i].strStart);
        const int e = planperiods::Seconds(row[i].strEnd);
        if (s == 0 && e == 0)
            continue;
        painter.fillRect(QRect(QPoint(s * image.width() / 86400, 3), QPoint(e * image.width() / 86400, 18)),
            QColor(0x8A, 0xC9, 0xE5));
    }
}

void BM_Mask_PaintEraseSave(benchmark::State& state)
{
    const std::vector<long long> cameras = ScheduleCameras();
    QImage image(1400, 22, QImage::Format_RGB32);
    for (auto _ : state) {
        for (long long cam : cameras) {
            CLocalRecordPlanBean plan;
            Svc()->CameraGetLocalRecordPlan(cam, plan);
            for (int row = 0; row < kRows; ++row) {
                CPlanSection* sections = planperiods::RowSections(plan.oPlan, row);
                MaskRow mask;
                for (bool paint : { true, false }) {
                    for (int q = 0; q < 96; ++q) {
                        mask.quarters[q] = paint;
                        mask.ToPeriods(sections);
                        DrawBars(image, sections);
                    }
                }
            }
            Svc()->CameraSetLocalRecordPlan(cam, plan);
        }
    }
    state.counters["quarters"] = double(kCameras) * kRows * planperiods::kQuarters * 2;
}

// The plain editor: a table whose second column draws the row's periods,
// the current row's periods in sixteen line edits, a mask per row turned
// back into periods at every quarter the mouse crosses.
class PlainBarDelegate : public QStyledItemDelegate {
public:
    explicit PlainBarDelegate(const CPlanSection* const* rows)
        : m_rows(rows)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 1 || !m_rows[index.row()]) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect& r = option.rect;
        painter->fillRect(r, QColor(0x25, 0x2F, 0x3F));
        const CPlanSection* row = m_rows[index.row()];
        for (int i = 0; i < 8; ++i) {
            const int s = planperiods::Seconds(row[i].strStart);
            const int e = planperiods::Seconds(row[i].strEnd);
            if (s == 0 && e == 0)
                continue;
            painter->fillRect(QRect(QPoint(r.left() + int(double(s) / 86400 * r.width()), r.top() + 3),
                                  QPoint(r.left() + int(double(e) / 86400 * r.width()), r.top() + 18)),
                QColor(0x8A, 0xC9, 0xE5));
        }
        for (int q = 4; q <= 96; q += 4)
            painter->fillRect(QRect(r.left() + q * r.width() / 96, r.top(), 1, 23), QColor(0x4D, 0x57, 0x66));
    }

private:
    const CPlanSection* const* m_rows;
};

class PlainPlanEditor : public QWidget {
public:
    PlainPlanEditor()
        : m_model(kRows, 2)
        , m_delegate(m_rows)
    {
        auto* layout = new QVBoxLayout(this);
        m_view.setModel(&m_model);
        m_view.setItemDelegate(&m_delegate);
        m_view.verticalHeader()->hide();
        m_view.horizontalHeader()->setStretchLastSection(true);
        m_view.setColumnWidth(0, 100);
        m_view.setShowGrid(false);
        const char* days[] = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Holiday" };
        for (int r = 0; r < kRows; ++r) {
            m_model.setItem(r, 0, new QStandardItem(QString::fromLatin1(days[r])));
            m_model.setItem(r, 1, new QStandardItem);
            m_view.setRowHeight(r, 22);
        }
        layout->addWidget(&m_view);
        auto* fields = new QGridLayout;
        for (int i = 0; i < 16; ++i) {
            m_fields[i] = new QLineEdit(this);
            fields->addWidget(m_fields[i], 0, i);
        }
        layout->addLayout(fields);
        m_view.viewport()->installEventFilter(this);
    }
    QTableView* View() { return &m_view; }
    void Load(CPlanBean* plan)
    {
        for (int r = 0; r < kRows; ++r) {
            m_rows[r] = planperiods::RowSections(*plan, r);
            m_masks[r].quarters.reset();
        }
        m_plan = plan;
        m_view.viewport()->update();
    }
    void SelectRow(int row) { m_row = row; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || m_row < 0)
            return false;
        const int q = int(double(mouse->pos().x() - m_view.columnWidth(0)) / m_view.columnWidth(1) * 96);
        if (q < 0 || q >= 96)
            return true;
        MaskRow& mask = m_masks[m_row];
        if (event->type() == QEvent::MouseButtonPress)
            m_paint = !mask.quarters[q];
        mask.quarters[q] = m_paint;
        CPlanSection* sections = planperiods::RowSections(*m_plan, m_row);
        mask.ToPeriods(sections);
        m_view.update(m_model.index(m_row, 1));
        for (int i = 0; i < 8; ++i) {
            m_fields[2 * i]->setText(QString::fromStdString(sections[i].strStart).left(5));
            m_fields[2 * i + 1]->setText(QString::fromStdString(sections[i].strEnd).left(5));
        }
        return true;
    }

private:
    QStandardItemModel m_model;
    QTableView m_view;
    const CPlanSection* m_rows[kRows] = {};
    PlainBarDelegate m_delegate;
    MaskRow m_masks[kRows];
    QLineEdit* m_fields[16] = {};
    CPlanBean* m_plan = nullptr;
    int m_row = -1;
    bool m_paint = true;
};

void BM_PlainWidgets_PaintEraseSave(benchmark::State& state)
{
    const std::vector<long long> cameras = ScheduleCameras();
    PlainPlanEditor editor;
    editor.resize(1600, 800);
    editor.show();
    for (auto _ : state) {
        for (long long cam : cameras) {
            CLocalRecordPlanBean plan;
            Svc()->CameraGetLocalRecordPlan(cam, plan);
            editor.Load(&plan.oPlan);
            for (int row = 0; row < kRows; ++row) {
                editor.SelectRow(row);
                DragAcross(editor.View(), row); // paints
                DragAcross(editor.View(), row); // erases
            }
            Svc()->CameraSetLocalRecordPlan(cam, plan);
        }
    }
    state.counters["quarters"] = double(kCameras) * kRows * planperiods::kQuarters * 2;
}

constexpr int kTreeDevices = 1000;
constexpr int kTreeChannels = 16;

int VideoNodes(TreeModel* model)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    int n = 0;
    for (const TreeItem* item : all)
        n += item->bean.nodeType == TREE_NODE_VIDEO ? 1 : 0;
    return n;
}

void BM_CopyTo_Rebuild(benchmark::State& state)
{
    const std::vector<long long> devices = MakeSite(kTreeDevices, kTreeChannels);
    RecPlanCopyPanel panel;
    panel.SetSourceDevice(devices.front());
    for (auto _ : state)
        panel.ReloadTree();
    state.counters["cameras"] = VideoNodes(panel.GetTreeModel());
}

void BM_LogicDevicePanel_Rebuild(benchmark::State& state)
{
    MakeSite(kTreeDevices, kTreeChannels);
    LogicDevicePanel panel;
    for (auto _ : state)
        panel.ReloadTree();
    state.counters["cameras"] = VideoNodes(panel.GetTreeModel());
}

BENCHMARK(BM_Page_PaintEraseSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Mask_PaintEraseSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainWidgets_PaintEraseSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyTo_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_LogicDevicePanel_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);


} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("64 cameras, 8 rows painted, erased and saved (page / mask)", "BM_Page_PaintEraseSave",
        "BM_Mask_PaintEraseSave");
    reporter.PrintCpuRatio("64 cameras, 8 rows painted, erased and saved (page / mask)", "BM_Page_PaintEraseSave",
        "BM_Mask_PaintEraseSave");
    reporter.PrintRatio("64 cameras, 8 rows painted, erased and saved (page / plain widgets)",
        "BM_Page_PaintEraseSave", "BM_PlainWidgets_PaintEraseSave");
    reporter.PrintCpuRatio("64 cameras, 8 rows painted, erased and saved (page / plain widgets)",
        "BM_Page_PaintEraseSave", "BM_PlainWidgets_PaintEraseSave");
    reporter.PrintRatio("tree rebuild, 1,000 x 16 (Copy To / LogicDevicePanel)", "BM_CopyTo_Rebuild",
        "BM_LogicDevicePanel_Rebuild");
    benchmark::Shutdown();
    Svc()->CleanupService();
    return 0;
}
