/*
 * Turns SIGTERM and SIGINT into the Qt signal received. The constructor blocks both in the calling
 * thread, opens a nonblocking signalfd for them and has a socket notifier call OnReadable when it
 * becomes readable. OnReadable reads every pending signal, and records, logs and emits each one.
 * If the signalfd cannot be made, nothing is watched.
 */
#include "shell/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "service_manager.h"

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    // A signalfd sees only signals that are blocked, else their default action ends the process.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m_fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        ORVANE_LOG(4, "termination signals not watched: %s", std::strerror(errno));
        return;
    }
    m_pNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
}

TerminationSignals::~TerminationSignals()
{
    delete m_pNotifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void TerminationSignals::OnReadable()
{
    signalfd_siginfo info;
    for (;;) {
        const ssize_t n = ::read(m_fd, &info, sizeof(info));
        // A short read, or -1 once the nonblocking queue is empty, ends the loop.
        if (n != static_cast<ssize_t>(sizeof(info)))
            break;
        m_received = static_cast<int>(info.ssi_signo);
        ORVANE_LOG(3, "signal %d from process %u: leaving", m_received, info.ssi_pid);
        emit received(m_received);
    }
}

#include "moc_termination_signals.cpp"
