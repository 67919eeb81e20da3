/*
 * Paints table cells through the standard delegate with the focus state cleared and the model's
 * text colour used for selected rows, then draws a line along each cell's bottom edge. Every row's
 * size hint is the option's width by m_rowHeight, whatever the index.
 */
#include "kit/no_focus_delegate.h"

#include <QPainter>

#include "common/common_def.h"

NoFocusDelegate::NoFocusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void NoFocusDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;

    // Selected rows keep the model's text colour; a model without one keeps the style's.
    const QVariant foreground = index.model() ? index.model()->data(index, Qt::ForegroundRole) : QVariant();
    // The brush's colour is set for every colour group, so active and inactive selections look
    // alike.
    if (foreground.isValid() && foreground.canConvert<QBrush>())
        opt.palette.setBrush(
            QPalette::All, QPalette::HighlightedText, QBrush(foreground.value<QBrush>().color()));

    QStyledItemDelegate::paint(painter, opt, index);

    const QPen oldPen = painter->pen();
    painter->setPen(THEME_COLORS[107 - 1]);
    painter->drawLine(opt.rect.left(), opt.rect.bottom(), opt.rect.right(), opt.rect.bottom());
    painter->setPen(oldPen);
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), m_rowHeight);
}

#include "moc_no_focus_delegate.cpp"
