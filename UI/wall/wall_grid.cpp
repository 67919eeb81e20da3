#include "wall/wall_grid.h"

#include <QPainter>

#include "video/layout_manager.h"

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
    m_bDraw = draw;
    update();
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_bDraw)
        return;
    const LayoutArrangement arrangement = LayoutManager::GetArrangement(m_nLayout);
    const int n = qMax(1, arrangement.dimension);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x5e, 0x6a, 0x7a), 1, Qt::DotLine));
    const QRect area = contentsRect();
    for (const LayoutCell& cell : arrangement.cells) {
        const QRect r(area.left() + area.width() * cell.column / n, area.top() + area.height() * cell.row / n,
            area.width() * cell.columnSpan / n, area.height() * cell.rowSpan / n);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
