/*
 * Draws a close mark on the hovered row of the login combo box's list and emits deleteItem when a
 * press lands on it. paint and editorEvent share IconRect, so the drawn mark and its hit area
 * match.
 */
#include "shell/login_cbx_delegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const int kIconSize = 13;
}

LoginCbxDelegate::LoginCbxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QRect LoginCbxDelegate::IconRect(const QRect& row)
{
    // For a row at 0,0 of 120×25: x = 119 - 0 - 14 = 105 and y = 0 + (24 - 12 - 0) / 2 = 6, giving
    // a 13 px square.
    const int x = row.right() - row.left() - 14;
    const int y = row.top() + (row.bottom() - 12 - row.top()) / 2;
    return QRect(x, y, kIconSize, kIconSize);
}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_MouseOver))
        return;
    // QPixmap keeps loaded files in QPixmapCache, so this is cheap per paint.
    painter->drawPixmap(IconRect(option.rect).topLeft(), QPixmap(QStringLiteral(":/pic/tab/maintab_close_hover.png")));
}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(114, 25);
}

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
        // QRect::contains includes both ends, as the mark's hit area does.
        if (IconRect(option.rect).contains(pos))
            emit deleteItem(index);
    }
    // After deleteItem is emitted, the press still passes to the base class.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

#include "moc_login_cbx_delegate.cpp"
