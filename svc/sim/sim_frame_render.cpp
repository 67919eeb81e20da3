// Drawing of the synthetic pictures: a diagonal pattern drifting with time, a
// square crossing the picture, text bands (name, PTZ view, clock), the
// camera's on-screen display and the channel's picture values, in I420 at any
// size.
#include "sim_frames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include "sim_camcfg.h"
#include "sim_fisheye.h"
#include "sim_modules.h"

namespace sim {
namespace {

// A bright-dark ramp, longer than any row plus a period, so that a row of
// the moving pattern is one copy.
const std::vector<uint8_t>& Ramp()
{
    // Built once, on first use: 2048 + 256 entries hold a triangle wave of period 256 running from
    // 48 up to 206 and back. For example, i = 130 gives t = 130, which falls on the falling half:
    // 255 - 130 = 125, and 48 + 125 * 5 / 4 = 204. Any start offset below 256 leaves at least 2048
    // entries after it, so a row of the moving pattern can read straight from the ramp.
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
    // Callers take a null image to mean "draw no text". A missing text, a size under 4 pixels or a
    // non-GUI application all give one.
    if (text.isEmpty() || pixelSize < 4 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QImage();
    // The cache is per thread and keeps the most recently used entry first. A hit is spliced to
    // the front, so pop_back always drops the entry left unused longest.
    thread_local std::list<std::pair<QString, QImage>> cache; // most recent first
    // The size is part of the key, so the same text at two sizes is cached twice.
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
    // The image has a 2-pixel margin left and right and a 1-pixel margin top and bottom. The
    // baseline sits at 1 + ascent, so the glyphs fit inside that margin.
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
    // White is painted on black, so every channel holds the coverage. Readers take only qRed.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(2, 1 + metrics.ascent()), text);
    }
    cache.emplace_front(key, image);
    if (cache.size() > 256) // every camera's name and the clock, at two sizes
        cache.pop_back();
    return image;
}

// A dark band across the picture, rows [top, top + height), with white text;
// the band's chroma goes grey.
void DrawBand(VideoFrame& f, const QString& text, int top, int height, int pixelSize)
{
    // The band is cut to the frame: a negative top starts at row 0, and a band running past the
    // bottom is shortened. Nothing is drawn when no rows are left.
    top = std::max(0, top);
    height = std::min(height, f.height - top);
    if (height <= 0)
        return;
    uint8_t* yPlane = reinterpret_cast<uint8_t*>(f.y.data());
    // The band's luma is set to 24 across the full width. That is the same dark level the text
    // blend maps zero coverage to.
    std::memset(yPlane + static_cast<size_t>(top) * f.width, 24, static_cast<size_t>(height) * f.width);
    const int cw = (f.width + 1) / 2;
    const int ch = (f.height + 1) / 2;
    // Every chroma row that holds any of the band's luma rows is made grey. For example, top = 15
    // and height = 22 cover luma rows 15 to 36, so chroma rows 7 to 18 are set, since (37 + 1) / 2
    // = 19 is the exclusive end.
    for (int row = top / 2; row < (top + height + 1) / 2 && row < ch; ++row) {
        std::memset(f.u.data() + static_cast<size_t>(row) * cw, 128, static_cast<size_t>(cw));
        std::memset(f.v.data() + static_cast<size_t>(row) * cw, 128, static_cast<size_t>(cw));
    }
    const QImage coverage = TextCoverage(text, pixelSize);
    if (coverage.isNull())
        return;
    // The text is indented by a third of the font size, and at least one pixel. It is centred
    // vertically, or placed at the band's top if the text is taller than the band.
    const int x = std::max(1, pixelSize / 3);
    const int y = top + std::max(0, (height - coverage.height()) / 2);
    // The text is clipped to the frame's right edge and to the band's bottom. A negative width or
    // height simply skips the loop.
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
    // The id's high and low 32-bit halves are folded together and multiplied by a large odd
    // constant. The name is then mixed in with the usual times-31 string hash. Unsigned overflow
    // wraps, so the result is stable for a given camera id and name.
    unsigned int h = static_cast<unsigned int>(id ^ (id >> 32)) * 2654435761u;
    for (const char c : name)
        h = h * 31u + static_cast<unsigned char>(c);
    return h;
}

uint8_t Clip(int v)
{
    return static_cast<uint8_t>(std::max(0, std::min(255, v)));
}

// Brightness and contrast on luma, saturation on chroma, sharpness as a
// horizontal unsharp mask (above 128) or blur (below).
void ApplyImageValues(const CImageEnhanceInfo& image, VideoFrame& f)
{
    // A default-constructed value set counts as neutral (128 everywhere), so the frame is left
    // untouched.
    if (image == CImageEnhanceInfo())
        return;
    uint8_t* y = reinterpret_cast<uint8_t*>(f.y.data());
    const size_t pixels = static_cast<size_t>(f.width) * f.height;
    if (image.brightness != 128 || image.contrast != 128) {
        // Contrast scales the distance from 128, and brightness then shifts by its own distance
        // from 128. For example, contrast 192, brightness 148 and v = 200 give 72 * 192 / 128 =
        // 108, then 108 + 128 + 20 = 256, which clips to 255.
        uint8_t lut[256];
        for (int v = 0; v < 256; ++v)
            lut[v] = Clip((v - 128) * image.contrast / 128 + 128 + (image.brightness - 128));
        for (size_t i = 0; i < pixels; ++i)
            y[i] = lut[y[i]];
    }
    if (image.saturation != 128) {
        uint8_t lut[256];
        // Saturation scales each chroma sample's distance from neutral 128. Zero makes the picture
        // grey, and 256 doubles the colour.
        for (int v = 0; v < 256; ++v)
            lut[v] = Clip(128 + (v - 128) * image.saturation / 128);
        for (QByteArray* plane : { &f.u, &f.v }) {
            uint8_t* p = reinterpret_cast<uint8_t*>(plane->data());
            for (int i = 0; i < plane->size(); ++i)
                p[i] = lut[p[i]];
        }
    }
    if (image.sharpness != 128 && f.width > 2) {
        // A positive amount adds part of the second difference, which sharpens. A negative amount
        // pulls each pixel toward its neighbours' mean, which blurs. For example, 80, 100, 80 with
        // amount 64 gives edge 40, so the middle pixel becomes 100 + 40 * 64 / 256 = 110.
        const int amount = image.sharpness - 128; // -128 to 127
        std::vector<uint8_t> row(static_cast<size_t>(f.width));
        for (int r = 0; r < f.height; ++r) {
            uint8_t* line = y + static_cast<size_t>(r) * f.width;
            // The row is copied first so that each pixel reads its neighbours' original values,
            // not values already changed. The first and last columns keep their values.
            std::memcpy(row.data(), line, row.size());
            for (int x = 1; x + 1 < f.width; ++x) {
                const int edge = 2 * row[x] - row[x - 1] - row[x + 1];
                line[x] = Clip(row[x] + edge * amount / 256);
            }
        }
    }
}

// The camera's turn or flip, drawn into the same frame size.
void ApplyRotation(int mode, VideoFrame& f)
{
    // Mode 0 and any value outside 1 to 5 leave the picture as it is.
    if (mode <= 0 || mode > 5)
        return;
    auto remap = [mode](QByteArray& plane, int w, int h) {
        // Each plane is remapped in place, so the source is read from a copy.
        const QByteArray src = plane;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sx = x;
                int sy = y;
                // Mode 1 flips top to bottom, mode 2 mirrors left to right, and mode 3 does both,
                // which is a half turn.
                if (mode == 1 || mode == 3)
                    sy = h - 1 - y;
                if (mode == 2 || mode == 3)
                    sx = w - 1 - x;
                if (mode == 4) { // clockwise: the left edge comes to the top
                    // Quarter turns resample the turned picture into the unchanged w x h by
                    // scaling each axis. The picture is stretched unless w equals h. The output's
                    // top row reads the source's left column, bottom to top.
                    sx = static_cast<int>(static_cast<long long>(y) * w / h);
                    sy = h - 1 - static_cast<int>(static_cast<long long>(x) * h / w);
                } else if (mode == 5) {
                    // The opposite quarter turn: the output's top row reads the source's right
                    // column, top to bottom.
                    sx = w - 1 - static_cast<int>(static_cast<long long>(y) * w / h);
                    sy = static_cast<int>(static_cast<long long>(x) * h / w);
                }
                plane[y * w + x] = src[sy * w + sx];
            }
        }
    };
    remap(f.y, f.width, f.height);
    // The chroma planes are remapped with the half-size dimensions, rounded up, that RenderAt
    // allocates.
    remap(f.u, (f.width + 1) / 2, (f.height + 1) / 2);
    remap(f.v, (f.width + 1) / 2, (f.height + 1) / 2);
}

