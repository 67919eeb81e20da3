#include "kit/abandoned_threads.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QThread>

#include "service_manager.h"

namespace {

// Touched on the UI thread only; a thread that deleted itself reads as null.
QList<QPointer<QThread>>& Threads()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void Prune()
{
    Threads().removeAll(QPointer<QThread>());
}

} // namespace

namespace abandonedthreads {

void Add(QThread* thread)
{
    if (!thread)
        return;
    Prune();
    if (!Threads().contains(thread))
        Threads().append(thread);
}

int Count()
{
    Prune();
    return Threads().size();
}

bool WaitAll(int timeoutMs)
{
    Prune();
    const QDeadlineTimer deadline(timeoutMs);
    QList<QPointer<QThread>> left;
    for (const QPointer<QThread>& thread : Threads()) {
        if (!thread)
            continue;
        if (thread->wait(deadline)) {
            // Finished: its own deleteLater would need an event loop that may
            // never run again.
            delete thread.data();
        } else {
            ORVANE_LOG(4, "abandoned thread %s still running after %d ms",
                qUtf8Printable(thread->objectName()), timeoutMs);
            left.append(thread);
        }
    }
    Threads() = left;
    return left.isEmpty();
}

} // namespace abandonedthreads
