/*
 * Draws the overview picture centred, plus a light grey outline with a yellow hatched fill for the
 * rectangle the canvas sets through drawRectSlot. Dragging moves the rectangle by the pointer's
 * steps, keeps it inside the picture's area and reports it through moveMapSig relative to the
 * picture's corner.
 */
#include "emap/map_prev_wdt.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "service_manager.h"

namespace {
constexpr double kAreaW = 280;
constexpr double kAreaH = 210;
}

MapPrevWdt::MapPrevWdt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPrevWdt"));
    setAutoFillBackground(true);
}

QString MapPrevWdt::PicturePath()
{
    return QDir(CCommonUtil::GetPicTempDir()).filePath(QStringLiteral("temp.jpg"));
}

double MapPrevWdt::Left() const
{
    // The picture's left edge within the 280-wide area: a 200-wide picture starts at 40.
    return (kAreaW - picWidth) / 2;
}

double MapPrevWdt::Top() const
{
    return (kAreaH - picHeight) / 2;
}

void MapPrevWdt::drawRectSlot(double x, double y, double width, double height)
{
    rectX = x;
    rectY = y;
    rectW = width;
    rectH = height;
    update();
}

void MapPrevWdt::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    // The picture is reread from its file on every paint.
    const QPixmap picture(PicturePath());
    if (!picture.isNull())
        painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(Qt::lightGray));
    painter.setBrush(Qt::NoBrush);
    QPolygonF outline;
    outline << QPointF(rectX, rectY) << QPointF(rectX + rectW, rectY) << QPointF(rectX + rectW, rectY + rectH)
            << QPointF(rectX, rectY + rectH);
    painter.drawPolygon(outline);

    // The fill is cut at the picture's right and bottom edges: with Left() 40, picWidth 200 and a
    // rectangle 100 wide starting at x 180, only 60 is filled.
    double fillW = rectW;
    double fillH = rectH;
    if (rectX + rectW > Left() + picWidth)
        fillW = Left() + picWidth - rectX;
    if (rectY + rectH > Top() + picHeight)
        fillH = Top() + picHeight - rectY;
    painter.fillRect(QRectF(rectX, rectY, fillW, fillH), QBrush(QColor(0xf7, 0xff, 0x57), Qt::Dense4Pattern));
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    lastPos = event->pos();
    event->accept();
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    rectX += p.x() - lastPos.x();
    rectY += p.y() - lastPos.y();
    const double left = Left();
    const double top = Top();
    // Clamped per axis: past the left or top edge the rectangle snaps to that edge, and past the
    // far edge it sits flush against it.
    if (rectX < left)
        rectX = left;
    else if (rectX + rectW > left + picWidth)
        rectX = left + picWidth - rectW;
    if (rectY < top)
        rectY = top;
    else if (rectY + rectH > top + picHeight)
        rectY = top + picHeight - rectH;
    update();
    emit moveMapSig(rectX - left, rectY - top, rectW, rectH);
    QWidget::mouseMoveEvent(event);
    lastPos = p;
}

#include "moc_map_prev_wdt.cpp"
