// SimVideo: voice broadcast, the per-channel audio of a broadcast, the
// voice-state pushes, and what a channel going offline or away does to a
// running talk or broadcast.
#include <algorithm>
#include <set>

#include "sim_site.h"
#include "sim_video.h"
#include "svc_codes.h"

namespace sim {

// Swapping under the push lock means a callback being replaced is never still running in
// PushVoice.
void SimVideo::SetVoicePush(VoicePush push)
{
    std::lock_guard<std::mutex> pushLock(m_pushMutex);
    m_voicePush = std::move(push);
}

// The push lock is taken before the state is read: pushes leave in the order
// of the changes, and the last one carries the newest state.
void SimVideo::PushVoice()
{
    std::lock_guard<std::mutex> pushLock(m_pushMutex);
    if (!m_voicePush)
        return;
    CVoiceStateInfo copy;
    {
        // Only the copy is made under m_mutex. The callback then runs outside it but still under
        // the non-recursive push lock, so a callback that calls SetVoicePush or PushVoice would
        // deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        copy = m_voice;
    }
    m_voicePush(copy);
}

// Republishes the current state unchanged; always returns 0.
int SimVideo::RefreshVoice()
{
    PushVoice();
    return 0;
}

// The caller holds m_mutex. The mute set is cleared along with the list, so a later broadcast
// starts with every channel unmuted; nBroadcastMicOn is left as it is.
void SimVideo::EndBroadcastLocked()
{
    m_voice.lBroadcastOn = 0;
    m_voice.lstBroadcast.clear();
    m_broadcastMuted.clear();
}

// What opening audio on one channel gives.
CBatchTaskResult SimVideo::BroadcastEntry(CHN_ID chnId)
{
    // The first failing check decides, in this order: known channel, audio type, broadcast right,
    // then device and channel both online. Example: an offline audio channel without the broadcast
    // right gives SVC_ERR_NO_PERMISSION.
    CChannelBean chn;
    if (m_site.Channel(chnId, chn) != SVC_OK)
        return { chnId, SVC_ERR_NOT_FOUND };
    if (chn.type != CHANNEL_TYPE_AUDIO)
        return { chnId, SVC_ERR_NOT_SUPPORTED };
    if (!(chn.rights & CHANNEL_RIGHT_BROADCAST))
        return { chnId, SVC_ERR_NO_PERMISSION };
    CDeviceBean dev;
    if (m_site.Device(chn.devId, dev) != SVC_OK || !IsOnlineStatus(dev.status) || !IsOnlineStatus(chn.status))
        return { chnId, SVC_ERR_CHANNEL_OFFLINE };
    return { chnId, 0 };
}

namespace {

// The list in its order without repeats; false when it is longer than a broadcast takes.
bool Settle(const std::list<CHN_ID>& channels, std::list<CHN_ID>& out)
{
    // Example: {5, 3, 5, 7} gives {5, 3, 7}. Repeats are removed before the limit is tested, so
    // they never count against it. out is appended to, so callers pass an empty list.
    std::set<CHN_ID> seen;
    for (CHN_ID chn : channels) {
        if (seen.insert(chn).second)
            out.push_back(chn);
    }
    return out.size() <= static_cast<size_t>(BROADCAST_CHANNEL_LIMIT);
}

} // namespace

int SimVideo::StartBroadcast(const std::list<CHN_ID>& channels)
{
    std::list<CHN_ID> settled;
    // An empty list is refused here, while ModifyBroadcast takes an empty list as the end of the
    // broadcast.
    if (channels.empty())
        return SVC_ERR_INVALID_ARG;
    if (!Settle(channels, settled))
        return SVC_ERR_BROADCAST_LIMIT;
    std::list<CBatchTaskResult> entries;
    // Channels are checked outside m_mutex. A channel that fails stays in the list with its code,
    // so a broadcast starts even when every channel failed.
    for (CHN_ID chn : settled)
        entries.push_back(BroadcastEntry(chn));
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_voiceRequest.state != VOICE_REQUEST_NONE || m_forcedRequest.state != VOICE_REQUEST_NONE)
            return SVC_ERR_VOICE_BUSY;
        // A running talk is ended first; its events are only gathered here and posted after the
        // lock is released.
        if (m_voice.lTalkOn)
            EndTalkLocked(events);
        // Clears any earlier broadcast list and its mutes before the new list replaces them.
        EndBroadcastLocked();
        m_voice.lstBroadcast = entries;
        m_voice.lBroadcastOn = 1;
        m_voice.nBroadcastMicOn = 1;
    }
    PostAll(events);
    PushVoice();
    return 0;
}

