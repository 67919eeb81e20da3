// SimVideo: a window's sound, the client's one voice connection (two-way
// audio), speaker and microphone, and PTZ presets.
#include "sim_video.h"
#include "sim_frames.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "sim_site.h"

namespace sim {

// ---- audio ----

int SimVideo::StartSound(N_HWND hwnd)
{
    // Gives the sound to a window that shows a picture and whose stream carries sound. Only one
    // window sounds at a time, so the window that had it also gets a state change. Events are
    // gathered under the lock and posted only after it is released, and then the voice state is
    // pushed.
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
            return SVC_ERR_NOT_FOUND;
        if (!(it->second.caps & STREAM_CAP_SOUND))
            return SVC_ERR_NOT_SUPPORTED;
        // Asking again for the window that already sounds changes nothing, raises no event and
        // pushes nothing.
        if (m_voice.soundWnd == hwnd)
            return 0;
        if (m_voice.soundWnd)
            Raise(events, EVENT_PLAY_STATE_CHANGED, m_voice.soundWnd);
        m_voice.soundWnd = hwnd;
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    PostAll(events);
    PushVoice();
    return 0;
}

// Silences whichever window has the sound. When no window has it, this returns 0 without raising
// events or pushing the voice state.
int SimVideo::StopSound()
{
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_voice.soundWnd)
            return 0;
        Raise(events, EVENT_PLAY_STATE_CHANGED, m_voice.soundWnd);
        m_voice.soundWnd = 0;
    }
    PostAll(events);
    PushVoice();
    return 0;
}

// Claims the single pending voice-request slot for a start or a close. It fails while our own
// request or a forced one is pending. Both callers here hold m_mutex.
bool SimVideo::TakeVoiceLocked(int state, CHN_ID chnId)
{
    if (m_voiceRequest.state != VOICE_REQUEST_NONE || m_forcedRequest.state != VOICE_REQUEST_NONE)
        return false;
    m_voiceRequest.state = state;
    m_voiceRequest.chnId = chnId;
    return true;
}

// Only a live-play window whose stream has two-way audio can start talk this way. The talk is then
// tied to this window.
int SimVideo::StartIntercomWnd(N_HWND hwnd)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    CHN_ID chnId = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        if (it == m_sessions.end() || it->second.playType != VIDEO_PLAY_LIVE)
            return SVC_ERR_NOT_FOUND;
        if (!(it->second.caps & STREAM_CAP_TWO_WAY_AUDIO))
            return SVC_ERR_NOT_SUPPORTED;
        chnId = it->second.chnId;
    }
    return StartTalk(chnId, hwnd);
}

int SimVideo::StartIntercomChn(CHN_ID chnId)
{
    // A zero window means the talk belongs to no window.
    return StartTalk(chnId, 0);
}

// A video channel talks through its two-way audio channel; an audio channel
// talks itself. Talk started from a window ends with the window's play.
int SimVideo::StartTalk(CHN_ID chnId, N_HWND fromWnd)
{
    CChannelBean chn;
    // Channel numbers at or below zero are rejected before the site is asked.
    if (CChannelBean::NumberOf(chnId) <= 0 || m_site.Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_CAMERA_NOT_FOUND;
    if (chn.type == CHANNEL_TYPE_VIDEO) {
        // chn is overwritten with the talk channel, so the type, rights, device and id checks
        // below all apply to that audio channel.
        if (chn.talkChnId <= 0 || m_site.Channel(chn.talkChnId, chn) != SVC_OK)
            return SVC_ERR_NOT_SUPPORTED;
    }
    if (chn.type != CHANNEL_TYPE_AUDIO)
        return SVC_ERR_NOT_SUPPORTED;
    // Either of the two rights is enough.
    if (!(chn.rights & (CHANNEL_RIGHT_TWO_WAY_AUDIO | CHANNEL_RIGHT_TALK)))
        return SVC_ERR_NO_PERMISSION;
    CDeviceBean dev;
    // The device and the channel must both report online.
    if (m_site.Device(chn.devId, dev) != SVC_OK || !IsOnlineStatus(dev.status) || !IsOnlineStatus(chn.status))
        return SVC_ERR_CHANNEL_OFFLINE;

    int latency = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Another client's talk holds the channel; a talk or broadcast of ours is replaced.
        if (m_talkTaken.count(chn.id) || !TakeVoiceLocked(VOICE_REQUEST_STARTING, chn.id))
            return SVC_ERR_VOICE_BUSY;
        // The latency is read under the lock but waited out after it is released, so other calls
        // keep being answered. During the wait VoiceRequest reports STARTING for this channel.
        latency = m_voiceLatencyMs;
    }
    if (latency > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(latency));
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The pending request is cleared before the new talk is set up, which frees the slot
        // again.
        m_voiceRequest = CVoiceOpenState();
        // A talk of ours that is already running is ended first, raising events for its windows.
        if (m_voice.lTalkOn)
            EndTalkLocked(events);
        // The broadcast is ended as well, because one microphone serves both talk and broadcast.
        EndBroadcastLocked();
        m_voice.lTalkOn = 1;
        m_voice.lTalkChnId = chn.id;
        m_voice.nMicOn = 1;
        m_voice.nSpeakerOn = 1;
        m_intercomWnd = fromWnd;
        // Every window whose stream talks through this channel is told its state changed.
        for (const auto& item : m_sessions) {
            if (item.second.talkChnId == chn.id)
                Raise(events, EVENT_PLAY_STATE_CHANGED, item.first);
        }
    }
    PostAll(events);
    PushVoice();
    return 0;
}

