// The e-map page over one map of 1,000 hot spots:
//  (a) review mode under 100 alarms a second through the real page (events,
//      coalesced alarm refreshes, blinking dots), beside a plain
//      QGraphicsScene of 1,000 pixmap and text items whose dots are toggled
//      alike, seen through a view of the canvas's size at the canvas's zoom:
//      the user-interface thread's CPU time and the longest stall a 16 ms
//      timer sees; then one repaint of the canvas at three zooms;
//  (b) the map resource tree built over that map, beside a
//      QStandardItemModel filled from one query of the map.
//
// ORVANE_BENCH_STORM_S shortens or lengthens each storm (60 s by default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "bench_ratio.h"
#include "bench_site.h"
#include "bench_util.h"
#include "bench_storm.h"
#include "common/txt_rc.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_relation.h"
#include "emap/mapwidget.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kHotSpots = 1000;
constexpr int kAlarmsPerSecond = 100;
constexpr int kBlinkMs = 600;

using benchstorm::StormResult;
using benchstorm::StormSeconds;

// The site: 1,000 cameras on one 4000 x 2500 map, in a grid 100 px apart.
struct Site {
    long long root = -1;
    std::vector<long long> channels;
    std::vector<CEmapPointBean> points;
    QTemporaryDir dir;

    bool Build()
    {
        const std::vector<long long> recorders = simctl::AddRecorders(1, (kHotSpots + 15) / 16, 16);
        for (long long dev : recorders) {
            for (int n = 1; n <= 16 && int(channels.size()) < kHotSpots; ++n)
                channels.push_back(CChannelBean::MakeId(dev, n));
        }
        QImage picture(4000, 2500, QImage::Format_RGB32);
        picture.fill(QColor(0xf4, 0xf1, 0xea));
        CEmapPic pic;
        pic.name = QStringLiteral("Campus");
        pic.LocalFileName = dir.filePath(QStringLiteral("campus.png"));
        if (!picture.save(pic.LocalFileName) || CServiceManager::GetInstance()->PicAddElement(pic) != 0)
            return false;
        CEmapPointBean map;
        map.kind = EMAP_KIND_MAP;
        map.name = "Campus";
        map.linkedId = pic.id;
        if (CServiceManager::GetInstance()->EmapAddElement(map) != 0)
            return false;
        std::list<CEmapPointBean> roots;
        CServiceManager::GetInstance()->EmapGetHotZone(0, roots);
        root = roots.front().id;
        for (int i = 0; i < int(channels.size()); ++i) {
            CEmapPointBean p;
            p.parentId = root;
            p.kind = EMAP_KIND_POINT;
            p.linkedId = channels[i];
            p.name = "Camera " + std::to_string(i + 1);
            p.x = -2000 + 50 + (i % 40) * 100;
            p.y = -1250 + 50 + (i / 40) * 100;
            points.push_back(p);
        }
        return simctl::AddEmapElements(points) == kHotSpots;
    }
};

Site* g_site = nullptr;
// Made when first wanted; not there while the plain scene's storm runs, so
// that a hidden page's own alarm work does not load that run.
std::unique_ptr<MapForm> g_pageOwner;
MapForm* g_page = nullptr;

MapForm* Page()
{
    if (!g_pageOwner) {
        g_pageOwner = std::make_unique<MapForm>();
        g_pageOwner->resize(1400, 850);
        g_page = g_pageOwner.get();
    }
    return g_page;
}

void DropPage()
{
    g_pageOwner.reset();
    g_page = nullptr;
}
StormResult g_pageStorm;
StormResult g_plainStorm;

// The baseline: the same items as plain graphics items, each alarm's dot
// blinking on its own timer as the page's items do.
class PlainScene : public QGraphicsView, public IObserver<CAlarmBean> {
public:
    PlainScene()
    {
        setScene(&m_scene);
        m_scene.setSceneRect(-2000, -1250, 4000, 2500);
        QImage background(4000, 2500, QImage::Format_RGB32);
        background.fill(QColor(0xf4, 0xf1, 0xea));
        m_scene.addPixmap(QPixmap::fromImage(background))->setPos(-2000, -1250);
        const QPixmap icon(QStringLiteral(":/pic/tree_node/chn_video.png"));
        const QPixmap dot(QStringLiteral(":/pic/status/alarm_dot.png"));
        for (const CEmapPointBean& p : g_site->points) {
            Spot spot;
            spot.icon = m_scene.addPixmap(icon);
            spot.icon->setPos(p.x, p.y);
            spot.icon->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            spot.label = m_scene.addSimpleText(QString::fromStdString(p.name));
            spot.label->setPos(p.x - 20, p.y + 26);
            spot.label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            spot.dot = m_scene.addPixmap(dot);
            spot.dot->setPos(p.x + 16, p.y - 5);
            spot.dot->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            spot.dot->hide();
            spot.timer = std::make_shared<QTimer>();
            QGraphicsPixmapItem* shown = spot.dot;
            QObject::connect(spot.timer.get(), &QTimer::timeout, [shown] { shown->setVisible(!shown->isVisible()); });
            m_spots.emplace(p.linkedId, spot);
        }
    }
    ~PlainScene() override { Detach(); }

