/*
 * Draws the alarm tables' level cell and gives the painter back its pen and brush as it found
 * them.
 */
#include "alarmrecord/alarm_level_painter.h"

#include <QPainter>

#include "alarmrecord/alarm_vocabulary.h"

void PaintAlarmLevel(QPainter* painter, const QRect& rect, int level)
{
    const int top = rect.top();
    const int h = rect.bottom() - top;
    const QString text = AlarmVocabulary::GetAlarmLevelName(level);
    const int w = AlarmVocabulary::GetTextWidth(painter, text);
    const int cx = (rect.left() + rect.right()) / 2;
    // The square's top is top + (h - 11) / 2: for a cell from y 0 to 29, h is 29, the square's top
    // is 9 and the baseline is 20. The text ends at cx - 11, 5 pixels left of the square at cx -
    // 6.
    painter->drawText(cx - 11 - w, top + (h - 11) / 2 + 11, text);
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QColor(255, 255, 255));
    painter->setBrush(AlarmVocabulary::GetAlarmLevelColor(level));
    painter->drawRoundedRect(QRect(cx - 6, top + (h - 11) / 2, 12, 12), 2, 2);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(brush);
    painter->setPen(pen);
}
