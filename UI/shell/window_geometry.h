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
