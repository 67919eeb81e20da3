#include "sim_frames.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>
#include <set>
#include <vector>

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <libyuv/convert_argb.h>

namespace sim {

// ---- frames shared with the application's thread ----

struct FrameSource::Store {
    std::mutex mutex;
    std::map<N_HWND, VideoFrame> frames;
    std::set<N_HWND> dirty; // windows to repaint
    bool repaintPosted = false;
    QPointer<QObject> painter; // touched on the application's thread only
};

namespace {

using Store = FrameSource::Store;

const char* const kPainterProperty = "_orvane_sim_painter";

// I420 into an RGB32 image of the frame's size.
void ConvertInto(const VideoFrame& frame, QImage& image)
{
    const int cw = (frame.width + 1) / 2;
    libyuv::I420ToARGB(reinterpret_cast<const uint8_t*>(frame.y.constData()), frame.width,
        reinterpret_cast<const uint8_t*>(frame.u.constData()), cw,
        reinterpret_cast<const uint8_t*>(frame.v.constData()), cw, image.bits(),
        static_cast<int>(image.bytesPerLine()), frame.width, frame.height);
}

// Draws the newest frame of a window in the window widget's paint event; lives
// on the application's thread.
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
        VideoFrame frame;
        {
            std::lock_guard<std::mutex> lock(m_store->mutex);
            const auto it = m_store->frames.find(hwnd);
            if (it == m_store->frames.end()) {
                m_converted.remove(hwnd);
                return false; // nothing plays: the widget paints itself
            }
            frame = it->second;
        }
        Converted& c = m_converted[hwnd];
        if (c.frameNo != frame.frameNo || c.image.size() != QSize(frame.width, frame.height)) {
            if (c.image.size() != QSize(frame.width, frame.height))
                c.image = QImage(frame.width, frame.height, QImage::Format_RGB32);
            ConvertInto(frame, c.image);
            c.frameNo = frame.frameNo;
        }
        QPainter painter(widget);
        const QRect area = widget->rect();
        QSize size = c.image.size();
        size.scale(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(area.center());
        if (target != area)
            painter.fillRect(area, Qt::black);
        painter.drawImage(target, c.image);
        return true;
    }

    struct Converted {
        QImage image;
        long long frameNo = -1;
    };
    std::shared_ptr<Store> m_store;
    QHash<N_HWND, Converted> m_converted;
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
        if (widget->property(kPainterProperty) != mark) {
            widget->installEventFilter(store->painter);
            widget->setProperty(kPainterProperty, mark);
        }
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

// ---- drawing ----

// A bright-dark ramp, twice as long as any row, so that a row of the moving
// pattern is one copy.
const std::vector<uint8_t>& Ramp()
{
    static const std::vector<uint8_t> ramp = [] {
        std::vector<uint8_t> r(2048 + 256);
        for (size_t i = 0; i < r.size(); ++i) {
            const int t = static_cast<int>(i % 256);
            r[i] = static_cast<uint8_t>(48 + (t < 128 ? t : 255 - t) * 5 / 4);
        }
        return r;
    }();
    return ramp;
}

// Text as coverage (0-255) in a small image; cached, as names and the clock
// repeat. Empty without a GUI application (no fonts).
QImage TextCoverage(const QString& text, int pixelSize)
{
    if (text.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QImage();
    thread_local std::list<std::pair<QString, QImage>> cache; // most recent first
    const QString key = QString::number(pixelSize) + QLatin1Char('|') + text;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == key) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    }
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(2, 1 + metrics.ascent()), text);
    }
    cache.emplace_front(key, image);
    if (cache.size() > 64)
        cache.pop_back();
    return image;
}

// A dark band across the picture, rows [top, top + height), with white text;
// the band's chroma goes grey.
void DrawBand(VideoFrame& f, const QString& text, int top, int height, int pixelSize)
{
    top = std::max(0, top);
    height = std::min(height, f.height - top);
    if (height <= 0)
        return;
    uint8_t* yPlane = reinterpret_cast<uint8_t*>(f.y.data());
    std::memset(yPlane + static_cast<size_t>(top) * f.width, 24, static_cast<size_t>(height) * f.width);
    const int cw = (f.width + 1) / 2;
    const int ch = (f.height + 1) / 2;
    for (int row = top / 2; row < (top + height + 1) / 2 && row < ch; ++row) {
        std::memset(f.u.data() + static_cast<size_t>(row) * cw, 128, static_cast<size_t>(cw));
        std::memset(f.v.data() + static_cast<size_t>(row) * cw, 128, static_cast<size_t>(cw));
    }
    const QImage coverage = TextCoverage(text, pixelSize);
    if (coverage.isNull())
        return;
    const int x = 4;
    const int y = top + std::max(0, (height - coverage.height()) / 2);
    const int w = std::min(coverage.width(), f.width - x);
    const int h = std::min(coverage.height(), top + height - y);
    for (int row = 0; row < h; ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(coverage.constScanLine(row));
        uint8_t* dst = yPlane + static_cast<size_t>(y + row) * f.width + x;
        for (int col = 0; col < w; ++col)
            dst[col] = static_cast<uint8_t>(24 + (235 - 24) * qRed(src[col]) / 255);
    }
}