// A decoded picture (a local file) scaled into the frame.
void DrawDecoded(const VideoFrame& src, VideoFrame& f)
{
    const YuvFunctions* yuv = LoadedYuv();
    // Without the YUV functions the frame becomes black: luma 16 with neutral chroma.
    if (!yuv) {
        std::fill(f.y.begin(), f.y.end(), 16);
        std::fill(f.u.begin(), f.u.end(), 128);
        std::fill(f.v.begin(), f.v.end(), 128);
        return;
    }
    // Chroma strides are half the width rounded up, the same layout RenderAt uses. Bilinear
    // filtering scales all three planes to the frame's size.
    const int sw = (src.width + 1) / 2;
    const int dw = (f.width + 1) / 2;
    yuv->i420Scale(reinterpret_cast<const uint8_t*>(src.y.constData()), src.width,
        reinterpret_cast<const uint8_t*>(src.u.constData()), sw,
        reinterpret_cast<const uint8_t*>(src.v.constData()), sw, src.width, src.height,
        reinterpret_cast<uint8_t*>(f.y.data()), f.width, reinterpret_cast<uint8_t*>(f.u.data()), dw,
        reinterpret_cast<uint8_t*>(f.v.data()), dw, f.width, f.height, libyuv::kFilterBilinear);
}

