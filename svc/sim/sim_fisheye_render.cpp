// A fisheye camera's picture: the scene around the camera as the lens shows
// it (a circle), and each display mode dewarped from that circle the way the
// client library would: panoramas unrolled from it, virtual PTZ views as
// perspective views of a part of it, the circle itself in a cell.
#include "sim_fisheye.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <tuple>
#include <vector>

#include <QRect>

#include "sim_frames.h"

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kOutsideLens = -1; // dark: what the lens does not see
constexpr int kCellBorder = -2; // the line between the cells of a layout

struct FishVec {
    double x;
    double y;
    double z;
};

FishVec FishNormalised(const FishVec& v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return n > 0 ? FishVec { v.x / n, v.y / n, v.z / n } : FishVec { 0, 0, 1 };
}

FishVec FishCross(const FishVec& a, const FishVec& b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

// A direction from the lens's axis (polar angle) and around it (azimuth).
FishVec FishDirection(double polar, double azimuth)
{
    return { std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar) };
}

// One cell of a display mode's layout and what it shows.
struct FishCell {
    enum Kind { Circle, Panorama, WallPanorama, Ptz };
    Kind kind = Circle;
    QRect rect;
    double from = 0; // a panorama's first azimuth, radians
    double range = 2 * kPi; // and how far it turns
    FishVec forward { 0, 0, 1 }; // a PTZ view's direction
    FishVec up { 0, -1, 0 };
    double halfFov = 0.6; // tan of half its horizontal view
};

struct FishGeometry {
    int mode = 0;
    int mount = 0;
    int width = 0;
    int height = 0;
    int viewX = 0;
    int viewY = 0;
    int zoom = 10;
    bool operator==(const FishGeometry& o) const
    {
        return std::tie(mode, mount, width, height, viewX, viewY, zoom)
            == std::tie(o.mode, o.mount, o.width, o.height, o.viewX, o.viewY, o.zoom);
    }
};

// `n` cells filling `area` in `columns` columns.
void FishGrid(std::vector<FishCell>& cells, const QRect& area, int n, int columns, const FishCell& like)
{
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int c = i % columns;
        const int r = i / columns;
        FishCell cell = like;
        cell.rect = QRect(QPoint(area.left() + area.width() * c / columns, area.top() + area.height() * r / rows),
            QPoint(area.left() + area.width() * (c + 1) / columns - 1, area.top() + area.height() * (r + 1) / rows - 1));
        cells.push_back(cell);
    }
}

// The virtual PTZ views of a layout: spread around the lens (ceiling,
// desktop) or across the wall's half of the world, each turned by the
// operator's drag and narrowed by the wheel.
void FishPtzViews(std::vector<FishCell>& cells, size_t first, const FishGeometry& g)
{
    const size_t n = cells.size() - first;
    const double turn = g.viewX / 10000.0 * kPi;
    const double lift = g.viewY / 10000.0 * kPi / 2;
    const double halfFov = std::tan(35.0 * kPi / 180) * 10.0 / std::max(10, g.zoom);
    for (size_t i = 0; i < n; ++i) {
        FishCell& cell = cells[first + i];
        cell.kind = FishCell::Ptz;
        cell.halfFov = halfFov;
        if (g.mount == FISHEYE_FIX_WALL) {
            const double yaw = -kPi / 3 + 2 * kPi / 3 * (i + 0.5) / n + turn;
            const double pitch = std::clamp(-0.15 + lift, -1.2, 1.2);
            cell.forward = FishNormalised({ std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch) });
            cell.up = { 0, -1, 0 };
        } else {
            const double polar = std::clamp(55.0 * kPi / 180 + lift, 0.1, 1.5);
            cell.forward = FishDirection(polar, 2 * kPi * i / n + kPi / 6 + turn);
            cell.up = g.mount == FISHEYE_FIX_DESKTOP ? FishVec { 0, 0, -1 } : FishVec { 0, 0, 1 };
        }
    }
}

