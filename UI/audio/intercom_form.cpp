/*
 * Runs the two-way audio tab: a talk is asked for from the tree, the video pane or the device
 * picture through OnPlayAudio, and each voice state given to UpdateVoiceStatus is read back into
 * the talking channel's record. A channel with a video link plays that video in the pane; one
 * without shows the device picture, and RefreshView swaps the two in the grid and rewrites the
 * status strip and bar. m_talkChnId and m_bAudioOnly are atomics because StopIdlePane reads and
 * writes them on the library thread. Stops honour the library's keep-talk flag unless forced or
 * done by ResetForm.
 */
#include "audio/intercom_form.h"

#include <QShowEvent>

#include "audio/intercom_device.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "audio/intercom_status.h"
#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_intercom_form.h"
#include "video/video_play.h"
#include "video/video_play_types.h"

IntercomForm::IntercomForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomForm)
{
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));

    ui->oPlayCtrl->m_bIntercomMode = true;
    m_bAudioOnly = false;

    m_pDevice = new IntercomDevice(this);
    m_pDevice->hide();
    m_pVideoPlay = new VideoPlay(true, 0, VIDEO_SCREEN_INTERCOM, this, 3);

    connect(ui->oGroup, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pVideoPlay, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pDevice, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    // Once the pane closes itself, the next state of the same talk replays the video, since the
    // played id no longer matches.
    connect(m_pVideoPlay, &VideoPlay::close_wnd, this, [this] { m_playingChnId = -1; });
    IntercomPlayCtrl* bar = ui->oPlayCtrl;
    connect(bar, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(bar, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(bar, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(bar, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(bar, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);

    // -1 marks no talk channel until the first voice state, so RefreshView shows no name.
    m_talkChannel.id = -1;
    RefreshView();
}

IntercomForm::~IntercomForm()
{
    delete ui;
}

IntercomPanel* IntercomForm::GetPanel() const
{
    return ui->oGroup;
}

IntercomPlayCtrl* IntercomForm::GetPlayCtrl() const
{
    return ui->oPlayCtrl;
}

bool IntercomForm::ConfirmBroadcastInUse()
{
    if (!m_voiceState.BroadcastInUse())
        return true;
    // Only a return of 1 from the yes/no box lets the talk go ahead.
    return MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Broadcast is in use. Stop now?")) == 1;
}

void IntercomForm::OnPlayAudio(CHN_ID chn)
{
    if (!ConfirmBroadcastInUse())
        return;
    // What the tab shows changes with the library's next state.
    m_pVideoPlay->StartIntercom(chn);
}

void IntercomForm::ClosePane()
{
    m_pVideoPlay->OnClickClose();
    m_playingChnId = -1;
}

// The stored state keeps mirroring the talk until the library says it ended.
void IntercomForm::StopTalk()
{
    m_pVideoPlay->StopIntercom();
    ClosePane();
    m_bAudioOnly = false;
    RefreshView();
}

void IntercomForm::OnCtrlIntercom(bool start, bool forced)
{
    // A start from the bar does nothing here, nor does a stop with no talk running; a talk starts
    // only through OnPlayAudio.
    if (start || !m_voiceState.TalkRuns())
        return;
    // Unforced, a talk the library keeps (lKeepTalk nonzero) is left running.
    if (forced || m_voiceState.lKeepTalk == 0)
        StopTalk();
}

void IntercomForm::StopOnClose()
{
    if (m_voiceState.TalkRuns() && m_voiceState.lKeepTalk == 0)
        StopTalk();
}

void IntercomForm::ResetForm()
{
    // Unlike StopOnClose, this stop ignores lKeepTalk.
    if (m_voiceState.TalkRuns())
        StopTalk();
    ui->oGroup->ReloadTree();
}

void IntercomForm::StopIdlePane(const CVoiceStateInfo& state)
{
    // Runs on the library thread, so only the atomics and the pane are touched: with no talk both
    // flags clear and the pane stops; during an audio-only talk the pane stops but the flags stay.
    if (!state.TalkRuns()) {
        m_talkChnId = -1;
        m_bAudioOnly = false;
        m_pVideoPlay->StopPlayNow();
    } else if (m_bAudioOnly) {
        m_pVideoPlay->StopPlayNow();
    }
}

void IntercomForm::UpdateVoiceStatus(const CVoiceStateInfo& state)
{
    m_voiceState = state;
    // No talk: every mirror of the talk is cleared and the pane closed before the redraw.
    if (!state.TalkRuns()) {
        m_talkChannel.id = -1;
        m_talkChnId = -1;
        m_bAudioOnly = false;
        ClosePane();
        RefreshView();
        return;
    }
    // The record is rebuilt with type and id preset, then passed to GetChnInfo; a failed read is
    // treated as no talk channel, with the id reset to -1.
    m_talkChannel = CChannelBean();
    m_talkChannel.type = CHANNEL_TYPE_AUDIO;
    m_talkChannel.id = state.lTalkChnId;
    const int rc = CServiceManager::GetInstance()->GetChnInfo(state.lTalkChnId, m_talkChannel);
    if (rc != SVC_OK) {
        // Nothing to play: a channel nobody could read names no video.
        ORVANE_LOG(4, "GetChnInfo of the talk channel failed: %d", rc);
        m_talkChannel.id = -1;
        m_talkChnId = -1;
        m_bAudioOnly = false;
        RefreshView();
        return;
    }
    m_talkChnId = m_talkChannel.id;
    // Without a video link the pane closes and RefreshView puts the device picture in its place.
    m_bAudioOnly = !m_talkChannel.HasVideoLink();
    if (m_bAudioOnly) {
        ClosePane();
    } else if (m_talkChannel.linkChnId != m_playingChnId) {
        // A new state of the same talk (microphone, volumes) leaves the video alone.
        m_pVideoPlay->PlayLive(m_talkChannel.linkChnId, 0);
        m_playingChnId = m_talkChannel.linkChnId;
    }
    RefreshView();
}

void IntercomForm::RefreshView()
{
    QString name;
    QString status;
    // The name needs both a running talk and a channel that was read; otherwise both labels are
    // cleared.
    if (m_voiceState.TalkRuns() && m_talkChannel.id != -1) {
        name = tr("Channel: %1").arg(QString::fromStdString(m_talkChannel.name));
        status = tr("Two-way audio in use");
    }
    ui->oStatus->SetTexts(name, status);
    QWidget* shown = m_bAudioOnly ? static_cast<QWidget*>(m_pDevice) : m_pVideoPlay;
    QWidget* hidden = m_bAudioOnly ? static_cast<QWidget*>(m_pVideoPlay) : m_pDevice;
    hidden->hide();
    ui->gridLayout->removeWidget(hidden);
    ui->gridLayout->addWidget(shown, 0, 0);
    shown->show();
    ui->oPlayCtrl->SetVoiceState(m_voiceState);
}

void IntercomForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // On failure the view is still redrawn, with whatever m_voiceState then holds.
    const int rc = CServiceManager::GetInstance()->AvGetVoiceStatus(m_voiceState);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetVoiceStatus failed: %d", rc);
    RefreshView();
}

void IntercomForm::OnSetMute(bool micOff)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = micOff ? svc->AvMicClose() : svc->AvMicOpen();
    if (rc != SVC_OK) {
        ORVANE_LOG(4, "Switching the microphone failed: %d", rc);
        ui->oPlayCtrl->SetVoiceState(m_voiceState); // the button shows what the library has
    }
}

void IntercomForm::OnSetSilent(bool outputOff)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = outputOff ? svc->AvSpeakerClose() : svc->AvSpeakerOpen();
    if (rc != SVC_OK) {
        ORVANE_LOG(4, "Switching the audio output failed: %d", rc);
        // The same redraw puts the output button back on the last known state.
        ui->oPlayCtrl->SetVoiceState(m_voiceState);
    }
}

void IntercomForm::ShowFailure(int code)
{
    // Volume failures pop up the library's error text; switch failures are only logged.
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

void IntercomForm::OnSetMicVol(int value)
{
    // The value comes from the bar's slider, 0 to 255; nothing is redrawn here, the next voice
    // state moves the slider.
    const int rc = CServiceManager::GetInstance()->AvSetMicVolume(value);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void IntercomForm::OnSetSpeakerVol(int value)
{
    const int rc = CServiceManager::GetInstance()->AvSetSpeakerVolume(value);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

#include "moc_intercom_form.cpp"
