/*
 * Converts between three spaces on each axis of a wall. The first is position units, with kUnits
 * per screen; the second is canvas pixels, the widget area scaled to the wall's aspect; the third
 * is the wall's real output pixels. SetWall caches the wall's layout and SetWidgetSize gives the
 * widget size; both are needed before canvas results mean anything. Axis bundles one axis's values
 * so X and Y share the same formulas. For custom-size walls the last column and row have their own
 * pixel size, which makes every mapping piecewise.
 */
#include "wall/wall_coords.h"

#include "common_util.h"
#include "service_manager.h"

namespace {

constexpr long long kUnits = WALL_POS_UNITS_PER_SCREEN;

// A zero divisor yields 0, so conversions on a wall that is not yet set return 0 instead of
// faulting.
long long Div(long long a, long long b)
{
    return b == 0 ? 0 : a / b;
}

} // namespace

bool WallCoords::SetWall(const CVideoWallInfo& wall)
{
    m_columns = wall.columns;
    m_rows = wall.rows;
    // For example, 4 columns give a maximum X position of 4 × kUnits.
    m_maxX = static_cast<int>(static_cast<long long>(wall.columns) * kUnits);
    m_maxY = static_cast<int>(static_cast<long long>(wall.rows) * kUnits);
    m_customSize = wall.customSize;
    m_screenW = wall.screenWidth;
    m_screenH = wall.screenHeight;
    m_lastW = wall.lastColumnWidth;
    m_lastH = wall.lastRowHeight;
    if (m_customSize != 0) {
        // For example, screens 1920 wide in 3 columns with a last column 1280 wide give 1920 × 2 +
        // 1280 = 5120 pixels.
        m_pixelW = static_cast<int>(static_cast<long long>(m_screenW) * (m_columns - 1) + m_lastW);
        m_pixelH = static_cast<int>(static_cast<long long>(m_screenH) * (m_rows - 1) + m_lastH);
        return true;
    }
    int w = 1;
    int h = 1;
    // On failure the rows, columns and maxima are already updated, but the pixel size keeps its
    // previous values.
    if (!CCommonUtil::GetRealPixel(wall.screenFormat, w, h))
        return false;
    m_pixelW = static_cast<int>(static_cast<long long>(w) * m_columns);
    m_pixelH = static_cast<int>(static_cast<long long>(h) * m_rows);
    return true;
}

void WallCoords::SetWidgetSize(int width, int height)
{
    m_widgetW = width;
    m_widgetH = height;
}

int WallCoords::CanvasWidth() const
{
    if (m_pixelW <= 0 || m_pixelH <= 0)
        return m_widgetW; // no pixel size yet: the wall takes the whole widget
    // Aspects are compared by cross-multiplying. A wall wider than the widget fills the widget's
    // width, and the other side is scaled down.
    if (static_cast<long long>(m_pixelW) * m_widgetH > static_cast<long long>(m_pixelH) * m_widgetW)
        return m_widgetW;
    const int rows = m_rows > 0 ? m_rows : 1;
    // The widget height is first rounded down to a multiple of rows. For example, pixels
    // 1920×2160, widget 1000×601 and 2 rows give 1920 × 600 / 2160 = 533.
    return static_cast<int>(Div(static_cast<long long>(m_pixelW) * (m_widgetH - m_widgetH % rows), m_pixelH));
}

int WallCoords::CanvasHeight() const
{
    if (m_pixelW <= 0 || m_pixelH <= 0)
        return m_widgetH;
    // For example, pixels 3840×2160, widget 1000×600 and 2 columns: 2304000 > 2160000, so the
    // height is 2160 × 1000 / 3840 = 562.
    if (static_cast<long long>(m_pixelW) * m_widgetH > static_cast<long long>(m_pixelH) * m_widgetW) {
        const int columns = m_columns > 0 ? m_columns : 1;
        return static_cast<int>(
            Div(static_cast<long long>(m_pixelH) * (m_widgetW - m_widgetW % columns), m_pixelW));
    }
    return m_widgetH;
}

WallCoords::Axis WallCoords::AxisX() const
{
    return { m_columns, m_maxX, CanvasWidth(), m_pixelW, m_screenW, m_lastW };
}

WallCoords::Axis WallCoords::AxisY() const
{
    return { m_rows, m_maxY, CanvasHeight(), m_pixelH, m_screenH, m_lastH };
}

bool WallCoords::Uneven(const Axis& a) const
{
    // The piecewise mapping is needed only when a custom last screen differs from the others and
    // there is more than one screen.
    return m_customSize != 0 && a.size != a.last && a.count > 1;
}

long long WallCoords::LastStart(const Axis& a)
{
    const long long before = static_cast<long long>(a.size) * (a.count - 1);
    // This is the canvas offset where the last screen starts, in proportion to pixels. For
    // example, sizes 1920, 1920 and 1280 on a 1000 canvas give 3840 × 1000 / 5120 = 750.
    return Div(before * a.canvas, a.last + before);
}

int WallCoords::PosToScreen(const Axis& a, int pos, const char* what)
{
    if (a.max == 0) {
        ORVANE_LOG(3, "%s", what);
        return 0;
    }
    return static_cast<int>(Div(static_cast<long long>(a.canvas) * pos, a.max));
}

int WallCoords::ScreenToPos(const Axis& a, int x, const char* what)
{
    if (a.canvas == 0) {
        ORVANE_LOG(3, "%s", what);
        return 0;
    }
    return static_cast<int>(Div(static_cast<long long>(a.max) * x, a.canvas));
}