// Resets the talk to channel -1 and clears the intercom window. It raises events for the windows
// tied to the old channel, which the caller must post after releasing m_mutex.
void SimVideo::EndTalkLocked(std::vector<CEventBean>& events)
{
    const CHN_ID talk = m_voice.lTalkChnId;
    m_voice.lTalkOn = 0;
    m_voice.lTalkChnId = -1;
    m_intercomWnd = 0;
    for (const auto& item : m_sessions) {
        if (item.second.talkChnId == talk)
            Raise(events, EVENT_PLAY_STATE_CHANGED, item.first);
    }
}

int SimVideo::StopIntercom()
{
    int latency = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_voiceRequest.state != VOICE_REQUEST_NONE)
            return SVC_ERR_VOICE_BUSY; // a start still being processed cannot be stopped yet
        if (!m_voice.lTalkOn)
            return 0;
        // Marks the request CLOSING so VoiceRequest shows it during the wait. If a forced request
        // is set, the slot stays as it was and the close goes ahead anyway.
        TakeVoiceLocked(VOICE_REQUEST_CLOSING, m_voice.lTalkChnId);
        latency = m_voiceLatencyMs;
    }
    if (latency > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(latency));
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voiceRequest = CVoiceOpenState();
        // This is checked again because the lock was released during the wait.
        if (m_voice.lTalkOn)
            EndTalkLocked(events);
    }
    PostAll(events);
    PushVoice();
    return 0;
}

int SimVideo::VoiceStatus(CVoiceStateInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    info = m_voice;
    return 0;
}

int SimVideo::VoiceRequest(CVoiceOpenState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A forced request, when set, hides our own request.
    state = m_forcedRequest.state != VOICE_REQUEST_NONE ? m_forcedRequest : m_voiceRequest;
    return 0;
}

void SimVideo::SetForcedVoiceRequest(int state, CHN_ID chnId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_forcedRequest.state = state;
    // Clearing the forced request also resets its channel to -1.
    m_forcedRequest.chnId = state == VOICE_REQUEST_NONE ? -1 : chnId;
}

int SimVideo::SetSpeaker(bool open)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voice.nSpeakerOn = open ? 1 : 0;
    }
    PushVoice();
    return 0;
}

// One microphone serves talk and broadcast.
int SimVideo::SetMic(bool open)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voice.nMicOn = open ? 1 : 0;
        m_voice.nBroadcastMicOn = open ? 1 : 0;
    }
    PushVoice();
    return 0;
}

int SimVideo::SetSpeakerVolume(int volume)
{
    // Volume must lie in 0..255 inclusive, and the same range applies to the microphone.
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_ARG;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voice.nSpeakerVolume = volume;
    }
    PushVoice();
    return 0;
}

int SimVideo::SetMicVolume(int volume)
{
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_ARG;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voice.nMicVolume = volume;
    }
    PushVoice();
    return 0;
}

void SimVideo::SetVoiceLatency(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative value becomes 0, which skips the wait in StartTalk and StopIntercom.
    m_voiceLatencyMs = std::max(0, ms);
}

void SimVideo::SetBroadcast(const std::list<CHN_ID>& channels)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The broadcast list is rebuilt from scratch each time. An empty list leaves broadcast
        // off.
        EndBroadcastLocked();
        for (CHN_ID chn : channels)
            m_voice.lstBroadcast.emplace_back(chn, 0);
        m_voice.lBroadcastOn = channels.empty() ? 0 : 1;
    }
    PushVoice();
}

// ---- PTZ ----

int SimVideo::GotoPreset(CHN_ID chnId, int preset)
{
    // Preset numbers start at 1.
    if (preset <= 0)
        return SVC_ERR_INVALID_ARG;
    const ChannelCheck check = Check(chnId, 0);
    // The checks run in this order: an unknown camera, then missing PTZ support, then missing PTZ
    // rights, and only then any other failure from Check.
    if (check.code == SVC_ERR_CAMERA_NOT_FOUND)
        return check.code;
    if (!check.chn.ptz)
        return SVC_ERR_NOT_SUPPORTED;
    if (!(check.chn.rights & CHANNEL_RIGHT_PTZ))
        return SVC_ERR_NO_PERMISSION;
    if (check.code)
        return check.code;
    std::list<CResourceBean> presets;
    if (m_site.Presets(chnId, presets) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    const auto found = std::find_if(
        presets.begin(), presets.end(), [preset](const CResourceBean& p) { return p.number == preset; });
    if (found == presets.end())
        return SVC_ERR_NOT_FOUND;
    // The clock is read before taking the lock.
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzView& view = m_ptz[chnId];
    const auto stored = m_presetViews.find({ chnId, preset });
    // A stored view for this channel and preset is restored as it was, with its start time set to
    // now.
    if (stored != m_presetViews.end()) {
        view = stored->second;
        view.sinceMs = clock;
        view.preset = preset;
        return 0;
    }
    // Each preset points the camera somewhere else of its own.
    view = PtzView();
    // With no stored view, the view is derived from the number. For preset 3, pan is 141, tilt is
    // 39 - 45 = -6, zoom is 4 and zoomTenths is 40. Tilt always stays within -45..45 and zoom
    // within 1..4. This derived view is not saved to m_presetViews here.
    view.pan = (preset * 47) % 360;
    view.tilt = (preset * 13) % 91 - 45;
    view.zoom = 1 + preset % 4;
    view.zoomTenths = view.zoom * 10;
    view.preset = preset;
    return 0;
}


} // namespace sim
