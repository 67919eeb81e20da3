#pragma once
// The stand-in's video side: screens, one play session per window handle,
// the client's voice connection, and the play events of group 13.
//
// Thread-safe: panes call from their own worker threads and the UI thread at
// once. No lock of this class is held while the site is asked or an event is
// posted, so site call-backs may reach it.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <QRect>
#include <QString>

#include "records_device.h"
#include "records_event.h"
#include "records_video.h"

namespace sim {

class SimSite;
class FrameSource;

// The live picture state of a PTZ camera, shown in its frames.
struct PtzView {
    int pan = 0; // degrees 0-359
    int tilt = 0; // degrees -90 to 90
    int zoom = 1; // times
    int preset = 0; // last preset called; 0 none
};

// What one window plays; the frame source reads copies of it.
struct PlaySession {
    N_HWND hwnd = 0;
    int playType = VIDEO_PLAY_IDLE;
    CHN_ID chnId = -1;
    int requestedStream = STREAM_TYPE_AUTO; // as asked: 0-2 or 255
    int stream = STREAM_TYPE_MAIN; // running: 0-2
    int lastError = 0; // the refusal that keeps a live request from running
    bool digitalZoom = false;
    bool position3D = false;
    int fisheyePtzMode = FISHEYE_PTZ_ORIGINAL;
    int fisheyeFixMode = FISHEYE_FIX_CEILING;
    QRect playArea;
    float barHeight = 0;
    float overlayHeight = 0;
    float overlayWidth = 0;
    int speed = PLAYBACK_SPEED_NORMAL;
    QString filePath; // local file playback
    std::string name; // what the frames show: the channel or file name
    bool ptz = false;
    int streamCount = 1;
    unsigned int caps = 0; // tagStreamCapability bits while the picture runs
    CHN_ID talkChnId = 0; // the audio channel of the channel's two-way audio
    bool lossReset = false; // packet loss counted again from 0
    long long started = 0; // frame clock (ms) when the picture started
    long long lossBase = 0; // frames lost before the last reset
    unsigned long long serial = 0; // changes with every new play request
};

inline bool IsLive(int playType)
{
    return playType == VIDEO_PLAY_LIVE_REQUESTED || playType == VIDEO_PLAY_LIVE;
}

// Live play running or a local file: frames are made.
inline bool ShowsPicture(int playType)
{
    return playType == VIDEO_PLAY_LIVE || playType == VIDEO_PLAY_LOCAL_FILE;
}

class SimVideo {
public:
    using Post = std::function<void(int group, const CEventBean& event)>;

    SimVideo(SimSite& site, Post post);
    ~SimVideo();

    FrameSource& Frames() { return *m_frames; }

    // Screens.
    int SetScreenWnd(int screenId, const N_HWND* hwnds);
    int SetLayout(int screenId, int layout);
    int SetLastScreenState(int screenId, int layout, long long viewId);
    struct Screen {
        std::vector<N_HWND> hwnds = std::vector<N_HWND>(AV_SCREEN_WND_COUNT, 0);
        int layout = VIDEO_LAYOUT_NONE;
        int lastLayout = VIDEO_LAYOUT_NONE;
        long long lastViewId = -1;
    };
    bool ScreenState(int screenId, Screen& screen);

    // Live play.
    int PlayLive(CHN_ID chnId, N_HWND hwnd, int stream);
    int ChangeStream(N_HWND hwnd, int stream);
    int Stop(N_HWND hwnd);
    int FilePlay(N_HWND hwnd, const QString& path);
    int Status(N_HWND hwnd, CPlayStatusBean& status);
    int Capability(N_HWND hwnd, unsigned int& capability);
    int Speed(N_HWND hwnd, int& speed);
    int SetSpeed(N_HWND hwnd, int speed);

    // Picture.
    int SetPlayArea(N_HWND hwnd, const QRect& rect);
    int SetCtrlPanel(N_HWND hwnd, float bar, float overlayHeight, float overlayWidth);
    int ToggleDigital(N_HWND hwnd);
    int DigitalStatus(N_HWND hwnd, int& on);
    int SetDigital(N_HWND hwnd, bool on);
    int Set3DPosition(N_HWND hwnd, bool on);
    int FisheyeModes(N_HWND hwnd, int& ptzMode, int& fixMode);
    int SetFisheyeModes(N_HWND hwnd, int ptzMode, int fixMode);

