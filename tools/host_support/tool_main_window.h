#pragma once
// The real main window for the tools that link the shell, without QtTest:
// opened on the session logged in, and one module's page brought up.

#include <QtGlobal>

#include "shell/custom_form.h"
#include "shell/frame.h"

namespace toolapp {

// The main window of the session logged in, shown (maximized when asked).
inline Frame* OpenMainWindow(bool maximized = false)
{
    auto* frame = new Frame;
    frame->InitShow();
    if (maximized)
        frame->showMaximized();
    else
        frame->show();
    return frame;
}

// The page of a home-page module button, opened; null, with a warning naming
// `what`, when the page is not of that class.
template <class Page> Page* OpenModulePage(Frame* frame, int button, int tab, const char* what)
{
    frame->GetHomePage()->Tile(button)->click();
    auto* page = dynamic_cast<Page*>(frame->GetPage(tab));
    if (!page)
        qWarning("no %s page", what);
    return page;
}

} // namespace toolapp
