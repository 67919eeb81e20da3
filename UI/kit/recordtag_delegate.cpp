/*
 * Paints the tag list's rows, treating rows of device node type as channel rows and every other
 * row as a tag row. Unlike FileItemDelegate, it paints every column, not only column 0, and it
 * stores the row rectangle from x 0 in paintRect first. sizeHint makes channel rows 34 pixels high
 * and tag rows 48.
 */
#include "kit/recordtag_delegate.h"

#include <QPainter>

#include "kit/record_row_painter.h"
#include "kit/treemodel.h"

namespace {

// Channel rows of the tag list carry the device node type.
bool IsGroupRow(const TreeItem* item)
{
    return item->bean.nodeType == TREE_NODE_DEVICE;
}

} // namespace

RecordTagDelegate::RecordTagDelegate(bool checkable, bool horizontalScroll, QObject* parent)
    : ParentDelegate(parent)
    , m_checkable(checkable)
    , m_horizontalScroll(horizontalScroll)
{
}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    TreeItem* item = TreeModel::ItemFromIndex(index);
    // A missing item is logged and nothing is drawn or stored.
    if (!item) {
        LogNoItem("UI/recordtag_delegate", __LINE__);
        return;
    }
    QRect stored = option.rect;
    stored.setLeft(0);
    item->paintRect = stored;

    const QRect& r = option.rect;
    const int L = r.left();
    const int T = r.top();
    const int R = r.right();
    const int B = r.bottom();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool group = IsGroupRow(item);

    painter->save();

    // The frame reaches 40 pixels left over the indentation.
    const QRect frame(QPoint(L - 40, T + 1), QPoint(R, B));
    const QRect inner(QPoint(L - 39, T + 2), QPoint(R - 1, B - 1));
    // Channel rows never get the framed look; selected or hovered, they keep their flat fill.
    if (selected && !group)
        RecordRow::FillFramed(painter, frame, inner, ThemeColor(66), ThemeColor(65));
    else if (hovered && !group)
        RecordRow::FillFramed(painter, frame, inner, ThemeColor(67), ThemeColor(70));
    else
        painter->fillRect(frame, group ? ThemeColor(71) : ThemeColor(69));

    // Any row with children gets a fold marker at x 0, whatever its type.
    if (item->HasChildren())
        RecordRow::DrawFold(painter, 0, T, item->expanded);

    // Examples: a checkable tag row starts its text at 16 + 20 = 36, and an unchecked channel row
    // at 16 + 8 = 24.
    const int x = 16 + (m_checkable ? 20 : 0) + (group ? 8 : 0);
    QRect whole = RecordRow::WholeRow(r, x);
    QColor color;
    if (selected) {
        color = ThemeColor(8);
        // Leaves 24 pixels per button; only channel rows draw into this rectangle.
        whole.setRight(whole.right() - 24 * item->buttons.size());
    } else if (item->HasChildren() && item->expanded) {
        color = ThemeColor(8);
    } else {
        // An unselected row that is not expanded takes its colour from the item's highlighted
        // flag.
        color = item->highlighted ? ThemeColor(91) : ThemeColor(92);
    }

    if (group) {
        RecordRow::DrawText(painter, whole, color, item->bean.name);
    } else {
        // The last "$"-separated part of a tag's id is its local time.
        const QString id = item->bean.id.toString();
        RecordRow::DrawText(painter, RecordRow::FirstLine(r, x), color, item->bean.name);
        // With no '$', lastIndexOf gives -1 and mid(0) shows the whole id; "a$b$12:30" shows
        // "12:30".
        RecordRow::DrawText(painter, RecordRow::SecondLine(r, x), color, id.mid(id.lastIndexOf(QLatin1Char('$')) + 1));
    }

    if (selected || hovered)
        RecordRow::DrawButtons(painter, r, item, hovered);

    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize fallback(option.rect.width(), 48);
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        LogNoItem("UI/recordtag_delegate", __LINE__);
        return fallback;
    }
    if (index.column() != 0)
        return fallback;
    return QSize(222, IsGroupRow(item) ? 34 : 48);
}

#include "moc_recordtag_delegate.cpp"
