/*
 * Builds the area-zoom picture: AreaZoomRect scales a drag made over the play area into picture
 * pixels, and ComposeAreaZoomPicture frames that rectangle on a copy of the picture and puts the
 * rectangle, enlarged to the picture's height, to its right.
 */
#include "video/area_zoom_snapshot.h"

#include <QPainter>

#include <algorithm>

QRect AreaZoomRect(const QSize& picture, const QRect& playArea, const QPoint& press, const QPoint& release)
{
    // The corners' span; 64-bit so that large pictures cannot overflow.
    const qint64 aw = qint64(playArea.right()) + 1 - playArea.left();
    const qint64 ah = qint64(playArea.bottom()) + 1 - playArea.top();
    if (aw == 0 || ah == 0)
        return QRect();
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    // Each coordinate scales by picture size over area span: a 1920-wide picture in a 960-wide
    // area maps x 100 and 300 to 200 and 600, giving a rectangle from 200 to 599.
    const int px = int(w * press.x() / aw);
    const int rx = int(w * release.x() / aw);
    const int py = int(h * press.y() / ah);
    const int ry = int(h * release.y() / ah);
    return QRect(QPoint(std::min(px, rx), std::min(py, ry)), QPoint(std::max(px, rx) - 1, std::max(py, ry) - 1));
}

QImage ComposeAreaZoomPicture(const QImage& picture, const QRect& playArea, const QPoint& press, const QPoint& release)
{
    if (picture.isNull())
        return QImage();
    const QRect area = AreaZoomRect(picture.size(), playArea, press, release);
    // A click without a drag gives equal corners, so the rectangle has zero size and the picture
    // stays as taken.
    if (area.isNull())
        return QImage();
    const QImage cut = picture.copy(area);
    if (cut.height() == 0)
        return QImage();
    const int h = picture.height();
    const QImage scaled
        = cut.scaled(int(qint64(cut.width()) * h / cut.height()), h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage marked = picture.convertToFormat(QImage::Format_RGB32);
    {
        // The painter is scoped so it has finished drawing on the copy before the copy goes into
        // the composite.
        QPainter painter(&marked);
        painter.setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine));
        painter.drawRect(area);
    }
    QImage composite(picture.width() + scaled.width(), h, QImage::Format_RGB32);
    QPainter painter(&composite);
    painter.drawImage(0, 0, marked);
    painter.drawImage(picture.width(), 0, scaled);
    return composite;
}
