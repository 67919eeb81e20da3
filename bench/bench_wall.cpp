// One window dragged across a busy wall canvas: an 8 x 8 fixture wall with
// 256 windows (16 x 16 half screens), the top-left window dragged in 200
// mouse steps (100 out, 100 back, so the release changes nothing) through the
// real canvas, each step painted; beside a plain QGraphicsScene holding the
// same 64 screens with their captions and 256 movable rectangles, one of them
// dragged the same way through its view. Prints CPU time per step of each
// and the ratio (target at most 2).
//
// ORVANE_BENCH_WALL_WINDOWS=1024 puts 1,024 quarter-screen windows (32 x 32)
// on the wall and the scene instead, to see how the drag grows with them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "bench_ratio.h"
#include "bench_site.h"
#include "bench_wall_fixture.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 8;
// Windows a side: 16 (256 half screens) or 32 (1,024 quarter screens).
const int kWindowSide = qEnvironmentVariableIntValue("ORVANE_BENCH_WALL_WINDOWS") == 1024 ? 32 : 16;
const int kWindows = kWindowSide * kWindowSide;
constexpr int kSteps = 200;
constexpr QSize kCanvas(1280, 720);
const QPoint kStep(3, 2); // per step, out and back

WALL_ID g_wall = 0;
long long g_wallDevice = 0;

// The fixture's windows, put back before every repetition: a drag
// through the real canvas may leave the wall's windows renumbered.
void PlaceFixtureWindows()
{
    std::vector<CVideoWallSceneWndBean> windows(kWindows);
    const int part = WALL_POS_UNITS_PER_SCREEN / (kWindowSide / kColumns);
    for (int i = 0; i < kWindows; ++i) {
        windows[i].left = (i % kWindowSide) * part;
        windows[i].top = (i / kWindowSide) * part;
        windows[i].right = windows[i].left + part;
        windows[i].bottom = windows[i].top + part;
        windows[i].wndNo = i + 1;
        windows[i].layer = 100 + i;
        windows[i].resId = g_wallDevice;
    }
    // The dragged window is on top already: its press raises nothing.
    windows[0].layer = qMax(1000, 100 + kWindows);
    // Each repetition starts from the fixture alone: the stand-in adds what it is given.
    static std::vector<long long> placed;
    for (long long id : placed)
        simctl::RemoveWallWindow(g_wall, id);
    placed = simctl::PutWallWindows(g_wall, windows);
}

void Send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The drag of one widget: press at `from`, 100 steps out, 100 back, release.
template <typename Painted>
void Drag(QWidget* target, const QPoint& from, Painted painted)
{
    Send(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QPoint p = from;
    for (int i = 0; i < kSteps; ++i) {
        p += i < kSteps / 2 ? kStep : -kStep;
        Send(target, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        painted();
    }
    Send(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void BM_WallCanvasDrag(benchmark::State& state)
{
    PlaceFixtureWindows();
    WallScene scene(true);
    scene.resize(kCanvas);
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(g_wall, wall);
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    scene.SetWallInfo(wall, cap);
    scene.RefreshCurScene();
    scene.show();
    if (!QTest::qWaitForWindowExposed(&scene))
        state.SkipWithError("canvas not exposed");
    QApplication::processEvents();
    WallScreen* window = nullptr;
    for (WallScreen* w : scene.GetScreens()) {
        if (w->Record().left == 0 && w->Record().top == 0)
            window = w;
    }
    if (!window || scene.GetScreens().size() != kWindows) {
        state.SkipWithError("the fixture wall is not drawn");
        return;
    }
    WallPane* pane = window->GetPanes().first();
    const QPoint grip(pane->width() / 2, pane->height() / 2);
    Send(pane, QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton); // hover: the move zone
    for (auto _ : state)
        Drag(pane, grip, [] { QApplication::processEvents(); });
    state.counters["steps"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

// A movable rectangle, as a canvas window is for the operator.
class Box : public QGraphicsRectItem {
public:
    Box(const QRectF& r, int number)
        : QGraphicsRectItem(r)
    {
        setFlag(ItemIsMovable);
        setFlag(ItemIsSelectable);
        setBrush(QColor(0x18, 0x21, 0x2e));
        setPen(QPen(Qt::black));
        auto* label = new QGraphicsSimpleTextItem(QString::number(number), this);
        label->setBrush(Qt::white);
        label->setPos(r.topLeft() + QPointF(2, 2));
    }
};

void BM_PlainSceneDrag(benchmark::State& state)
{
    QGraphicsScene scene(0, 0, kCanvas.width(), kCanvas.height());
    scene.setBackgroundBrush(QColor(0x1b, 0x27, 0x38));
    const qreal cw = qreal(kCanvas.width()) / kColumns;
    const qreal ch = qreal(kCanvas.height()) / kRows;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRectF cell(c * cw, r * ch, cw, ch);
            scene.addRect(cell, QPen(Qt::black));
            auto* caption = scene.addSimpleText(QStringLiteral("Fixture Decoder:Output %1").arg(r * kColumns + c + 1));
            caption->setBrush(Qt::white);
            caption->setPos(cell.center() - caption->boundingRect().center());
        }
    }
    Box* first = nullptr;
    for (int i = 0; i < kWindows; ++i) {
        const qreal per = qreal(kWindowSide / kColumns);
        auto* box = new Box(
            QRectF((i % kWindowSide) * cw / per, (i / kWindowSide) * ch / per, cw / per, ch / per), i + 1);
        box->setZValue(i + 1);
        scene.addItem(box);
        if (i == 0)
            first = box;
    }
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(kCanvas);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        state.SkipWithError("view not exposed");
    QApplication::processEvents();
    const QPoint grip = view.mapFromScene(first->rect().center());
    first->setZValue(kWindows + 1); // on top, as the dragged canvas window comes
    for (auto _ : state)
        Drag(view.viewport(), grip, [] { QApplication::processEvents(); });
    state.counters["steps"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_WallCanvasDrag)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainSceneDrag)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    g_wall = benchwall::AddFixtureWall(kColumns, kRows, wall);
    g_wallDevice = wall.devId;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto canvas = reporter.cpuTimes.find("BM_WallCanvasDrag");
    const auto plain = reporter.cpuTimes.find("BM_PlainSceneDrag");
    if (canvas != reporter.cpuTimes.end() && plain != reporter.cpuTimes.end() && plain->second > 0) {
        // The times are per drag of kSteps steps, in milliseconds.
        std::printf("drag step on the wall canvas %.3f ms CPU, on a plain QGraphicsScene %.3f ms CPU, "
                    "ratio %.2f (target <= 2)\n",
            canvas->second / kSteps, plain->second / kSteps, canvas->second / plain->second);
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
