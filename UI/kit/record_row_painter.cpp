/*
 * Geometry and painting helpers for two-line record rows: rectangles for the whole row and for
 * each text line starting at a given x, a framed fill, right-aligned row buttons, the fold arrow
 * and single-line text. Pictures come through the delegates' shared pixmap cache.
 */
#include "kit/record_row_painter.h"

#include <QPainter>

#include "kit/parent_delegate.h"
#include "kit/tree_item.h"

namespace RecordRow {

QRect WholeRow(const QRect& r, int x)
{
    return QRect(QPoint(x, r.top()), QPoint(r.right(), r.bottom()));
}

QRect FirstLine(const QRect& r, int x)
{
    const int T = r.top();
    const int B = r.bottom();
    // Example: with top 0 and bottom 39, the first line spans y 4 to 21.
    return QRect(QPoint(x, T + 4), QPoint(r.right(), T + 3 + (B - T - 3) / 2));
}

QRect SecondLine(const QRect& r, int x)
{
    // The lower half of the row, as tall as the first line's box: a box of a
    // quarter row would cut the text's top and bottom off.
    const int T = r.top();
    const int B = r.bottom();
    // With top 0 and bottom 39, M is 20, so the second line spans y 20 to 35.
    const int M = T + (B - T + 1) / 2;
    return QRect(QPoint(x, M), QPoint(r.right(), B - 4));
}

void FillFramed(QPainter* painter, const QRect& frame, const QRect& inner, const QColor& frameColor,
                const QColor& innerColor)
{
    painter->fillRect(frame, frameColor);
    painter->fillRect(inner, innerColor);
}

void DrawButtons(QPainter* painter, const QRect& r, const TreeItem* item, bool hovered)
{
    // Centres a 23-pixel-high picture vertically in the row.
    const int y = r.top() + (r.bottom() - r.top() - 23) / 2;
    for (int k = 0; k < item->buttons.size(); ++k) {
        // The hover icon is used only when the row is hovered, k is the hovered button and a hover
        // icon exists for k; otherwise the button's own picture is used.
        const bool hot = hovered && k == item->hoverButton && k < item->hoverIcons.size();
        const QString& path = hot ? item->hoverIcons.at(k) : item->buttons.at(k).second;
        // Buttons run leftwards from the right edge, 24 px apart: k=0 at right-29, k=1 at
        // right-53.
        painter->drawPixmap(r.right() - 29 - 24 * k, y, ParentDelegate::CachedPixmap(path));
    }
}

void DrawFold(QPainter* painter, int x, int top, bool expanded)
{
    // The arrow sits 5 px below the given top.
    painter->drawPixmap(x, top + 5,
                        ParentDelegate::CachedPixmap(expanded ? QStringLiteral(":/pic/button/playback_tree_fold.png")
                                         : QStringLiteral(":/pic/button/playback_tree_unfold.png")));
}

void DrawText(QPainter* painter, const QRect& rect, const QColor& color, const QString& text)
{
    painter->setPen(color);
    // The text is kept on one line and centred vertically in the box.
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace RecordRow
