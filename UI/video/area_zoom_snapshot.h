#pragma once
// The picture a pane keeps of an area zoom: the snapshot with the dragged area
// framed in yellow, and that area enlarged to the picture's height beside it.

#include <QImage>
#include <QPoint>
#include <QRect>

// The drag (press and release, in the coordinates of the play area) scaled
// into picture pixels; empty when the play area is.
QRect AreaZoomRect(const QSize& picture, const QRect& playArea, const QPoint& press, const QPoint& release);

// The composite; a null image when the picture stays as taken (no picture,
// an empty play area or an empty drag area).
QImage ComposeAreaZoomPicture(const QImage& picture, const QRect& playArea, const QPoint& press, const QPoint& release);
