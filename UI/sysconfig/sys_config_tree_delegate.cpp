/*
 * Paints each row of the configuration page tree itself: a fill chosen by the row's state,
 * stretched left over the indentation, then a fold or unfold picture for rows with children, then
 * the display text. Every row is 24 pixels high.
 */
#include "sysconfig/sys_config_tree_delegate.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {
constexpr int kIndentCover = 72; // the fill also covers the tree's indentation
constexpr int kRowHeight = 24;
} // namespace

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    QColor fill(QStringLiteral("#252f3f"));
    if (option.state & QStyle::State_Selected)
        fill = QColor(QStringLiteral("#339cff"));
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(QStringLiteral("#4cafff"));
    // Reaching 72 px to the left makes the fill cover the tree's indentation instead of starting
    // at the text.
    painter->fillRect(rect.adjusted(-kIndentCover, 0, 0, 0), fill);

    // The internal pointer is read as a QTreeWidgetItem, which holds for a QTreeWidget's own
    // model.
    const auto* item = static_cast<const QTreeWidgetItem*>(index.internalPointer());
    if (item && item->childCount() > 0) {
        const QTreeWidget* tree = item->treeWidget();
        const QPixmap fold(tree && item->isExpanded() ? QStringLiteral(":/pic/tree/tree_unfold_normal.png")
                                                      : QStringLiteral(":/pic/tree/tree_fold_normal.png"));
        // The 23 px picture sits 25 px left of the text and is centred vertically; for a row from
        // top 0 to bottom 23 that gives 0 + (23 - 0 - 23) / 2 = 0.
        painter->drawPixmap(rect.left() - 25, rect.top() + (rect.bottom() - rect.top() - 23) / 2, fold);
    }

    const QPen pen = painter->pen();
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->setPen(pen);
}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The width follows the view's option and only the height is fixed.
    return QSize(option.rect.width(), kRowHeight);
}

#include "moc_sys_config_tree_delegate.cpp"
