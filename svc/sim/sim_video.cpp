// SimVideo: screens, live and local-file play sessions, their events, and
// sessions following the site.
#include "sim_video.h"

#include <algorithm>
#include <chrono>

#include <QFile>
#include <QFileInfo>

#include "common_util.h"
#include "sim_camcfg.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "sim_site.h"

namespace sim {
namespace {

// Upper bound on the reported events kept; ReportEvent drops the oldest first, so the 257th report
// pushes out the first.
constexpr size_t kReportedKept = 256;

// Accepts the fixed streams and the automatic choice; STREAM_TYPE_BY_LAYOUT is not valid here and
// is allowed only by ChangeStream's own check.
bool ValidStream(int stream)
{
    return (stream >= STREAM_TYPE_MAIN && stream <= STREAM_TYPE_THIRD) || stream == STREAM_TYPE_AUTO;
}

} // namespace

// The frame source is given this object and reads sessions back through PictureSessions, Session
// and Windows.
SimVideo::SimVideo(SimSite& site, SimRecords& records, Post post)
    : m_site(site)
    , m_records(records)
    , m_post(std::move(post))
    , m_frames(new FrameSource(*this))
{
}

// Ends the frame source's work before the members it reads are torn down.
SimVideo::~SimVideo()
{
    m_frames->Stop();
}

// Steady-clock milliseconds, used for the `started` stamps; it is not wall time and cannot be
// compared with recorded times.
long long SimVideo::NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Pane count picks the stream, then it is clamped to the streams the channel has: 9 panes choose
// the sub stream, but with streamCount 1 the clamp to streamCount - 1 = 0 gives the main stream;
// 25 panes with 2 streams give the sub stream; streamCount 0 still yields 0 through the max.
int SimVideo::AutoStreamFor(int layout, int streamCount)
{
    const int panes = CCommonUtil::GetWndCountByViewLayout(layout);
    int stream = STREAM_TYPE_MAIN;
    if (panes > 16)
        stream = STREAM_TYPE_THIRD;
    else if (panes > 4)
        stream = STREAM_TYPE_SUB;
    return std::max(0, std::min(stream, streamCount - 1));
}

// ---- screens ----

int SimVideo::SetScreenWnd(int screenId, const N_HWND* hwnds)
{
    // Exactly AV_SCREEN_WND_COUNT handles are copied, so the caller's array must hold that many.
    if (!hwnds)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] creates the screen on first use, with no layout until SetLayout is called.
    Screen& screen = m_screens[screenId];
    screen.hwnds.assign(hwnds, hwnds + AV_SCREEN_WND_COUNT);
    return 0;
}

int SimVideo::SetLayout(int screenId, int layout)
{
    // Range check happens before locking, so a bad layout leaves the screen untouched and does not
    // create it.
    if (layout < 0 || layout >= VIDEO_LAYOUT_COUNT)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_screens[screenId].layout = layout;
    return 0;
}

int SimVideo::SetLastScreenState(int screenId, int layout, long long viewId)
{
    if (layout < 0 || layout >= VIDEO_LAYOUT_COUNT)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    Screen& screen = m_screens[screenId];
    // Only stored for ScreenState; the current layout is not changed.
    screen.lastLayout = layout;
    screen.lastViewId = viewId;
    return 0;
}

bool SimVideo::ScreenState(int screenId, Screen& screen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return false;
    screen = it->second;
    return true;
}

// Caller must hold m_mutex. Screens are searched in id order and the first screen holding the
// handle decides the layout.
int SimVideo::LayoutOfWindowLocked(N_HWND hwnd) const
{
    for (const auto& item : m_screens) {
        const auto& hwnds = item.second.hwnds;
        if (std::find(hwnds.begin(), hwnds.end(), hwnd) != hwnds.end())
            return item.second.layout;
    }
    return VIDEO_LAYOUT_1; // a window of no screen plays alone
}

// ---- channels ----

