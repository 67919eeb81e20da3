/*
 * Adds clickable, hover-lit row buttons to the encoding device table. DecodeDelegate paints them
 * and records each row's operation rect in m_rects. ButtonAt hit-tests x against those rects, and
 * mousePressEvent turns a hit into one of four signals. mouseMoveEvent keeps m_states, which maps
 * a row to its lit button plus one, with 0 meaning none; GetButtonIcon reads it to pick the normal
 * or active picture. m_lastHoverRow remembers the row lit last, so it can be cleared when the
 * pointer moves on or leaves.
 */
#include "device/decode_manager_view_ex.h"

#include <QMouseEvent>

namespace {
// For each button, the normal picture comes first and the active one second, indexed by
// GetButtonIcon.
const char* const kIcons[DecodeManagerViewEx::ButtonCount][2] = {
    { ":/pic/button/dev_edit_normal.png", ":/pic/button/dev_edit_active.png" },
    { ":/pic/button/dev_cfg_normal.png", ":/pic/button/dev_cfg_active.png" },
    { ":/pic/button/dev_remote_normal.png", ":/pic/button/dev_remote_active.png" },
    { ":/pic/button/dev_restart_normal.png", ":/pic/button/dev_restart_active.png" },
};
} // namespace

DecodeManagerViewEx::DecodeManagerViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Without mouse tracking, move events arrive only while a mouse button is held, so hovering
    // would not light anything.
    setMouseTracking(true);
}

void DecodeManagerViewEx::SetOperateRect(QRect rect, QModelIndex index)
{
    if (index.isValid() && index.row() >= 0 && index.column() >= 0 && model())
        m_rects.insert(index.row(), rect);
}

QString DecodeManagerViewEx::GetButtonIcon(int row, int button) const
{
    if (button < 0 || button >= ButtonCount)
        return QString();
    // m_states holds button + 1, so 0, or no entry, lights nothing.
    const bool active = m_states.value(row) == button + 1;
    return QString::fromLatin1(kIcons[button][active ? 1 : 0]);
}

int DecodeManagerViewEx::ButtonAt(int row, int x) const
{
    const auto it = m_rects.constFind(row);
    // A row that was never painted has no rect and hits nothing.
    if (it == m_rects.constEnd())
        return -1;
    const int x0 = it->left();
    for (int k = 0; k < ButtonCount; ++k) {
        // The bounds are exclusive: with x0 = 10, button 1 covers x strictly between 10 +
        // kButtonStep and 10 + kButtonStep + kButtonSize.
        if (x > x0 + kButtonStep * k && x < x0 + kButtonStep * k + kButtonSize)
            return k;
    }
    return -1;
}

void DecodeManagerViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base selects and then makes the checks equal to the selected rows.
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !IsOperateColumn(index.column()))
        return;
    // The signals carry no row; the base call above has already selected the clicked one.
    switch (ButtonAt(index.row(), event->pos().x())) {
    case ButtonEdit:
        emit sigDevEdit();
        break;
    case ButtonConfig:
        emit sigOpenCfgDlg();
        break;
    case ButtonRemote:
        emit sigRemote();
        break;
    case ButtonRestart:
        emit sigRestart();
        break;
    default:
        break;
    }
}

void DecodeManagerViewEx::SetState(int row, int state, const QModelIndex& cell)
{
    // An unchanged state returns early, so hovering within one button repaints nothing.
    if (m_states.value(row) == state)
        return;
    if (state == 0)
        m_states.remove(row);
    else
        m_states.insert(row, state);
    if (cell.isValid())
        update(cell);
}

void DecodeManagerViewEx::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (m_lastHoverRow >= 0)
            SetState(m_lastHoverRow, 0, model() ? model()->index(m_lastHoverRow, 7) : QModelIndex());
        unsetCursor();
        return;
    }
    // Moving to another row darkens the previous row's button first.
    if (index.row() != m_lastHoverRow && m_lastHoverRow >= 0)
        SetState(m_lastHoverRow, 0, model()->index(m_lastHoverRow, index.column()));
    m_lastHoverRow = index.row();
    const QRect rect = m_rects.value(index.row());
    const int y = event->pos().y();
    // Only a y strictly inside the recorded rect counts; outside the operation column the button
    // is -1, which gives state 0.
    const int button = IsOperateColumn(index.column()) && y > rect.top() && y < rect.bottom()
        ? ButtonAt(index.row(), event->pos().x())
        : -1;
    SetState(index.row(), button + 1, index);
    if (button >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void DecodeManagerViewEx::leaveEvent(QEvent* event)
{
    // A button lit when the pointer left goes dark with it.
    if (m_lastHoverRow >= 0)
        m_states.remove(m_lastHoverRow);
    m_lastHoverRow = -1;
    unsetCursor();
    TableViewEx::leaveEvent(event);
}

#include "moc_decode_manager_view_ex.cpp"
