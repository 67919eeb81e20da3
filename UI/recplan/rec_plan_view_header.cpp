/*
 * Draws the grid's column headers at a fixed 22-pixel height: section 0 gets only a bottom and
 * right border, section 1 a ruler of planperiods::kQuarters ticks labelled in hours, and any other
 * section nothing.
 */
#include "recplan/rec_plan_view_header.h"

#include <QPainter>

#include "recplan/plan_periods.h"
#include "recplan/rec_plan_delegate.h"

namespace {
constexpr int kHeight = 22;
}

RecPlanViewHeader::RecPlanViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(kHeight);
}

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const double width = right - left + 1;
    // Tick tops are measured in eighths of the height from the top: quarters rise to 7g, half
    // hours to 5g, hours to 3g and every eighth tick to the top; at 22 pixels g is 2, so the tops
    // are 14, 10, 6 and 0, each longer line drawn over the shorter ones.
    const int g = (bottom - top + 1) / 8;
    const QPen line(RecPlanDelegate::LineColor());
    const QPen text(Qt::white);

    painter->save();
    painter->setPen(line);
    if (logicalIndex == 0) {
        painter->drawLine(left, bottom, right, bottom);
        painter->drawLine(right, bottom, right, top);
    } else if (logicalIndex == 1) {
        painter->setPen(text);
        painter->drawText(QPoint(left + 3, top + 4 * g + 2), QStringLiteral("0"));
        painter->setPen(line);
        painter->drawLine(left, bottom, right, bottom);
        for (int i = 1; i <= planperiods::kQuarters; ++i) {
            // Each position is the double fraction i / kQuarters of the width, so rounding does
            // not add up across ticks; only the pen position is truncated.
            const double x = left + i / double(planperiods::kQuarters) * width;
            const int tick = static_cast<int>(x);
            painter->drawLine(tick, bottom, tick, top + 7 * g);
            if (i % 2 == 0)
                painter->drawLine(tick, bottom, tick, top + 5 * g);
            if (i % 4 == 0)
                painter->drawLine(tick, bottom, tick, top + 3 * g);
            if (i % 8 == 0) {
                painter->drawLine(tick, bottom, tick, top);
                if (i < planperiods::kQuarters) {
                    painter->setPen(text);
                    // i / 4 turns a quarter count into an hour, so i = 8 is labelled 2; the last
                    // tick closes the day without a label.
                    painter->drawText(QPoint(static_cast<int>(x + 3), top + 4 * g + 2), QString::number(i / 4));
                    painter->setPen(line);
                }
            }
        }
    }
    painter->restore();
}

#include "moc_rec_plan_view_header.cpp"
