#include "sim_frames.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>
#include <set>
#include <vector>

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QRectF>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "sim_media.h"
#include "sim_osd_areas.h"

namespace sim {

// ---- frames shared with the application's thread ----

// One tick's picture: the recipe, drawn when first needed at the stream's
// size or at a displayed size, once for every window that shows it.
struct FrameSource::Made {
    Made(const FrameRecipe& r, long long clock)
        : recipe(r)
        , clockMs(clock)
    {
    }

    VideoFrame Full()
    {
        std::lock_guard<std::mutex> lock(mutex);
        FullLocked();
        return full;
    }

    QImage FullImage()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fullImage.isNull())
            fullImage = ToImage(FullLocked());
        return fullImage;
    }

    // The picture drawn at a size (at most the stream's), as RGB.
    QImage Shown(const QSize& size)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& item : shown) {
            if (item.first == size)
                return item.second;
        }
        VideoFrame frame;
        RenderAt(recipe, size.width(), size.height(), frame);
        shown.emplace_back(size, ToImage(frame));
        return shown.back().second;
    }

    QSize StreamSize() const
    {
        if (recipe.decoded)
            return QSize(recipe.decoded->width, recipe.decoded->height);
        int w = 0;
        int h = 0;
        FrameSource::StreamSize(recipe.stream, w, h);
        return QSize(w, h);
    }

    const FrameRecipe recipe;
    const long long clockMs;

private:
    const VideoFrame& FullLocked()
    {
        if (!rendered) {
            Render(recipe, full);
            full.clockMs = clockMs;
            rendered = true;
        }
        return full;
    }

    std::mutex mutex;
    bool rendered = false;
    VideoFrame full;
    QImage fullImage;
    std::vector<std::pair<QSize, QImage>> shown;
};

struct FrameSource::Store {
    struct Slot {
        std::shared_ptr<Made> made;
        long long frameNo = 0;
        WindowView view;
    };
    std::mutex mutex;
    std::map<N_HWND, Slot> frames;
    std::set<N_HWND> dirty; // windows to repaint
    bool repaintPosted = false;
    QPointer<QObject> painter; // touched on the application's thread only
};

namespace {

using Store = FrameSource::Store;
using Made = FrameSource::Made;

const char* const kPainterProperty = "_orvane_sim_painter";
const char* const kOpaqueProperty = "_orvane_sim_opaque"; // the widget's own choice

// Draws the newest frame of a window in the window widget's paint event; lives
// on the application's thread. The picture is drawn at the size it is shown
// (at most the stream's), so small panes cost little.
class FramePainter : public QObject {
public:
    explicit FramePainter(std::shared_ptr<Store> store)
        : QObject(QCoreApplication::instance())
        , m_store(std::move(store))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* widget = static_cast<QWidget*>(watched);
        const N_HWND hwnd = static_cast<N_HWND>(widget->internalWinId());
        std::shared_ptr<Made> made;
        WindowView view;
        {
            std::lock_guard<std::mutex> lock(m_store->mutex);
            const auto it = m_store->frames.find(hwnd);
            if (it == m_store->frames.end())
                return false; // nothing plays: the widget paints itself
            made = it->second.made;
            view = it->second.view;
        }
        QPainter painter(widget);
        const QRect area = widget->rect();
        const QSize stream = made->StreamSize();
        QSize size = stream;
        if (view.renderScale == RENDER_SCALE_STRETCH)
            size = area.size();
        else
            size.scale(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(area.center());
        if (target != area) {
            // Only the bars beside the picture: the picture covers the rest.
            for (const QRect& bar : QRegion(area).subtracted(QRegion(target)))
                painter.fillRect(bar, Qt::black);
        }
        if (size.isEmpty())
            return true;
        if (!view.part.isEmpty()) {
            // Digital zoom: a part of the stream's picture, enlarged.
            const QImage image = made->FullImage();
            const QRectF source(view.part.x() * image.width(), view.part.y() * image.height(),
                view.part.width() * image.width(), view.part.height() * image.height());
            painter.drawImage(QRectF(target), image, source);
        } else {
            painter.drawImage(target, made->Shown(size.boundedTo(stream)));
        }
        PaintPreviewAreas(hwnd, painter);
        return true;
    }

