#pragma once
// Hands queued alarm letters to the service library, at most one a second,
// so that a slow mail server never blocks the user interface. Stops
// cooperatively: Stop() wakes the thread, which ends after the letter it may
// be sending.

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include "service_manager.h"

class SendEmailThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    explicit SendEmailThread(QObject* parent = nullptr);
    // Stops and waits; never terminates the thread.
    ~SendEmailThread() override;

    // User-interface thread: queues a copy.
    virtual void AddMail(CEmailLetter letter);
    // Asks run() to end and wakes it; any thread.
    void Stop();
    int GetPendingCount() const;

protected:
    void run() override;

private:
    QList<CEmailLetter> listLetter;
    mutable QMutex mutex;
    QWaitCondition m_wake;
    QAtomicInt bStop { 0 };
};
