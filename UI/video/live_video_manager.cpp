/*
 * Extends the base pane grid with the ways live video is opened and with two view sequences. Most
 * operator actions first call ResetState, which stops both sequences before the base reset and
 * asks for a selected-pane refresh; they then pick a layout and fill the panes from pane 0. The
 * sequences call back through OnPlayCustomSeqView and OnPlayDefaultSeqView, which skip ResetState
 * because it would stop the very sequence that is calling. m_nMaxPlayCount limits how many panes
 * group, list and view plays fill or stop.
 */
#include "video/live_video_manager.h"

#include "service_manager.h"
#include "video/custom_video_seq_display.h"
#include "video/default_video_seq_display.h"
#include "video/layout_manager.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent)
    , m_pCustomSeq(new CustomVideoSeqDisplay(this))
    , m_pDefaultSeq(new DefaultVideoSeqDisplay(this))
{
    // Each sequence reports the view or the channel page it wants shown next, and these two slots
    // show it.
    connect(m_pCustomSeq, &CustomVideoSeqDisplay::customseq_play_view, this, &LiveVideoManager::OnPlayCustomSeqView);
    connect(m_pDefaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
        &LiveVideoManager::OnPlayDefaultSeqView);
}

LiveVideoManager::~LiveVideoManager()
{
    // The sequences' timers must not tick into half-destroyed panes.
    delete m_pCustomSeq;
    delete m_pDefaultSeq;
}

void LiveVideoManager::SetMaxPlayCount(int count)
{
    // An out-of-range count is logged and ignored, and the previous count stays.
    if (count < 1 || count > kMaxPanes) {
        ORVANE_LOG(3, "Invalid count [%d]", count);
        return;
    }
    m_nMaxPlayCount = count;
}