    std::shared_ptr<Store> m_store;
};

// On the application's thread: repaint the windows that got a new frame.
void RepaintDirty(const std::shared_ptr<Store>& store)
{
    std::set<N_HWND> dirty;
    {
        std::lock_guard<std::mutex> lock(store->mutex);
        dirty.swap(store->dirty);
        store->repaintPosted = false;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (!store->painter)
        store->painter = new FramePainter(store);
    const QVariant mark = QVariant::fromValue(reinterpret_cast<quintptr>(store->painter.data()));
    for (const N_HWND hwnd : dirty) {
        QWidget* widget = QWidget::find(static_cast<WId>(hwnd));
        if (!widget)
            continue; // gone: nothing to paint
        if (widget->property(AV_SELF_DRAWN_PROPERTY).toBool())
            continue; // draws the frames it fetches itself
        if (widget->property(kPainterProperty) != mark) {
            widget->installEventFilter(store->painter);
            widget->setProperty(kPainterProperty, mark);
            widget->setProperty(kOpaqueProperty, widget->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        // While a frame covers the window, its own background fill is wasted
        // work at 25 frames a second; without one it fills as it would.
        bool framed = false;
        {
            std::lock_guard<std::mutex> lock(store->mutex);
            framed = store->frames.count(hwnd) > 0;
        }
        widget->setAttribute(Qt::WA_OpaquePaintEvent, framed || widget->property(kOpaqueProperty).toBool());
        widget->update();
    }
}

void PostRepaint(const std::shared_ptr<Store>& store)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [store] { RepaintDirty(store); }, Qt::QueuedConnection);
}

// Marks windows for repaint; posts one job while none is pending.
void MarkDirty(const std::shared_ptr<Store>& store, const std::vector<N_HWND>& hwnds)
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(store->mutex);
        store->dirty.insert(hwnds.begin(), hwnds.end());
        if (!store->repaintPosted && !store->dirty.empty()) {
            store->repaintPosted = true;
            post = true;
        }
    }
    if (post)
        PostRepaint(store);
}

// Every running source, so that the application's end can stop their threads
// before the fonts they draw with go away.
std::mutex g_sourcesMutex;
std::set<FrameSource*> g_sources;
bool g_postRoutine = false;
std::atomic<bool> g_closing { false };

// Runs first thing in the application's destructor.
void StopAllSources()
{
    g_closing = true;
    std::set<FrameSource*> sources;
    {
        std::lock_guard<std::mutex> lock(g_sourcesMutex);
        sources = g_sources;
    }
    for (FrameSource* source : sources)
        source->Stop();
}

long long SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// ---- FrameSource ----

FrameSource::FrameSource(SimVideo& video)
    : m_video(video)
    , m_store(std::make_shared<Store>())
    , m_startMs(SteadyMs())
{
}

FrameSource::~FrameSource()
{
    Stop();
}

long long FrameSource::ClockMs() const
{
    return m_manual ? m_manualMs.load() : SteadyMs() - m_startMs;
}

QString FrameSource::ClockText(long long clockMs) const
{
    // A driven clock starts at a fixed moment so that tests see the same text.
    static const QDateTime kDrivenStart(QDate(2026, 1, 1), QTime(8, 0, 0));
    const QDateTime t = m_manual ? kDrivenStart.addMSecs(clockMs) : QDateTime::currentDateTime();
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void FrameSource::Tick()
{
    std::lock_guard<std::mutex> tick(m_tickMutex);
    const long long clock = ClockMs();
    std::vector<WindowPicture> pictures;
    m_video.Pictures(clock, ClockText(clock), pictures);
    for (WindowPicture& p : pictures) {
        if (p.decoder)
            p.recipe.decoded = p.decoder->FrameAt(p.fileMs);
    }
    // Windows showing the same picture share one frame.
    std::map<FrameRecipe, std::shared_ptr<Made>> made;
    std::vector<N_HWND> hwnds;
    hwnds.reserve(pictures.size());
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        for (const WindowPicture& p : pictures) {
            Store::Slot& slot = m_store->frames[p.hwnd];
            const bool same = slot.made && slot.made->recipe == p.recipe;
            if (same && slot.view == p.view)
                continue; // a paused picture: no new frame
            if (!same) {
                std::shared_ptr<Made>& m = made[p.recipe];
                if (!m)
                    m = std::make_shared<Made>(p.recipe, clock);
                slot.made = m;
                ++slot.frameNo;
            }
            slot.view = p.view;
            hwnds.push_back(p.hwnd);
        }
    }
    // Windows that stopped meanwhile: drop what was just stored for them.
    for (const N_HWND hwnd : hwnds) {
        PlaySession s;
        if (!m_video.Session(hwnd, s) || !ShowsPicture(s.playType)) {
            std::lock_guard<std::mutex> lock(m_store->mutex);
            m_store->frames.erase(hwnd);
        }
    }
    MarkDirty(m_store, hwnds);
    // Local recordings get every frame, at least at the main stream's size.
    for (const WindowPicture& p : pictures) {
        if (!p.recording)
            continue;
        VideoFrame frame;
        if (!p.recipe.decoded && p.recipe.stream != STREAM_TYPE_MAIN) {
            FrameRecipe main = p.recipe;
            main.stream = STREAM_TYPE_MAIN;
            Render(main, frame);
        } else if (!Latest(p.hwnd, frame)) {
            continue;
        }
        m_video.RecordFrame(p.hwnd, frame, clock);
    }
}

