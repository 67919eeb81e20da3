#pragma once
// Helpers shared by the dialog and task tests.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSemaphore>
#include <QString>

#include <atomic>

#include "kit/waitingdlg.h"

namespace dialogs_test {

// True when any file under the data folder (where the service log goes)
// holds the text.
inline bool LogContains(const QString& text)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ORVANE_DATA_DIR"));
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

// A task that works until the test opens its gate. A cooperative one also
// stops when cancelled; a stubborn one only at the gate.
class GateTask : public TaskThread {
public:
    GateTask(int result, std::atomic<bool>* destroyed = nullptr, bool cooperative = true)
        : m_ret(result)
        , m_destroyed(destroyed)
        , m_cooperative(cooperative)
    {
        if (m_destroyed)
            *m_destroyed = false;
    }
    ~GateTask() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }
    void Open() { m_gate.release(); }
    std::atomic<bool> started { false };

protected:
    int Work() override
    {
        started = true;
        while (!m_gate.tryAcquire(1, 5)) {
            if (m_cooperative && IsCancelled())
                return -1;
        }
        return m_ret;
    }

private:
    QSemaphore m_gate;
    int m_ret;
    std::atomic<bool>* m_destroyed;
    bool m_cooperative;
};

} // namespace dialogs_test