// The moving pattern of a stream of fullW x fullH, drawn at the frame's size:
// output pixel (x, y) shows what the stream has at (x * fullW / w, y * fullH / h).
void DrawPattern(const FrameRecipe& r, int fullW, int fullH, VideoFrame& f)
{
    const unsigned int h = Hash(r.chnId, r.name);
    // Time is counted in whole frames. All motion below (drift and the square) advances per frame
    // step, not per millisecond.
    const long long step = r.patternMs / FrameSource::kFrameMs;
    const PtzView& view = r.view;
    // The stripe phase depends on time, on the camera's hash and on pan and tilt. Moving the PTZ
    // head therefore shifts the pattern, and different cameras start out of step.
    const int drift = static_cast<int>((step * 3 + h % 256 + view.pan * 4 + (view.tilt + 90) * 2) % 256);
    const std::vector<uint8_t>& ramp = Ramp();
    uint8_t* yPlane = reinterpret_cast<uint8_t*>(f.y.data());
    const bool fullSize = f.width == fullW && f.height == fullH;
    // The source column for each output column is computed once per frame, not once per row.
    std::vector<int> columns; // stream column of each output column
    if (!fullSize) {
        columns.resize(static_cast<size_t>(f.width));
        for (int x = 0; x < f.width; ++x)
            columns[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * fullW / f.width);
    }
    const int zoom = std::max(1, view.zoomTenths);
    for (int row = 0; row < f.height; ++row) {
        const int streamRow = fullSize ? row : static_cast<int>(static_cast<long long>(row) * fullH / f.height);
        // The offset grows with the row in stream coordinates, which slants the stripes. A larger
        // zoom slants them more steeply. For example, zoomTenths = 10 advances the offset by 1
        // every 2 rows. Because stream rows are used, a scaled frame shows the same picture as the
        // full-size stream.
        const int offset = static_cast<int>((drift + static_cast<long long>(streamRow) * zoom / 20) % 256);
        uint8_t* line = yPlane + static_cast<size_t>(row) * f.width;
        if (fullSize) {
            std::memcpy(line, ramp.data() + offset, static_cast<size_t>(f.width));
        } else {
            const uint8_t* src = ramp.data() + offset;
            for (int x = 0; x < f.width; ++x)
                line[x] = src[columns[static_cast<size_t>(x)]];
        }
    }
    // A square crossing the picture once every four seconds.
    const int side = std::max(8, fullH / 6);
    // The square starts at the left edge and moves right by travel / 100 per frame step, wrapping
    // every 100 steps. For example, 960 x 540 with step 50 gives side 90, travel 870, left 435 and
    // top 225.
    const int travel = std::max(1, fullW - side);
    const int phase = static_cast<int>(step % 100);
    const int left = travel * phase / 100;
    const int top = (fullH - side) / 2;
    // The square's stream rectangle is mapped to output pixels. Since left + side never exceeds
    // fullW, x1 never exceeds the frame's width. For example, at 352 wide, x0 = 435 * 352 / 960 =
    // 159 and x1 = 192.
    const int x0 = static_cast<int>(static_cast<long long>(left) * f.width / fullW);
    const int x1 = static_cast<int>(static_cast<long long>(left + side) * f.width / fullW);
    const int y0 = static_cast<int>(static_cast<long long>(top) * f.height / fullH);
    const int y1 = static_cast<int>(static_cast<long long>(top + side) * f.height / fullH);
    for (int row = y0; row < y1 && row < f.height; ++row)
        std::memset(yPlane + static_cast<size_t>(row) * f.width + x0, 230, static_cast<size_t>(std::max(0, x1 - x0)));
    // A colour of its own for each camera.
    std::memset(f.u.data(), static_cast<int>(96 + h % 64), static_cast<size_t>(f.u.size()));
    // Each chroma plane is one flat value from 96 to 159, taken from different bits of the hash
    // for U and V.
    std::memset(f.v.data(), static_cast<int>(96 + (h >> 8) % 64), static_cast<size_t>(f.v.size()));
}

