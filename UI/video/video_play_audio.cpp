// The pane's sound and two-way audio: the checks made before a request goes
// to the worker (a voice request still pending, two-way audio or a broadcast
// already running), the requests, and the worker's answer.
#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "service_manager.h"
#include "video/video_play.h"
#include "video/video_play_status_bean.h"

// Asks the service which voice request is in flight and returns true only while one is starting or
// closing. In that case it also tells the user which channel is still being handled, but only when
// that channel's info can be read. Callers treat true as a refusal.
bool VideoPlay::IsVoiceRequestPending()
{
    auto* svc = CServiceManager::GetInstance();
    // Seeded as no request on channel -1, so if a failed query leaves the fields untouched, the
    // state reads as nothing pending.
    CVoiceOpenState state;
    state.state = VOICE_REQUEST_NONE;
    state.chnId = -1;
    const int rc = svc->QueryVoiceStatus(state);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "QueryVoiceStatus failed: %d", rc);
    if (state.state != VOICE_REQUEST_STARTING && state.state != VOICE_REQUEST_CLOSING)
        return false;
    CChannelBean channel;
    if (svc->GetChnInfo(state.chnId, channel) == SVC_OK) {
        const QString name = QString::fromStdString(channel.name);
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
            state.state == VOICE_REQUEST_STARTING
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return true;
}

// Returns true when the pane may start audio. If its own channel info or the talking channel's
// info can't be read, the request goes through unasked. Two-way audio on this pane's own talk
// channel is refused with a notice. Another channel's two-way audio, or a running broadcast, asks
// a yes/no question, and only Accepted lets the start go on.
bool VideoPlay::ConfirmAudioConflict()
{
    auto* svc = CServiceManager::GetInstance();
    CChannelBean own;
    if (svc->GetChnInfo(m_pStatusBean->GetStatus().chnId, own) != SVC_OK)
        return true;
    CVoiceStateInfo voice;
    const int rc = svc->AvGetVoiceStatus(voice);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetVoiceStatus failed: %d", rc);
    QString question;
    // Two-way audio is checked before broadcast, so when both are reported only the two-way
    // question is asked.
    if (voice.TalkRuns()) {
        CChannelBean talk;
        if (svc->GetChnInfo(voice.lTalkChnId, talk) != SVC_OK)
            return true;
        const QString name = QString::fromStdString(talk.name);
        if (voice.lTalkChnId == own.talkChnId) {
            MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
                tr("Two-way audio is in use with channel %1. Please stop it first.").arg(name));
            return false;
        }
        question = tr("Two-way audio is in use with channel %1. Stop now?").arg(name);
    } else if (voice.BroadcastInUse()) {
        question = tr("Broadcast is in use. Stop now?");
    }
    // Neither two-way audio nor a broadcast is running, so there is nothing to confirm.
    if (question.isEmpty())
        return true;
    return MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, question) == QDialog::Accepted;
}

void VideoPlay::OnSetSound(bool on)
{
    RequestVoice(on, false);
}

void VideoPlay::OnSetIntercom(bool on)
{
    RequestVoice(on, true);
}

// Shared path for the sound and two-way audio buttons. The pending check comes first, so even a
// stop is refused while a request is in flight. A stop skips the conflict check. A start needs
// confirmation and carries this pane's window handle.
void VideoPlay::RequestVoice(bool on, bool intercom)
{
    // A refused request turns its button off again.
    auto refuse = [this, intercom] {
        if (intercom)
            m_pStatusBean->SetIntercomState(false);
        else
            m_pStatusBean->SetSoundState(false);
    };
    if (IsVoiceRequestPending()) {
        refuse();
        return;
    }
    if (!on) {
        if (intercom)
            emit stop_intercom();
        else
            emit stop_sound();
        return;
    }
    if (!ConfirmAudioConflict()) {
        refuse();
        return;
    }
    if (intercom)
        emit start_intercom(m_hWnd);
    else
        emit start_sound(m_hWnd);
}

void VideoPlay::OnToggleIntercom(bool on)
{
    OnSetIntercom(on);
}

// Unlike RequestVoice, this skips the conflict prompt and sends the given channel instead of the
// window handle.
void VideoPlay::StartIntercom(CHN_ID chn)
{
    if (!IsVoiceRequestPending())
        emit start_intercom(chn);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

void VideoPlay::StartSound()
{
    // No pending or conflict check on this path.
    emit start_sound(m_hWnd);
}

void VideoPlay::StopSound()
{
    emit stop_sound();
}

void VideoPlay::OnFinishPlaySound(int result)
{
    // Only failures are reported; success shows nothing.
    if (result != SVC_OK)
        ShowFailure(result);
}
