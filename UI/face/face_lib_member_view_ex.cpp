/*
 * Tracks, for each row, which icon of the operation column the pointer is over, and turns a press
 * on an icon into signalEdit or signalDel with that row. The delegate stores each painted cell's
 * rectangle through SetRowRect and reads the hover state back through RowIconState. The static
 * square and hit-test helpers use the same geometry, so drawing and hit testing agree. Rows at
 * index kRows or beyond keep no rectangle or state, so presses and hovers on them find no icon.
 */
#include "face/face_lib_member_view_ex.h"

#include <QMouseEvent>
#include <QToolTip>

#include "face/face_lib_memeber_model.h"

FaceLibMemberViewEx::FaceLibMemberViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    for (int i = 0; i < kRows; ++i)
        m_rowRects.append(QRect());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
}

void FaceLibMemberViewEx::SetRowRect(const QRect& rect, const QModelIndex& index)
{
    if (index.isValid() && index.row() < m_rowRects.size())
        m_rowRects[index.row()] = rect;
}

QRect FaceLibMemberViewEx::EditSquare(const QRect& c)
{
    // Two 24-pixel squares with a 3-pixel gap between them are centred in the cell. Example: a
    // cell spanning x 0 to 99 and y 0 to 29 gives m = 24 and n = 3, so the edit square spans x 24
    // to 47 and y 3 to 26.
    const int m = (c.right() - c.left() - 51) / 2;
    const int n = (c.bottom() - c.top() - 23) / 2;
    return QRect(QPoint(c.left() + m, c.top() + n), QPoint(c.left() + m + 23, c.top() + n + 23));
}

QRect FaceLibMemberViewEx::DelSquare(const QRect& c)
{
    const int m = (c.right() - c.left() - 51) / 2;
    const int n = (c.bottom() - c.top() - 23) / 2;
    // Mirrors EditSquare from the right edge. With the same example cell, the delete square spans
    // x 51 to 74.
    return QRect(QPoint(c.right() - m - 24, c.top() + n), QPoint(c.right() - m - 1, c.top() + n + 23));
}

FaceLibMemberViewEx::IconState FaceLibMemberViewEx::IconAt(const QRect& c, const QPoint& p)
{
    const int m = (c.right() - c.left() - 51) / 2;
    const int n = (c.bottom() - c.top() - 23) / 2;
    // The strict comparisons leave out the square borders. In the example cell, the edit icon is
    // hit for x 25 to 47, the delete icon for x 52 to 74, and both need y 4 to 25.
    const bool inHeight = c.top() + n < p.y() && p.y() < c.bottom() - n;
    if (inHeight && c.left() + m < p.x() && p.x() < c.left() + m + 24)
        return EditIcon;
    if (inHeight && c.right() - m - 24 < p.x() && p.x() < c.right() - m)
        return DelIcon;
    return NoIcon;
}

void FaceLibMemberViewEx::ClearHover()
{
    if (m_hoverRow >= 0 && m_hoverRow < kRows)
        m_iconState[m_hoverRow] = NoIcon;
}

void FaceLibMemberViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    // The previous hover is cleared before a new one is set, so at most one row holds an icon
    // state at a time.
    ClearHover();
    if (!index.isValid()) {
        m_hoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    m_hoverRow = index.row();
    if (index.column() != FaceLibMemeberModel::ColOperation) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const IconState icon = m_hoverRow < kRows ? IconAt(m_rowRects[m_hoverRow], pos) : NoIcon;
    if (icon != NoIcon) {
        m_iconState[m_hoverRow] = icon;
        setCursor(Qt::PointingHandCursor);
        QToolTip::showText(event->globalPos(), icon == EditIcon ? tr("Edit") : tr("Delete"));
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::showText(event->globalPos(), QString());
    }
    // Repaints the hovered cell so the delegate draws the new highlight.
    dataChanged(index, index);
}

void FaceLibMemberViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    ClearHover();
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() != FaceLibMemeberModel::ColOperation || index.row() >= kRows)
        return;
    const IconState icon = IconAt(m_rowRects[index.row()], event->pos());
    if (icon == EditIcon)
        emit signalEdit(index.row());
    else if (icon == DelIcon)
        emit signalDel(index.row());
}

#include "moc_face_lib_member_view_ex.cpp"