    // Stream data.
    int Statistics(N_HWND hwnd, CStreamStatBean& stat);
    int EncodeType(N_HWND hwnd, tagVideoEnc& enc);
    int PictureSize(N_HWND hwnd, int& width, int& height);
    int ResetPacketLoss(N_HWND hwnd);
    // Writes the window's newest picture into the folder as "<name>_<time>.<suffix>"
    // (suffix "jpg" or "bmp"); 0, SVC_ERR_NOT_FOUND (no picture) or SVC_ERR_IO.
    int Snapshot(N_HWND hwnd, const QString& folder, const char* suffix, QString& written);
    // Loss in hundredths of a percent for every stream of the channel.
    void SetPacketLoss(CHN_ID chnId, int hundredths);

    // Audio.
    int StartSound(N_HWND hwnd);
    int StopSound();
    int StartIntercomWnd(N_HWND hwnd);
    int StartIntercomChn(CHN_ID chnId);
    int StopIntercom();
    int VoiceStatus(CVoiceStateInfo& info);
    int VoiceRequest(CVoiceOpenState& state);
    int SetSpeaker(bool open);
    int SetMic(bool open);
    int SetSpeakerVolume(int volume);
    int SetMicVolume(int volume);
    void SetVoiceLatency(int ms); // how long a voice request stays pending
    void SetBroadcast(const std::list<CHN_ID>& channels); // empty: none

    // PTZ presets turn the picture.
    int GotoPreset(CHN_ID chnId, int preset);
    PtzView PtzOf(CHN_ID chnId);

    // Events handed back.
    int ReportEvent(N_HWND hwnd, const CEventBean* event);
    std::vector<CEventBean> ReportedEvents();

    // A site event (group 0): sessions follow their devices and channels.
    void OnSiteEvent(int group, const CEventBean& event);

    // Frame source support: copies of the sessions that show a picture.
    std::vector<PlaySession> PictureSessions();
    bool Session(N_HWND hwnd, PlaySession& session);
    // Every window with a session.
    std::vector<N_HWND> Windows();

    // Everything back to the start (site reset, service stop).
    void Reset();

    // The stream a window gets for the automatic choice: by the pane count of
    // the layout of the screen that holds the window (0 when maximised).
    static int AutoStreamFor(int layout, int streamCount);

private:
    struct ChannelCheck {
        int code = 0; // 0 playable, else the refusal
        CChannelBean chn;
        unsigned int caps = 0;
        CHN_ID talkChnId = 0;
    };
    ChannelCheck Check(CHN_ID chnId, int right);
    int LayoutOfWindowLocked(N_HWND hwnd) const;
    CPlayStatusBean StatusOf(const PlaySession& s) const;
    void Raise(std::vector<CEventBean>& out, int type, N_HWND hwnd, int code = 0);
    void PostAll(const std::vector<CEventBean>& events);
    void RecheckSessions(long long devId, long long chnId);
    bool TakeVoiceLocked(int state, CHN_ID chnId);
    int StartTalk(CHN_ID chnId, N_HWND fromWnd);
    static long long NowMs();

    SimSite& m_site;
    Post m_post;

    mutable std::mutex m_mutex;
    std::map<int, Screen> m_screens;
    std::map<N_HWND, PlaySession> m_sessions;
    std::map<CHN_ID, int> m_packetLoss; // hundredths of a percent
    std::map<CHN_ID, PtzView> m_ptz;
    unsigned long long m_serial = 0;
    std::deque<CEventBean> m_reported; // newest last, bounded

    // The one voice connection.
    CVoiceStateInfo m_voice;
    CVoiceOpenState m_voiceRequest;
    N_HWND m_intercomWnd = 0; // window the two-way audio was started from; 0 by channel
    int m_voiceLatencyMs = 0;

    std::unique_ptr<FrameSource> m_frames; // last: its thread ends first
};

} // namespace sim