// Whether the logged-in user may play the channel now, with what the picture
// of it can do. Asked without the lock: the site may call back into this class.
SimVideo::ChannelCheck SimVideo::Check(CHN_ID chnId, int right)
{
    // The channel is unknown when its number is not positive, the site has no such channel, or it
    // is not a video channel; caps stay 0 in that case.
    ChannelCheck check;
    if (CChannelBean::NumberOf(chnId) <= 0 || m_site.Channel(chnId, check.chn) != SVC_OK
        || check.chn.type != CHANNEL_TYPE_VIDEO) {
        check.code = SVC_ERR_CAMERA_NOT_FOUND;
        return check;
    }
    const CChannelBean& chn = check.chn;
    CDeviceBean dev;
    const bool deviceOnline = m_site.Device(chn.devId, dev) == SVC_OK && IsOnlineStatus(dev.status);
    // A missing right is reported before an offline state; a `right` of 0 skips the rights test.
    // Caps below are still computed for a refused channel, so callers must only use them when code
    // is 0.
    if (right && !(chn.rights & right))
        check.code = SVC_ERR_NO_PERMISSION;
    else if (!deviceOnline || !IsOnlineStatus(chn.status))
        check.code = SVC_ERR_CHANNEL_OFFLINE;

    // Every playable video channel gets these base capabilities; the rest depend on the channel,
    // its rights and the device's other channels.
    unsigned int caps = STREAM_CAP_SNAPSHOT | STREAM_CAP_LOCAL_RECORD | STREAM_CAP_DIGITAL_ZOOM;
    if (chn.fisheye)
        caps |= STREAM_CAP_FISHEYE;
    if (chn.ptz && (chn.rights & CHANNEL_RIGHT_PTZ))
        caps |= STREAM_CAP_PTZ;
    if (chn.rights & CHANNEL_RIGHT_PLAYBACK)
        caps |= STREAM_CAP_INSTANT_PLAYBACK;
    if (chn.attribute & CHANNEL_ATTR_CENTER_RECORD)
        caps |= STREAM_CAP_CENTRAL_RECORD;
    std::list<CChannelBean> others;
    // Sound is offered when any audio channel of the same device links to this channel.
    if (m_site.Channels(chn.devId, CHANNEL_TYPE_AUDIO, others) == SVC_OK) {
        for (const CChannelBean& audio : others) {
            if (audio.linkChnId == chn.id)
                caps |= STREAM_CAP_SOUND;
        }
    }
    // Alarm output needs at least one alarm output channel on the device.
    if (m_site.Channels(chn.devId, CHANNEL_TYPE_ALARM_OUT, others) == SVC_OK && !others.empty())
        caps |= STREAM_CAP_ALARM_OUTPUT;
    CChannelBean talk;
    // Two-way audio comes from the channel's talk channel, which must carry a talk right; its id
    // is returned so StatusOf and RecheckSessions can match the running talk.
    if (chn.talkChnId > 0 && m_site.Channel(chn.talkChnId, talk) == SVC_OK
        && (talk.rights & (CHANNEL_RIGHT_TWO_WAY_AUDIO | CHANNEL_RIGHT_TALK))) {
        caps |= STREAM_CAP_TWO_WAY_AUDIO;
        check.talkChnId = talk.id;
    }
    CChannelBean devWord;
    if (m_site.Channel(chn.devId, devWord) == SVC_OK && (devWord.rights & CHANNEL_RIGHT_DEVICE_CONFIG))
        caps |= STREAM_CAP_VIDEO_SETTINGS;
    check.caps = caps;
    return check;
}

// Window handle goes in lParam[0] and the error code in nParam[0]; the code is 0 for plain state
// changes.
void SimVideo::Raise(std::vector<CEventBean>& out, int type, N_HWND hwnd, int code)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = static_cast<long long>(hwnd);
    e.nParam[0] = code;
    out.push_back(e);
}