QString FisheyeLine(const FrameRecipe& r)
{
    static const char* const kMounts[] = { "Ceiling", "Desktop", "Wall" };
    // Fix modes outside 0 to 2 are clamped to the nearest mount name. Zoom is held in tenths, so a
    // fisheyeZoom of 25 prints as 2.5x.
    const int mount = std::max(0, std::min(r.fisheyeFixMode, 2));
    return QStringLiteral("%1 mode %2  %3,%4  %5x")
        .arg(QLatin1String(kMounts[mount]))
        .arg(r.fisheyePtzMode)
        .arg(r.fisheyeView.x())
        .arg(r.fisheyeView.y())
        .arg(r.fisheyeZoom / 10.0, 0, 'f', 1);
}

// A rectangle's outline in one colour, `thick` pixels wide.
void DrawOutline(VideoFrame& f, int x0, int y0, int x1, int y1, int thick, uint8_t y, uint8_t u, uint8_t v)
{
    // The rectangle is clipped to the frame. A rectangle lying wholly outside it, or an inverted
    // one, draws nothing.
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(f.width - 1, x1);
    y1 = std::min(f.height - 1, y1);
    if (x0 > x1 || y0 > y1)
        return;
    const int cw = (f.width + 1) / 2;
    // Each dot also colours the chroma sample of the 2 x 2 block holding it. The colour can
    // therefore spread one pixel beyond the outline.
    auto dot = [&](int x, int yy) {
        f.y.data()[static_cast<size_t>(yy) * f.width + x] = static_cast<char>(y);
        const size_t c = static_cast<size_t>(yy / 2) * cw + x / 2;
        f.u.data()[c] = static_cast<char>(u);
        f.v.data()[c] = static_cast<char>(v);
    };
    // Rings are drawn inward one pixel at a time. Each is clamped to the opposite edge, so a
    // thickness larger than half the box fills it without crossing over.
    for (int t = 0; t < thick; ++t) {
        for (int x = x0; x <= x1; ++x) {
            dot(x, std::min(y1, y0 + t));
            dot(x, std::max(y0, y1 - t));
        }
        for (int yy = y0; yy <= y1; ++yy) {
            dot(std::min(x1, x0 + t), yy);
            dot(std::max(x0, x1 - t), yy);
        }
    }
}

