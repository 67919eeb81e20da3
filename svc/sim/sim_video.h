#pragma once
// The stand-in's video side: screens, one play session per window handle,
// the client's voice connection, and the play events of group 13.
//
// Thread-safe: panes call from their own worker threads and the UI thread at
// once. No lock of this class is held while the site is asked or an event is
// posted, so site call-backs may reach it.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include "records_device.h"
#include "records_event.h"
#include "records_picture.h"
#include "records_playback.h"
#include "records_video.h"

namespace sim {

// Dispatcher channel of the IObserver<CVoiceStateInfo> observers.
constexpr int kVoiceChannel = 1024;

class SimSite;
class SimRecords;
class FrameSource;
class FileDecoder;
class VideoFileWriter;
struct VideoFrame;
struct WindowPicture;

// The live picture state of a PTZ camera, shown in its frames.
struct PtzView {
    int pan = 0; // degrees 0-359
    int tilt = 0; // degrees -90 to 90
    int zoom = 1; // times
    int preset = 0; // last preset called; 0 none
    // A running motion: degrees (pan, tilt) or tenths of a time (zoom) per second,
    // since the frame clock's sinceMs.
    int panRate = 0;
    int tiltRate = 0;
    int zoomRate = 0;
    long long sinceMs = 0;
    int zoomTenths = 10; // zoom in tenths, the truth behind `zoom`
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

    // Recorded play and local files: the position is posMs (recorded time in ms
    // since 1970; for a file, ms into it) at the frame clock's anchorMs, moving
    // with the speed while not paused.
    int recordSrc = 0;
    int recordType = 18;
    long long dayBegin = 0; // seconds since 1970: the span the play may cover
    long long dayEnd = 0;
    long long posMs = 0;
    long long anchorMs = 0;
    bool paused = false;
    bool smartPlay = false;
    long long fileMs = 0; // a local file's length
    // What the play may cover, in ms: recordings (merged) or [0, fileMs].
    std::vector<std::pair<long long, long long>> spans;
    unsigned int transSession = 0; // AvPlayTransByTime's session number
    std::shared_ptr<FileDecoder> decoder; // local files, and local recordings played as records
    // A local recording played as a record: the recording's begin (ms since
    // 1970) at the file's start, and the recorded second its first picture shows.
    long long fileBeginMs = 0;
    long long fileShownBegin = 0;

    // Pane commands.
    bool localRecording = false;
    int recordFailure = 0; // a local recording that broke off, reported by the next stop
    bool centralRecording = false;
    int renderScale = 1; // tagRenderScale
    int iva = 0;
    bool smartArea = false; // the smart search area is drawn
    std::shared_ptr<const std::vector<int>> smartCells; // SMART_GRID_CELLS, 1 marked
    QPoint fisheyeView; // a dewarped view's offset, ten-thousandths of the pane, moved by dragging
    int fisheyeZoom = 10; // tenths
    QPoint fisheyeDrag; // where a drag last was
    bool fisheyeDragging = false;
    bool optics = false;
    int areaZoom = 0; // 1 while an area zoom is in force
    QRectF zoom; // digital zoom: the visible part of zoomArea
    QRectF zoomArea;
};

inline bool IsLive(int playType)
{
    return playType == VIDEO_PLAY_LIVE_REQUESTED || playType == VIDEO_PLAY_LIVE;
}

// Live play running, recorded play or a local file: frames are made.
inline bool ShowsPicture(int playType)
{
    return playType == VIDEO_PLAY_LIVE || playType == VIDEO_PLAY_RECORD || playType == VIDEO_PLAY_RECORD_BY_TIME
        || playType == VIDEO_PLAY_LOCAL_FILE;
}

inline bool IsRecorded(int playType)
{
    return playType == VIDEO_PLAY_RECORD || playType == VIDEO_PLAY_RECORD_BY_TIME;
}

class SimVideo {
public:
    using Post = std::function<void(int group, const CEventBean& event)>;

    SimVideo(SimSite& site, SimRecords& records, Post post);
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
    // A live request refused with `code` before it reached the device: the
    // window keeps asking (VIDEO_PLAY_LIVE_REQUESTED) and gets EVENT_PLAY_ERROR.
    // Returns `code`.
    int RefuseLive(CHN_ID chnId, N_HWND hwnd, int stream, int code);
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
    // (suffix "jpg" or "bmp"), and in a dewarped fisheye mode its "_fisheye"
    // twin; `keep` lists it for AvSearchSnap. 0, SVC_ERR_NOT_FOUND (no
    // picture) or SVC_ERR_IO (no file left).
    int Snapshot(N_HWND hwnd, const QString& folder, const char* suffix, bool keep, QString& written);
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

