#pragma once
// Answers the modal windows a test opens, in order, each with the next step:
// a step may open windows of its own, and each window is acted on once. A
// window that opens with no step left is noted in `unexpected` and closed, so
// that a test never hangs on a question it did not foresee.
//
//   ModalSteps modals;
//   modals.Answer(true);            // the next message box: "Yes"/"OK"
//   modals.Then([](QWidget* w) {}); // any other window
//   ...
//   ORVANE_RETURN_IF_FAILED();      // a step's check stops the test
//   QVERIFY(modals.Done());

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"

class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalSteps()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalSteps::Poll);
        m_timer.start(10);
    }

    ModalSteps& Then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // The next message box: its text kept in `messages`, then Yes/OK (true) or No/Cancel.
    ModalSteps& Answer(bool yes)
    {
        return Then([this, yes](QWidget* w) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            QVERIFY2(box, w->metaObject()->className());
            messages << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            QTest::mouseClick(box->findChild<QPushButton*>(yes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel")),
                Qt::LeftButton);
        });
    }
    bool Done() const { return m_steps.empty(); }

    QStringList messages;
    QStringList unexpected;

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || m_active.contains(w) || qobject_cast<PopInfo*>(w))
            return;
        m_active.append(w);
        // Queued: a window the step opens is answered by a later tick.
        QMetaObject::invokeMethod(
            this,
            [this, target = QPointer<QWidget>(w)] {
                if (target)
                    Act(target);
                m_active.removeAll(target);
                m_active.removeAll(nullptr);
            },
            Qt::QueuedConnection);
    }

    void Act(QWidget* w)
    {
        if (m_steps.empty()) {
            unexpected << w->metaObject()->className();
            if (auto* box = qobject_cast<MyMessagBox*>(w))
                messages << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            static_cast<QDialog*>(w)->reject();
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(w);
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QList<QPointer<QWidget>> m_active;
};