// Without a poster, events are dropped. Callers invoke this after releasing the lock, since the
// receiver may call back into this class.
void SimVideo::PostAll(const std::vector<CEventBean>& events)
{
    if (!m_post)
        return;
    for (const CEventBean& e : events)
        m_post(EVENT_GROUP_VIDEO, e);
}

// ---- live play ----

int SimVideo::PlayLive(CHN_ID chnId, N_HWND hwnd, int stream)
{
    // A refusal of 0 means the channel check alone decides.
    return StartLive(chnId, hwnd, stream, 0);
}

int SimVideo::RefuseLive(CHN_ID chnId, N_HWND hwnd, int stream, int code)
{
    // Bad arguments return `code` without creating a session; otherwise the window gets a
    // requested session and `code` is returned whatever StartLive gives.
    if (!hwnd || !ValidStream(stream))
        return code;
    StartLive(chnId, hwnd, stream, code);
    return code;
}

int SimVideo::StartLive(CHN_ID chnId, N_HWND hwnd, int stream, int refusal)
{
    if (!hwnd || !ValidStream(stream))
        return SVC_ERR_INVALID_ARG;
    // Checked before taking the lock, as the site may call back into this class.
    const ChannelCheck check = Check(chnId, CHANNEL_RIGHT_LIVE);
    // At least one stream is assumed even for an unknown channel or a count of 0.
    const int streamCount = std::max(1, check.chn.streamCount);
    int code = refusal ? refusal : check.code;
    // An explicit stream beyond the channel's count is refused: with 2 streams, asking for the
    // third gives SVC_ERR_NO_SUCH_STREAM. The automatic choice is exempt because AutoStreamFor
    // clamps it.
    if (!code && stream != STREAM_TYPE_AUTO && stream >= streamCount)
        code = SVC_ERR_NO_SUCH_STREAM;
    if (!code)
        SimCamCfg(m_site).NotePicture(chnId); // values kept from an earlier run show at once

    std::vector<CEventBean> events;
    Leftovers leftovers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlaySession s;
        s.hwnd = hwnd;
        s.chnId = chnId;
        s.requestedStream = stream;
        // Every request gets a new serial; RecheckSessions uses it to skip windows that were
        // played anew while it worked unlocked.
        s.serial = ++m_serial;
        s.name = check.chn.name;
        s.ptz = check.chn.ptz != 0;
        s.streamCount = streamCount;
        s.talkChnId = check.talkChnId;
        s.started = NowMs();
        // A refused request still replaces the window's session, as VIDEO_PLAY_LIVE_REQUESTED with
        // its reason and no caps.
        if (code) {
            s.playType = VIDEO_PLAY_LIVE_REQUESTED;
            s.lastError = code;
            Raise(events, EVENT_PLAY_ERROR, hwnd, code);
        } else {
            s.playType = VIDEO_PLAY_LIVE;
            s.caps = check.caps;
            s.stream = stream == STREAM_TYPE_AUTO ? AutoStreamFor(LayoutOfWindowLocked(hwnd), streamCount)
                                                  : stream;
        }
        // Recordings of the replaced session are collected here and finished only after the lock
        // is released.
        ReplaceSessionLocked(s, leftovers);
        // Raised in both cases; for a refusal it follows EVENT_PLAY_ERROR.
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    Finish(leftovers);
    PostAll(events);
    // A refused window has its frames forgotten; a running one wakes the frame source to start
    // drawing.
    if (code)
        m_frames->Forget(hwnd);
    else
        m_frames->Wake();
    // Returns 0 even for a refusal: the client learns of it through EVENT_PLAY_ERROR.
    return 0;
}

