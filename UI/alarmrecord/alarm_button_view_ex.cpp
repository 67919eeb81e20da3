/*
 * Tracks one button per row in a given column. The delegate stores each painted cell's rectangle
 * with SetIconRect, and mouse moves and presses are hit-tested against it. Moves set the hover row
 * and the cursor and repaint the cell. A press on the button calls OnButtonPressed with the row.
 */
#include "alarmrecord/alarm_button_view_ex.h"

#include <QMouseEvent>

AlarmButtonViewEx::AlarmButtonViewEx(int buttonColumn, int rectCount, int buttonLeft, int buttonRight, QWidget* parent)
    : TableViewEx(parent)
    , m_buttonColumn(buttonColumn)
    , m_buttonLeft(buttonLeft)
    , m_buttonRight(buttonRight)
    , m_iconRects(rectCount)
{
    // Tracking delivers moves without a pressed button, which the hover needs.
    setMouseTracking(true);
}

void AlarmButtonViewEx::SetIconRect(const QRect& rect, const QModelIndex& index)
{
    // Rows at or past rectCount are not kept, so their buttons never react.
    if (index.isValid() && index.row() < m_iconRects.size())
        m_iconRects[index.row()] = rect;
}

bool AlarmButtonViewEx::OnButton(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid() || index.column() != m_buttonColumn || index.row() >= m_iconRects.size())
        return false;
    const QRect& rect = m_iconRects.at(index.row());
    // A row not painted yet has a null rectangle and so no button.
    if (rect.isNull())
        return false;
    return pos.x() > rect.left() + m_buttonLeft && pos.x() < rect.left() + m_buttonRight && pos.y() > rect.top()
        && pos.y() < rect.bottom();
}

void AlarmButtonViewEx::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    // Reset on each move, so leaving the button clears the hover.
    m_hoverButtonRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != m_buttonColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnButton(index, event->pos())) {
        m_hoverButtonRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // Repaints the cell so the delegate picks the hover icon.
    update(index);
}

void AlarmButtonViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press on empty space drops the current index.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (OnButton(index, event->pos()))
        OnButtonPressed(index.row());
}

#include "moc_alarm_button_view_ex.cpp"
