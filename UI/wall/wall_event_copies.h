#pragma once
// Events a window copies on the library's thread for its UI thread: each copy
// travels by a queued signal and is taken back once there. Copies that never
// arrive (their window went first) are freed with the owner, not leaked.

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include "records_event.h"

class WallEventCopies {
public:
    using Deleter = void (*)(CEventBean*);

    explicit WallEventCopies(Deleter deleter = &DeleteEvent)
        : m_deleter(deleter)
    {
    }
    ~WallEventCopies() { Clear(); }
    WallEventCopies(const WallEventCopies&) = delete;
    WallEventCopies& operator=(const WallEventCopies&) = delete;

    // Any thread.
    void Add(CEventBean* event)
    {
        QMutexLocker lock(&m_mutex);
        m_pending.insert(event);
    }
    // True when the copy was pending: the caller owns it now.
    bool Take(CEventBean* event)
    {
        QMutexLocker lock(&m_mutex);
        return m_pending.remove(event);
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        for (CEventBean* event : m_pending)
            m_deleter(event);
        m_pending.clear();
    }

    static void DeleteEvent(CEventBean* event) { delete event; }

private:
    Deleter m_deleter;
    QMutex m_mutex;
    QSet<CEventBean*> m_pending;
};