int SimVideo::ChangeStream(N_HWND hwnd, int stream)
{
    if (!hwnd || (!ValidStream(stream) && stream != STREAM_TYPE_BY_LAYOUT))
        return SVC_ERR_INVALID_ARG;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        // Requested sessions count as live, so a stream choice can be stored before the picture
        // runs.
        if (it == m_sessions.end() || !IsLive(it->second.playType))
            return SVC_ERR_NOT_FOUND;
        PlaySession& s = it->second;
        if (stream == STREAM_TYPE_BY_LAYOUT && s.requestedStream != STREAM_TYPE_AUTO)
            return 0; // a stream the operator chose stays
        // An unavailable stream raises an error event and leaves the session as it was, yet the
        // call returns 0.
        if (stream != STREAM_TYPE_BY_LAYOUT && stream != STREAM_TYPE_AUTO && stream >= s.streamCount) {
            Raise(events, EVENT_PLAY_ERROR, hwnd, SVC_ERR_NO_SUCH_STREAM);
        } else {
            if (stream != STREAM_TYPE_BY_LAYOUT)
                s.requestedStream = stream;
            const int running = s.requestedStream == STREAM_TYPE_AUTO
                ? AutoStreamFor(LayoutOfWindowLocked(hwnd), s.streamCount)
                : s.requestedStream;
            // Asking for AUTO always raises a change so the client sees the automatic flag, even
            // when it resolves to the stream already running: main running, AUTO resolving to main
            // still posts an event.
            const bool changed = running != s.stream || stream == STREAM_TYPE_AUTO;
            s.stream = running;
            if (changed)
                Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
        }
    }
    PostAll(events);
    return 0;
}

int SimVideo::Stop(N_HWND hwnd)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::vector<CEventBean> events;
    bool stopTalk = false;
    Leftovers leftovers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        // Stopping a window without a session returns 0 and posts no event.
        if (it == m_sessions.end())
            return 0;
        TakeLeftoversLocked(hwnd, leftovers);
        m_sessions.erase(it);
        if (m_voice.soundWnd == hwnd)
            m_voice.soundWnd = 0;
        // The talk ends only if it was started from this window; StopIntercom runs after the lock
        // is released.
        stopTalk = m_voice.lTalkOn && m_intercomWnd == hwnd;
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    Finish(leftovers);
    PostAll(events);
    m_frames->Forget(hwnd);
    if (stopTalk)
        StopIntercom();
    return 0;
}

int SimVideo::FilePlay(N_HWND hwnd, const QString& path)
{
    // A decoder that fails to open returns its code, and the window's current session stays as it
    // was.
    if (!hwnd || path.isEmpty())
        return SVC_ERR_INVALID_ARG;
    std::shared_ptr<FileDecoder> decoder;
    const int opened = FileDecoder::Open(path, decoder);
    if (opened)
        return opened;
    // Frame clock is read before locking; the file's position 0 is anchored at this reading.
    const long long clock = m_frames->ClockMs();
    std::vector<CEventBean> events;
    Leftovers leftovers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlaySession s;
        s.hwnd = hwnd;
        s.playType = VIDEO_PLAY_LOCAL_FILE;
        s.serial = ++m_serial;
        s.filePath = path;
        s.name = QFileInfo(path).fileName().toStdString();
        s.caps = STREAM_CAP_SNAPSHOT | STREAM_CAP_DIGITAL_ZOOM;
        s.started = NowMs();
        s.decoder = decoder;
        s.fileMs = decoder->DurationMs();
        // The whole file is playable: a 90 s file gives the span [0, 90000].
        s.spans = { { 0, s.fileMs } };
        s.anchorMs = clock;
        ReplaceSessionLocked(s, leftovers);
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    Finish(leftovers);
    PostAll(events);
    m_frames->Wake();
    return 0;
}