// The analysis rule: a red zone in the lower middle of the picture.
void DrawRule(VideoFrame& f)
{
    // The zone spans the middle half of the width, from a third down to five sixths down. Its
    // thickness is one pixel per 180 rows, and at least one.
    DrawOutline(f, f.width / 4, f.height / 3, f.width * 3 / 4, f.height * 5 / 6, std::max(1, f.height / 180), 82,
        90, 240);
}

// The marked cells of the smart search grid, outlined in yellow.
void DrawCells(VideoFrame& f, const std::vector<int>& cells)
{
    for (int row = 0; row < SMART_GRID_ROWS; ++row) {
        for (int col = 0; col < SMART_GRID_COLUMNS; ++col) {
            // Cells are read row by row. RenderAt only calls this when the vector holds exactly
            // SMART_GRID_CELLS entries.
            if (!cells[static_cast<size_t>(row * SMART_GRID_COLUMNS + col)])
                continue;
            // Each cell's right and bottom edges stop one pixel short of the next cell.
            // Neighbouring outlines therefore sit side by side instead of overlapping.
            DrawOutline(f, col * f.width / SMART_GRID_COLUMNS, row * f.height / SMART_GRID_ROWS,
                (col + 1) * f.width / SMART_GRID_COLUMNS - 1, (row + 1) * f.height / SMART_GRID_ROWS - 1, 1, 210,
                16, 146);
        }
    }
}

// ---- the camera's on-screen display ----

QString OsdDate(const QDateTime& t, int id)
{
    static const std::map<int, const char*> kFormats = { { 0, "yyyy-MM-dd" }, { 1, "MM-dd-yyyy" },
        { 100, "dd/MM/yyyy" }, { 101, "MM/dd/yyyy" }, { 102, "dd MMMM, yyyy" }, { 103, "MMMM dd, yyyy" },
        { 104, "dddd, dd MMMM, yyyy" }, { 105, "dddd, MMMM dd, yyyy" }, { 106, "yyyy/MM/dd" },
        { 107, "yyyy, MMMM dd" }, { 108, "dddd, yy, MM dd" } };
    const auto it = kFormats.find(id);
    // The C locale keeps month and day names in English whatever the system locale is. Unknown ids
    // fall back to year-month-day.
    return QLocale::c().toString(t.date(), QLatin1String(it != kFormats.end() ? it->second : "yyyy-MM-dd"));
}

QString OsdTime(const QDateTime& t, int id)
{
    static const std::map<int, const char*> kFormats = { { 0, "HH:mm:ss" }, { 1, "hh:mm:ss AP" },
        { 2, "hh:mm:ss AP" }, { 3, "AP hh:mm:ss" }, { 5, "HH:mm:ss.zzz" }, { 6, "hh:mm:ss.zzz AP" } };
    const auto it = kFormats.find(id);
    QString text = QLocale::c().toString(t.time(), QLatin1String(it != kFormats.end() ? it->second : "HH:mm:ss"));
    // Ids 1 and 2 share a pattern; only id 1 spells the marker as a.m. or p.m. Unknown ids, such
    // as 4, give 24-hour time.
    if (id == 1)
        text.replace(QLatin1String("AM"), QLatin1String("a.m.")).replace(QLatin1String("PM"), QLatin1String("p.m."));
    return text;
}

