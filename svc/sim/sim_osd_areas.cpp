/*
 * Keeps, for each window handle, the address of that window's array of OSD areas, and paints the
 * shown areas as labels with a painter. Adding and removing entries changes the map under a mutex.
 * Painting copies the array address under the same mutex and then draws without holding it. Label
 * images come from a small cache keyed by text, and painting sets each drawn area's rectangle to
 * the size of its label.
 */
#include "sim_osd_areas.h"

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace sim {
namespace {

std::mutex g_areasMutex;
// One entry per handle, holding the array's address rather than a copy; a later registration for
// the same handle replaces the earlier address.
std::map<N_HWND, COSDArea (*)[OSD_PREVIEW_AREAS]> g_areas;

// An area's look: its text on a dark, half-transparent box with a light
// border. Made once per text; a preview repaints 25 times a second.
const QImage& Label(const QString& text)
{
    // Most recently used first: a hit moves to the front, and beyond 64 texts the least recently
    // used one is dropped.
    static std::list<std::pair<QString, QImage>> cache; // the application's thread only
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == text) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    // The text advance plus 5 px on each side, and at least 16 px high: an advance of 40 gives a
    // box 50 px wide.
    const QSize size(metrics.horizontalAdvance(text) + 10, std::max(16, metrics.height() + 4));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0, 110));
    {
        QPainter painter(&image);
        painter.setPen(QColor(0x3D, 0xB8, 0xFF));
        // Shrinking by one pixel keeps the right and bottom border lines inside the image.
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    cache.emplace_front(text, image);
    if (cache.size() > 64)
        cache.pop_back();
    return cache.front().second;
}

} // namespace

void SetPreviewAreas(N_HWND hwnd, COSDArea (*areas)[OSD_PREVIEW_AREAS])
{
    std::lock_guard<std::mutex> lock(g_areasMutex);
    // A null array clears the handle's entry instead of storing it.
    if (areas)
        g_areas[hwnd] = areas;
    else
        g_areas.erase(hwnd);
}

void ForgetPreviewAreas(N_HWND hwnd)
{
    std::lock_guard<std::mutex> lock(g_areasMutex);
    g_areas.erase(hwnd);
}

void ForgetAllPreviewAreas()
{
    std::lock_guard<std::mutex> lock(g_areasMutex);
    g_areas.clear();
}

void PaintPreviewAreas(N_HWND hwnd, QPainter& painter)
{
    COSDArea (*areas)[OSD_PREVIEW_AREAS] = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_areasMutex);
        const auto it = g_areas.find(hwnd);
        if (it == g_areas.end())
            return;
        areas = it->second;
    }
    // The widget being painted owns the array: it lives while this runs.
    for (COSDArea& area : *areas) {
        if (area.show == 0 || area.text.isEmpty())
            continue;
        const QImage& label = Label(area.text);
        // Only the size changes; the top-left set elsewhere stays, so the rectangle matches what
        // was drawn.
        area.rect.setSize(label.size());
        painter.drawImage(area.rect.topLeft(), label);
    }
}

} // namespace sim