unsigned int Hash(CHN_ID id, const std::string& name)
{
    unsigned int h = static_cast<unsigned int>(id ^ (id >> 32)) * 2654435761u;
    for (const char c : name)
        h = h * 31u + static_cast<unsigned char>(c);
    return h;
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

void FrameSource::StreamSize(int stream, int& width, int& height)
{
    static const int kWidth[] = { 960, 352, 176 };
    static const int kHeight[] = { 540, 198, 100 };
    const int s = std::max(0, std::min(stream, 2));
    width = kWidth[s];
    height = kHeight[s];
}

void FrameSource::Render(const PlaySession& session, const PtzView& ptz, long long clockMs,
    const QString& clockText, VideoFrame& f)
{
    StreamSize(session.stream, f.width, f.height);
    const int cw = (f.width + 1) / 2;
    const int ch = (f.height + 1) / 2;
    f.y.resize(f.width * f.height);
    f.u.resize(cw * ch);
    f.v.resize(cw * ch);
    f.clockMs = clockMs;

    // Diagonal bands drifting with time; a PTZ camera's bands sit where it looks.
    const unsigned int h = Hash(session.chnId, session.name);
    const long long step = clockMs / kFrameMs;
    const int drift = static_cast<int>((step * 3 + h % 256 + ptz.pan * 4 + (ptz.tilt + 90) * 2) % 256);
    const std::vector<uint8_t>& ramp = Ramp();
    uint8_t* yPlane = reinterpret_cast<uint8_t*>(f.y.data());
    for (int row = 0; row < f.height; ++row) {
        const int offset = (drift + row * ptz.zoom / 2) % 256;
        std::memcpy(yPlane + static_cast<size_t>(row) * f.width, ramp.data() + offset, static_cast<size_t>(f.width));
    }
    // A square crossing the picture once every four seconds.
    const int side = std::max(8, f.height / 6);
    const int travel = std::max(1, f.width - side);
    const int phase = static_cast<int>(step % 100);
    const int left = travel * phase / 100;
    const int top = (f.height - side) / 2;
    for (int row = top; row < top + side; ++row)
        std::memset(yPlane + static_cast<size_t>(row) * f.width + left, 230, static_cast<size_t>(side));
    // A colour of its own for each camera.
    std::memset(f.u.data(), static_cast<int>(96 + h % 64), f.u.size());
    std::memset(f.v.data(), static_cast<int>(96 + (h >> 8) % 64), f.v.size());

    const int pixel = std::max(9, f.height / 14);
    const int line = pixel + pixel / 2;
    DrawBand(f, QString::fromStdString(session.name), 0, line, pixel);
    if (session.ptz) {
        const QString where = QStringLiteral("P %1  T %2  Z %3x  Preset %4")
                                  .arg(ptz.pan)
                                  .arg(ptz.tilt)
                                  .arg(ptz.zoom)
                                  .arg(ptz.preset ? QString::number(ptz.preset) : QStringLiteral("-"));
        DrawBand(f, where, line, line, pixel);
    }
    DrawBand(f, clockText, f.height - line, line, pixel);
}

QImage FrameSource::ToImage(const VideoFrame& frame)
{
    if (frame.width <= 0 || frame.height <= 0)
        return QImage();
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    ConvertInto(frame, image);
    return image;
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
    const std::vector<PlaySession> sessions = m_video.PictureSessions();
    const long long clock = ClockMs();
    const QString clockText = ClockText(clock);
    std::vector<std::pair<N_HWND, VideoFrame>> made;
    made.reserve(sessions.size());
    for (const PlaySession& s : sessions) {
        VideoFrame frame;
        Render(s, s.ptz ? m_video.PtzOf(s.chnId) : PtzView(), clock, clockText, frame);
        made.emplace_back(s.hwnd, std::move(frame));
    }
    std::vector<N_HWND> hwnds;
    {
        std::lock_guard<std::mutex> lock(m_store->mutex);
        for (auto& item : made) {
            VideoFrame& slot = m_store->frames[item.first];
            item.second.frameNo = slot.frameNo + 1;
            slot = std::move(item.second);
            hwnds.push_back(item.first);
        }
    }
    // Windows that stopped meanwhile: drop what was just stored for them.
    for (const N_HWND hwnd : hwnds) {
        PlaySession s;
        if (!m_video.Session(hwnd, s) || (s.playType != VIDEO_PLAY_LIVE && s.playType != VIDEO_PLAY_LOCAL_FILE)) {
            std::lock_guard<std::mutex> lock(m_store->mutex);
            m_store->frames.erase(hwnd);
        }
    }
    MarkDirty(m_store, hwnds);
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
    std::lock_guard<std::mutex> lock(m_store->mutex);
    const auto it = m_store->frames.find(hwnd);
    if (it == m_store->frames.end())
        return false;
    frame = it->second;
    return true;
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
