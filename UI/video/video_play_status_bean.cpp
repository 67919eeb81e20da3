/*
 * Keeps one pane's play state and mirrors it onto two views: the control bar's buttons, reached
 * through VideoPlayCtrl::Form(), and the status overlay's marks. UpdateStatus copies a fresh
 * CPlayStatusBean and routes its fields through the setters. ApplyCapability then turns the
 * stream's capability bits, the live flag and the screen id into VideoCapabilityFlags, and hides
 * or shows buttons accordingly. The setters keep a button, its overlay mark and the stored status
 * field in step. Several of them read the flags, so their effect depends on the last
 * ApplyCapability call.
 */
#include "video/video_play_status_bean.h"

#include <QPushButton>

#include "service_manager.h"
#include "ui_video_play_ctrl.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_types.h"

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* bar, VideoPlayStatus* overlay, QObject* parent)
    : QObject(parent)
    , m_pStatus(new CPlayStatusBean)
    , m_pBar(bar)
    , m_pOverlay(overlay)
{
    // Runs the setters once so the bar and overlay start from a known state; the sound and
    // intercom setters act on whatever flags VideoCapabilityFlags starts with.
    SetLocalRecording(false);
    SetClipping(false);
    m_bLockMarking = false;
    SetSoundState(false);
    SetIntercomState(true);
}

VideoPlayStatusBean::~VideoPlayStatusBean() = default;

void VideoPlayStatusBean::ShowPlayButton()
{
    QPushButton* play = m_pBar->Form()->btnPlay;
    play->show();
    const bool paused = m_pStatus->paused != 0;
    // Checked means playing. The tooltip names what a click would do, so a paused pane offers
    // Play.
    play->setChecked(!paused);
    play->setToolTip(paused ? tr("Play") : tr("Pause"));
}

void VideoPlayStatusBean::UpdateStatus(const CPlayStatusBean& status, bool isLive)
{
    *m_pStatus = status;
    // The stored status is replaced first, so ShowPlayButton below reads the new paused value.
    m_pOverlay->SetPaused(status.paused != 0);
    // SetIntercomState stores the intercom field only when the stream can do two-way audio;
    // otherwise the copied value stays.
    SetIntercomState(status.intercom != 0);
    SetSoundState(status.sound != 0);
    m_pOverlay->SetLocalRecording(status.localRecording != 0);
    const bool central = status.centralRecording != 0;
    m_pOverlay->SetCentralRecording(central);
    m_pStatus->centralRecording = central ? 1 : 0;
    SetDigitalZoom(status.digitalZoom != 0);

    Ui::VideoPlayCtrl* bar = m_pBar->Form();
    // The play button is hidden first. It is shown again only for a time-based record on a
    // restricted screen, or on a live page for a time-based record or a local file.
    bar->btnPlay->hide();
    const int type = status.playType;
    if (m_bRestricted && type == VIDEO_PLAY_RECORD_BY_TIME)
        ShowPlayButton();
    if (isLive && (type == VIDEO_PLAY_RECORD_BY_TIME || type == VIDEO_PLAY_LOCAL_FILE)) {
        ShowPlayButton();
        // Only a time-based record on a live page is instant playback, and only it also gets the
        // stop button and the overlay mark. A local file on a live page leaves the stop button and
        // the mark as they were.
        if (type == VIDEO_PLAY_RECORD_BY_TIME) {
            bar->btnStop->show();
            m_pOverlay->SetInstantPlayback(true);
        }
    } else {
        bar->btnStop->hide();
        m_pOverlay->SetInstantPlayback(false);
    }
}

