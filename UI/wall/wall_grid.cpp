/*
 * Turns a window layout code into the dotted lines that split a pane cell. Each layout is a square
 * of n by n units: even layouts have full lines at every unit, and the others a fixed list of
 * segments. SplitLines scales the units to the frame's pixels, and paintEvent draws them over the
 * frame while m_bLines is set.
 */
#include "wall/wall_grid.h"

#include <QPainter>

namespace {

// End points of one split line, counted in units from the top-left corner.
struct Segment {
    int x1, y1, x2, y2; // in units
};

// Lines of the layouts that split evenly: n units, full lines at 1 .. n - 1.
int EvenUnits(int layout)
{
    switch (layout) {
    case 1:
    case 3:
        return 2;
    case 2:
    case 11:
        return 3;
    case 15:
        return 4;
    case 17:
        return 5;
    case 19:
        return 6;
    case 20:
        return 8;
    default:
        return 0;
    }
}

// Units and partial lines of the other layouts.
int PartialLines(int layout, QVector<Segment>& lines)
{
    switch (layout) {
    case 4:
        lines = { { 1, 0, 1, 3 }, { 1, 2, 3, 2 }, { 2, 2, 2, 3 } };
        return 3;
    case 6:
        lines = { { 1, 0, 1, 3 }, { 2, 0, 2, 3 }, { 1, 1, 2, 1 }, { 1, 2, 2, 2 } };
        return 3;
    case 7:
        lines = { { 1, 0, 1, 3 }, { 2, 0, 2, 3 }, { 2, 1, 3, 1 }, { 2, 2, 3, 2 } };
        return 3;
    case 8:
        lines = { { 2, 0, 2, 3 }, { 2, 1, 3, 1 }, { 0, 2, 3, 2 }, { 1, 2, 1, 3 } };
        return 3;
    case 9:
        lines = { { 1, 0, 1, 3 }, { 2, 0, 2, 3 }, { 1, 1, 3, 1 }, { 1, 2, 3, 2 } };
        return 3;
    case 10:
        lines = { { 3, 0, 3, 4 }, { 0, 3, 4, 3 }, { 3, 1, 4, 1 }, { 3, 2, 4, 2 }, { 1, 3, 1, 4 }, { 2, 3, 2, 4 } };
        return 4;
    case 12:
        lines = { { 4, 0, 4, 5 }, { 0, 4, 5, 4 }, { 4, 1, 5, 1 }, { 4, 2, 5, 2 }, { 4, 3, 5, 3 }, { 1, 4, 1, 5 },
            { 2, 4, 2, 5 }, { 3, 4, 3, 5 } };
        return 5;
    case 13:
        lines = { { 2, 0, 2, 4 }, { 0, 2, 4, 2 }, { 0, 3, 4, 3 }, { 1, 2, 1, 4 }, { 3, 2, 3, 4 } };
        return 4;
    case 14:
        lines = { { 0, 1, 4, 1 }, { 0, 2, 1, 2 }, { 3, 2, 4, 2 }, { 0, 3, 4, 3 }, { 1, 0, 1, 4 }, { 2, 0, 2, 1 },
            { 2, 3, 2, 4 }, { 3, 0, 3, 4 } };
        return 4;
    case 16:
        lines = { { 0, 1, 5, 1 }, { 0, 2, 1, 2 }, { 4, 2, 5, 2 }, { 0, 3, 1, 3 }, { 4, 3, 5, 3 }, { 0, 4, 5, 4 },
            { 1, 0, 1, 5 }, { 2, 0, 2, 1 }, { 2, 4, 2, 5 }, { 3, 0, 3, 1 }, { 3, 4, 3, 5 }, { 4, 0, 4, 5 } };
        return 5;
    default:
        return 0;
    }
}

} // namespace

WallGrid::WallGrid(QWidget* parent)
    : QFrame(parent)
{
}

void WallGrid::SetLayout(int layout)
{
    m_nLayout = layout;
    update();
}

void WallGrid::SetDrawLines(bool draw)
{
    m_bLines = draw;
    update();
}

QVector<QLine> WallGrid::SplitLines(int layout, int width, int height)
{
    QVector<QLine> out;
    // Even layouts are tried first; a result of 0 falls through to the partial table.
    if (const int n = EvenUnits(layout)) {
        // Integer division leaves any remainder past the last line: a width of 100 in three units
        // puts lines at 33 and 66.
        const int u = width / n;
        const int v = height / n;
        for (int i = 1; i < n; ++i)
            out.append(QLine(i * u, 0, i * u, height - 1));
        // Layouts 1 and 2 get only vertical lines, splitting the frame into columns; the other
        // even layouts get lines in both directions.
        if (layout != 1 && layout != 2) {
            for (int j = 1; j < n; ++j)
                out.append(QLine(0, j * v, width - 1, j * v));
        }
        return out;
    }
    QVector<Segment> lines;
    const int n = PartialLines(layout, lines);
    if (n == 0)
        return out;
    const int u = width / n;
    const int v = height / n;
    // Example: layout 4 in a 300 by 300 frame has u = v = 100 and gives (100,0)-(100,300),
    // (100,200)-(300,200) and (200,200)-(200,300).
    for (const Segment& s : lines)
        out.append(QLine(s.x1 * u, s.y1 * v, s.x2 * u, s.y2 * v));
    return out;
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    // The frame is painted first so that the lines lie over it.
    QFrame::paintEvent(event);
    if (!m_bLines)
        return;
    const QVector<QLine> lines = SplitLines(m_nLayout, geometry().width(), geometry().height());
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    painter.drawLines(lines);
}

#include "moc_wall_grid.cpp"
