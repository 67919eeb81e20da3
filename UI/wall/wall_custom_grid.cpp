/*
 * Paints a one-pixel white outline as four lines along the rectangle taken from the frame's
 * geometry, storing that rectangle on each paint so GetRect returns the one last drawn.
 */
#include "wall/wall_custom_grid.h"

#include <QPainter>

WallCustomGrid::WallCustomGrid(QWidget* parent)
    : QFrame(parent)
{
}

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    m_rect = geometry();
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    DrawBorder(painter, m_rect);
    painter.end();
    // The outline replaces the styled panel: the frame's own painting is skipped.
    QWidget::paintEvent(event);
}

void WallCustomGrid::DrawBorder(QPainter& painter, const QRect& r)
{
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

#include "moc_wall_custom_grid.cpp"