void VideoPlayStatusBean::ApplyCapability(unsigned int capability, bool isLive, int screenId)
{
    Ui::VideoPlayCtrl* bar = m_pBar->Form();
    // Local recording, central recording and clipping are withheld during instant playback on a
    // live page.
    const bool liveInstant = isLive && m_pStatus->playType == VIDEO_PLAY_RECORD_BY_TIME;
    m_bRestricted = IsRestrictedScreen(screenId);

    if (capability & STREAM_CAP_FISHEYE) {
        m_flags.fisheye = true;
        bar->btnFisheye->setEnabled(true);
        // This method never shows the fisheye button on a restricted screen, but it does not hide
        // it there either.
        if (!m_bRestricted)
            bar->btnFisheye->show();
    } else {
        m_flags.fisheye = false;
        m_flags.fisheyeMode = false;
        bar->btnFisheye->hide();
    }

    m_flags.digitalZoomAllowed = (capability & STREAM_CAP_DIGITAL_ZOOM) != 0;
    // Digital zoom is hidden while fisheye mode is on.
    if (m_flags.digitalZoomAllowed && !(m_flags.fisheye && m_flags.fisheyeMode)) {
        bar->btnZoom->show();
        bar->btnZoom->setChecked(m_pStatus->digitalZoom != 0);
    } else {
        bar->btnZoom->hide();
    }

    m_flags.snapshotAllowed = (capability & STREAM_CAP_SNAPSHOT) != 0;
    bar->btnSnap->setVisible(m_flags.snapshotAllowed);

    m_flags.localRecordAllowed = (capability & STREAM_CAP_LOCAL_RECORD) && !liveInstant;
    if (m_flags.localRecordAllowed) {
        bar->btnRec->show();
        bar->btnRec->setChecked(m_pStatus->localRecording != 0);
    } else {
        bar->btnRec->hide();
    }

    m_flags.centralRecordAllowed = (capability & STREAM_CAP_CENTRAL_RECORD) && !liveInstant;
    m_flags.alarmOutAllowed = (capability & STREAM_CAP_ALARM_OUTPUT) && isLive;
    bar->btnAlarmOut->setVisible(m_flags.alarmOutAllowed);
    m_flags.soundCapable = (capability & STREAM_CAP_SOUND) != 0;
    m_flags.intercomCapable = (capability & STREAM_CAP_TWO_WAY_AUDIO) && isLive;
    // Rerun now that soundCapable and intercomCapable may have changed, so those two buttons
    // follow the new capability.
    SetSoundState(m_pStatus->sound != 0);
    SetIntercomState(m_pStatus->intercom != 0);

    // Wall preview is a restricted screen but still gets PTZ; fisheye streams never get it.
    m_flags.ptzAllowed = (capability & STREAM_CAP_PTZ)
        && (screenId == VIDEO_SCREEN_WALL_PREVIEW || !m_bRestricted) && !m_flags.fisheye;
    bar->btnPtz->setVisible(m_flags.ptzAllowed);

    m_flags.clipAllowed = (capability & STREAM_CAP_CLIP) && !m_bRestricted && !liveInstant;
    if (m_flags.clipAllowed) {
        bar->btnCut->show();
        bar->btnCut->setChecked(m_bClipping);
    } else {
        bar->btnCut->hide();
    }

    m_flags.instantPlaybackAllowed = (capability & STREAM_CAP_INSTANT_PLAYBACK) != 0;
    // As with the fisheye button, a restricted screen keeps the playback button's current
    // visibility when the capability is present.
    if (!m_flags.instantPlaybackAllowed)
        bar->btnPlayBack->hide();
    else if (!m_bRestricted)
        bar->btnPlayBack->show();

    m_flags.videoSettingsAllowed = (capability & STREAM_CAP_VIDEO_SETTINGS) && isLive;
    bar->btnImageEnhance->setVisible(m_flags.videoSettingsAllowed);

    // This method never clears snapAllAllowed, so once an unrestricted screen has set it, it stays
    // true.
    if (!m_bRestricted)
        m_flags.snapAllAllowed = true;
}

void VideoPlayStatusBean::SetLocalRecording(bool on)
{
    QPushButton* rec = m_pBar->Form()->btnRec;
    // The button is shown whatever localRecordAllowed says; ApplyCapability hides it again when
    // local recording is not allowed.
    rec->show();
    rec->setChecked(on);
    rec->setToolTip(on ? tr("Stop Local Recording") : tr("Start Local Recording"));
    m_pOverlay->SetLocalRecording(on);
    m_pStatus->localRecording = on ? 1 : 0;
}

void VideoPlayStatusBean::SetClipping(bool on)
{
    // Stored for ApplyCapability and the context menu, which read m_bClipping to check the cut
    // button or to pick the start or stop entry.
    m_bClipping = on;
    QPushButton* cut = m_pBar->Form()->btnCut;
    cut->show();
    cut->setChecked(on);
    cut->setToolTip(on ? tr("Stop Clipping") : tr("Start Clipping"));
}

void VideoPlayStatusBean::SetLockMarking(bool on)
{
    m_bLockMarking = on;
}

void VideoPlayStatusBean::SetSoundState(bool on)
{
    QPushButton* sound = m_pBar->Form()->btnSound;
    // Without sound capability the button is hidden and the requested state is dropped.
    // m_pStatus->sound is written in neither branch.
    if (!m_flags.soundCapable) {
        sound->hide();
        return;
    }
    sound->show();
    sound->setChecked(on);
    sound->setToolTip(on ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void VideoPlayStatusBean::SetIntercomState(bool on)
{
    QPushButton* intercom = m_pBar->Form()->btnIntercom;
    // Without two-way audio the overlay mark is cleared, but the stored intercom field keeps its
    // value.
    if (!m_flags.intercomCapable) {
        intercom->hide();
        m_pOverlay->SetIntercom(false);
        return;
    }
    intercom->show();
    intercom->setChecked(on);
    m_pOverlay->SetIntercom(on);
    m_pStatus->intercom = on ? 1 : 0;
    intercom->setToolTip(on ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
}

void VideoPlayStatusBean::SetCentralRecording(bool on)
{
    // Central recording has no bar button; only the mark and the stored field change.
    m_pOverlay->SetCentralRecording(on);
    m_pStatus->centralRecording = on ? 1 : 0;
}

void VideoPlayStatusBean::SetDigitalZoom(bool on)
{
    QPushButton* zoom = m_pBar->Form()->btnZoom;
    zoom->setChecked(on);
    zoom->setToolTip(on ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    // The button is shown whether or not digital zoom is allowed, unless fisheye mode is on;
    // ApplyCapability decides its final visibility.
    if (!m_flags.fisheyeMode)
        zoom->show();
}

#include "moc_video_play_status_bean.cpp"