void FrameSource::Run()
{
    long long next = SteadyMs();
    int idleTicks = 0;
    for (;;) {
        if (m_video.PictureSessions().empty()) {
            ++idleTicks;
        } else {
            idleTicks = 0;
            if (!m_manual)
                Tick();
        }
        std::unique_lock<std::mutex> lock(m_threadMutex);
        // Nothing to show for a second: the thread ends, unless a picture
        // started meanwhile; Wake starts another.
        if (m_stop || (idleTicks > 25 && !m_woken)) {
            m_running = false;
            return;
        }
        if (m_woken)
            idleTicks = 0;
        m_woken = false;
        next += kFrameMs;
        const long long now = SteadyMs();
        if (next < now - kFrameMs)
            next = now; // fell behind: do not catch up in a burst
        m_wake.wait_for(lock, std::chrono::milliseconds(std::max(0LL, next - now)), [this] { return m_stop; });
    }
}

void FrameSource::Wake()
{
    {
        std::lock_guard<std::mutex> lock(g_sourcesMutex);
        g_sources.insert(this);
        if (!g_postRoutine && QCoreApplication::instance()) {
            qAddPostRoutine(StopAllSources);
            g_postRoutine = true;
        }
    }
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_running)
        m_woken = true; // keeps a thread that is about to end
    if (m_running || m_stop || g_closing)
        return;
    if (m_thread.joinable())
        m_thread.join(); // an earlier thread that ended by itself
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void FrameSource::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        m_stop = false;
        m_running = false;
    }
    std::lock_guard<std::mutex> lock(g_sourcesMutex);
    g_sources.erase(this);
}

void FrameSource::Forget(N_HWND hwnd)
{
    bool had = false;
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        had = m_store->frames.erase(hwnd) > 0;
    }
    if (had)
        MarkDirty(m_store, { hwnd });
}

void FrameSource::Clear()
{
    m_manual = false;
    m_manualMs = 0;
    std::vector<N_HWND> hwnds;
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        for (const auto& item : m_store->frames)
            hwnds.push_back(item.first);
        m_store->frames.clear();
    }
    MarkDirty(m_store, hwnds);
}

bool FrameSource::Latest(N_HWND hwnd, VideoFrame& frame)
{
    std::shared_ptr<Made> made;
    long long frameNo = 0;
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        const auto it = m_store->frames.find(hwnd);
        if (it == m_store->frames.end())
            return false;
        made = it->second.made;
        frameNo = it->second.frameNo;
    }
    frame = made->Full();
    frame.frameNo = frameNo;
    return true;
}

bool FrameSource::Now(N_HWND hwnd, VideoFrame& frame)
{
    const long long clock = ClockMs();
    std::vector<WindowPicture> pictures;
    m_video.Pictures(clock, ClockText(clock), pictures);
    for (WindowPicture& p : pictures) {
        if (p.hwnd == hwnd) {
            if (p.decoder)
                p.recipe.decoded = p.decoder->FrameAt(p.fileMs);
            Render(p.recipe, frame);
            frame.clockMs = clock;
            return true;
        }
    }
    return false;
}

bool FrameSource::LatestRecipe(N_HWND hwnd, FrameRecipe& recipe, long long& clockMs)
{
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        const auto it = m_store->frames.find(hwnd);
        if (it != m_store->frames.end()) {
            recipe = it->second.made->recipe;
            clockMs = it->second.made->clockMs;
            return true;
        }
    }
    clockMs = ClockMs();
    std::vector<WindowPicture> pictures;
    m_video.Pictures(clockMs, ClockText(clockMs), pictures);
    const auto it = std::find_if(
        pictures.begin(), pictures.end(), [hwnd](const WindowPicture& p) { return p.hwnd == hwnd; });
    if (it == pictures.end())
        return false;
    recipe = it->recipe;
    if (it->decoder)
        recipe.decoded = it->decoder->FrameAt(it->fileMs);
    return true;
}

bool FrameSource::LatestAt(N_HWND hwnd, int width, int height, VideoFrame& frame)
{
    FrameRecipe recipe;
    long long clock = 0;
    if (!LatestRecipe(hwnd, recipe, clock))
        return false;
    RenderAt(recipe, width, height, frame);
    frame.clockMs = clock;
    return true;
}

long long FrameSource::ShownTime(N_HWND hwnd)
{
    std::lock_guard<std::mutex> lock(m_store->mutex);
    const auto it = m_store->frames.find(hwnd);
    return it == m_store->frames.end() ? -1 : it->second.made->recipe.shownTime;
}

void FrameSource::SetManualClock(bool manual)
{
    if (manual && !m_manual)
        m_manualMs = 0;
    m_manual = manual;
    if (!manual)
        Wake();
}

void FrameSource::Advance(int ms)
{
    if (!m_manual)
        return;
    m_manualMs += std::max(0, ms);
    Tick();
}

} // namespace sim
