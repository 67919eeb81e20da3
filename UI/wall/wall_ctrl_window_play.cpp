// WallCtrlWindow: the play controls follow what the selected pane does
// (idle, live, a recording played on the wall, or a sequence over its
// window) and turn clicks into requests for the wall toolbar.
#include <QCoreApplication>
#include <QThread>

#include "common/common_def.h"
#include "playback/play_back_timeline_form.h"
#include "records_view.h"
#include "service_manager.h"
#include "ui_wall_ctrl_window.h"
#include "video/video_play.h"
#include "views/patrol_list.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"

namespace {

// Channel-rights bits: the live bit enables Start Decoding when idle and the Live button during
// playback; the playback bit enables the Playback button.
constexpr int kLiveRight = 0x1; // bits of the channel rights
constexpr int kPlaybackRight = 0x2;
constexpr int kAllRecordTypes = 18;
constexpr int kNoPane = -1;
// A record source of 0 or this value leaves the timeline's visibility as it was in playback.
constexpr int kNoRecordSrc = 0xFFFF;

} // namespace

// The screen's sequence outranks the pane's own status; any status other than live or playback,
// alarm link included, takes the idle layout while m_nPlayKind keeps that status.
void WallCtrlWindow::RefreshPlayCtrls(WallScreen* screen, WallPane* pane)
{
    m_nPlayKind = pane ? pane->GetSubWndInfo().playStatus : PLAY_IDLE;
    // res stays default except for a sequence, which sets its id, and live play, which takes the
    // pane's state; it goes to the resource list below.
    CViewRes res;
    if (screen && screen->GetSeqId() > 0) {
        m_nPlayKind = PLAY_SEQUENCE;
        res.seqFlag = 1;
        res.seqId = screen->GetSeqId();
        ShowSequenceState(screen);
    } else if (m_nPlayKind == PLAY_BACK) {
        ShowPlaybackState(pane);
    } else if (m_nPlayKind == PLAY_LIVE) {
        if (pane)
            pane->GetPlayState(res);
        ShowLiveState(pane);
    } else {
        ShowIdleState(pane);
    }
    // Remembered for ListPane, so list actions reach only this pane.
    m_pListPane = pane;
    ui->oPatrolList->ShowViewRes(pane, res);
}

void WallCtrlWindow::ShowPlaybackButton(bool enabled)
{
    ui->btnPlayback->setVisible(m_nMode != SCENE_MODE_LOCAL);
    ui->btnPlayback->setEnabled(enabled);
}

// A sequence offers pause, resume and stop; Playback shows but is disabled, and there is no speed
// or timeline.
void WallCtrlWindow::ShowSequenceState(WallScreen* screen)
{
    if (!screen) {
        ORVANE_LOG(4, "pScreen is null");
        return;
    }
    ui->btnLive->hide();
    ui->btnPlayback->show();
    ui->btnPlayback->setEnabled(false);
    ui->btnPlay->setEnabled(true);
    ui->btnPlay->setCheckable(true);
    ui->btnPlay->setChecked(screen->Record().seqPaused == 0);
    ui->btnStop->setEnabled(true);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    SetPlayTip();
}

