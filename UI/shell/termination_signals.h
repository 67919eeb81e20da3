#pragma once
// SIGTERM and SIGINT as a Qt signal on the user-interface thread, so that a
// system shutdown or a kill ends the client through its normal exit path.
// main() blocks every signal before any thread starts; these two are then
// read from a signalfd that the event loop watches. A signal sent while the
// client is still starting waits, blocked, until the first event loop runs.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Blocks SIGTERM and SIGINT in the calling thread (threads started
    // earlier keep their own mask) and starts watching them.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool IsWatching() const { return m_fd >= 0; }
    // A signal has been read; stays true.
    bool WasReceived() const { return m_received != 0; }

signals:
    void received(int signo);

private:
    void OnReadable();

    int m_fd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    int m_received = 0;
};