void LiveVideoManager::ConnectPaneSignals(int pane)
{
    if (!IsValidPane(pane))
        return;
    // The base connections come first. These add the live-only actions a pane can start: a group
    // drop, a channel drop and the sequence state queries.
    VideoManager::ConnectPaneSignals(pane);
    VideoPlay* p = m_pVideoPlay[pane];
    connect(p, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    connect(p, &VideoPlay::play_videochn, this, &LiveVideoManager::OnPlayDragVideoChn);
    connect(p, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus);
    connect(p, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::StopSeq()
{
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Stop();
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Stop();
}

void LiveVideoManager::ResetState()
{
    // Stopping the sequences first keeps a running sequence from replacing what the caller is
    // about to play.
    StopSeq();
    VideoManager::ResetState();
    emit sel_pane_refresh();
}

bool LiveVideoManager::IsSeqRunning() const
{
    return m_pCustomSeq->IsRunning() || m_pDefaultSeq->IsRunning();
}

bool LiveVideoManager::IsSeqPaused() const
{
    return m_pCustomSeq->IsPaused() || m_pDefaultSeq->IsPaused();
}

void LiveVideoManager::NextSeq()
{
    // Only a running sequence is stepped.
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Next();
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Next();
}

void LiveVideoManager::PrevSeq()
{
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Prev();
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Prev();
}

void LiveVideoManager::PauseResumeSeq()
{
    // Both sequences are toggled, with no check of whether they run.
    m_pCustomSeq->PauseResume();
    m_pDefaultSeq->PauseResume();
}

void LiveVideoManager::GetMultiSeqStatus(N_BOOL& running, N_BOOL& paused)
{
    running = IsSeqRunning() ? 1 : 0;
    paused = IsSeqPaused() ? 1 : 0;
}

void LiveVideoManager::SetMultiSeqStatus(N_BOOL running, N_BOOL paused)
{
    // Nothing changes unless a sequence is running. running = 0 stops it, and paused = 1 pauses it
    // if it is not paused yet. The refresh is emitted in every case.
    if (IsSeqRunning()) {
        if (!running)
            StopSeq();
        // Pauses, never resumes.
        if (!IsSeqPaused() && paused)
            PauseResumeSeq();
    }
    emit sel_pane_refresh();
}

void LiveVideoManager::StopPaneSequence(VideoPlay* pane)
{
    // A pane without a sequence, or whose sequence id is not above 0, is left alone.
    if (VideoSeqDisplay* seq = pane->GetSeqDisplay()) {
        if (seq->GetId() > 0)
            seq->Stop();
    }
}

void LiveVideoManager::PlayResIn(VideoPlay* pane, CViewRes res)
{
    StopPaneSequence(pane);
    pane->PlayViewRes(res);
}

void LiveVideoManager::RememberView(qint64 viewId)
{
    // Stores the screen, the current layout and the view id through the service. A failure is only
    // logged, and the view still plays.
    const int rc = CServiceManager::GetInstance()->SetLastScreenState(m_nScreenId, m_nCurLayout, viewId);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "SetLastScreenState of screen [%d] failed: %d", m_nScreenId, rc);
}

void LiveVideoManager::OnPlayStream(CHN_ID lChnId, int lStream)
{
    // Plays in the pane that GetPlayPane picks and records that one channel in the history.
    ResetState();
    const int pane = GetPlayPane();
    if (!IsValidPane(pane))
        return;
    m_pVideoPlay[pane]->ReplayLive(lChnId, lStream);
    std::list<CHN_ID> history { lChnId };
    emit record_history(history);
}

void LiveVideoManager::OnPlayHistory(CHN_ID lChnId)
{
    // Unlike OnPlayStream, this emits no record_history and always uses the automatic stream type.
    ResetState();
    const int pane = GetPlayPane();
    if (IsValidPane(pane))
        m_pVideoPlay[pane]->ReplayLive(lChnId, STREAM_TYPE_AUTO);
}

void LiveVideoManager::OnPlayDragVideoChn(int nPane, CHN_ID lChnId)
{
    ResetState();
    if (!IsValidPane(nPane))
        return;
    m_pVideoPlay[nPane]->ReplayLive(lChnId, STREAM_TYPE_AUTO);
    std::list<CHN_ID> history { lChnId };
    emit record_history(history);
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID lPatrolId)
{
    ResetState();
    const int pane = GetPlayPane();
    if (IsValidPane(pane))
        m_pVideoPlay[pane]->PlayPatrol(lPatrolId);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& oChnList)
{
    // An empty list returns before ResetState, so whatever is playing keeps playing.
    if (oChnList.empty())
        return;
    ResetState();
    // The layout is chosen for the channels that fit. Six channels with the default count give
    // GetLayoutByNum(6), which is VIDEO_LAYOUT_9; forty channels with a count of 16 give
    // VIDEO_LAYOUT_16.
    SetPaneLayout(LayoutManager::GetLayoutByNum(qMin(m_nMaxPlayCount, static_cast<int>(oChnList.size()))));
    update();
    auto next = oChnList.cbegin();
    // Channels go to the panes in order. A missing pane takes no channel, so the next pane gets
    // it. Once the channels run out, the remaining panes up to m_nMaxPlayCount are stopped.
    // Channels beyond the panes are not played but still go into the history.
    for (int i = 0; i < m_nMaxPlayCount; ++i) {
        VideoPlay* pane = m_pVideoPlay[i];
        if (!pane)
            continue; // a missing pane takes no channel
        if (next == oChnList.cend()) {
            pane->StopPlay();
            continue;
        }
        StopPaneSequence(pane);
        pane->PlayLive(*next, STREAM_TYPE_AUTO);
        ++next;
    }
    emit record_history(oChnList);
}

void LiveVideoManager::PlayChnList(const QList<qint64>& ids)
{
    ResetState();
    for (int i = 0; i < m_nMaxPlayCount; ++i) {
        VideoPlay* pane = m_pVideoPlay[i];
        if (!pane)
            continue;
        // Unlike OnPlayGroup, id i belongs to pane i, so a missing pane drops its id.
        if (i < ids.size())
            pane->PlayLive(ids.at(i), STREAM_TYPE_AUTO);
        else
            pane->StopPlay();
    }
}

void LiveVideoManager::OnPlayView(CViewBean& oBean)
{
    ResetState();
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oBean.layout));
    RememberView(oBean.id);
    // A type 0 view is shown with the default channel pages instead of the view's own resources.
    if (oBean.type == 0) {
        PlayDefaultView(oBean);
        return;
    }
    const int n = CCommonUtil::GetWndCountByViewLayout(oBean.layout);
    for (int i = 0; i < m_nMaxPlayCount; ++i) {
        VideoPlay* pane = m_pVideoPlay[i];
        if (!pane)
            continue;
        const auto it = oBean.resMap.find(i);
        // A pane is stopped if it lies past the layout's window count, has no resource, or has a
        // resource with seqFlag 0 and chnId below 1.
        if (i >= n || it == oBean.resMap.end() || (it->second.seqFlag == 0 && it->second.chnId < 1)) {
            pane->StopPlay();
            continue;
        }
        PlayResIn(pane, it->second);
    }
}

