#pragma once
// Answers the modal dialogs a test runs into: the client's message box and
// Qt's file dialogs. Each polls for its dialog while it lives.

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "kit/my_messag_box.h"

namespace modaltest {

// Answers message boxes as they come up, first button ("Yes"/"OK") or the
// second, and keeps their texts.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(bool yes)
        : m_bYes(yes)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::Poll);
        m_timer.start(10);
    }
    QStringList texts;

private:
    void Poll()
    {
        auto* box = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
        box->findChild<QPushButton*>(m_bYes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    }

    QTimer m_timer;
    bool m_bYes;
};

// Answers each file dialog that comes up with the path (a file, or a folder
// for a folder dialog), or cancels it when the path is empty; keeps what the
// dialog asked with.
class FileDialogAnswerer : public QObject {
public:
    explicit FileDialogAnswerer(const QString& path)
        : m_path(path)
    {
        connect(&m_timer, &QTimer::timeout, this, &FileDialogAnswerer::Poll);
        m_timer.start(10);
    }
    int answered = 0;
    QString caption;
    QString directory; // where the dialog opened
    QString proposed; // the name it proposed

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++answered;
        caption = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        proposed = dialog->selectedFiles().value(0);
        if (m_path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(m_path);
        // selectFile leaves the name edit alone while it has the focus.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(m_path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept itself is protected
    }

    QTimer m_timer;
    QString m_path;
};

} // namespace modaltest
