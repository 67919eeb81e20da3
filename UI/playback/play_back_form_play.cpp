// PlayBackForm: playing, synchronous play, the smart-search controls and
// full screen.
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "download/record_download.h"
#include "kit/pop_info.h"
#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/smart_search.h"
#include "playback/timeline_math.h"
#include "service_manager.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

namespace {
// Number of panes visited by the loops that touch every pane, matching the 0..15 index check
// elsewhere.
constexpr int kPanes = 16;
// With the 200 ms panel timer, the count climbs from 0 to 15 over 15 ticks and the 16th tick hides
// the panels, about 3.2 s after the last mouse move.
constexpr int kHideAfterTicks = 14;
} // namespace

// Any playback type other than 300 plays the selected pane unsynced at that pane's current speed.
// Type 300 always uses pane 0 and only accepts times inside the page day. It jumps within the
// playing source, or reruns the smart search when switching to a source that has records that day.
void PlayBackForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    const int pane = SelectedPane();
    if (pane < 0)
        return;
    if (m_nPlaybackType != 300) {
        VideoPlaybackMgr* mgr = Mgr(pane);
        if (!mgr)
            return;
        mgr->SetSync(false);
        mgr->PlayRecord(time, source, Pane(pane)->GetPlayStatus().speed);
        return;
    }
    if (time < timelinemath::DayStart(m_pageDate) || time > timelinemath::DayEnd(m_pageDate))
        return;
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr)
        return;
    mgr->SetSync(false);
    int playing = 0;
    // Asks the service which source pane 0's window is playing now.
    CServiceManager::GetInstance()->AvGetPlaySrc(Pane(0)->GetHwnd(), playing);
    if (playing == source) {
        mgr->PlaySmartRecord(time, source);
        return;
    }
    int src = source;
    QDate day = m_pageDate;
    // The smart search reuses the current area and sensitivity, and the last flag true limits it
    // to the given source.
    if (mgr->HasDayRecord(day, src))
        mgr->RecordSmartSearch(m_curChn, src, m_pageDate, m_pSmartSearch->GetArea(), m_pPlayCtrl->GetSensitivity(), true);
}

void PlayBackForm::OnPlayRecord(CRecordBean* record)
{
    // A null record is ignored; otherwise the record's channel becomes the current one.
    if (!record)
        return;
    m_curChn = record->chnId;
    if (m_nPlaybackType == 0) {
        // Type 0 plays through the timeline, so its position and source stay in step; other types
        // hand the bean to pane 0.
        m_pSearchResult->OnPlayRecord(record->beginTime, static_cast<RECORD_SRC_E>(record->recordSrc));
        return;
    }
    if (VideoPlaybackMgr* mgr = Mgr(0))
        mgr->PlayRecordBean(*record);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T tagTime, int startBefore)
{
    const int pane = SelectedPane();
    if (pane < 0)
        return;
    // Starts startBefore ahead of the tag when playing forward and after it when playing backward.
    // The result is clamped to the tag's own day, so a tag shortly after midnight with a larger
    // offset starts at DayStart.
    N_TIME_T time = CCommonUtil::IsPlayForward(m_nSpeed) ? tagTime - startBefore : tagTime + startBefore;
    const QDate day = timelinemath::DayOf(tagTime);
    time = qBound(timelinemath::DayStart(day), time, timelinemath::DayEnd(day));
    if (m_bSync) {
        // In sync mode the timeline drives every pane, always from the center source.
        m_pSearchResult->OnPlayRecord(time, RECORD_SRC_CENTER);
        return;
    }
    VideoPlaybackMgr* mgr = Mgr(pane);
    mgr->SetSync(false);
    mgr->PlayRecord(time, RECORD_SRC_CENTER, m_nSpeed);
}

void PlayBackForm::OnPlayWndRecord(int pane)
{
    // Selects the pane, then resumes it or starts an idle one.
    SelectPane(pane);
    OnPausePlay(true);
}

