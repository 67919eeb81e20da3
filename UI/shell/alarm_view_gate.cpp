#include "shell/alarm_view_gate.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

AlarmViewGate::AlarmViewGate(QWidget* popup, std::function<void()> show, QObject* parent)
    : QObject(parent)
    , m_pPopup(popup)
    , m_show(std::move(show))
{
    qApp->installEventFilter(this);
}

AlarmViewGate::~AlarmViewGate()
{
    qApp->removeEventFilter(this);
}

bool AlarmViewGate::ModalOpen() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != m_pPopup && modal->isVisible();
}

void AlarmViewGate::Request()
{
    if (ModalOpen()) {
        m_bWaiting = true;
        return;
    }
    m_bWaiting = false;
    m_show();
}

void AlarmViewGate::ShowIfFree()
{
    m_bCheckQueued = false;
    if (m_bWaiting && !ModalOpen())
        Request();
}

bool AlarmViewGate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window == m_pPopup || !window->isWindow() || !window->isModal())
        return false;
    // The pop-up's own dialogs (a pane's) open over it, as they should.
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == m_pPopup)
            return false;
    }
    if (type == QEvent::Show) {
        // A dialog opened over the pop-up: the pop-up makes way until it closes.
        if (m_pPopup && m_pPopup->isVisible()) {
            m_pPopup->hide();
            m_bWaiting = true;
        }
    } else if (m_bWaiting && !m_bCheckQueued) {
        // The modal list changes after the hide event: look once it has.
        m_bCheckQueued = true;
        QTimer::singleShot(0, this, &AlarmViewGate::ShowIfFree);
    }
    return false;
}

#include "moc_alarm_view_gate.cpp"
