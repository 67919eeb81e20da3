/*
 * A QDateTimeEdit whose clicks open a CustomCalendar pop-up, below or above it, instead of editing
 * in place. Picks made in the pop-up are written back to the edit. The show type is passed to the
 * calendar on every open. The edit filters the calendar's events so that a press on the edit
 * closes the pop-up without reopening it.
 */
#include "kit/custom_date_time_edit.h"

#include <QMouseEvent>

#include "kit/custom_calendar.h"

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_calendar(new CustomCalendar(this))
{
    // As a Qt::Popup, the calendar closes on any press outside it. That includes presses on this
    // edit, which eventFilter handles.
    m_calendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_calendar->setFixedSize(285, 240);
    m_calendar->installEventFilter(this);
    // A day click sets only the date and keeps the edit's time. OK or a month pick sets both.
    connect(m_calendar, &CustomCalendar::calendar_clicked, this, &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::selected_datetime, this, &CustomDateTimeEdit::OnSelectedDateTime);
    // These limits are the calendar's date range stretched to whole days.
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
}

void CustomDateTimeEdit::SetShowType(int showType)
{
    m_showType = showType;
    m_calendar->SetShowType(showType);
}

void CustomDateTimeEdit::SetTimeFormat(int format)
{
    m_calendar->SetTimeFormat(format);
}

void CustomDateTimeEdit::SetPopupAbove(bool above)
{
    m_popupAbove = above;
}

void CustomDateTimeEdit::OnEditDateChanged(QDate date)
{
    setDate(date);
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime dateTime)
{
    setDateTime(dateTime);
}

void CustomDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    // A click anywhere on the edit, also on its arrows, only toggles the calendar.
    event->accept();
    m_calendar->SetShowType(m_showType);
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    // The calendar opens on the edit's current value, or on today at midnight if that year is out
    // of range.
    m_calendar->SetDateTimeChecked(dateTime());
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const int y = m_popupAbove ? topLeft.y() - m_calendar->height() : topLeft.y() + height();
    m_calendar->move(topLeft.x(), y);
    // Cleared on every open. eventFilter sets it to swallow one replayed press, and leaving it set
    // would also swallow presses after later closes.
    m_calendar->setAttribute(Qt::WA_NoMouseReplay, false);
    m_calendar->show();
    m_calendar->raise();
}

bool CustomDateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the edit while the calendar is open closes the pop-up; it
    // must not be replayed to the edit, which would open it again at once.
    if (watched == m_calendar && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Acts only on presses outside the pop-up that land on this edit. pos is in calendar
        // coordinates, while globalPos is mapped into the edit's own coordinates.
        if (!m_calendar->rect().contains(mouse->pos())
            && rect().contains(mapFromGlobal(mouse->globalPos()))) {
            m_calendar->setAttribute(Qt::WA_NoMouseReplay);
            m_calendar->hide();
            return true;
        }
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

#include "moc_custom_date_time_edit.cpp"