void PlayBackForm::OnSyncPlay(bool on)
{
    // Turning sync on stops every pane, leaving them idle until OnPlaySyncRecord, and points the
    // timeline at the device source.
    if (on) {
        for (int i = 0; i < kPanes; ++i) {
            if (VideoPlay* p = Pane(i))
                p->StopPlay();
        }
        m_bSyncIdle = true;
        m_pSearchResult->m_nSyncSrc = RECORD_SRC_DEVICE;
        m_pSearchResult->SetPlaySrc(RECORD_SRC_DEVICE);
    } else {
        // Turning sync off pauses panes still playing records, and the timeline shows paused.
        for (int i = 0; i < kPanes; ++i) {
            if (IsRecordPlaying(i))
                Mgr(i)->PausePlay(false);
        }
        m_pSearchResult->SetSyncPause(true);
    }
    // The flag is set after the pane loops and before UpdatePlayCtrl, which reads it.
    m_bSync = on;
    m_pSearchResult->SetSync(on);
    // The bar resets its speed to normal with every switch.
    m_nSpeed = PLAYBACK_SPEED_NORMAL;
    m_pSearchResult->SetPlaySpeed(m_nSpeed);
    UpdatePlayCtrl();
}

void PlayBackForm::OnPlaySyncRecord(N_TIME_T time, RECORD_SRC_E source)
{
    // Ignored outside sync mode. Each pane of the current layout that has a positive channel plays
    // the same time and source at the shared speed.
    if (!m_bSync)
        return;
    m_bSyncIdle = false;
    const int count = LayoutPaneCount();
    for (int i = 0; i < count; ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        if (!mgr || mgr->GetChannel() <= 0)
            continue;
        mgr->SetSync(true);
        mgr->PlayRecord(time, source, m_nSpeed);
    }
    UpdatePlayCtrl();
    m_pRightPanel->FileView()->SetPlayTime(time);
}

// play=true resumes or starts, false pauses. In sync mode every record-playing pane follows, and
// m_bSyncIdle records the paused state for UpdatePlayCtrl.
void PlayBackForm::OnPausePlay(bool play)
{
    if (m_bSync) {
        m_bSyncIdle = !play;
        m_pSearchResult->SetSyncPause(!play);
        for (int i = 0; i < kPanes; ++i) {
            if (IsRecordPlaying(i))
                Mgr(i)->PausePlay(!play);
        }
        UpdatePlayCtrl();
        return;
    }
    const int pane = m_pVideoPlay->GetSelPaneIndex();
    VideoPlay* p = Pane(pane);
    if (p) {
        const int type = p->GetPlayStatus().playType;
        if (type == VIDEO_PLAY_RECORD || type == VIDEO_PLAY_RECORD_BY_TIME) {
            // The pause flag is the inverse of play.
            Mgr(pane)->PausePlay(!play);
        } else if (type == VIDEO_PLAY_IDLE || type == VIDEO_PLAY_LIVE_REQUESTED) {
            // An idle pane starts at the start of the timeline's window.
            const N_TIME_T time = m_pSearchResult->GetStartTime();
            QDate day = timelinemath::DayOf(time);
            // src is preset to the manager's current source before GetPlaySrc is asked about that
            // day.
            int src = Mgr(pane)->GetRecordSource();
            Mgr(pane)->GetPlaySrc(day, src);
            OnPlayRecord(time, static_cast<RECORD_SRC_E>(src));
        }
    }
    UpdatePlayCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E speed)
{
    if (m_bSync) {
        for (int i = 0; i < kPanes; ++i) {
            if (IsRecordPlaying(i))
                Mgr(i)->SetPlaySpeed(speed);
        }
    } else {
        const int pane = m_pVideoPlay->GetSelPaneIndex();
        if (pane != -1 && IsRecordPlaying(pane))
            Mgr(pane)->SetPlaySpeed(speed);
    }
    // Stored and shown even when no pane accepted it, so later sync and tag plays start at this
    // speed.
    m_nSpeed = speed;
    m_pSearchResult->SetPlaySpeed(speed);
}

void PlayBackForm::OnStepBack()
{
    const int pane = SelectedPane();
    VideoPlay* p = Pane(pane);
    // Frame stepping only applies to panes playing by time, but the controls are refreshed anyway.
    if (p && p->GetPlayStatus().playType == VIDEO_PLAY_RECORD_BY_TIME)
        p->StepBack();
    UpdatePlayCtrl();
}

void PlayBackForm::OnStepForward()
{
    const int pane = SelectedPane();
    VideoPlay* p = Pane(pane);
    if (p && p->GetPlayStatus().playType == VIDEO_PLAY_RECORD_BY_TIME)
        p->StepForward();
    UpdatePlayCtrl();
}

void PlayBackForm::OnStop()
{
    // In sync mode every pane stops and the shared clock is reset to 0 and paused; otherwise only
    // the selected pane stops.
    if (m_bSync) {
        m_bSyncIdle = true;
        m_pSearchResult->SetSyncPause(true);
        m_pSearchResult->SetSyncTime(0);
        for (int i = 0; i < kPanes; ++i) {
            if (VideoPlay* p = Pane(i))
                p->StopPlay();
        }
    } else if (VideoPlay* p = Pane(m_pVideoPlay->GetSelPaneIndex())) {
        p->StopPlay();
    }
    UpdatePlayCtrl();
}

