// WallPane: a recording of the sub-window's channel played on the wall, the
// playback controls the toolbars route here, the local preview of the
// channel inside the pane, and the sub-window's decoding status.
#include <QDateTime>
#include <QLayout>
#include <QPointer>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_wall_pane.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "wall/wall_pane.h"
#include "wall/wall_query_record.h"
#include "wall/wall_screen.h"
#include "wall/wall_wnd_info.h"

namespace {

// Screen ids handed to the preview's VideoPlay: OnPreview always sets the live one, while
// CreatePreview picks by its live flag.
constexpr int kWallLiveScreen = 12;
constexpr int kWallPlaybackScreen = 13;
constexpr int kPlaybackRight = 0x2; // bit 1 of the channel rights

// Pops a failure message with the text the error table gives for the code; callers pass it only
// the nonzero results they treat as failure.
void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

// Searches the pane's own channel, refused when the sub-window has no channel (-1) or the channel
// rights lack the playback bit.
void WallPane::OnSearchRecord()
{
    if (m_subWnd.chnId == -1) {
        ORVANE_LOG(4, "Invalid chn [%lld]", static_cast<long long>(m_subWnd.chnId));
        return;
    }
    if ((m_nChnRights & kPlaybackRight) == 0) {
        ORVANE_LOG(2, "Chn [%lld] no playback privilege", static_cast<long long>(m_subWnd.chnId));
        return;
    }
    RunRecordQuery(m_subWnd.chnId);
}

// Searches a channel the caller names; only -1 is refused, and no rights bit is checked here.
void WallPane::SearchRecord(CHN_ID channel)
{
    if (channel == -1) {
        ORVANE_LOG(4, "Invalid chn [%lld]", static_cast<long long>(channel));
        return;
    }
    RunRecordQuery(channel);
}

// Runs the search dialog modally and, on OK, starts the wall playback it chose.
void WallPane::RunRecordQuery(CHN_ID channel)
{
    // Made once and reused, so the dialog keeps its day, results and chosen source between
    // searches.
    if (!m_pQueryRecord)
        m_pQueryRecord = new WallQueryRecord;
    QPointer<WallPane> self(this);
    QPointer<WallQueryRecord> dialog(m_pQueryRecord);
    // SetChannel already requests the month marks and the selected day's records, so they load as
    // the dialog opens.
    dialog->SetChannel(channel);
    const int result = dialog->exec();
    // A layout change may have taken the pane, and the dialog with it.
    if (!self || !dialog || result != QDialog::Accepted)
        return;
    PlaybackFromQuery(dialog);
}

// Called after the dialog was accepted; reads its day, start time, records and source.
void WallPane::PlaybackFromQuery(WallQueryRecord* dialog)
{
    if (!dialog) {
        ORVANE_LOG(4, "Dlg is null");
        return;
    }
    // Any running play is stopped first; a failed stop is reported, but the new playback is still
    // tried.
    if (const int rc = OnStop())
        Fail(rc);
    m_playDay = dialog->m_selDate;
    // Takes the day's records and their source; GetRecordList leaves both untouched when the
    // dialog holds no source.
    dialog->GetRecordList(m_records, m_nRecordSrc);
    CVideoWallPlaybackParam param;
    param.wallId = m_wallId;
    param.wndId = m_wndId;
    param.subWndIndex = m_subWnd.index;
    // The pane's channel wins when set: chnId 7 plays channel 7, while 0 or -1 falls back to the
    // channel the dialog searched.
    param.chnId = m_subWnd.chnId > 0 ? m_subWnd.chnId : dialog->GetChannel();
    param.begin = static_cast<unsigned int>(dialog->m_nBeginTime);
    // Plays from the chosen start to the last second of the chosen day, 23:59:59 local time.
    param.end = static_cast<unsigned int>(QDateTime(m_playDay, QTime(23, 59, 59)).toSecsSinceEpoch());
    param.recordType = 18;
    param.recordSrc = dialog->m_nRecordSrc;
    // Nothing of the sub-window changes when the request fails.
    if (const int rc = CServiceManager::GetInstance()->VideoWallPlaybackByTime(param)) {
        Fail(rc);
        return;
    }
    // Only after success does the sub-window take the new state; taskNo is read back from param
    // after the call.
    m_subWnd.chnId = param.chnId;
    m_subWnd.playStatus = WALL_PLAY_PLAYBACK;
    m_subWnd.taskNo = param.taskNo;
    m_subWnd.stream = 0;
    m_subWnd.preset = 0;
    RefreshStyle();
    // Selects this pane, as a click on the preview does.
    emit pane_selected(this, false);
}

// While a sequence runs, pause goes to the screen's patrol instead of the preview; OnResume
// mirrors this.
void WallPane::OnPause()
{
    if (SequenceRuns()) {
        m_pScreen->PausePatrol(true);
        return;
    }
    if (!m_pPreviewPlay) {
        ORVANE_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreviewPlay->GetPlaybackMgr()->PausePlay(true);
}

void WallPane::OnResume()
{
    if (SequenceRuns()) {
        m_pScreen->PausePatrol(false);
        return;
    }
    if (!m_pPreviewPlay) {
        ORVANE_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreviewPlay->GetPlaybackMgr()->PausePlay(false);
}

// Without a preview the speed is dropped, and GetPlaySpeed then reports normal speed.
void WallPane::SetPlaySpeed(int speed)
{
    if (!m_pPreviewPlay) {
        ORVANE_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreviewPlay->GetPlaybackMgr()->SetPlaySpeed(speed);
}

int WallPane::GetPlaySpeed() const
{
    if (!m_pPreviewPlay) {
        ORVANE_LOG(4, "pVideoPlay is null");
        return PLAYBACK_SPEED_NORMAL;
    }
    return m_pPreviewPlay->GetPlayStatus().speed;
}

bool WallPane::GetPlayStatus() const
{
    // Asked only while a preview shows; without one nothing is paused.
    return m_pPreviewPlay && m_pPreviewPlay->GetPlayStatus().paused != 0;
}

// Jumps the preview's playback to a time and source at its current speed, with sync turned off
// first as the dialog does before its own play.
void WallPane::PlayRecord(N_TIME_T time, RECORD_SRC_E src)
{
    if (!m_pPreviewPlay) {
        ORVANE_LOG(4, "pVideoPlay is null");
        return;
    }
    VideoPlaybackMgr* mgr = m_pPreviewPlay->GetPlaybackMgr();
    mgr->SetSync(false);
    mgr->PlayRecord(time, src, m_pPreviewPlay->GetPlayStatus().speed);
}

// Does nothing without a preview.
void WallPane::GetPlayTime()
{
    if (m_pPreviewPlay)
        m_pPreviewPlay->GetPlaybackMgr()->GetPlayTime();
}

// ---- the local preview

void WallPane::OnPreview()
{
    // Only a live or alarm-linked sub-window is previewed; in any other state nothing happens.
    if (m_subWnd.playStatus != WALL_PLAY_LIVE && m_subWnd.playStatus != WALL_PLAY_ALARM_LINK)
        return;
    // The preview is created once and reused afterwards, and a reused one is switched back to
    // live.
    if (m_pPreviewPlay)
        m_pPreviewPlay->SetLive(true);
    else
        CreatePreview(true);
    // The preview takes the play area's place in the frame; OnHidePreview swaps them back.
    ui->oVideoPlayArea->hide();
    ui->frame->layout()->addWidget(m_pPreviewPlay);
    m_pPreviewPlay->SetScreenId(kWallLiveScreen);
    m_pPreviewPlay->show();
    m_pPreviewPlay->PlayLive(m_subWnd.chnId, 0);
    emit start_preview();
}

// The pane parents the preview and filters its events, and relays its close, click, menu, PTZ,
// info and playback signals to its own slots and signals.
void WallPane::CreatePreview(bool live)
{
    m_pPreviewPlay = new VideoPlay(live, 0, live ? kWallLiveScreen : kWallPlaybackScreen, this, m_nWallType);
    m_pPreviewPlay->m_bForwardMenu = true;
    m_pPreviewPlay->installEventFilter(this);
    connect(m_pPreviewPlay, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
    connect(m_pPreviewPlay, &VideoPlay::screen_contextmenuevent, this, &WallPane::screen_contextmenuevent);
    connect(m_pPreviewPlay, &VideoPlay::click_pane, this, &WallPane::OnClickPreview);
    connect(m_pPreviewPlay->GetPlaybackMgr(), QOverload<>::of(&VideoPlaybackMgr::finish_playback), this,
        &WallPane::OnFinishPlayback);
    connect(m_pPreviewPlay->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_play_time, this,
        &WallPane::OnRefreshPlayTime);
    connect(m_pPreviewPlay, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
    connect(m_pPreviewPlay, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
}

// The preview is kept for the next OnPreview: it only leaves the layout and is hidden, and
// show_ptz(false) is sent.
void WallPane::OnHidePreview()
{
    if (!m_pPreviewPlay)
        return;
    ui->frame->layout()->removeWidget(m_pPreviewPlay);
    ui->oVideoPlayArea->show();
    m_pPreviewPlay->hide();
    emit show_ptz(false);
}

// True only for a live sub-window whose preview is shown and supports PTZ.
bool WallPane::IsPreviewOn() const
{
    return m_subWnd.playStatus == WALL_PLAY_LIVE && m_pPreviewPlay && m_pPreviewPlay->isVisible()
        && m_pPreviewPlay->IsPtzSupported();
}

// Returns 0 when there is no preview or it is hidden.
N_HWND WallPane::GetPreviewWinId() const
{
    return m_pPreviewPlay && m_pPreviewPlay->isVisible() ? m_pPreviewPlay->GetHwnd() : 0;
}

// Relays the preview's playback signals with this pane added as an argument, so listeners can tell
// panes apart.
void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

void WallPane::OnRefreshPlayTime(N_TIME_T time, int)
{
    emit refresh_play_time(time, this);
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

// ---- decoding status

void WallPane::OnWndInfo()
{
    // The decoding info is queried first; on failure the message shows and no dialog opens.
    CVideoWallWndDeCodeInfo info;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(
            m_wallId, static_cast<int>(m_wndId), m_subWnd.index, info)) {
        Fail(rc);
        return;
    }
    // On the heap: a layout change may take the pane, and the dialog with it, while it runs.
    QPointer<WallPane> self(this);
    QPointer<WallWndInfo> dialog(new WallWndInfo(m_subWnd, info, this));
    dialog->exec();
    // Deleted only while both still exist; if the pane went, the dialog went with it as its child.
    if (self && dialog)
        delete dialog.data();
}
