/*
 * Swaps a button's icon between normal, hover and disabled looks as the pointer and the enabled
 * state change. SetIcons loads the three looks and shows the one that fits the current state. The
 * enter, leave and enabled-change handlers then pick from them, and a null hover or disabled icon
 * leaves the shown icon as it is.
 */
#include "kit/custom_icon_btn.h"

#include <QEvent>

namespace {
// Every look is registered at this one size.
const QSize kIconSize(24, 24);
}

CustomIconBtn::CustomIconBtn(QWidget* parent)
    : QPushButton(parent)
{
}

void CustomIconBtn::SetIcons(const QString& normal, const QString& hover, const QString& disabled)
{
    m_normalIcon.addFile(normal, kIconSize, QIcon::Normal, QIcon::Off);
    // An empty path resets that look to a null icon, and the event handlers read null as "keep the
    // current icon".
    if (hover.isEmpty())
        m_hoverIcon = QIcon();
    else
        m_hoverIcon.addFile(hover, kIconSize, QIcon::Active, QIcon::Off);
    if (disabled.isEmpty())
        m_disabledIcon = QIcon();
    else
        m_disabledIcon.addFile(disabled, kIconSize, QIcon::Disabled, QIcon::Off);

    // Unlike ShowRestingIcon, this clears the icon outright when the button is disabled and no
    // disabled look was given.
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    // If there is no hover look, the normal icon stays while the pointer is over the button.
    if (isEnabled()) {
        if (!m_hoverIcon.isNull())
            setIcon(m_hoverIcon);
    } else if (!m_disabledIcon.isNull()) {
        setIcon(m_disabledIcon);
    }
    QPushButton::enterEvent(event);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ShowRestingIcon();
    QPushButton::leaveEvent(event);
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    // Reacting to setEnabled keeps the icon in step with the enabled state even when the pointer
    // does not move.
    if (event->type() == QEvent::EnabledChange)
        ShowRestingIcon();
    QPushButton::changeEvent(event);
}

void CustomIconBtn::ShowRestingIcon()
{
    if (isEnabled())
        setIcon(m_normalIcon);
    else if (!m_disabledIcon.isNull())
        setIcon(m_disabledIcon);
}

#include "moc_custom_icon_btn.cpp"
