/*
 * Paints each grid cell by hand. The bars come from the plan pointer, not from model data; only
 * the row label uses the model. Rows at or beyond kDayRows get the holiday fill. Column 1 maps
 * each slot's start and end seconds to x positions across the cell width. Column 0 prints the
 * display text after an indent.
 */
#include "recplan/rec_plan_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "recplan/plan_periods.h"

namespace {
constexpr int kBarTop = 3;
constexpr int kBarBottom = 18;
constexpr int kBarZone = 22;
constexpr int kLabelIndent = 20;
} // namespace

RecPlanDelegate::RecPlanDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

const QColor& RecPlanDelegate::LineColor()
{
    static const QColor color(0x4D, 0x57, 0x66);
    return color;
}

const QColor& RecPlanDelegate::BarColor()
{
    static const QColor color(0x8A, 0xC9, 0xE5);
    return color;
}

const QColor& RecPlanDelegate::HolidayFill()
{
    static const QColor color(0x15, 0x21, 0x32);
    return color;
}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& rect = option.rect;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const int width = right - left + 1;
    const int row = index.row();

    // The painter state is saved here and restored at the end, so the white pen set below does not
    // leak into other cells.
    painter->save();
    if (row >= planperiods::kDayRows)
        painter->fillRect(rect, HolidayFill());

    if (index.column() == 1 && m_pPlan) {
        if (const CPlanSection* sections = planperiods::RowSections(*m_pPlan, row)) {
            for (int i = 0; i < planperiods::kSlots; ++i) {
                const int s = planperiods::Seconds(sections[i].strStart);
                const int e = planperiods::Seconds(sections[i].strEnd);
                // A slot whose start and end both parse to zero is empty and draws nothing.
                if (s == 0 && e == 0)
                    continue;
                // Seconds scale linearly across the cell. A start at half of kDaySeconds in a
                // 600-pixel cell lands at left + 300.
                const int x1 = left + static_cast<int>(double(s) / planperiods::kDaySeconds * width);
                const int x2 = left + static_cast<int>(double(e) / planperiods::kDaySeconds * width);
                painter->fillRect(QRect(QPoint(x1, top + kBarTop), QPoint(x2, top + kBarBottom)), BarColor());
            }
        }
    }

    // One-pixel lines as fills: the raster engine strokes a line ten times slower,
    // and a drag repaints the row at every quarter.
    const QColor& line = LineColor();
    painter->fillRect(QRect(left, bottom, width, 1), line);
    // The right border spans only the bar zone, kBarZone + 1 pixels, so an enlarged row's editor
    // area below it stays open.
    painter->fillRect(QRect(right, top, 1, kBarZone + 1), line);
    // The marked row gets a line at top + kBarZone, just under its bars, which separates them from
    // the editor placed in the enlarged part.
    if (row == m_nSelRow)
        painter->fillRect(QRect(left, top + kBarZone, width, 1), line);

    if (index.column() == 1) {
        // A tick is drawn at every fourth quarter, from i = 4 up to kQuarters. The last tick falls
        // on the cell's right edge.
        for (int i = 4; i <= planperiods::kQuarters; i += 4) {
            const int x = static_cast<int>(double(i) / planperiods::kQuarters * width + left);
            painter->fillRect(QRect(x, top, 1, kBarZone + 1), line);
        }
    }
    painter->setPen(Qt::white);

    if (index.column() == 0) {
        // The label is centred vertically in the bar zone, not in the whole row, so it stays
        // beside the bars when the row is enlarged.
        const QRect textRect(QPoint(left + kLabelIndent, top), QPoint(right, top + kBarZone));
        QApplication::style()->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
            QApplication::palette(), true, index.data(Qt::DisplayRole).toString(), QPalette::NoRole);
    }
    painter->restore();
}

#include "moc_rec_plan_delegate.cpp"
