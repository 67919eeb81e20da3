#include "shell/lock_curtain.h"

#include <QApplication>
#include <QEvent>

LockCurtain::LockCurtain(QObject* parent)
    : QObject(parent)
{
}

LockCurtain::~LockCurtain()
{
    Release();
}

bool LockCurtain::MayStay(const QWidget* window) const
{
    if (!window || window == m_pKeep)
        return true;
    // Menus and tool tips close by themselves; a modal question is the login
    // box's own, or one the operator must answer to get on.
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || window->isModal())
        return true;
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == m_pKeep)
            return true;
    }
    return false;
}

void LockCurtain::TakeOff(QWidget* window)
{
    if (m_held.contains(window))
        return;
    m_held.append(window);
    // Unmaps a shown window at once; one about to show never gets mapped.
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
}

void LockCurtain::Engage(QWidget* keep)
{
    if (m_bEngaged)
        return;
    m_pKeep = keep;
    m_bEngaged = true;
    qApp->installEventFilter(this);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !MayStay(window))
            TakeOff(window);
    }
}

bool LockCurtain::eventFilter(QObject* watched, QEvent* event)
{
    // The show event reaches a window before the window reaches the screen.
    if (m_bEngaged && event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && !MayStay(window))
            TakeOff(window);
    }
    return false;
}

QList<QWidget*> LockCurtain::Held() const
{
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_held) {
        if (window)
            windows << window;
    }
    return windows;
}

void LockCurtain::Release()
{
    if (!m_bEngaged)
        return;
    m_bEngaged = false;
    qApp->removeEventFilter(this);
    const QList<QPointer<QWidget>> held = m_held;
    m_held.clear();
    for (const QPointer<QWidget>& window : held) {
        if (!window)
            continue;
        const bool shown = window->isVisible();
        // Clearing the attribute alone does not map a shown window again.
        if (shown)
            window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (shown)
            window->show();
    }
    m_pKeep = nullptr;
}

#include "moc_lock_curtain.cpp"