    // Voice broadcast and the voice-state pushes (sim_video_voice.cpp). Every
    // change of the voice state is pushed whole, in order, after the lock is
    // released.
    using VoicePush = std::function<void(const CVoiceStateInfo& state)>;
    void SetVoicePush(VoicePush push); // once, before the first change
    int StartBroadcast(const std::list<CHN_ID>& channels);
    int ModifyBroadcast(const std::list<CHN_ID>& channels);
    int StopBroadcast();
    int CtrlBroadcastVoice(CHN_ID chnId, int on);
    int RefreshVoice(); // pushes the state again
    void ApplyVoiceFlags(CChannelBean& chn); // AUDIO_FLAG_OPEN of a broadcast channel
    void SetKeepTalk(bool keep);
    void SetTalkTaken(CHN_ID chnId, bool taken); // another client talks to the channel

    // PTZ presets turn the picture.
    int GotoPreset(CHN_ID chnId, int preset);
    // A preset set on the camera: it keeps where the camera looks now.
    void StorePresetView(CHN_ID chnId, int preset);
    PtzView PtzOf(CHN_ID chnId);
    // Direction and zoom commands (tagPtzCmd) move the view until their stop;
    // other commands (focus, switches) are taken and change nothing visible.
    int PtzCommand(CHN_ID chnId, int command);
    // A device's channels of a kind, with the alarm outputs' states.
    int RelatedChannels(long long devId, int type, std::list<CChannelBean>& chns);
    int TriggerAlarmOutputs(int action, std::list<CBatchTaskResult>& items);

    // Recorded play (sim_video_playback.cpp), by time: VIDEO_PLAY_RECORD_BY_TIME.
    // Times in seconds since 1970; a local file's in seconds into it. A local
    // recording (source 8) plays its file, decoded. Every change raises
    // EVENT_PLAY_STATE_CHANGED.
    int RecordPlay(N_HWND hwnd, const CVideoRecordParam& param, unsigned int session);
    int SetPlayTime(N_HWND hwnd, long long time);
    int PlayTime(N_HWND hwnd, long long& time);
    int PlaySrc(N_HWND hwnd, int& recordSrc);
    int Pause(N_HWND hwnd, bool pause);
    int Step(N_HWND hwnd, int direction); // +1 a frame on, -1 back
    int FileTime(N_HWND hwnd, int& seconds);
    // Playback speed code as a rate (negative backward); 0 for no speed code.
    static double Rate(int speed);

    // Files of a window (sim_video_files.cpp): local recording into a folder,
    // central recording, and what the frame source hands the recordings.
    int StartLocalRecording(N_HWND hwnd, const QString& folder, bool mp4);
    int StopLocalRecording(N_HWND hwnd);
    int StartCentralRecording(N_HWND hwnd);
    int StopCentralRecording(N_HWND hwnd);
    void RecordFrame(N_HWND hwnd, const VideoFrame& frame, long long clockMs);
    // A voice request shown as pending whatever runs (tests); VOICE_REQUEST_NONE ends it.
    void SetForcedVoiceRequest(int state, CHN_ID chnId);

    // Pane commands (sim_video_commands.cpp). A window without a picture gives
    // SVC_ERR_NOT_FOUND.
    int SetRenderScale(N_HWND hwnd, int scale);
    int SetIvaState(N_HWND hwnd, int on);
    int SetSmartAreaStatus(N_HWND hwnd, bool on);
    int SetSmartArea(N_HWND hwnd, bool on, const int* cells);
    int SetDigitalZoomRect(N_HWND hwnd, const QRectF& zoom, const QRectF& area);
    int RefreshDisplay(N_HWND hwnd, int width, int height);
    int MouseCall(N_HWND hwnd); // rubber bands: the window must show a picture
    int OpticsStatus(N_HWND hwnd, int& on);
    int ToggleOptics(N_HWND hwnd);
    int AreaZoomStatus(N_HWND hwnd, int& status);
    // A PTZ camera turns to the rectangle's centre and zooms in on it
    // (direction 0) or out by half (1); in force until its next PTZ command.
    int AreaZoom(N_HWND hwnd, int direction, const CZoomAreaBean& area);
    int FisheyeMouse(N_HWND hwnd, int mode, int delta, const QPoint& point);
    int CruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status);
    void SetCruise(CHN_ID chnId, int cruiseNo); // 0: none runs
    int ImageValues(CHN_ID chnId, CImageEnhanceInfo& info);
    int SetImageValues(CHN_ID chnId, const CImageEnhanceInfo& info);
    int CpuLoad() const { return m_cpuLoad; }
    void SetCpuLoad(int percent) { m_cpuLoad = percent; }

    // Events handed back.
    int ReportEvent(N_HWND hwnd, const CEventBean* event);
    std::vector<CEventBean> ReportedEvents();

    // A site event (group 0): sessions follow their devices and channels.
    void OnSiteEvent(int group, const CEventBean& event);

