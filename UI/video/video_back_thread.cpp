#include "video/video_back_thread.h"

#include <QTimer>

#include "video/video_seq_display.h"

VideoBackThread::VideoBackThread(VideoSeqDisplay* sequence, QObject* parent)
    : QThread(parent)
    , m_pSequence(sequence)
    , m_pTimer(new QTimer)
{
    // The timer belongs to the worker thread: its ticks are queued to the
    // sequence on the UI thread, the sequence's start and stop requests are
    // queued to the timer. Both are joined before the thread starts, so a
    // sequence started at once is not lost; the idle interval is queued
    // first, so any such start overrides it. The sequence's fields are reset
    // on the UI thread when it is built, never here.
    m_pTimer->moveToThread(this);
    connect(m_pTimer, &QTimer::timeout, m_pSequence, &VideoSeqDisplay::OnTimeout);
    connect(m_pSequence, &VideoSeqDisplay::start_timer, m_pTimer, qOverload<int>(&QTimer::start));
    connect(m_pSequence, &VideoSeqDisplay::stop_timer, m_pTimer, &QTimer::stop);
    QMetaObject::invokeMethod(m_pTimer, "start", Qt::QueuedConnection, Q_ARG(int, VideoSeqDisplay::kIdleIntervalMs));
}

VideoBackThread::~VideoBackThread()
{
    // Only when the thread never ran; run() deletes the timer on its own thread.
    delete m_pTimer;
}

int VideoBackThread::TimerInterval() const
{
    // Asked on the timer's own thread, after the requests queued before it.
    int interval = -1;
    if (!isRunning() || QThread::currentThread() == this || !m_pTimer)
        return interval;
    QTimer* timer = m_pTimer;
    QMetaObject::invokeMethod(
        timer, [timer, &interval] { interval = timer->isActive() ? timer->interval() : 0; },
        Qt::BlockingQueuedConnection);
    return interval;
}

void VideoBackThread::run()
{
    exec();
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}

#include "moc_video_back_thread.cpp"