// Channels that stay keep their audio switch; an empty list ends the broadcast.
int SimVideo::ModifyBroadcast(const std::list<CHN_ID>& channels)
{
    std::list<CHN_ID> settled;
    if (!Settle(channels, settled))
        return SVC_ERR_BROADCAST_LIMIT;
    std::list<CBatchTaskResult> entries;
    for (CHN_ID chn : settled)
        entries.push_back(BroadcastEntry(chn));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_voiceRequest.state != VOICE_REQUEST_NONE || m_forcedRequest.state != VOICE_REQUEST_NONE)
            return SVC_ERR_VOICE_BUSY;
        if (!m_voice.lBroadcastOn)
            return SVC_ERR_NOT_FOUND;
        // Builds the new mute set from the new list: a channel that stays keeps its mute, one that
        // leaves loses it, and a new one starts unmuted. Example: muted {4, 9} with new list {4,
        // 6} gives muted {4}.
        std::set<CHN_ID> muted;
        for (const CBatchTaskResult& e : entries) {
            if (m_broadcastMuted.count(e.id))
                muted.insert(e.id);
        }
        m_broadcastMuted.swap(muted);
        m_voice.lstBroadcast = entries;
        m_voice.lBroadcastOn = entries.empty() ? 0 : 1;
    }
    PushVoice();
    return 0;
}

int SimVideo::StopBroadcast()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With no broadcast running and nothing listed, returns 0 without a push.
        if (!m_voice.lBroadcastOn && m_voice.lstBroadcast.empty())
            return 0;
        EndBroadcastLocked();
    }
    PushVoice();
    return 0;
}

int SimVideo::CtrlBroadcastVoice(CHN_ID chnId, int on)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find_if(m_voice.lstBroadcast.begin(), m_voice.lstBroadcast.end(),
            [chnId](const CBatchTaskResult& e) { return e.id == chnId; });
        if (!m_voice.lBroadcastOn || it == m_voice.lstBroadcast.end())
            return SVC_ERR_NOT_FOUND;
        if (it->result != 0)
            return it->result; // no audio to switch on a channel that did not open
        // Only a channel that opened (result 0) reaches this point; muting works through
        // m_broadcastMuted, which ApplyVoiceFlags reads.
        if (on)
            m_broadcastMuted.erase(chnId);
        else
            m_broadcastMuted.insert(chnId);
    }
    PushVoice();
    return 0;
}

void SimVideo::ApplyVoiceFlags(CChannelBean& chn)
{
    // Any channel that is not audio keeps its flags untouched.
    if (chn.type != CHANNEL_TYPE_AUDIO)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    bool open = false;
    if (m_voice.lBroadcastOn) {
        for (const CBatchTaskResult& e : m_voice.lstBroadcast) {
            if (e.id == chn.id) {
                // Open only when the entry's result is 0 and the channel is not muted. A channel
                // that is not listed, or any channel while no broadcast runs, gets the flag
                // cleared.
                open = e.result == 0 && !m_broadcastMuted.count(chn.id);
                break;
            }
        }
    }
    chn.audioFlags = open ? (chn.audioFlags | AUDIO_FLAG_OPEN) : (chn.audioFlags & ~AUDIO_FLAG_OPEN);
}