    // Follows alarms only for its own storm, as the page does only while it is there.
    void Attach()
    {
        if (!m_attached)
            CServiceManager::GetInstance()->AlarmAttachEvent(this);
        m_attached = true;
    }
    // Stops following and blinking; queued alarms still find the timers stopped.
    void Detach()
    {
        if (m_attached)
            CServiceManager::GetInstance()->AlarmDetachEvent(this);
        m_attached = false;
        QCoreApplication::processEvents();
        for (auto& s : m_spots) {
            s.second.timer->stop();
            s.second.dot->hide();
        }
    }

    void OnAlarmEvent(CAlarmBean* alarm) override
    {
        const long long source = alarm->sourceId;
        QMetaObject::invokeMethod(this, [this, source] {
            const auto it = m_spots.find(source);
            if (it != m_spots.end() && !it->second.timer->isActive())
                it->second.timer->start(kBlinkMs);
        }, Qt::QueuedConnection);
    }
    void ShowAllDots()
    {
        for (auto& s : m_spots)
            s.second.dot->show();
    }

private:
    struct Spot {
        QGraphicsPixmapItem* icon = nullptr;
        QGraphicsSimpleTextItem* label = nullptr;
        QGraphicsPixmapItem* dot = nullptr;
        std::shared_ptr<QTimer> timer;
    };
    QGraphicsScene m_scene;
    std::map<long long, Spot> m_spots;
    bool m_attached = false;
};

PlainScene* g_plain = nullptr;

StormResult RunStorm()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, g_site->channels.size() - 1);
    return benchstorm::RunStorm(kAlarmsPerSecond, [&rng, &pick](int) {
        return simctl::RaiseAlarmOn(g_site->channels[pick(rng)], ALARM_TYPE_MOTION_START, 2) > 0;
    });
}

void Storm(benchmark::State& state, QWidget* shown, StormResult& result)
{
    for (auto _ : state) {
        shown->show();
        QCoreApplication::processEvents();
        result = RunStorm();
        state.counters["ui_cpu_s"] = result.cpu;
        state.counters["stall_ms"] = result.stallMs;
        state.counters["busy_ms"] = result.busyMs;
        state.counters["alarms"] = double(result.alarms);
        state.SetIterationTime(result.cpu);
        shown->hide();
    }
}