QString OsdLineText(const FrameRecipe& r, const OsdPicture& osd, const OsdPicture::Line& line)
{
    static const char* const kNames[] = { "", "", "", "PTZ", "", "Patrol", "", "", "Alarm", "Encode", "Serial",
        "Direction", "", "Debug", "", "Port", "", "", "Smart", "Battery", "Scroll", "Picture", "Vehicles",
        "Non-vehicles", "Pedestrians" };
    // The clock text is parsed back into a date and time so it can be re-formatted. If it does not
    // parse, date and time lines are empty, and the combined line shows the raw clock text.
    const QDateTime t = QDateTime::fromString(r.clockText, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    switch (line.type) {
    case OSD_CONTENT_CUSTOM:
        return line.text;
    case OSD_CONTENT_NAME:
        return line.text.isEmpty() ? QString::fromStdString(r.name) : line.text;
    case OSD_CONTENT_DATE_TIME:
        return t.isValid() ? OsdDate(t, osd.dateFormat) + QLatin1Char(' ') + OsdTime(t, osd.timeFormat) : r.clockText;
    case OSD_CONTENT_DATE:
        return t.isValid() ? OsdDate(t, osd.dateFormat) : QString();
    case OSD_CONTENT_TIME:
        return t.isValid() ? OsdTime(t, osd.timeFormat) : QString();
    case OSD_CONTENT_PTZ_COORDINATES:
        return QStringLiteral("P %1 T %2").arg(r.view.pan).arg(r.view.tilt);
    case OSD_CONTENT_ZOOM:
        return QStringLiteral("Zoom %1x").arg(r.view.zoom);
    case OSD_CONTENT_PRESET:
        return QStringLiteral("Preset %1").arg(r.view.preset);
    case OSD_CONTENT_PEOPLE_COUNTING:
        // The count changes once per minute of pattern time and cycles from 0 to 49.
        return QStringLiteral("People %1").arg(r.patternMs / 60000 % 50);
    default:
        // Other types show a fixed label from the table. An empty label gives an empty string,
        // which turns into a null image that DrawOsd skips.
        return line.type > 0 && line.type <= OSD_CONTENT_LAST ? QLatin1String(kNames[line.type]) : QString();
    }
}

// Text on a dark box, its top-left corner at (x, y), kept inside the frame.
void DrawLabel(VideoFrame& f, const QImage& coverage, int x, int y)
{
    // The label is cut to the frame's size and then moved so it lies wholly inside it. The label
    // is not dropped when it would cross an edge.
    const int w = std::min(coverage.width(), f.width);
    const int h = std::min(coverage.height(), f.height);
    x = std::clamp(x, 0, f.width - w);
    y = std::clamp(y, 0, f.height - h);
    uint8_t* yPlane = reinterpret_cast<uint8_t*>(f.y.data());
    for (int row = 0; row < h; ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(coverage.constScanLine(row));
        uint8_t* dst = yPlane + static_cast<size_t>(y + row) * f.width + x;
        // The coverage's black margin becomes luma 24, which gives the text its dark box.
        for (int col = 0; col < w; ++col)
            dst[col] = static_cast<uint8_t>(24 + (235 - 24) * qRed(src[col]) / 255);
    }
    const int cw = (f.width + 1) / 2;
    // Chroma is made neutral over the label's rows and columns, with the rows rounded out to cover
    // every chroma row touched.
    for (int row = y / 2; row < (y + h + 1) / 2 && row < (f.height + 1) / 2; ++row) {
        std::memset(f.u.data() + static_cast<size_t>(row) * cw + x / 2, 128, static_cast<size_t>((w + 1) / 2));
        std::memset(f.v.data() + static_cast<size_t>(row) * cw + x / 2, 128, static_cast<size_t>((w + 1) / 2));
    }
}

// Each shown area at its place: one line per content, in the held font size
// and alignment; the picture's own turn does not turn them.
void DrawOsd(const FrameRecipe& r, const OsdPicture& osd, int pixel, VideoFrame& f)
{
    // Smaller than the bands' text at medium, as cameras draw it.
    static const int kScale[] = { 110, 90, 75, 60 }; // X-large, large, medium, small
    // The font size is clamped to the four scale entries. At medium, for example, a band size of
    // 38 gives 28.
    const int size = pixel * kScale[std::clamp(osd.fontSize, 0, 3)] / 100;
    for (const OsdPicture::Area& area : osd.areas) {
        std::vector<QImage> lines;
        int widest = 0;
        for (const OsdPicture::Line& line : area.lines) {
            // Every line is rendered first so that the area's widest line is known before any line
            // is placed.
            lines.push_back(TextCoverage(OsdLineText(r, osd, line), size));
            widest = std::max(widest, lines.back().width());
        }
        // An area's position is held in OSD units from 0 to OSD_UNITS_MAX and scaled to the
        // frame's pixels.
        const int x = static_cast<int>(static_cast<long long>(area.x) * f.width / OSD_UNITS_MAX);
        int y = static_cast<int>(static_cast<long long>(area.y) * f.height / OSD_UNITS_MAX);
        for (const QImage& coverage : lines) {
            if (coverage.isNull())
                continue;
            // In right-aligned areas, each line's right edge lines up with the widest line. Lines
            // stack downward, and a line with no text takes no space.
            DrawLabel(f, coverage, area.right ? x + widest - coverage.width() : x, y);
            y += coverage.height();
        }
    }
}

} // namespace