void SimVideo::SetKeepTalk(bool keep)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_voice.lKeepTalk = keep ? 1 : 0;
    }
    PushVoice();
}

// Unlike SetKeepTalk, this changes no pushed state and sends no push.
void SimVideo::SetTalkTaken(CHN_ID chnId, bool taken)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (taken)
        m_talkTaken.insert(chnId);
    else
        m_talkTaken.erase(chnId);
}

// A talk whose channel or device went offline or away ends; a broadcast
// channel's entry follows its state (SVC_ERR_CHANNEL_OFFLINE, back to 0),
// and one that left the site leaves the list. Each broadcast change raises
// EVENT_BROADCAST_CHANGED.
void SimVideo::RecheckVoice()
{
    // -1 stands for no talk; any id of 0 or less is treated the same way by the checks below.
    CHN_ID talk = -1;
    std::list<CHN_ID> listed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_voice.lTalkOn)
            talk = m_voice.lTalkChnId;
        for (const CBatchTaskResult& e : m_voice.lstBroadcast)
            listed.push_back(e.id);
    }
    if (talk <= 0 && listed.empty())
        return;
    bool talkLost = false;
    if (talk > 0) {
        CChannelBean chn;
        CDeviceBean dev;
        // The site is checked without m_mutex and after the snapshot, so the state may change
        // meanwhile; the second lock ends the talk only if the same channel is still talking.
        talkLost = m_site.Channel(talk, chn) != SVC_OK || m_site.Device(chn.devId, dev) != SVC_OK
            || !IsOnlineStatus(dev.status) || !IsOnlineStatus(chn.status);
    }
    std::map<CHN_ID, int> now; // absent: left the site
    for (CHN_ID chn : listed) {
        const CBatchTaskResult entry = BroadcastEntry(chn);
        // SVC_ERR_NOT_FOUND means the channel left the site, so it is kept out of now. Every other
        // result, 0 included, becomes the channel's new state.
        if (entry.result != SVC_ERR_NOT_FOUND)
            now[chn] = entry.result;
    }
    std::vector<CEventBean> videoEvents;
    std::vector<CEventBean> broadcastEvents;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (talkLost && m_voice.lTalkOn && m_voice.lTalkChnId == talk) {
            EndTalkLocked(videoEvents);
            changed = true;
        }
        auto& entries = m_voice.lstBroadcast;
        for (auto it = entries.begin(); it != entries.end();) {
            const auto found = now.find(it->id);
            if (std::find(listed.begin(), listed.end(), it->id) == listed.end()) {
                ++it; // listed meanwhile: the next check sees it
                continue;
            }
            CEventBean e;
            e.type = EVENT_BROADCAST_CHANGED;
            e.lParam[0] = it->id;
            if (found == now.end()) {
                e.lParam[1] = BROADCAST_CHANGE_REMOVED;
                broadcastEvents.push_back(e);
                m_broadcastMuted.erase(it->id);
                it = entries.erase(it);
                changed = true;
                continue;
            }
            // Example: an entry at 0 whose channel went offline takes SVC_ERR_CHANNEL_OFFLINE and
            // raises a state event carrying that code in nParam[0]; an unchanged result raises
            // nothing.
            if (found->second != it->result) {
                it->result = found->second;
                e.lParam[1] = BROADCAST_CHANGE_STATE;
                e.nParam[0] = found->second;
                broadcastEvents.push_back(e);
                changed = true;
            }
            ++it;
        }
        // A list emptied by removals also ends the broadcast.
        if (entries.empty())
            m_voice.lBroadcastOn = 0;
    }
    PostAll(videoEvents);
    // Talk events go out through PostAll, while broadcast events go straight to
    // EVENT_GROUP_BROADCAST, and only when m_post is set.
    if (m_post) {
        for (const CEventBean& e : broadcastEvents)
            m_post(EVENT_GROUP_BROADCAST, e);
    }
    if (changed)
        PushVoice();
}

} // namespace sim
