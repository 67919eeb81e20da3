#pragma once
// Answers the modal dialogs that open, in order: each step gets the dialog
// (the active modal widget) once it is shown; the notification pop-up is
// passed over. A step that fails the test closes its dialog, so that no
// exec() is left waiting.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"

class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::Poll);
        m_timer.start(10);
    }
    ~ModalScript() override { m_timer.stop(); }

    ModalScript& Then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // The message box's text into `text`, then Yes (or No).
    ModalScript& Answer(bool yes, QString* text = nullptr)
    {
        return Then([yes, text](QWidget* w) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            QVERIFY2(box, w->metaObject()->className());
            if (text)
                *text = box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            if (yes)
                box->accept();
            else
                box->reject();
        });
    }
    int Pending() const { return static_cast<int>(m_steps.size()); }
    int Handled() const { return m_handled; }

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_busy || m_steps.empty() || qobject_cast<PopInfo*>(w))
            return;
        m_busy = w;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_handled;
        // Queued: a dialog the step opens is answered by the next ticks.
        QMetaObject::invokeMethod(
            this,
            [this, step, target = QPointer<QWidget>(w)] {
                if (target)
                    step(target);
                if (target && QTest::currentTestFailed()) {
                    if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                        dialog->reject();
                }
                m_busy = nullptr;
            },
            Qt::QueuedConnection);
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QWidget* m_busy = nullptr;
    int m_handled = 0;
};