// Reads m_voice, so the caller must hold m_mutex. Files report chnId -1, and the intercom flag
// needs a running talk on this session's own talk channel.
CPlayStatusBean SimVideo::StatusOf(const PlaySession& s) const
{
    CPlayStatusBean st;
    st.playType = s.playType;
    st.digitalZoom = s.digitalZoom ? 1 : 0;
    st.position3D = s.position3D ? 1 : 0;
    st.playing = ShowsPicture(s.playType) ? 1 : 0;
    st.chnId = s.playType == VIDEO_PLAY_LOCAL_FILE ? -1 : s.chnId;
    st.autoStream = s.requestedStream == STREAM_TYPE_AUTO ? 1 : 0;
    st.streamType = s.stream;
    st.intercom = m_voice.TalkRuns() && s.talkChnId > 0 && s.talkChnId == m_voice.lTalkChnId ? 1 : 0;
    st.sound = m_voice.soundWnd == s.hwnd ? 1 : 0;
    st.speed = s.speed;
    st.paused = s.paused ? 1 : 0;
    st.localRecording = s.localRecording ? 1 : 0;
    st.centralRecording = s.centralRecording ? 1 : 0;
    st.displayRatio = s.renderScale;
    return st;
}

int SimVideo::Status(N_HWND hwnd, CPlayStatusBean& status)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    // An unknown window gets a default status and still returns 0.
    status = it == m_sessions.end() ? CPlayStatusBean() : StatusOf(it->second);
    return 0;
}

int SimVideo::Capability(N_HWND hwnd, unsigned int& capability)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    // A requested live session reports no capabilities, since it shows no picture.
    capability = it != m_sessions.end() && ShowsPicture(it->second.playType) ? it->second.caps : 0;
    return 0;
}

int SimVideo::Speed(N_HWND hwnd, int& speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    // Play types ordered below VIDEO_PLAY_RECORD, live ones included, have no speed and give
    // SVC_ERR_NOT_FOUND.
    if (it == m_sessions.end() || it->second.playType < VIDEO_PLAY_RECORD)
        return SVC_ERR_NOT_FOUND;
    speed = it->second.speed;
    return 0;
}

// ---- events handed back ----

int SimVideo::ReportEvent(N_HWND hwnd, const CEventBean* event)
{
    if (!hwnd || !event)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reported.push_back(*event);
    while (m_reported.size() > kReportedKept)
        m_reported.pop_front();
    return 0;
}

std::vector<CEventBean> SimVideo::ReportedEvents()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copy, oldest first.
    return std::vector<CEventBean>(m_reported.begin(), m_reported.end());
}

// ---- the site moves ----

void SimVideo::OnSiteEvent(int group, const CEventBean& event)
{
    // Only device events matter. A status change rechecks by device, where a device of 0 covers
    // every live session; list and data changes may also name one channel in lParam[1].
    if (group != EVENT_GROUP_DEVICE)
        return;
    switch (event.type) {
    case EVENT_DEVICE_STATUS_CHANGED:
        RecheckSessions(event.lParam[0], 0);
        RecheckVoice();
        break;
    case EVENT_DEVICE_LIST_CHANGED:
    case EVENT_DEVICE_DATA_CHANGED:
        RecheckSessions(event.lParam[0], event.lParam[1]);
        RecheckVoice();
        break;
    default:
        break;
    }
}