std::vector<FishCell> FishLayout(const FishGeometry& g)
{
    const QRect all(0, 0, g.width, g.height);
    const QRect top(0, 0, g.width, g.height / 2);
    const QRect bottom(0, g.height / 2, g.width, g.height - g.height / 2);
    FishCell pano;
    pano.kind = g.mount == FISHEYE_FIX_WALL ? FishCell::WallPanorama : FishCell::Panorama;
    pano.from = g.viewX / 10000.0 * kPi;
    FishCell circle;
    std::vector<FishCell> cells;
    auto withPtz = [&](const QRect& area, int n, int columns) {
        const size_t first = cells.size();
        FishGrid(cells, area, n, columns, FishCell());
        FishPtzViews(cells, first, g);
    };
    switch (g.mode) {
    case FISHEYE_PTZ_180: // two halves of the world, one above the other
        pano.range = kPi;
        FishGrid(cells, all, 1, 1, pano);
        cells.back().rect = top;
        pano.from += kPi;
        cells.push_back(pano);
        cells.back().rect = bottom;
        break;
    case FISHEYE_PTZ_360_1PTZ:
        FishGrid(cells, top, 1, 1, pano);
        withPtz(bottom, 1, 1);
        break;
    case FISHEYE_PTZ_360_6PTZ:
        FishGrid(cells, top, 1, 1, pano);
        withPtz(bottom, 6, 3);
        break;
    case FISHEYE_PTZ_FISH_3PTZ:
        FishGrid(cells, QRect(0, 0, g.width * 2 / 3, g.height), 1, 1, circle);
        withPtz(QRect(g.width * 2 / 3, 0, g.width - g.width * 2 / 3, g.height), 3, 1);
        break;
    case FISHEYE_PTZ_FISH_4PTZ:
        FishGrid(cells, QRect(0, 0, g.width / 2, g.height), 1, 1, circle);
        withPtz(QRect(g.width / 2, 0, g.width - g.width / 2, g.height), 4, 2);
        break;
    case FISHEYE_PTZ_FISH_8PTZ: {
        const int side = g.width / 4;
        withPtz(QRect(0, 0, side, g.height), 4, 1);
        FishGrid(cells, QRect(side, 0, g.width - 2 * side, g.height), 1, 1, circle);
        const size_t first = cells.size();
        FishGrid(cells, QRect(g.width - side, 0, side, g.height), 4, 1, FishCell());
        FishPtzViews(cells, first, g);
        for (size_t i = first; i < cells.size(); ++i) // the other four look the other way
            cells[i].forward = { -cells[i].forward.x, -cells[i].forward.y, cells[i].forward.z };
        break;
    }
    case FISHEYE_PTZ_PANORAMA_3PTZ:
        FishGrid(cells, top, 1, 1, pano);
        withPtz(bottom, 3, 3);
        break;
    case FISHEYE_PTZ_PANORAMA_4PTZ:
        FishGrid(cells, top, 1, 1, pano);
        withPtz(bottom, 4, 4);
        break;
    case FISHEYE_PTZ_PANORAMA_8PTZ:
        FishGrid(cells, top, 1, 1, pano);
        withPtz(bottom, 8, 4);
        break;
    default: // the panorama alone
        FishGrid(cells, all, 1, 1, pano);
        break;
    }
    return cells;
}

// Where a direction meets the circle of radius 1 (equidistant lens: the
// distance from the centre grows with the angle from the axis, 90 degrees at
// the edge); false beyond the lens's half sphere.
bool FishOnCircle(const FishVec& d, double& x, double& y)
{
    const double polar = std::acos(std::clamp(d.z, -1.0, 1.0));
    if (polar > kPi / 2)
        return false;
    const double rho = polar / (kPi / 2);
    const double planar = std::sqrt(d.x * d.x + d.y * d.y);
    x = planar > 0 ? rho * d.x / planar : 0;
    y = planar > 0 ? rho * d.y / planar : 0;
    return true;
}

// The point of the circle (centre 0, radius 1) an output point of a cell
// shows, (u, v) being the point within the cell from 0 to 1.
bool FishSource(const FishCell& cell, const FishGeometry& g, double u, double v, double& x, double& y)
{
    switch (cell.kind) {
    case FishCell::Circle: {
        const double w = cell.rect.width();
        const double h = cell.rect.height();
        const double r = std::min(w, h) / 2;
        x = (u - 0.5) * w / r;
        y = (v - 0.5) * h / r;
        return x * x + y * y <= 1;
    }
    case FishCell::Panorama: {
        const double azimuth = cell.from + u * cell.range;
        // From the horizon (the circle's edge) down to 20 degrees off the axis;
        // a camera on a desk looks up, so the picture turns over.
        const double t = g.mount == FISHEYE_FIX_DESKTOP ? 1 - v : v;
        const double polar = kPi / 2 - t * (kPi / 2 - 20.0 * kPi / 180);
        return FishOnCircle(FishDirection(polar, azimuth), x, y);
    }
    case FishCell::WallPanorama: {
        const double yaw = (u - 0.5) * kPi + cell.from;
        const double pitch = (0.5 - v) * kPi / 2;
        return FishOnCircle({ std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch) }, x, y);
    }
    case FishCell::Ptz: {
        const FishVec right = FishNormalised(FishCross(cell.forward, cell.up));
        const FishVec down = FishCross(cell.forward, right);
        const double aspect = cell.rect.width() > 0 ? static_cast<double>(cell.rect.height()) / cell.rect.width() : 1;
        const double a = (2 * u - 1) * cell.halfFov;
        const double b = (2 * v - 1) * cell.halfFov * aspect;
        const FishVec ray = FishNormalised({ cell.forward.x + a * right.x + b * down.x,
            cell.forward.y + a * right.y + b * down.y, cell.forward.z + a * right.z + b * down.z });
        return FishOnCircle(ray, x, y);
    }
    }
    return false;
}

