/*
 * Paints column 0 of each recording-list row: a background, a fold marker for channel and
 * organisation rows with children, the icon and its overlays, the text on one or two lines, and
 * the node buttons when the row is selected or hovered. Before any drawing, every column stores
 * the row rectangle, moved to start at x 0, in the item's paintRect. sizeHint makes rows with an
 * icon 48 pixels high and rows without one 34.
 */
#include "kit/records_filedelegate.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include "kit/record_row_painter.h"
#include "kit/treemodel.h"
#include "service_manager.h"

FileItemDelegate::FileItemDelegate(bool checkable, bool horizontalScroll, QObject* parent)
    : ParentDelegate(parent)
    , m_checkable(checkable)
    , m_horizontalScroll(horizontalScroll)
{
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // A missing item means nothing is painted and no rectangle is stored.
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    // This runs for every column, including those that return below, and the left edge set to 0
    // makes the stored rectangle span the indentation.
    QRect stored = option.rect;
    stored.setLeft(0);
    item->paintRect = stored;
    if (index.column() != 0)
        return;

    const QRect& r = option.rect;
    const int L = r.left();
    const int T = r.top();
    const int R = r.right();
    const int B = r.bottom();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool hasIcon = !item->icon.isEmpty();
    const int type = item->bean.nodeType;

    painter->save();

    // The frame reaches left over the indentation, so child rows look flush.
    const QRect frame(QPoint(L - 60, T + 1), QPoint(R, B));
    const QRect inner(QPoint(L - 59, T + 2), QPoint(R - 1, B - 1));
    // Only rows with an icon get the framed selected or hover look; rows without one keep the flat
    // fill by node type even while selected.
    if (selected && hasIcon)
        RecordRow::FillFramed(painter, frame, inner, ThemeColor(66), ThemeColor(65));
    else if (hovered && hasIcon)
        RecordRow::FillFramed(painter, frame, inner, ThemeColor(67), ThemeColor(70));
    else
        painter->fillRect(frame, type == TREE_NODE_VIDEO ? ThemeColor(68)
                                 : type == TREE_NODE_ORG ? ThemeColor(72)
                                                         : ThemeColor(69));

    // The fold marker sits at x 0 for video nodes and at x 5 for organisation nodes; other types
    // never get one.
    if (item->HasChildren() && (type == TREE_NODE_VIDEO || type == TREE_NODE_ORG))
        RecordRow::DrawFold(painter, type == TREE_NODE_VIDEO ? 0 : 5, T, item->expanded);

    // Centres a 23-pixel-high icon: for a row with T 100 and B 147, iconY is 100 + (47 - 23) / 2 =
    // 112.
    const int iconY = T + (B - T - 23) / 2;
    if (hasIcon)
        painter->drawPixmap(20, iconY, CachedPixmap(item->icon));
    // Becomes true once any non-empty overlay is drawn, which changes the text colour only for an
    // unselected row that is not expanded.
    bool marked = false;
    for (const QString& overlay : qAsConst(item->overlayIcons)) {
        if (overlay.isEmpty())
            continue;
        painter->drawPixmap(20, iconY, CachedPixmap(overlay));
        marked = true;
    }

    const int x = TextLeft(type, m_checkable);

    QRect whole = RecordRow::WholeRow(r, x);
    QColor color;
    if (selected) {
        color = ThemeColor(8);
        // Leaves 24 pixels per node button at the right edge, e.g. 72 for three buttons. Only the
        // single-line rectangle shrinks; the two line rectangles keep their full width.
        whole.setRight(whole.right() - 24 * item->buttons.size());
    } else if (item->HasChildren() && item->expanded) {
        color = ThemeColor(8);
    } else {
        color = marked ? ThemeColor(91) : ThemeColor(73);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (hasIcon) {
        // A recording row shows its start time above its end time.
        const int tilde = text.indexOf(QLatin1Char('~'));
        const QString first = tilde < 0 ? text : text.left(tilde);
        const QString second = tilde < 0 ? text : text.mid(tilde + 1);
        RecordRow::DrawText(painter, RecordRow::FirstLine(r, x), color, first);
        RecordRow::DrawText(painter, RecordRow::SecondLine(r, x), color, second);
    } else {
        RecordRow::DrawText(painter, whole, color, text);
    }

    if (selected || hovered)
        RecordRow::DrawButtons(painter, r, item, hovered);

    // Matches the save above, so pens, fonts and clips set here or in the helpers do not reach the
    // next row.
    painter->restore();
}

int FileItemDelegate::TextLeft(int nodeType, bool checkable)
{
    const int x = checkable ? 44 : 24;
    // Examples: a checkable organisation row starts at 44 + 4 = 48, an unchecked video row at 24 -
    // 4 = 20, and any other type at 24 + 30 = 54.
    return x + (nodeType == TREE_NODE_ORG ? 4 : nodeType == TREE_NODE_VIDEO ? -4 : 30);
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A missing item and any column other than 0 both get the option's width and a height of 48.
    const QSize fallback(option.rect.width(), 48);
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
                                reinterpret_cast<unsigned long long>(QThread::currentThreadId()), 4,
                                "UI/records_filedelegate", __LINE__, "%s", "pTreeItem is null");
        return fallback;
    }
    if (index.column() != 0)
        return fallback;
    // Column 0 gets a fixed width of 222, whatever the option's width.
    return QSize(222, item->icon.isEmpty() ? 34 : 48);
}

#include "moc_records_filedelegate.cpp"