    // Frame source support: copies of the sessions that show a picture, and
    // what each window shows at a clock reading (sim_video_frames.cpp).
    std::vector<PlaySession> PictureSessions();
    void Pictures(long long clockMs, const QString& clockText, std::vector<WindowPicture>& out);
    // The position of a recorded or file play at a clock reading (ms; see PlaySession).
    static long long PositionMs(const PlaySession& s, long long clockMs);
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
    // Live play, or its refusal with `refusal` (non-zero).
    int StartLive(CHN_ID chnId, N_HWND hwnd, int stream, int refusal);
    // A local recording to play as a record: its file, decoded, in recorded time.
    struct LocalRecordingFile {
        QString path;
        std::shared_ptr<FileDecoder> decoder;
        long long beginMs = 0;
        long long shownBegin = 0;
        std::vector<std::pair<long long, long long>> spans;
    };
    int OpenLocalRecording(
        const std::list<CRecordBean>& records, CHN_ID chnId, long long playTime, LocalRecordingFile& file);
    int LayoutOfWindowLocked(N_HWND hwnd) const;
    CPlayStatusBean StatusOf(const PlaySession& s) const;
    void Raise(std::vector<CEventBean>& out, int type, N_HWND hwnd, int code = 0);
    void PostAll(const std::vector<CEventBean>& events);
    void RecheckSessions(long long devId, long long chnId);
    PtzView PtzAtLocked(CHN_ID chnId, long long clockMs) const;
    // What a window leaves behind when its play ends or is replaced: its local
    // recording to finish, its central recording to end. Taken under the lock,
    // finished after it.
    struct Recorder;
    struct Leftovers {
        std::shared_ptr<Recorder> recorder;
        CHN_ID central = -1;
    };
    void TakeLeftoversLocked(N_HWND hwnd, Leftovers& out);
    // Brings a recorded or file play's position to now and changes it; a
    // result of 0 raises EVENT_PLAY_STATE_CHANGED, kUnchanged nothing, any
    // other is the code.
    static constexpr int kUnchanged = -1;
    int ChangePlayback(N_HWND hwnd, const std::function<int(PlaySession&)>& change);
    void Finish(Leftovers& leftovers);
    int FinishRecorder(Recorder& recorder); // 0, or SVC_ERR_FILE_WRITE (no file left)
    // EVENT_CENTRAL_RECORD_STOPPED for the live pages.
    void AnnounceCentralStop(CHN_ID chnId);
    // A new session for the window in place of the old one (under the lock).
    void ReplaceSessionLocked(const PlaySession& s, Leftovers& out);
    bool TakeVoiceLocked(int state, CHN_ID chnId);
    void PushVoice();
    // A talk or broadcast channel went offline or left the site.
    void RecheckVoice();
    CBatchTaskResult BroadcastEntry(CHN_ID chnId);
    void EndBroadcastLocked();
    // Ends the talk under the lock; the windows that showed it are told.
    void EndTalkLocked(std::vector<CEventBean>& events);
    int StartTalk(CHN_ID chnId, N_HWND fromWnd);
    static long long NowMs();

    SimSite& m_site;
    SimRecords& m_records;
    Post m_post;

    mutable std::mutex m_mutex;
    std::map<int, Screen> m_screens;
    std::map<N_HWND, PlaySession> m_sessions;
    std::map<CHN_ID, int> m_packetLoss; // hundredths of a percent
    std::map<CHN_ID, PtzView> m_ptz;
    std::map<std::pair<CHN_ID, int>, PtzView> m_presetViews; // presets set by the operator
    unsigned long long m_serial = 0;
    std::deque<CEventBean> m_reported; // newest last, bounded

    // The one voice connection.
    CVoiceStateInfo m_voice;
    CVoiceOpenState m_voiceRequest;
    N_HWND m_intercomWnd = 0; // window the two-way audio was started from; 0 by channel
    int m_voiceLatencyMs = 0;
    VoicePush m_voicePush;
    std::mutex m_pushMutex; // keeps pushes in the order of the changes
    std::set<CHN_ID> m_broadcastMuted; // broadcast channels whose audio was switched off
    std::set<CHN_ID> m_talkTaken; // channels another client talks to

    std::map<N_HWND, std::shared_ptr<Recorder>> m_recorders; // local recordings
    CVoiceOpenState m_forcedRequest;
    std::map<CHN_ID, int> m_cruise; // running cruise routes
    std::map<CHN_ID, int> m_alarmOut; // alarm output states (tagAlarmOutAction); cleared when absent
    std::map<CHN_ID, CImageEnhanceInfo> m_image;
    std::atomic<int> m_cpuLoad { 20 };

    std::unique_ptr<FrameSource> m_frames; // last: its thread ends first
};

} // namespace sim
