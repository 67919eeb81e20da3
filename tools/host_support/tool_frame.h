#pragma once
// What the screenshot tools that drive the real main window share: a logged-in
// main window, the home page's module buttons and pictures of the screen.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

#include <cstdio>

#include "host_support/tool_app.h"
#include "host_support/tool_main_window.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"

namespace toolapp {

// The main window of the session logged in, shown and settled.
inline Frame* ShowMainWindow()
{
    Frame* frame = OpenMainWindow();
    if (!QTest::qWaitForWindowExposed(frame))
        std::fprintf(stderr, "main window not shown\n");
    QTest::qWait(500);
    return frame;
}

// The main window shown after logging in as the demo's administrator.
inline Frame* StartLoggedIn()
{
    StartAndLogin();
    return ShowMainWindow();
}

// The main window gone, the session closed and the service stopped.
inline void StopLoggedIn(Frame* frame)
{
    delete frame;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    svc->CleanupService();
}

// A module button of the home page clicked: its tile, or its icon when the tile is hidden.
inline void ClickModule(Frame* frame, int button)
{
    CustomForm* home = frame->GetHomePage();
    QWidget* target = home->Tile(button);
    if (!target || !target->isVisible())
        target = reinterpret_cast<QWidget*>(home->Icon(button));
    if (target)
        QTest::mouseClick(target, Qt::LeftButton);
}

// The whole screen saved as <folder>/<name>.png once the events have settled.
inline void ShootScreen(const QString& folder, const QString& name)
{
    QTest::qWait(700);
    const QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(0);
    pixmap.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace toolapp