int WallCoords::Pos2ScreenX(int x) const
{
    const Axis a = AxisX();
    if (a.max != 0 && Uneven(a)) {
        const long long b = (a.count - 1) * kUnits;
        const long long f = LastStart(a);
        // For example, with f = 750 on a 1000 canvas, x = 2.5 × kUnits gives 750 + 0.5 × 250 =
        // 875, and x = kUnits gives kUnits × 750 / 2 / kUnits = 375.
        if (x > b)
            return static_cast<int>(f + Div((x - b) * (a.canvas - f), kUnits));
        return static_cast<int>(Div(Div(x * f, a.count - 1), kUnits));
    }
    return PosToScreen(a, x, "0 == m_lMaxXPos");
}

int WallCoords::Pos2ScreenY(int y) const
{
    const Axis a = AxisY();
    if (a.max != 0 && Uneven(a)) {
        const long long b = (a.count - 1) * kUnits;
        const long long f = LastStart(a);
        if (y > b)
            return static_cast<int>(f + Div((y - b) * (a.canvas - f), kUnits));
        return static_cast<int>(Div(Div(y * f, a.count - 1), kUnits));
    }
    return PosToScreen(a, y, "0 == m_lMaxYPos");
}

int WallCoords::Screen2PosX(int x) const
{
    const Axis a = AxisX();
    if (a.canvas != 0 && Uneven(a)) {
        const long long f = LastStart(a);
        // This is the inverse of Pos2ScreenX, so 875 maps back to 125 × kUnits / 250 + 2 × kUnits
        // = 2.5 × kUnits.
        if (f > 0 && x <= f)
            return static_cast<int>(Div((a.count - 1) * x * kUnits, f));
        return static_cast<int>(Div((x - f) * kUnits, a.canvas - f) + a.count * kUnits - kUnits);
    }
    return ScreenToPos(a, x, "0 == lWidth");
}

int WallCoords::Screen2PosY(int y) const
{
    const Axis a = AxisY();
    if (a.canvas != 0 && Uneven(a)) {
        const long long f = LastStart(a);
        if (f > 0 && y <= f)
            return static_cast<int>(Div((a.count - 1) * y * kUnits, f));
        return static_cast<int>(Div((y - f) * kUnits, a.canvas - f) + a.count * kUnits - kUnits);
    }
    return ScreenToPos(a, y, "0 == lHeight");
}

QRect WallCoords::Pos2Screen(const QRect& pos) const
{
    // Each corner is converted on its own, and right and bottom keep QRect's inclusive edges.
    QRect out;
    out.setCoords(Pos2ScreenX(pos.left()), Pos2ScreenY(pos.top()), Pos2ScreenX(pos.right()),
        Pos2ScreenY(pos.bottom()));
    return out;
}

int WallCoords::PosToPixel(const Axis& a, int pos, bool far, bool custom)
{
    // For an even wall this is linear; for example, 4 columns of 1920 pixels (7680) map kUnits to
    // 1920.
    if (!custom)
        return static_cast<int>(Div(static_cast<long long>(pos) * a.pixels, a.max));
    const long long b = a.count * kUnits - kUnits;
    // A value exactly on the last boundary counts as the start of the last screen for near edges
    // and as the end of the one before for far edges. For example, 2 × kUnits with screens 1920
    // wide maps to 3840 either way.
    const bool last = far ? pos > b : pos >= b;
    if (last)
        return static_cast<int>(Div((pos - b) * a.last, kUnits) + static_cast<long long>(a.count - 1) * a.size);
    return static_cast<int>(Div(static_cast<long long>(pos) * a.size, kUnits));
}

int WallCoords::PixelToPos(const Axis& a, int pixel, bool far, bool custom)
{
    if (!custom)
        return static_cast<int>(Div(static_cast<long long>(pixel) * a.max, a.pixels));
    const long long p = static_cast<long long>(a.count - 1) * a.size;
    const bool last = far ? pixel > p : pixel >= p;
    if (last)
        return static_cast<int>(Div((pixel - p) * kUnits, a.last) + a.count * kUnits - kUnits);
    return static_cast<int>(Div(pixel * kUnits, a.size));
}

QRect WallCoords::Pos2Pixel(const QRect& pos) const
{
    // This only logs; the conversion still runs, and any zero divisor gives 0 through Div.
    if (m_maxX == 0 || m_maxY == 0)
        ORVANE_LOG(4, "Invalid param");
    const bool custom = m_customSize != 0;
    const Axis x = AxisX();
    const Axis y = AxisY();
    QRect out;
    out.setCoords(PosToPixel(x, pos.left(), false, custom), PosToPixel(y, pos.top(), false, custom),
        PosToPixel(x, pos.right(), true, custom), PosToPixel(y, pos.bottom(), true, custom));
    return out;
}

QRect WallCoords::Pixel2Pos(const QRect& pixels) const
{
    // This only logs, as in Pos2Pixel; with a zero width, height or last size the matching results
    // come out as 0.
    if (m_pixelW == 0 || m_pixelH == 0
        || (m_customSize != 0 && (m_screenW == 0 || m_screenH == 0 || m_lastW == 0 || m_lastH == 0)))
        ORVANE_LOG(4, "Invalid param");
    const bool custom = m_customSize != 0;
    const Axis x = AxisX();
    const Axis y = AxisY();
    QRect out;
    out.setCoords(PixelToPos(x, pixels.left(), false, custom), PixelToPos(y, pixels.top(), false, custom),
        PixelToPos(x, pixels.right(), true, custom), PixelToPos(y, pixels.bottom(), true, custom));
    return out;
}
