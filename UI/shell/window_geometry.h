#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// Covers the available area of the window's screen: without a window manager
// showMaximized() alone leaves a frameless window at its old size.
inline void FillAvailableArea(QWidget* window)
{
    QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(screen->availableGeometry());
}

// Maximises a frameless window, remembering the size and place it returns to.
inline void ShowMaximisedFilling(QWidget* window, QRect& normalRect, QPoint& normalPos)
{
    normalRect = QRect(QPoint(0, 0), window->size());
    normalPos = window->pos();
    window->showMaximized();
    FillAvailableArea(window);
}

// Back from maximised to the remembered size and place.
inline void ShowNormalAt(QWidget* window, const QRect& normalRect, const QPoint& normalPos)
{
    window->showNormal();
    window->setGeometry(normalRect);
    window->move(normalPos);
}