void DrawScenePattern(const FrameRecipe& recipe, int fullW, int fullH, VideoFrame& frame)
{
    // This exposes the moving pattern alone, with no bands, image values or rotation.
    DrawPattern(recipe, fullW, fullH, frame);
}

bool FrameRecipe::operator<(const FrameRecipe& o) const
{
    // Fields are compared in a fixed order to give a strict ordering over the whole recipe. Fields
    // that std::tie cannot use directly follow after.
    const auto key = [](const FrameRecipe& r) {
        return std::tie(r.chnId, r.stream, r.name, r.ptz, r.view.pan, r.view.tilt, r.view.zoomTenths,
            r.view.preset, r.patternMs, r.shownTime, r.image.brightness, r.image.contrast, r.image.saturation,
            r.image.sharpness, r.rotation, r.fisheye, r.fisheyePtzMode, r.fisheyeFixMode, r.fisheyeZoom, r.iva);
    };
    if (key(*this) != key(o))
        return key(*this) < key(o);
    if (fisheyeView != o.fisheyeView)
        return std::make_pair(fisheyeView.x(), fisheyeView.y()) < std::make_pair(o.fisheyeView.x(), o.fisheyeView.y());
    if (smartCells != o.smartCells)
        return smartCells < o.smartCells;
    if (osd != o.osd)
        return osd < o.osd;
    if (clockText != o.clockText)
        return clockText < o.clockText;
    // Decoded pictures are told apart by the address of the object, so two recipes holding
    // different objects with equal content compare unequal.
    return decoded.get() < o.decoded.get();
}

void FrameSource::StreamSize(int stream, int& width, int& height)
{
    static const int kWidth[] = { 960, 352, 176 };
    static const int kHeight[] = { 540, 198, 100 };
    // Out-of-range stream numbers are clamped to the nearest entry. The sizes are 960 x 540, 352 x
    // 198 and 176 x 100.
    const int s = std::max(0, std::min(stream, 2));
    width = kWidth[s];
    height = kHeight[s];
}

void FrameSource::RecordSize(int stream, int& width, int& height)
{
    StreamSize(stream, width, height);
    int mainW = 0;
    int mainH = 0;
    StreamSize(STREAM_TYPE_MAIN, mainW, mainH);
    // A stream smaller than the main stream in either dimension is recorded at the main stream's
    // size.
    if (width < mainW || height < mainH) {
        width = mainW;
        height = mainH;
    }
}

void FrameSource::Render(const FrameRecipe& recipe, VideoFrame& frame)
{
    int width = 0;
    int height = 0;
    StreamSize(recipe.stream, width, height);
    // A decoded picture is rendered at its own size rather than at the stream's.
    if (recipe.decoded) {
        width = recipe.decoded->width;
        height = recipe.decoded->height;
    }
    RenderAt(recipe, width, height, frame);
}