void PlayBackForm::OnGetPlayTime()
{
    // Skipped for playback type 1000; otherwise the selected manager is asked for its play time.
    if (m_nPlaybackType == 1000)
        return;
    if (VideoPlaybackMgr* mgr = Mgr(m_pVideoPlay->GetSelPaneIndex()))
        mgr->GetPlayTime();
}

void PlayBackForm::OnSetPlayPos(N_TIME_T time, int pane)
{
    // Positions from unselected panes are ignored; the selected pane moves both the timeline and
    // the file list.
    if (pane != m_pVideoPlay->GetSelPaneIndex())
        return;
    m_pSearchResult->SetPlayPos(time);
    m_pRightPanel->FileView()->SetPlayTime(time);
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T stdTime, N_TIME_T threshold)
{
    // Ignored outside sync mode. Each layout pane with a channel is realigned to stdTime within
    // threshold at the shared speed.
    if (!m_bSync)
        return;
    const int count = LayoutPaneCount();
    for (int i = 0; i < count; ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        if (!mgr || mgr->GetChannel() <= 0)
            continue;
        mgr->SetSync(true);
        mgr->SyncPlayTime(source, stdTime, threshold, m_nSpeed);
    }
    m_pRightPanel->FileView()->SetPlayTime(stdTime);
}

// ---- Smart search --------------------------------------------------------------

void PlayBackForm::OnDrawSmartArea(bool on)
{
    // Smart search works on pane 0 only, so the area is drawn there.
    if (VideoPlay* p = Pane(0))
        p->SetSmartAreaStatus(on);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool all)
{
    // Only while drawing is active; all=true fills every cell and false clears them.
    if (m_pSmartSearch && m_pSmartSearch->GetDrawFlag())
        m_pSmartSearch->SetAllCells(all);
}

void PlayBackForm::OnSmartRecordSearch(bool smartOnly)
{
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr || m_curChn < 0)
        return;
    // smartOnly searches just the timeline's current source; otherwise center and device are
    // combined as one bit mask.
    const int src = smartOnly ? m_pSearchResult->GetPlaySource() : (RECORD_SRC_CENTER | RECORD_SRC_DEVICE);
    mgr->RecordSmartSearch(m_curChn, src, m_pageDate, m_pSmartSearch->GetArea(), m_pPlayCtrl->GetSensitivity(),
        smartOnly);
}

// ---- Download ------------------------------------------------------------------

void PlayBackForm::OnRecordDownload()
{
    const int pane = SelectedPane();
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    // With no current channel (-1) the rights check is skipped.
    if (m_curChn != -1) {
        CChannelBean chn;
        CServiceManager::GetInstance()->GetChnInfo(m_curChn, chn);
        if (!(chn.rights & CHANNEL_RIGHT_DOWNLOAD)) {
            ShowInfo(tr("You do not have permission for this operation."));
            return;
        }
    }
    // Offers the whole play date of the selected pane, from its start to its end.
    const QDate day = mgr->GetPlayDate();
    OnDownloadRecrod(timelinemath::DayStart(day), timelinemath::DayEnd(day));
}

bool PlayBackForm::MayDownload(CHN_ID chn)
{
    CChannelBean bean;
    // A failed channel lookup counts as no right.
    return CServiceManager::GetInstance()->GetChnInfo(chn, bean) == SVC_OK && (bean.rights & CHANNEL_RIGHT_DOWNLOAD);
}