void WallCtrlWindow::ShowPlaybackState(WallPane* pane)
{
    if (!pane) {
        ORVANE_LOG(4, "pPane is null");
        return;
    }
    ui->btnLive->show();
    ui->btnLive->setEnabled((pane->GetChnRights() & kLiveRight) != 0);
    ui->btnPlayback->hide();
    ui->btnStop->setEnabled(true);
    VideoPlay* preview = pane->GetPreview();
    // Play, speed and timeline work only while the pane's preview is visible; otherwise play is
    // disabled and they are hidden.
    if (preview && preview->isVisible()) {
        ui->btnPlay->setEnabled(true);
        ui->btnPlay->setCheckable(true);
        // Checked means playing, so a non-zero play status shows as paused.
        ui->btnPlay->setChecked(!pane->GetPlayStatus());
        // setValue fires valueChanged when the position differs, so OnSpeedChanged also updates
        // the label and emits speed_play with this code; an unknown code (-1) leaves the slider as
        // it was.
        const int position = SpeedPosition(pane->GetPlaySpeed());
        if (position >= 0)
            ui->sldSpeed->setValue(position);
        ui->sldSpeed->show();
        ui->label_speed->show();
        CViewRes res;
        pane->GetPlayState(res);
        const SOURCE_RECORD_MAP& records = pane->GetRecords();
        ui->oTimeline->SetRecordResult(res.chnId, pane->GetPlayDay(), &records, kAllRecordTypes, kNoPane);
        const int src = pane->GetRecordSrc();
        ui->oTimeline->SetPlaySrc(src);
        // The source bits choose the timeline rows: a source with only RECORD_SRC_DEVICE shows
        // just the device row.
        if (src != 0 && src != kNoRecordSrc) {
            ui->oTimeline->ShowSrcRows((src & RECORD_SRC_CENTER) != 0, (src & RECORD_SRC_DEVICE) != 0,
                (src & RECORD_SRC_BACKUP) != 0);
            ui->oTimeline->show();
        }
    } else {
        ui->btnPlay->setEnabled(false);
        ui->btnPlay->setChecked(false);
        ui->sldSpeed->hide();
        ui->label_speed->hide();
        ui->oTimeline->hide();
    }
    SetPlayTip();
}

void WallCtrlWindow::ShowLiveState(WallPane* pane)
{
    if (!pane) {
        ORVANE_LOG(4, "pPane is null");
        return;
    }
    ui->btnLive->hide();
    ShowPlaybackButton((pane->GetChnRights() & kPlaybackRight) != 0);
    ui->btnPlay->setCheckable(false);
    ui->btnPlay->setEnabled(false);
    ui->btnStop->setEnabled(true);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    SetPlayTip();
}

void WallCtrlWindow::ShowIdleState(WallPane* pane)
{
    // Without a pane the rights are 0, so Start Decoding and Playback are both disabled.
    const int rights = pane ? pane->GetChnRights() : 0;
    ui->btnLive->hide();
    ShowPlaybackButton((rights & kPlaybackRight) != 0);
    ui->btnPlay->setCheckable(false);
    ui->btnPlay->setEnabled((rights & kLiveRight) != 0);
    ui->btnStop->setEnabled(false);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    SetPlayTip();
}

void WallCtrlWindow::SetPlayTip()
{
    // Only playback and sequence use the checkable play button, so only they get Pause or Play.
    if (m_nPlayKind == PLAY_BACK || m_nPlayKind == PLAY_SEQUENCE)
        ui->btnPlay->setToolTip(ui->btnPlay->isChecked() ? tr("Pause") : tr("Play"));
    else
        ui->btnPlay->setToolTip(tr("Start Decoding"));
}

void WallCtrlWindow::on_btnPlay_clicked()
{
    // A checkable button has already flipped: checked means playing.
    if (m_nPlayKind == PLAY_BACK || m_nPlayKind == PLAY_SEQUENCE)
        emit pause_play(!ui->btnPlay->isChecked());
    else if (m_nPlayKind == PLAY_IDLE)
        emit live_view();
    // A live view request has refreshed the page already.
    SetPlayTip();
}

void WallCtrlWindow::OnSpeedChanged(int position)
{
    // Out-of-range positions are ignored before PLAY_SPEED_TEXTS is indexed. Example: position 3
    // shows PLAY_SPEED_TEXTS[3] followed by x and emits SpeedCode(3).
    if (position < 0 || position >= kSpeedCount)
        return;
    ui->label_speed->setText(PLAY_SPEED_TEXTS[position] + QLatin1Char('x'));
    emit speed_play(static_cast<PLAYBACK_SPEED_E>(SpeedCode(position)));
}

void WallCtrlWindow::SetPlayPos(N_TIME_T time)
{
    ui->oTimeline->SetPlayPos(time);
}