// For each pixel of a plane of w x h: the index of the circle plane's pixel
// it shows (the circle plane of the same size, its circle in the middle), or
// kOutsideLens / kCellBorder.
struct FishMap {
    FishGeometry geometry;
    std::vector<int> luma;
    std::vector<int> chroma;
};

std::vector<int> FishPlaneMap(const FishGeometry& g, const std::vector<FishCell>& cells, int w, int h, int scale)
{
    std::vector<int> map(static_cast<size_t>(w) * h, kCellBorder);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double radius = std::min(cx, cy);
    for (const FishCell& cell : cells) {
        // Each cell keeps a line free on its right and lower edges.
        const int x0 = cell.rect.left() / scale;
        const int y0 = cell.rect.top() / scale;
        const int x1 = std::min(w, (cell.rect.right() + 1) / scale - (cells.size() > 1 ? 1 : 0));
        const int y1 = std::min(h, (cell.rect.bottom() + 1) / scale - (cells.size() > 1 ? 1 : 0));
        const double cw = std::max(1.0, static_cast<double>(cell.rect.width()));
        const double ch = std::max(1.0, static_cast<double>(cell.rect.height()));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double u = ((x + 0.5) * scale - cell.rect.left()) / cw;
                const double v = ((y + 0.5) * scale - cell.rect.top()) / ch;
                double px = 0;
                double py = 0;
                int index = kOutsideLens;
                if (FishSource(cell, g, u, v, px, py)) {
                    const int sx = std::clamp(static_cast<int>(cx + px * radius), 0, w - 1);
                    const int sy = std::clamp(static_cast<int>(cy + py * radius), 0, h - 1);
                    index = sy * w + sx;
                }
                map[static_cast<size_t>(y) * w + x] = index;
            }
        }
    }
    return map;
}

std::shared_ptr<const FishMap> FishMapFor(const FishGeometry& g)
{
    // A pane shows one mode at a time: a few maps per thread are plenty.
    thread_local std::list<std::shared_ptr<const FishMap>> cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if ((*it)->geometry == g) {
            cache.splice(cache.begin(), cache, it);
            return cache.front();
        }
    }
    auto map = std::make_shared<FishMap>();
    map->geometry = g;
    const std::vector<FishCell> cells = FishLayout(g);
    map->luma = FishPlaneMap(g, cells, g.width, g.height, 1);
    map->chroma = FishPlaneMap(g, cells, (g.width + 1) / 2, (g.height + 1) / 2, 2);
    cache.push_front(map);
    if (cache.size() > 8)
        cache.pop_back();
    return map;
}

// The circle map: for each pixel of w x h, the scene pixel (sw x sh, azimuth
// across, distance from the centre down) the lens shows there.
struct FishLens {
    int width = 0;
    int height = 0;
    int sceneW = 0;
    int sceneH = 0;
    std::vector<int> map;
};

std::vector<int> FishLensPlane(int w, int h, int sw, int sh)
{
    std::vector<int> map(static_cast<size_t>(w) * h, kOutsideLens);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double radius = std::min(cx, cy);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double rho = std::sqrt(dx * dx + dy * dy) / radius;
            if (rho > 1)
                continue;
            double azimuth = std::atan2(dy, dx);
            if (azimuth < 0)
                azimuth += 2 * kPi;
            const int sx = std::clamp(static_cast<int>(azimuth / (2 * kPi) * sw), 0, sw - 1);
            const int sy = std::clamp(static_cast<int>(rho * sh), 0, sh - 1);
            map[static_cast<size_t>(y) * w + x] = sy * sw + sx;
        }
    }
    return map;
}