CHN_SOURCE_RECORD_MAP PlayBackForm::DownloadableRecords(const CHN_SOURCE_RECORD_MAP& records)
{
    CHN_SOURCE_RECORD_MAP kept;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (MayDownload(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

CHN_TAG_MAP PlayBackForm::DownloadableTags(const CHN_TAG_MAP& tags)
{
    CHN_TAG_MAP kept;
    for (const auto& entry : tags) {
        // Tags and locks also drop channels whose list is empty; records are filtered by right
        // alone.
        if (!entry.second.empty() && MayDownload(entry.first))
            kept.insert(entry);
    }
    return kept;
}

CHN_LOCK_MAP PlayBackForm::DownloadableLocks(const CHN_LOCK_MAP& locks)
{
    CHN_LOCK_MAP kept;
    for (const auto& entry : locks) {
        if (!entry.second.empty() && MayDownload(entry.first))
            kept.insert(entry);
    }
    return kept;
}

// Builds the request from the selected pane's channel, source and record type for the given range.
// The dialog is modal, and its record, tag and lock choices cover only channels with the download
// right.
void PlayBackForm::OnDownloadRecrod(N_TIME_T begin, N_TIME_T end)
{
    VideoPlaybackMgr* mgr = Mgr(SelectedPane());
    if (!mgr)
        return;
    // Channels without the download right are left out silently.
    CHN_SOURCE_RECORD_MAP records = DownloadableRecords(m_pRightPanel->FileView()->RecordMap());
    RecordDownloadRequest request;
    request.chnId = mgr->GetChannel();
    request.beginTime = begin;
    request.endTime = end;
    request.recordSrc = mgr->GetRecordSource();
    request.recordType = mgr->GetRecordType();
    CHN_TAG_MAP allTags;
    m_pRightPanel->TagView()->GetTagMap(allTags);
    CHN_TAG_MAP tags = DownloadableTags(allTags);
    CHN_LOCK_MAP allLocks;
    m_pRightPanel->LockFile()->GetLockMap(allLocks);
    CHN_LOCK_MAP locks = DownloadableLocks(allLocks);
    RecordDownload dialog(records, request, tags, locks, m_nPlaybackType, this);
    dialog.exec();
}

// ---- Full screen -----------------------------------------------------------------

void PlayBackForm::OnFullScreen()
{
    // Leaving full screen restores the panels and sub-window flags, notifies listeners and stops
    // the auto-hide timer. Entering hides the panels, makes a frameless top-level window and
    // defers the real show by 100 ms to OnFullScreenTimeout.
    if (m_bFullScreen) {
        m_bFullScreen = false;
        RefreshPanels();
        // setWindowFlags hides the widget, which is why showNormal follows.
        setWindowFlags(Qt::SubWindow);
        showNormal();
        emit sig_full_screen(m_pageId, false);
        m_pPanelTimer->stop();
    } else {
        m_bFullScreen = true;
        m_bPanelsShown = false;
        RefreshPanels();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    }
    m_pPlayCtrl->SetFullScreen(m_bFullScreen);
    m_pVideoPlay->SetFullScreen(m_bFullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    // Does nothing if full screen was left during the 100 ms delay. Otherwise it covers the whole
    // screen of the parent widget, or of this widget when it has no parent.
    if (!m_bFullScreen)
        return;
    emit sig_full_screen(m_pageId, true);
    showFullScreen();
    QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = anchor->screen())
        setGeometry(screen->geometry());
}

void PlayBackForm::OnMouseMoveInPane()
{
    // Movement outside full screen does nothing.
    if (!m_bFullScreen)
        return;
    // Hidden controls are shown and the 200 ms countdown starts; if they are already visible, only
    // the count is reset.
    if (!m_pPlayCtrl->isVisible()) {
        m_bPanelsShown = true;
        RefreshPanels();
        m_nAutoHideCount = 0;
        m_pPanelTimer->start(200);
    } else {
        m_nAutoHideCount = 0;
    }
}

void PlayBackForm::OnShowPanelTimeout()
{
    // Type 300 never hides the panels; the timer keeps ticking without counting.
    if (m_nPlaybackType == 300)
        return;
    if (m_nAutoHideCount <= kHideAfterTicks) {
        ++m_nAutoHideCount;
        return;
    }
    // A pointer over the controls or the timeline restarts the countdown instead of hiding.
    if (m_pPlayCtrl->IsMouseInside() || m_pSearchResult->underMouse()) {
        m_nAutoHideCount = 0;
        return;
    }
    m_bPanelsShown = false;
    RefreshPanels();
    m_nAutoHideCount = 0;
    m_pPanelTimer->stop();
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen. Every key release is accepted, so none reaches the parent.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    event->accept();
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
    // Measured once the layouts have placed the list.
    QTimer::singleShot(0, this, &PlayBackForm::FitRightPanelToTimes);
}

void PlayBackForm::FitRightPanelToTimes()
{
    PlaybackFileView* files = m_pRightPanel ? m_pRightPanel->FileView() : nullptr;
    if (!files || !files->isVisible())
        return;
    // The panel only widens, by the shortfall the file view reports, and keeps that as its fixed
    // width.
    const int shortfall = files->TimesShortfall();
    if (shortfall > 0)
        m_pRightPanel->setFixedWidth(m_pRightPanel->width() + shortfall);
}
