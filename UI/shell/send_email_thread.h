#pragma once
// Hands queued alarm letters to the service library, at most one a second,
// so that a slow mail server never blocks the user interface. The queue is
// bounded: in an alarm storm letters arrive far faster than one a second, and
// those past the bound are dropped (and logged) instead of piling up. Stops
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
    // Letters waiting at most: over four minutes of sending.
    static constexpr int kMaxPending = 256;

    explicit SendEmailThread(QObject* parent = nullptr);
    // Stops and waits; never terminates the thread.
    ~SendEmailThread() override;

    // User-interface thread: queues a copy, unless kMaxPending wait already.
    virtual void AddMail(CEmailLetter letter);
    // Asks run() to end and wakes it; any thread.
    void Stop();
    int GetPendingCount() const;
    // Letters dropped on a full queue since the thread was made.
    int GetDroppedCount() const;

protected:
    void run() override;

private:
    QList<CEmailLetter> listLetter;
    mutable QMutex mutex;
    QWaitCondition m_wake;
    QAtomicInt bStop { 0 };
    int m_nDropped = 0;
    int m_nDroppedInBurst = 0; // since the queue last had room
};
