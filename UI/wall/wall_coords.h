#pragma once
// The three coordinate systems of a wall canvas and the conversions between
// them: position units (the wall's own, 10080 per screen), canvas pixels of
// the drawn wall, and real pixels of the whole wall. Plain values, no widget:
// the canvas keeps one and tests call it directly.
//
// Every rule truncates toward zero in the order the canvas has always used;
// intermediate products are 64-bit so that walls of many 4K screens do not
// overflow, and a zero divisor gives 0 instead of a crash.

#include <QRect>

#include "records_wall.h"

class WallCoords {
public:
    // Columns, rows, the custom sizes and the real pixel size of a wall. The
    // pixel size comes from the screen format unless the wall gives its own
    // sizes; an unknown format keeps the previous pixel size. Returns whether
    // the format was known (always true with custom sizes).
    bool SetWall(const CVideoWallInfo& wall);
    // The canvas widget's size; the drawn wall fits into it.
    void SetWidgetSize(int width, int height);

    int MaxX() const { return m_maxX; }
    int MaxY() const { return m_maxY; }
    // Pointers the windows read at each use, so a new wall size applies at once.
    const int* MaxXPtr() const { return &m_maxX; }
    const int* MaxYPtr() const { return &m_maxY; }
    int PixelWidth() const { return m_pixelW; }
    int PixelHeight() const { return m_pixelH; }
    const int* PixelWidthPtr() const { return &m_pixelW; }
    const int* PixelHeightPtr() const { return &m_pixelH; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    // The drawn wall in the widget, from its top-left corner.
    int CanvasWidth() const;
    int CanvasHeight() const;

    int Pos2ScreenX(int x) const;
    int Pos2ScreenY(int y) const;
    int Screen2PosX(int x) const;
    int Screen2PosY(int y) const;
    QRect Pos2Screen(const QRect& pos) const;
    QRect Pos2Pixel(const QRect& pos) const;
    QRect Pixel2Pos(const QRect& pixels) const;

private:
    struct Axis {
        int count; // columns or rows
        int max; // maximum position
        int canvas; // canvas width or height
        int pixels; // real pixels
        int size; // custom size of every screen but the last
        int last; // custom size of the last screen
    };
    Axis AxisX() const;
    Axis AxisY() const;
    bool Uneven(const Axis& a) const;
    // Where the last screen starts on the canvas (uneven custom sizes).
    static long long LastStart(const Axis& a);
    static int PosToScreen(const Axis& a, int pos, const char* what);
    static int ScreenToPos(const Axis& a, int x, const char* what);
    static int PosToPixel(const Axis& a, int pos, bool far, bool custom);
    static int PixelToPos(const Axis& a, int pixel, bool far, bool custom);

    int m_maxX = WALL_POS_UNITS_PER_SCREEN;
    int m_maxY = WALL_POS_UNITS_PER_SCREEN;
    int m_pixelW = 0;
    int m_pixelH = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_customSize = 0;
    int m_screenW = 0;
    int m_screenH = 0;
    int m_lastW = 0;
    int m_lastH = 0;
    int m_widgetW = 0;
    int m_widgetH = 0;
};
