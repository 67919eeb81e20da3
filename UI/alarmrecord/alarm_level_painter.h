#pragma once
// The level cell of the alarm tables: the level's name ending 11 pixels left
// of the cell's centre and a 12-pixel square in the level's colour.

#include <QRect>

class QPainter;

void PaintAlarmLevel(QPainter* painter, const QRect& rect, int level);