// Live pictures of a device (0: every device) or one channel that can no longer
// run go back to "requested" with the reason; the client asks again later.
void SimVideo::RecheckSessions(long long devId, long long chnId)
{
    // Concerned windows are collected under the lock, checked without it, then updated under it
    // again, so site call-backs cannot deadlock.
    struct Item {
        N_HWND hwnd;
        CHN_ID chnId;
        unsigned long long serial;
    };
    std::vector<Item> items;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& item : m_sessions) {
            const PlaySession& s = item.second;
            if (!IsLive(s.playType))
                continue;
            // A named channel concerns sessions playing it or using it as their talk channel;
            // otherwise a device id of 0 or less concerns every live session.
            const bool concerned = chnId > 0 ? s.chnId == chnId || s.talkChnId == chnId
                                             : devId <= 0 || CChannelBean::DevIdOf(s.chnId) == devId;
            if (!concerned)
                continue;
            items.push_back({ s.hwnd, s.chnId, s.serial });
        }
    }
    // One check per channel: four windows on one camera cause one site lookup.
    std::map<CHN_ID, ChannelCheck> checks;
    for (const Item& item : items) {
        if (checks.find(item.chnId) == checks.end())
            checks[item.chnId] = Check(item.chnId, CHANNEL_RIGHT_LIVE);
    }
    std::vector<CEventBean> events;
    std::vector<N_HWND> dark;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Item& item : items) {
            const auto it = m_sessions.find(item.hwnd);
            if (it == m_sessions.end() || it->second.serial != item.serial)
                continue; // played anew meanwhile
            PlaySession& s = it->second;
            const ChannelCheck& check = checks[item.chnId];
            // A requested window whose camera vanished keeps its old name and reason untouched.
            if (check.code == SVC_ERR_CAMERA_NOT_FOUND && s.playType == VIDEO_PLAY_LIVE_REQUESTED)
                continue;
            // Name, PTZ and talk channel are refreshed for requested windows too, but such windows
            // are not restarted here.
            s.name = check.chn.name.empty() ? s.name : check.chn.name;
            s.ptz = check.chn.ptz != 0;
            s.talkChnId = check.talkChnId;
            if (s.playType != VIDEO_PLAY_LIVE)
                continue;
            // A running window that can no longer play loses its sound, raises the error and then
            // the state change, and has its frames forgotten after the lock is released.
            if (check.code) {
                s.playType = VIDEO_PLAY_LIVE_REQUESTED;
                s.lastError = check.code;
                s.caps = 0;
                if (m_voice.soundWnd == s.hwnd)
                    m_voice.soundWnd = 0;
                Raise(events, EVENT_PLAY_ERROR, s.hwnd, check.code);
                Raise(events, EVENT_PLAY_STATE_CHANGED, s.hwnd);
                dark.push_back(s.hwnd);
            } else if (check.caps != s.caps) {
                s.caps = check.caps;
                Raise(events, EVENT_PLAY_STATE_CHANGED, s.hwnd);
            }
        }
    }
    PostAll(events);
    for (const N_HWND hwnd : dark)
        m_frames->Forget(hwnd);
}

// ---- frame source support ----

std::vector<PlaySession> SimVideo::PictureSessions()
{
    // Copies, so the frame source can draw without holding the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PlaySession> sessions;
    sessions.reserve(m_sessions.size());
    for (const auto& item : m_sessions) {
        if (ShowsPicture(item.second.playType))
            sessions.push_back(item.second);
    }
    return sessions;
}

bool SimVideo::Session(N_HWND hwnd, PlaySession& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end())
        return false;
    session = it->second;
    return true;
}

std::vector<N_HWND> SimVideo::Windows()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<N_HWND> hwnds;
    for (const auto& item : m_sessions)
        hwnds.push_back(item.first);
    return hwnds;
}

// Frames are cleared first. Every session's recordings are taken under the lock and finished
// outside it, then all state is cleared under a second lock.
void SimVideo::Reset()
{
    m_frames->Clear();
    std::vector<Leftovers> leftovers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& item : m_sessions) {
            leftovers.emplace_back();
            TakeLeftoversLocked(item.first, leftovers.back());
        }
    }
    for (Leftovers& l : leftovers)
        Finish(l);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recorders.clear();
    m_forcedRequest = CVoiceOpenState();
    m_screens.clear();
    m_sessions.clear();
    m_packetLoss.clear();
    m_ptz.clear();
    m_cruise.clear();
    m_presetViews.clear();
    m_image.clear();
    m_alarmOut.clear();
    // Matches the load the member starts with.
    m_cpuLoad = 20;
    m_reported.clear();
    m_voice = CVoiceStateInfo();
    m_broadcastMuted.clear();
    m_talkTaken.clear();
    m_voiceRequest = CVoiceOpenState();
    m_intercomWnd = 0;
    m_voiceLatencyMs = 0;
}

} // namespace sim