void BM_PageAlarmStorm(benchmark::State& state)
{
    Storm(state, Page(), g_pageStorm);
    // Every alarm is cleared again for the plain run.
    CServiceManager::GetInstance()->EmapClearAlarm(g_site->root);
}
BENCHMARK(BM_PageAlarmStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainSceneAlarmStorm(benchmark::State& state)
{
    DropPage();
    g_plain->Attach();
    Storm(state, g_plain, g_plainStorm);
    g_plain->Detach();
    CServiceManager::GetInstance()->EmapClearAlarm(g_site->root);
}
BENCHMARK(BM_PlainSceneAlarmStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One full repaint of the canvas at a zoom, every dot shown.
void BM_PageRepaint(benchmark::State& state, int zoom)
{
    MapForm* page = Page();
    page->show();
    QCoreApplication::processEvents();
    MapWidget* canvas = page->Canvas();
    canvas->ZoomSlider()->setValue(zoom);
    for (MapGraphicsItem* item : canvas->Items())
        item->SetDotShown(true);
    // Rendered into an image: a window the platform does not expose paints nothing on repaint().
    QImage target(canvas->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        canvas->viewport()->render(&target);
    page->hide();
}
BENCHMARK_CAPTURE(BM_PageRepaint, zoom350, 350)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageRepaint, zoom400, 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageRepaint, zoom450, 450)->Unit(benchmark::kMillisecond);

void BM_PlainRepaint(benchmark::State& state, int zoom)
{
    g_plain->show();
    g_plain->resetTransform();
    const double factor = std::pow(1.02, double(zoom - 400));
    g_plain->scale(factor, factor);
    g_plain->ShowAllDots();
    QImage target(g_plain->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        g_plain->viewport()->render(&target);
    g_plain->hide();
}
BENCHMARK_CAPTURE(BM_PlainRepaint, zoom350, 350)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainRepaint, zoom400, 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainRepaint, zoom450, 450)->Unit(benchmark::kMillisecond);

// (b) The resource tree over the map.
void BM_ResourceTree(benchmark::State& state)
{
    MapRelation* tree = Page()->Relation();
    for (auto _ : state)
        tree->InitModel();
}
BENCHMARK(BM_ResourceTree)->Unit(benchmark::kMillisecond);

void BM_StandardModelTree(benchmark::State& state)
{
    QTreeView view;
    QStandardItemModel model;
    view.setModel(&model);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto _ : state) {
        model.clear();
        CEmapBean map;
        svc->EmapGetElement(g_site->root, map);
        auto* root = new QStandardItem(QIcon(QStringLiteral(":/pic/minibtn/hot_area.png")),
            QString::fromStdString(map.name));
        for (const CEmapPointBean& p : map.points) {
            CChannelBean chn;
            svc->GetChnInfo(p.linkedId, chn);
            root->appendRow(new QStandardItem(QIcon(TxtRc::GetChnIconPath(chn, false)), QString::fromStdString(p.name)));
        }
        model.appendRow(root);
        model.sort(0);
        view.expandAll();
    }
}
BENCHMARK(BM_StandardModelTree)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0) {
        std::fprintf(stderr, "cannot start the service\n");
        return 1;
    }
    simctl::SetGeneratedAlarmDays(0);
    simctl::ClearEmaps();
    Site site;
    g_site = &site;
    // Logged in first: the service refuses map changes without a login.
    if (svc->SessionLogin("admin", "Orvane#2026", 0) != 0 || !site.Build()) {
        std::fprintf(stderr, "cannot build the map of %d hot spots\n", kHotSpots);
        return 1;
    }
    MapForm* page = Page();
    if (!page->IsReviewMode() || page->Canvas()->Items().size() != kHotSpots) {
        std::fprintf(stderr, "the page shows %d items in %s mode\n", int(page->Canvas()->Items().size()),
            page->IsReviewMode() ? "review" : "edit");
        return 1;
    }
    // The plain scene is seen as the shown page shows the map: the canvas's
    // viewport, fitted to the whole map.
    page->show();
    QCoreApplication::processEvents();
    MapWidget* canvas = page->Canvas();
    auto plain = std::make_unique<PlainScene>();
    plain->setFrameShape(QFrame::NoFrame);
    plain->setHorizontalScrollBarPolicy(canvas->horizontalScrollBarPolicy());
    plain->setVerticalScrollBarPolicy(canvas->verticalScrollBarPolicy());
    plain->resize(canvas->viewport()->size());
    plain->setTransform(canvas->transform());
    const double stormZoom = canvas->transform().m11();
    page->hide();
    plain->show();
    QCoreApplication::processEvents();
    const QSize plainSize = plain->viewport()->size();
    plain->hide();
    if (plainSize != canvas->viewport()->size()) {
        std::fprintf(stderr, "the plain view is %dx%d, the canvas %dx%d\n", plainSize.width(), plainSize.height(),
            canvas->viewport()->width(), canvas->viewport()->height());
        return 1;
    }
    g_plain = plain.get();

    // What the busy machine does to a frame timer with nothing to run: the
    // floor under both storms' stalls.
    benchstorm::StallParts idleParts;
    const double idleStall = benchstorm::IdleStallMs(5, &idleParts);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n(a) %d hot spots, %d alarms/s for %d s, both seen %dx%d at zoom %.3f\n", kHotSpots,
        kAlarmsPerSecond, StormSeconds(), plainSize.width(), plainSize.height(), stormZoom);
    std::printf("idle loop  : longest stall %.0f ms in 5 s (the machine's own)\n", idleStall);
    std::printf("e-map page : UI CPU %.2f s, longest stall %.0f ms, longest work between ticks %.1f ms, %lld alarms\n",
        g_pageStorm.cpu, g_pageStorm.stallMs, g_pageStorm.busyMs, g_pageStorm.alarms);
    std::printf("plain scene: UI CPU %.2f s, longest stall %.0f ms, longest work between ticks %.1f ms, %lld alarms\n",
        g_plainStorm.cpu, g_plainStorm.stallMs, g_plainStorm.busyMs, g_plainStorm.alarms);
    // Of the longest frame: the thread on a processor, queued for one, and
    // off any by its own doing (the frame's sleep included).
    const auto parts = [](const char* who, const benchstorm::StallParts& p) {
        std::printf("%-11s: longest frame %.0f ms = on a processor %.1f + waiting for one %.1f + off by itself %.1f\n",
            who, p.wallMs, p.runMs, p.queuedMs, p.offMs());
    };
    parts("idle loop", idleParts);
    parts("e-map page", g_pageStorm.longest);
    parts("plain scene", g_plainStorm.longest);
    const auto longFrames = [](const char* who, const benchstorm::LongFrames& l) {
        std::printf("%-11s: %d stalls over 33 ms: %d mostly working, %d mostly waiting for a processor, %d mostly "
                    "waiting by itself\n",
            who, l.total(), l.working, l.queued, l.waiting);
    };
    longFrames("e-map page", g_pageStorm.longFrames);
    longFrames("plain scene", g_plainStorm.longFrames);
    std::printf("ratio page/plain: CPU %.2f, stall %.2f\n", benchutil::Ratio(g_pageStorm.cpu, g_plainStorm.cpu),
        benchutil::Ratio(g_pageStorm.stallMs, g_plainStorm.stallMs));
    for (const char* zoom : { "350", "400", "450" }) {
        const std::string a = std::string("BM_PageRepaint/zoom") + zoom;
        const std::string b = std::string("BM_PlainRepaint/zoom") + zoom;
        reporter.PrintRatio((std::string("repaint at zoom ") + zoom).c_str(), a.c_str(), b.c_str());
    }
    std::printf("\n(b) the resource tree over the map\n");
    reporter.PrintRatio("map tree rebuild", "BM_ResourceTree", "BM_StandardModelTree");

    DropPage();
    plain.reset();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
