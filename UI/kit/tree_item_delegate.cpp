/*
 * Paints one tree row in column 0 and sizes rows for horizontal scrolling. paint records the row
 * rectangle for every column. It then draws the background, the node icon with its overlays, the
 * check box and the elided name. When the row is hovered or selected, or buttons are always shown,
 * it also draws the node's button strip and stores where that strip starts, so hit tests can find
 * the buttons. Pixmaps come from CachedPixmap and colours from ThemeColor.
 */
#include "kit/tree_item_delegate.h"

#include <QApplication>
#include <QPainter>

#include "kit/treemodel.h"

namespace {

const char* const kCheckedPic = ":/pic/widget/checkbox_checked_normal.png";
const char* const kUncheckedPic = ":/pic/widget/checkbox_unchecked_normal.png";
const char* const kUnfoldPic = ":/pic/tree/tree_unfold_node.png";
const char* const kFoldPic = ":/pic/tree/tree_fold_node.png";
const char* const kFolderOpenPic = ":/pic/widget/folder_expand.png";
const char* const kFolderClosedPic = ":/pic/widget/folder_unexpand.png";

const int kRowHeight = 28;
const int kButtonCell = 24;

// Top-left corner that centres a picture in a cell; pictures are smaller than
// the row (16 px on 28), so placing them from the row's top would lift them
// above the text line.
QPoint CentredIn(const QRect& cell, const QPixmap& pixmap)
{
    // Divides by the device pixel ratio so the picture is centred by its logical size; a 32 px
    // picture at ratio 2 counts as 16 px.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    return QPoint(
        cell.left() + (cell.width() - size.width()) / 2, cell.top() + (cell.height() - size.height()) / 2);
}

} // namespace

