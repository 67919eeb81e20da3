#pragma once
// Whether a pop-up's video pane can show a picture on a display server: the
// stand-in paints into the native window its handle names, and a pop-up made
// a window of another kind after the pane took its handle leaves that handle
// naming a window that is gone (a black pane).

#include <QWidget>
#include <QWindow>

#include "service_manager.h"

namespace nativepane {

// The handle names a live native window whose chain of native parents ends
// at the pop-up's own window.
inline bool HandleInside(QWidget* popup, N_HWND hwnd)
{
    QWidget* area = QWidget::find(static_cast<WId>(hwnd));
    if (!popup || !area || area->window() != popup || !popup->windowHandle())
        return false;
    if (area->internalWinId() != static_cast<WId>(hwnd))
        return false;
    QWindow* w = area->windowHandle();
    while (w && w != popup->windowHandle()) {
        if (!w->handle())
            return false;
        w = w->parent();
    }
    return w && w->handle() && w->winId() == popup->internalWinId();
}

} // namespace nativepane
