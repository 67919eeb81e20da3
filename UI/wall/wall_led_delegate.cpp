/*
 * Paints LED list rows without a focus frame, with a dark bottom rule and the row's own text
 * colour kept when selected.
 */
#include "wall/wall_led_delegate.h"

#include <QPainter>

WallLedDelegate::WallLedDelegate(QObject* parent)
    : NoFocusDelegate(parent)
{
}

void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // Clearing the focus state keeps the style from drawing a focus rectangle.
    opt.state &= ~QStyle::State_HasFocus;
    // A row without a colour of its own keeps the style's selected text colour.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid() && foreground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(foreground.value<QBrush>().color()));

    const QPen pen = painter->pen();
    painter->setPen(QColor(0x3e, 0x3e, 0x3e));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(pen);

    QStyledItemDelegate::paint(painter, opt, index);
}

#include "moc_wall_led_delegate.cpp"
