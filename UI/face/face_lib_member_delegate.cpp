/*
 * Paints each member table cell the way the base delegate does, then draws the edit and delete
 * icons over cells of the operation column. While painting, it stores the cell rectangle in the
 * view, which the view's hit tests use later. It also reads the view's hover state for the row:
 * the square under the pointer gets a blue fill and the active picture. On a selected row both
 * icons use their active pictures.
 */
#include "face/face_lib_member_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "face/face_lib_member_view_ex.h"
#include "face/face_lib_memeber_model.h"

FaceLibMemberDelegate::FaceLibMemberDelegate(FaceLibMemberViewEx* view, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(view)
{
}

void FaceLibMemberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != FaceLibMemeberModel::ColOperation)
        return;
    const QRect cell = option.rect;
    // The view's hit tests use the rectangle from the latest paint, so an operation cell must be
    // painted before its icons respond.
    m_pView->SetRowRect(cell, index);
    const bool selected = option.state & QStyle::State_Selected;
    QString edit = selected ? QStringLiteral(":/pic/button/edit_active.png") : QStringLiteral(":/pic/button/edit_normal.png");
    QString del = selected ? QStringLiteral(":/pic/button/del_active.png") : QStringLiteral(":/pic/button/del_normal.png");
    const QRect editSquare = FaceLibMemberViewEx::EditSquare(cell);
    const QRect delSquare = FaceLibMemberViewEx::DelSquare(cell);
    const int state = m_pView->RowIconState(index.row());
    if (state == FaceLibMemberViewEx::DelIcon) {
        painter->fillRect(delSquare, QColor(0x33, 0x9C, 0xFF));
        del = QStringLiteral(":/pic/button/del_active.png");
    } else if (state == FaceLibMemberViewEx::EditIcon) {
        painter->fillRect(editSquare, QColor(0x33, 0x9C, 0xFF));
        edit = QStringLiteral(":/pic/button/edit_active.png");
    }
    painter->drawPixmap(editSquare.topLeft(), QPixmap(edit));
    painter->drawPixmap(delSquare.topLeft(), QPixmap(del));
}

#include "moc_face_lib_member_delegate.cpp"
