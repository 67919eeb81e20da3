/*
 * Records where the delegate paints each row's picture button and tests mouse positions against
 * it. SetIconRect stores one rectangle per row, and OnButton checks a point against a strip of
 * that rectangle. The mouse handlers use OnButton to set the cursor, remember the hovered row and
 * emit getAlarmInfoSignal on a press.
 */
#include "alarmrecord/alarm_record_history_view_ex.h"

#include <QMouseEvent>

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
    , m_iconRects(kRectCount)
{
    setMouseTracking(true);
}

void AlarmRecordHistoryViewEx::SetIconRect(const QRect& rect, const QModelIndex& index)
{
    if (index.isValid() && index.row() < m_iconRects.size())
        m_iconRects[index.row()] = rect;
}

bool AlarmRecordHistoryViewEx::OnButton(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid() || index.column() != kButtonColumn || index.row() >= m_iconRects.size())
        return false;
    const QRect& rect = m_iconRects.at(index.row());
    // A row whose rectangle was never set is null, so it is never hit.
    if (rect.isNull())
        return false;
    // The bounds are strict. With kButtonLeft 0, kButtonRight 16 and a rect whose left is 100, x
    // from 101 to 115 hits and the edges do not.
    return pos.x() > rect.left() + kButtonLeft && pos.x() < rect.left() + kButtonRight && pos.y() > rect.top()
        && pos.y() < rect.bottom();
}

void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    // This is cleared on every move, so leaving the button or the table drops the hover row.
    m_hoverButtonRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != kButtonColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnButton(index, event->pos())) {
        m_hoverButtonRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // Repainting the cell lets the hover look follow the new state.
    update(index);
}

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press on empty space clears the current index.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (OnButton(index, event->pos()))
        emit getAlarmInfoSignal(index.row());
}