std::shared_ptr<const std::array<FishLens, 2>> FishLensFor(int w, int h, int sw, int sh)
{
    thread_local std::list<std::shared_ptr<const std::array<FishLens, 2>>> cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        const FishLens& l = (**it)[0];
        if (l.width == w && l.height == h && l.sceneW == sw && l.sceneH == sh) {
            cache.splice(cache.begin(), cache, it);
            return cache.front();
        }
    }
    auto lens = std::make_shared<std::array<FishLens, 2>>();
    (*lens)[0] = { w, h, sw, sh, FishLensPlane(w, h, sw, sh) };
    (*lens)[1] = { w, h, sw, sh, FishLensPlane((w + 1) / 2, (h + 1) / 2, (sw + 1) / 2, (sh + 1) / 2) };
    cache.push_front(lens);
    if (cache.size() > 6)
        cache.pop_back();
    return lens;
}

void FishGather(const QByteArray& from, const std::vector<int>& map, uint8_t outside, uint8_t border, QByteArray& to)
{
    const uint8_t* src = reinterpret_cast<const uint8_t*>(from.constData());
    uint8_t* dst = reinterpret_cast<uint8_t*>(to.data());
    const size_t n = std::min(map.size(), static_cast<size_t>(to.size()));
    for (size_t i = 0; i < n; ++i) {
        const int m = map[i];
        dst[i] = m >= 0 ? src[m] : m == kOutsideLens ? outside : border;
    }
}

} // namespace

void DrawFisheyeScene(const FrameRecipe& r, VideoFrame& f)
{
    // The world around the lens, unrolled: azimuth across, from the axis
    // (top) to the horizon (bottom); sectors of their own colour with dark
    // lines between them, so that every view of it can be told apart.
    const int radius = std::max(8, std::min(f.width, f.height) / 2);
    const int sw = std::min(2048, static_cast<int>(2 * kPi * radius) & ~1);
    const int sh = std::min(1024, radius) & ~1;
    VideoFrame scene;
    scene.width = sw;
    scene.height = sh;
    scene.y.resize(sw * sh);
    scene.u.resize((sw / 2) * (sh / 2));
    scene.v.resize((sw / 2) * (sh / 2));
    DrawScenePattern(r, sw, sh, scene);
    constexpr int kSectors = 8;
    uint8_t* y = reinterpret_cast<uint8_t*>(scene.y.data());
    for (int row = 0; row < sh; ++row) {
        uint8_t* line = y + static_cast<size_t>(row) * sw;
        for (int s = 0; s < kSectors; ++s)
            std::memset(line + s * sw / kSectors, 20, std::max(2, sw / 400));
        if (row % std::max(4, sh / 4) < std::max(2, sh / 200))
            std::memset(line, 20, sw);
    }
    const int cw = sw / 2;
    QByteArray uRow(cw, 0);
    QByteArray vRow(cw, 0);
    for (int col = 0; col < cw; ++col) {
        const double a = 2 * kPi * (col * kSectors / cw) / kSectors;
        uRow[col] = static_cast<char>(128 + static_cast<int>(50 * std::cos(a)));
        vRow[col] = static_cast<char>(128 + static_cast<int>(50 * std::sin(a)));
    }
    for (int row = 0; row < sh / 2; ++row) {
        std::memcpy(scene.u.data() + static_cast<size_t>(row) * cw, uRow.constData(), static_cast<size_t>(cw));
        std::memcpy(scene.v.data() + static_cast<size_t>(row) * cw, vRow.constData(), static_cast<size_t>(cw));
    }
    const auto lens = FishLensFor(f.width, f.height, sw, sh);
    FishGather(scene.y, (*lens)[0].map, 16, 16, f.y);
    FishGather(scene.u, (*lens)[1].map, 128, 128, f.u);
    FishGather(scene.v, (*lens)[1].map, 128, 128, f.v);
}

void DrawFisheye(const FrameRecipe& r, VideoFrame& f)
{
    if (r.fisheyePtzMode == FISHEYE_PTZ_ORIGINAL) {
        DrawFisheyeScene(r, f);
        return;
    }
    VideoFrame circle;
    circle.width = f.width;
    circle.height = f.height;
    circle.y.resize(f.y.size());
    circle.u.resize(f.u.size());
    circle.v.resize(f.v.size());
    DrawFisheyeScene(r, circle);
    FishGeometry g;
    g.mode = r.fisheyePtzMode;
    g.mount = std::clamp(r.fisheyeFixMode, 0, 2);
    g.width = f.width;
    g.height = f.height;
    g.viewX = r.fisheyeView.x();
    g.viewY = r.fisheyeView.y();
    g.zoom = r.fisheyeZoom;
    const std::shared_ptr<const FishMap> map = FishMapFor(g);
    FishGather(circle.y, map->luma, 16, 40, f.y);
    FishGather(circle.u, map->chroma, 128, 128, f.u);
    FishGather(circle.v, map->chroma, 128, 128, f.v);
}

} // namespace sim
