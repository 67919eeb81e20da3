/*
 * Loads a sequence resource from the service library and plays its channel list through the owner
 * pane's PlayViewRes, one element at a time. Start, Next and Prev move m_nPosition and call
 * ShowCurrent, which wraps it back into range before playing. The timer is reached only through
 * the start_timer and stop_timer signals. When no sequence runs, OnTimeout does not step but asks
 * the owner to request its live play again.
 */
#include "video/video_seq_display.h"

#include "service_manager.h"
#include "video/video_play.h"
#include "video/video_play_status_bean.h"

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* owner, QObject* parent)
    : QObject(parent)
    , m_pSequence(new CPatrolBean)
    , m_pOwner(owner)
{
    // Reset here, on the UI thread; the worker thread only arms the timer.
    m_pSequence->id = -1;
}

VideoSeqDisplay::~VideoSeqDisplay() = default;

qint64 VideoSeqDisplay::GetId() const
{
    return m_pSequence->id;
}

// Converts seconds to milliseconds, with zero or negative raised to 1: an interval of 0 gives 1000
// ms, and 5 gives 5000 ms.
int VideoSeqDisplay::IntervalMs() const
{
    // A resource saved without an interval must not spin the timer.
    return qMax(1, m_pSequence->interval) * 1000;
}

void VideoSeqDisplay::Start(qint64 id)
{
    CPatrolBean sequence;
    const int rc = CServiceManager::GetInstance()->PatrolGetElement(id, sequence);
    if (rc != SVC_OK || sequence.chnList.empty()) {
        if (rc != SVC_OK)
            ORVANE_LOG(3, "PatrolGetElement(%lld) failed: %d", static_cast<long long>(id), rc);
        // Stop also arms the idle interval, so a failed or empty start leaves the pane polling
        // like an idle one.
        Stop();
        return;
    }
    *m_pSequence = sequence;
    m_nPosition = 0;
    m_bPaused = false;
    ORVANE_LOG(2, "Start wnd [%llx] seq display [%s][%lld]", m_pOwner->GetHwnd(), m_pSequence->name.c_str(),
        static_cast<long long>(m_pSequence->id));
    ShowCurrent();
    emit start_timer(IntervalMs());
}

void VideoSeqDisplay::Stop()
{
    ORVANE_LOG(2, "Stop wnd [%llx] seq display [%s][%lld]", m_pOwner->GetHwnd(), m_pSequence->name.c_str(),
        static_cast<long long>(m_pSequence->id));
    // Only the id is reset; the last sequence's name and channels stay in m_pSequence until the
    // next successful Start.
    m_pSequence->id = -1;
    m_nPosition = 0;
    m_bPaused = false;
    emit start_timer(kIdleIntervalMs);
}

void VideoSeqDisplay::ShowCurrent()
{
    if (m_pSequence->id <= 0) {
        ORVANE_LOG(3, "Invalid res [%lld]", static_cast<long long>(m_pSequence->id));
        return;
    }
    const int count = static_cast<int>(m_pSequence->chnList.size());
    if (count == 0)
        return;
    // Wraps in both directions: with 3 elements, Prev from 0 gives -1 and shows element 2, and
    // Next from 2 gives 3 and shows element 0.
    if (m_nPosition < 0)
        m_nPosition = count - 1;
    else if (m_nPosition >= count)
        m_nPosition = 0;
    const CPatrolRes& element = m_pSequence->chnList[static_cast<size_t>(m_nPosition)];
    CViewRes res;
    res.seqFlag = 0;
    res.chnId = element.chnId;
    res.stream = element.stream;
    res.preset = element.preset;
    res.regCode = element.regCode;
    m_pOwner->PlayViewRes(res);
}

void VideoSeqDisplay::Next()
{
    if (!IsRunning())
        return;
    ++m_nPosition;
    ShowCurrent();
    // Re-arming gives the newly shown element a full interval; a paused sequence keeps its timer
    // stopped.
    if (!m_bPaused)
        emit start_timer(IntervalMs());
}

void VideoSeqDisplay::Prev()
{
    if (!IsRunning()) {
        ORVANE_LOG(3, "Invalid res [%lld]", static_cast<long long>(m_pSequence->id));
        return;
    }
    --m_nPosition;
    ShowCurrent();
    if (!m_bPaused)
        emit start_timer(IntervalMs());
}

void VideoSeqDisplay::PauseResume()
{
    if (!IsRunning()) {
        ORVANE_LOG(3, "Invalid res [%lld]", static_cast<long long>(m_pSequence->id));
        return;
    }
    m_bPaused = !m_bPaused;
    if (m_bPaused)
        emit stop_timer();
    else
        emit start_timer(IntervalMs());
}

void VideoSeqDisplay::OnTimeout()
{
    if (IsRunning()) {
        // Unlike Next and Prev, a tick does not emit start_timer again.
        ++m_nPosition;
        ShowCurrent();
        return;
    }
    if (!m_pOwner->IsLive())
        return;
    const CPlayStatusBean& status = m_pOwner->GetPlayStatus();
    if (status.playType != VIDEO_PLAY_LIVE_REQUESTED)
        return;
    // Only a pane whose play type is VIDEO_PLAY_LIVE_REQUESTED is asked again; the stream becomes
    // STREAM_TYPE_AUTO when autoStream is set, otherwise the saved stream type.
    emit m_pOwner->play_live(m_pOwner->GetHwnd(), status.chnId, status.autoStream ? STREAM_TYPE_AUTO : status.streamType);
}

#include "moc_video_seq_display.cpp"
