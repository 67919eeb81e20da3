#pragma once
// Pictures of the whole screen for the tools that save shots into a folder,
// and of the modal dialog that opens next.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace toolapp {

// The screen after half a second to settle, as <folder>/<name>.png.
inline void Shot(const QString& folder, const QString& name)
{
    QTest::qWait(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The dialog that opens next: `before` on it, a picture, then it closes.
inline void ShootNextDialog(const QString& folder, const QString& name, const std::function<void(QWidget*)>& before = {})
{
    QTimer::singleShot(600, [folder, name, before] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (before)
            before(w);
        Shot(folder, name);
        if (auto* dlg = qobject_cast<QDialog*>(w))
            dlg->reject();
    });
}

} // namespace toolapp
