#pragma once
// Geometry and pieces shared by the two-line row delegates of the playback lists.

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;
class TreeItem;

namespace RecordRow {

// Text rectangles reaching from x to the right edge of the row: the whole
// row, its upper line and its lower line, each tall enough for a line of text.
QRect WholeRow(const QRect& r, int x);
QRect FirstLine(const QRect& r, int x);
QRect SecondLine(const QRect& r, int x);

// Frame and inside of a selected or hovered row, or the plain frame.
void FillFramed(QPainter* painter, const QRect& frame, const QRect& inner, const QColor& frameColor,
                const QColor& innerColor);
// Node buttons from the right edge leftwards, hover pictures where due.
void DrawButtons(QPainter* painter, const QRect& r, const TreeItem* item, bool hovered);
// Fold marker at (x, top + 5) following the node's expanded flag.
void DrawFold(QPainter* painter, int x, int top, bool expanded);
void DrawText(QPainter* painter, const QRect& rect, const QColor& color, const QString& text);

} // namespace RecordRow