void FrameSource::RenderAt(const FrameRecipe& r, int width, int height, VideoFrame& f)
{
    int fullW = 0;
    int fullH = 0;
    StreamSize(r.stream, fullW, fullH);
    if (r.decoded) {
        fullW = r.decoded->width;
        fullH = r.decoded->height;
    }
    // The frame is at least 2 x 2. Chroma planes are half the size in each direction, rounded up,
    // which is the layout every drawing step assumes.
    f.width = std::max(2, width);
    f.height = std::max(2, height);
    const int cw = (f.width + 1) / 2;
    const int ch = (f.height + 1) / 2;
    f.y.resize(f.width * f.height);
    f.u.resize(cw * ch);
    f.v.resize(cw * ch);
    f.shownTime = r.shownTime;

    if (r.decoded) {
        DrawDecoded(*r.decoded, f);
    } else if (r.fisheye) {
        DrawFisheye(r, f);
    } else {
        DrawPattern(r, fullW, fullH, f);
    }

    // Text bands keep their place and height relative to the stream's picture.
    const int fullPixel = std::max(9, fullH / 14);
    const int fullLine = fullPixel + fullPixel / 2;
    const int line = std::max(1, static_cast<int>(static_cast<long long>(fullLine) * f.height / fullH));
    const int pixel = static_cast<int>(static_cast<long long>(fullPixel) * f.height / fullH);
    if (r.decoded) {
        // A decoded picture gets only the image values: no rotation, bands, OSD or overlays.
        ApplyImageValues(r.image, f); // a file's own picture carries its own texts
        return;
    }
    // Rotation comes before the bands, so bands and text are never turned.
    ApplyRotation(r.rotation, f); // the picture turns; the texts stay upright
    DrawBand(f, QString::fromStdString(r.name), 0, line, pixel);
    if (r.ptz) {
        const QString where = QStringLiteral("P %1  T %2  Z %3x  Preset %4")
                                  .arg(r.view.pan)
                                  .arg(r.view.tilt)
                                  .arg(r.view.zoom)
                                  .arg(r.view.preset ? QString::number(r.view.preset) : QStringLiteral("-"));
        DrawBand(f, where, line, line, pixel);
    } else if (r.fisheye && r.fisheyePtzMode != FISHEYE_PTZ_ORIGINAL) {
        DrawBand(f, FisheyeLine(r), line, line, pixel);
    }
    DrawBand(f, r.clockText, f.height - line, line, pixel);
    // Image values come after the bands, so the bands are adjusted too. The OSD, rule and cells
    // are drawn later and keep their exact colours.
    ApplyImageValues(r.image, f);
    if (r.osd)
        DrawOsd(r, *r.osd, pixel, f);
    if (r.iva)
        DrawRule(f);
    // The grid is drawn only when it has exactly one entry per cell, which keeps DrawCells'
    // indexing inside the vector.
    if (r.smartCells && r.smartCells->size() == static_cast<size_t>(SMART_GRID_CELLS))
        DrawCells(f, *r.smartCells);
}

QImage FrameSource::ToImage(const VideoFrame& frame)
{
    // A frame with no size gives a null image. When the YUV functions are missing, the image is
    // black at the frame's size.
    if (frame.width <= 0 || frame.height <= 0)
        return QImage();
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    const YuvFunctions* yuv = LoadedYuv();
    if (!yuv) {
        image.fill(Qt::black);
        return image;
    }
    const int cw = (frame.width + 1) / 2;
    // Chroma stride is half the width rounded up, matching RenderAt's planes. The image's own
    // bytes per line is used as the output stride.
    yuv->i420ToArgb(reinterpret_cast<const uint8_t*>(frame.y.constData()), frame.width,
        reinterpret_cast<const uint8_t*>(frame.u.constData()), cw,
        reinterpret_cast<const uint8_t*>(frame.v.constData()), cw, image.bits(),
        static_cast<int>(image.bytesPerLine()), frame.width, frame.height);
    return image;
}

} // namespace sim
