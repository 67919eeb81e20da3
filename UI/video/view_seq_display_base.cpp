/*
 * Keeps a parentless QTimer whose timeouts call the subclass's Next. Begin sets the state without
 * arming the timer, StartTimer arms it with the interval, and Reset stops it. PauseResume toggles
 * between the two states.
 */
#include "video/view_seq_display_base.h"

#include <QTimer>

#include "service_manager.h"

ViewSeqDisplayBase::ViewSeqDisplayBase(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer)
{
    connect(m_pTimer, &QTimer::timeout, this, &ViewSeqDisplayBase::OnTimeout);
}

ViewSeqDisplayBase::~ViewSeqDisplayBase()
{
    // The timer has no parent, so it is deleted here.
    delete m_pTimer;
}

bool ViewSeqDisplayBase::IsTimerActive() const
{
    return m_pTimer->isActive();
}

void ViewSeqDisplayBase::OnTimeout()
{
    Next();
}

void ViewSeqDisplayBase::Begin(int intervalSeconds)
{
    if (intervalSeconds < 1) {
        // A zero interval would turn the timer into a busy loop.
        ORVANE_LOG(3, "Invalid seq interval [%d]; 1 s used", intervalSeconds);
        intervalSeconds = 1;
    }
    m_nPaused = 0;
    // Begin does not start the timer; the subclass calls StartTimer once it is ready.
    m_nRunning = 1;
    m_nPosition = 0;
    m_nInterval = intervalSeconds;
}

void ViewSeqDisplayBase::Reset()
{
    m_nPosition = 0;
    m_nPaused = 0;
    m_nRunning = 0;
    m_pTimer->stop();
}

void ViewSeqDisplayBase::StartTimer()
{
    // start restarts a running timer, so the interval counts from now; 5 s gives 5000 ms.
    m_pTimer->start(m_nInterval * 1000);
}

void ViewSeqDisplayBase::RestartTimer()
{
    if (!m_nPaused)
        StartTimer();
}

void ViewSeqDisplayBase::PauseResume()
{
    if (!m_nRunning)
        return;
    // Only a running sequence toggles; pausing stops the timer, and resuming gives a full
    // interval.
    m_nPaused = m_nPaused ? 0 : 1;
    if (m_nPaused)
        m_pTimer->stop();
    else
        StartTimer();
}

#include "moc_view_seq_display_base.cpp"
