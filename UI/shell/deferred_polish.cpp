#include "shell/deferred_polish.h"

#include <QCoreApplication>
#include <QEvent>

DeferredPolish::DeferredPolish()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DeferredPolish::~DeferredPolish()
{
    // Not finished (the login was cancelled): nothing more is held back; the
    // widgets are styled when shown, as Qt always does.
    QCoreApplication::instance()->removeEventFilter(this);
}

void DeferredPolish::Finish()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    QCoreApplication::instance()->removeEventFilter(this);
    const QList<QPointer<QWidget>> heldBack = m_heldBack;
    m_heldBack.clear();
    for (const QPointer<QWidget>& widget : heldBack) {
        if (widget)
            widget->ensurePolished();
    }
}

bool DeferredPolish::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PolishRequest && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A shown window's widgets are styled as usual: they are on screen.
        if (!widget->window()->isVisible()) {
            m_heldBack.append(widget);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_deferred_polish.cpp"
