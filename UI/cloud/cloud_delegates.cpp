/*
 * Two delegates reuse DecodeDelegate with their model's operation column: 7 for own devices and 8
 * for shared ones, the last column in each. CloudManageDelegate paints management rows without
 * focus, with a separator line along the bottom, and keeps the model's text colour on selected
 * rows.
 */
#include "cloud/cloud_delegates.h"

#include <QPainter>

#include "cloud/cloud_models.h"

DecodeCloudDelegate::DecodeCloudDelegate(DecodeManagerViewEx* view, QObject* parent)
    : DecodeDelegate(view, parent, CloudDevModelEx::ColOperate)
{
}

DecodeCloudShareDelegate::DecodeCloudShareDelegate(DecodeManagerViewEx* view, QObject* parent)
    : DecodeDelegate(view, parent, CloudShareDevModelEx::ColOperate)
{
}

CloudManageDelegate::CloudManageDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CloudManageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // The focus frame is dropped. A selected row keeps its online or offline colour as its
    // highlighted text.
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>())
        opt.palette.setBrush(QPalette::HighlightedText, foreground.value<QColor>());
    const QPen pen = painter->pen();
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(pen);
    QStyledItemDelegate::paint(painter, opt, index);
}

QSize CloudManageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The first row is 24 high; the other rows keep the height they are given.
    return QSize(option.rect.width(), index.row() == 0 ? 24 : option.rect.height());
}

#include "moc_cloud_delegates.cpp"