void LiveVideoManager::PlayDefaultView(const CViewBean& view)
{
    const int n = CCommonUtil::GetWndCountByViewLayout(view.layout);
    // Panes 0 up to m_nMaxPlayCount are stopped first. The channels that LiveChannelsOfGroups
    // gives for n windows then go to panes 0 onwards, up to kMaxPanes.
    for (int i = 0; i < m_nMaxPlayCount; ++i) {
        if (m_pVideoPlay[i])
            m_pVideoPlay[i]->StopPlay();
    }
    int pane = 0;
    for (CHN_ID chn : DefaultVideoSeqDisplay::LiveChannelsOfGroups(n)) {
        if (pane < kMaxPanes && m_pVideoPlay[pane])
            m_pVideoPlay[pane]->ReplayLive(chn, STREAM_TYPE_AUTO);
        // The index advances even past a missing pane, so channel k always goes to pane k.
        ++pane;
    }
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<qint64>& ids, int interval)
{
    ResetState();
    // ResetState stops the default sequence before the custom one starts, so the two do not run
    // together after this start.
    m_pCustomSeq->Start(ids, interval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& view, int interval)
{
    ResetState();
    m_pDefaultSeq->Start(view, interval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean oViewBean)
{
    // This is called by the custom sequence. There is no ResetState here, because its StopSeq
    // would stop the sequence that is calling.
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oViewBean.layout));
    RememberView(oViewBean.id);
    for (int i = 0; i < m_nMaxPlayCount; ++i) {
        if (m_pVideoPlay[i])
            m_pVideoPlay[i]->StopPlay();
    }
    const int n = CCommonUtil::GetWndCountByViewLayout(oViewBean.layout);
    // This loop covers all kMaxPanes panes, not just m_nMaxPlayCount, and plays a resource
    // whatever its seqFlag or chnId.
    for (int i = 0; i < kMaxPanes; ++i) {
        VideoPlay* pane = m_pVideoPlay[i];
        if (!pane)
            continue;
        const auto it = oViewBean.resMap.find(i);
        if (i < n && it != oViewBean.resMap.end())
            pane->PlayViewRes(it->second);
        else
            pane->StopPlay();
    }
    emit setCurPlayView(oViewBean);
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels)
{
    // This is called by the default sequence, again without ResetState. Panes beyond the channel
    // list are not stopped here.
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(view.layout));
    RememberView(view.id);
    // Only panes that exist take a channel.
    int pane = 0;
    for (CHN_ID chn : channels) {
        if (pane >= kMaxPanes)
            break;
        if (m_pVideoPlay[pane])
            m_pVideoPlay[pane]->ReplayLive(chn, STREAM_TYPE_AUTO);
        ++pane;
    }
}

#include "moc_live_video_manager.cpp"