TreeItemDelegate::TreeItemDelegate(bool checkable, bool horizontalScroll, bool showLines,
                                   bool alwaysShowButtons, QObject* parent)
    : ParentDelegate(parent)
    , m_showLines(showLines)
    , m_checkable(checkable)
    , m_horizontalScroll(horizontalScroll)
    , m_alwaysShowButtons(alwaysShowButtons)
{
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        LogNoItem("UI/treeviewex", __LINE__);
        return;
    }
    // The rectangle is stored for every column before columns other than 0 return.
    item->paintRect = option.rect;
    if (index.column() != 0)
        return;

    const QRect& r = option.rect;
    const int L = r.left();
    const int T = r.top();
    const int B = r.bottom();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    painter->save();

    // Top-level rows draw their own fold marker over the branch area.
    if (m_showLines && !index.parent().isValid()) {
        // The fill spans 19 px on each side of the row's left edge and covers the branch area in
        // the plain row colour before the marker is drawn on it.
        const QRect fold(QPoint(L - 19, T + (B - T - 23) / 2 - 2), QPoint(L + 19, T + 23));
        painter->fillRect(fold, ThemeColor(7));
        if (item->HasChildren()) {
            // Centred in the branch column left of the row, where the view
            // draws the markers of the lower levels.
            const QPixmap marker = CachedPixmap(item->expanded ? kUnfoldPic : kFoldPic);
            painter->drawPixmap(CentredIn(QRect(L - 19, T, 19, r.height()), marker), marker);
        }
    }

    painter->fillRect(r, selected ? ThemeColor(5) : hovered ? ThemeColor(6) : ThemeColor(7));

    // Folder nodes get their icon here from the expanded flag, so an empty folder always shows
    // closed. This runs before the text offset below is computed, and that offset counts the icon.
    if (item->bean.nodeType == TREE_NODE_FOLDER)
        item->icon = QString::fromLatin1(item->HasChildren() && item->expanded ? kFolderOpenPic : kFolderClosedPic);

    // Icon and overlays share one top-left corner, centred on the row by the icon's height.
    const int x0 = m_checkable ? L + 20 : L;
    // For a 28 px row, bottom minus top is 27, so the cells start 2 px below the top and span T +
    // 2 to T + 25.
    const int y0 = T + (B - T - 23) / 2; // top of the 24 px button cells
    const QPixmap iconPixmap = CachedPixmap(item->icon);
    // -1 marks a row without an icon; the overlays are then each centred by their own height.
    const int iconTop = iconPixmap.isNull() ? -1 : CentredIn(r, iconPixmap).y();
    if (!iconPixmap.isNull())
        painter->drawPixmap(x0, iconTop, iconPixmap);
    for (const QString& overlay : qAsConst(item->overlayIcons)) {
        const QPixmap overlayPixmap = CachedPixmap(overlay);
        if (!overlayPixmap.isNull())
            painter->drawPixmap(x0, iconTop >= 0 ? iconTop : CentredIn(r, overlayPixmap).y(), overlayPixmap);
    }

    if (m_checkable) {
        // The model reports Checked or Unchecked only.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const QPixmap box = CachedPixmap(QString::fromLatin1(checked ? kCheckedPic : kUncheckedPic));
        // The box sits 3 px in, within the 20 px that the check column takes from the text.
        painter->drawPixmap(L + 3, CentredIn(r, box).y(), box);
    }

    // For example, a checkable row with an icon starts its text 44 px in.
    const int offset = (m_checkable ? 20 : 0) + (item->icon.isEmpty() ? 0 : 24);
    QRect textRect = r.adjusted(offset, 0, 0, 0);
    // While buttons may show, the text gives up 24 px per button, so 72 px for three buttons.
    if (selected || hovered)
        textRect.setRight(textRect.right() - kButtonCell * item->buttons.size());
    const QString text = index.data(item->textRole).toString();
    const QFontMetrics fm = painter->fontMetrics();
    const QString elided = fm.elidedText(text, Qt::ElideRight, textRect.width());
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap;
    // Text roles other than 0 add AlignAbsolute, so left stays left in right-to-left layouts.
    if (item->textRole != 0)
        flags |= Qt::AlignAbsolute;
    const QPen oldPen = painter->pen();
    painter->setPen(ThemeColor(8));
    painter->drawText(textRect, flags, elided);
    painter->setPen(oldPen);
    // Uses the width of the text actually drawn plus a 6 px gap, so the buttons follow a short
    // name directly instead of sitting at the row's end.
    const int textWidth = fm.horizontalAdvance(elided) + 6;

    if (m_alwaysShowButtons || selected || hovered) {
        const int S = L + offset + textWidth;
        for (int k = 0; k < item->buttons.size(); ++k) {
            const QRect cell(S + kButtonCell * k, y0, kButtonCell, kButtonCell);
            QPixmap picture;
            // The highlight and hover picture apply only to the button under the pointer, and only
            // when a hover icon exists for it.
            if (hovered && k == item->hoverButton && k < item->hoverIcons.size()) {
                painter->fillRect(cell, ThemeColor(5));
                picture = CachedPixmap(item->hoverIcons.at(k));
            } else {
                picture = CachedPixmap(item->buttons.at(k).second);
            }
            if (!picture.isNull())
                painter->drawPixmap(CentredIn(cell, picture), picture);
        }
        // buttonsLeft changes only when the strip is drawn; a row never drawn with buttons keeps
        // INT_MAX.
        item->buttonsLeft = S;
    }

    painter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Without horizontal scrolling a row takes the offered width, so the view never needs to
    // scroll sideways.
    const QSize fallback(option.rect.width(), kRowHeight);
    if (!m_horizontalScroll)
        return fallback;
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        LogNoItem("UI/treeviewex", __LINE__);
        return fallback;
    }
    if (index.column() != 0)
        return fallback;
    // For example, a checkable leaf with a 100 px name and two buttons needs 34 + 20 + 100 + 2 +
    // 48 = 204 px, or the offered width if that is wider.
    const int base = (item->HasChildren() ? 48 : 34) + (m_checkable ? 20 : 0);
    const QFontMetrics fm(QApplication::font());
    // The text is measured with the application font, not the painter's.
    const int width = base + fm.boundingRect(index.data(Qt::DisplayRole).toString()).width() + 2
        + kButtonCell * item->buttons.size();
    return QSize(qMax(width, fallback.width()), kRowHeight);
}

#include "moc_tree_item_delegate.cpp"
