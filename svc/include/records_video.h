#pragma once
// Video panes: window layouts, play state, stream data and voice records of
// the Av operations (service_manager.h, "Video panes").

#include <list>

#include <QByteArray>

#include "records_device.h"
#include "svc_types.h"

// Window slots of one screen (AvSetScreenWnd takes this many handles).
constexpr int AV_SCREEN_WND_COUNT = 64;

// Window layouts of a screen. The value names the arrangement (see
// CCommonUtil::GetWndCountByViewLayout for the pane count of each).
enum tagVideoLayout {
    VIDEO_LAYOUT_1 = 0,
    VIDEO_LAYOUT_4_ALT1 = 1, // arranged like VIDEO_LAYOUT_4
    VIDEO_LAYOUT_3 = 2, // three columns
    VIDEO_LAYOUT_4 = 3, // 2 x 2
    VIDEO_LAYOUT_4_TALL = 4, // one tall pane, one large, two small
    VIDEO_LAYOUT_4_ALT2 = 5, // arranged like VIDEO_LAYOUT_4
    VIDEO_LAYOUT_4_ALT3 = 6, // arranged like VIDEO_LAYOUT_4
    VIDEO_LAYOUT_5 = 7,
    VIDEO_LAYOUT_6 = 8,
    VIDEO_LAYOUT_7 = 9,
    VIDEO_LAYOUT_8 = 10,
    VIDEO_LAYOUT_9 = 11,
    VIDEO_LAYOUT_10 = 12,
    VIDEO_LAYOUT_10_ALT = 13,
    VIDEO_LAYOUT_13 = 14,
    VIDEO_LAYOUT_16 = 15,
    VIDEO_LAYOUT_17 = 16,
    VIDEO_LAYOUT_25 = 17,
    VIDEO_LAYOUT_32 = 18,
    VIDEO_LAYOUT_36 = 19,
    VIDEO_LAYOUT_64 = 20,
    VIDEO_LAYOUT_COUNT = 21, // values 0 to 20 are layouts
    VIDEO_LAYOUT_M_N = 21, // the picker's free M x N entry; no screen layout
    VIDEO_LAYOUT_NONE = 27 // no layout applied yet
};
typedef tagVideoLayout VIDEO_LAYOUT_E; // the client's name

// What a window plays (CPlayStatusBean::playType).
enum VIDEO_PLAY_TYPE_E {
    VIDEO_PLAY_IDLE = 0,
    VIDEO_PLAY_LIVE_REQUESTED = 1, // live asked for, not running (refused, offline, connecting)
    VIDEO_PLAY_LIVE = 2,
    VIDEO_PLAY_RECORD = 3,
    VIDEO_PLAY_RECORD_BY_TIME = 4, // also a live pane's instant playback
    VIDEO_PLAY_LOCAL_FILE = 5
};

// Streams of AvPlayLive and AvRealPlayChangeStream.
enum tagStreamType {
    STREAM_TYPE_MAIN = 0,
    STREAM_TYPE_SUB = 1,
    STREAM_TYPE_THIRD = 2,
    STREAM_TYPE_AUTO = 255, // the library chooses by the screen's layout
    // AvRealPlayChangeStream only: choose again after a layout change, only
    // when the window's stream was chosen automatically.
    STREAM_TYPE_BY_LAYOUT = -1
};

// Playback speed codes. Local files use 3 to 7.
enum tagPlaybackSpeed {
    PLAYBACK_SPEED_QUARTER = 1,
    PLAYBACK_SPEED_HALF = 2,
    PLAYBACK_SPEED_NORMAL = 3,
    PLAYBACK_SPEED_2X = 4,
    PLAYBACK_SPEED_4X = 5,
    PLAYBACK_SPEED_8X_FILE = 6, // local files: 8 times
    PLAYBACK_SPEED_16X_FILE = 7, // local files: 16 times
    PLAYBACK_SPEED_BACK_1X = 103,
    PLAYBACK_SPEED_BACK_2X = 104,
    PLAYBACK_SPEED_BACK_4X = 105,
    PLAYBACK_SPEED_4X_FAST = 202, // 4 times, as the wall's record dialog asks for it
    PLAYBACK_SPEED_8X = 203,
    PLAYBACK_SPEED_16X = 204,
    PLAYBACK_SPEED_BACK_4X_FAST = 302,
    PLAYBACK_SPEED_BACK_8X = 303,
    PLAYBACK_SPEED_BACK_16X = 304
};
typedef tagPlaybackSpeed PLAYBACK_SPEED_E; // the client's name

// Record sources, combined as masks.
enum tagRecordSrc {
    RECORD_SRC_CENTER = 1,
    RECORD_SRC_DEVICE = 2,
    RECORD_SRC_BACKUP = 4,
    RECORD_SRC_LOCAL = 8
};
typedef tagRecordSrc RECORD_SRC_E; // the client's name

// Fisheye mounts and display modes of a window.
enum tagFisheyePlayerfFixMode {
    FISHEYE_FIX_CEILING = 0,
    FISHEYE_FIX_DESKTOP = 1,
    FISHEYE_FIX_WALL = 2
};
typedef tagFisheyePlayerfFixMode FISHEYE_FIX_MODE_E; // the client's name

enum tagFisheyePlayerPtzMode {
    FISHEYE_PTZ_ORIGINAL = 0,
    FISHEYE_PTZ_180 = 1,
    FISHEYE_PTZ_360_1PTZ = 2,
    FISHEYE_PTZ_360_6PTZ = 3,
    FISHEYE_PTZ_FISH_3PTZ = 4,
    FISHEYE_PTZ_5 = 5, // no button in the client
    FISHEYE_PTZ_6 = 6, // no button in the client
    FISHEYE_PTZ_FISH_4PTZ = 7,
    FISHEYE_PTZ_FISH_8PTZ = 8,
    FISHEYE_PTZ_PANORAMA = 9,
    FISHEYE_PTZ_PANORAMA_3PTZ = 10,
    FISHEYE_PTZ_PANORAMA_4PTZ = 11,
    FISHEYE_PTZ_PANORAMA_8PTZ = 12
};
typedef tagFisheyePlayerPtzMode FISHEYE_PTZ_MODE_E; // the client's name

// Video compression of a stream (AvVideoGetEncodeType).
enum tagVideoEnc {
    VIDEO_ENC_MJPEG = 0,
    VIDEO_ENC_H264 = 1,
    VIDEO_ENC_H265 = 2,
    VIDEO_ENC_NONE = 3 // not known
};

// The play state of one window (AvPlayGetStatus). A window nobody plays in
// gives the default record.
class CPlayStatusBean {
public:
    int playType = VIDEO_PLAY_IDLE; // VIDEO_PLAY_TYPE_E
    int digitalZoom = 0; // non-zero while digital zoom is on
    int position3D = 0; // non-zero while 3D positioning is on
    int playing = 0; // non-zero while video arrives
    int paused = 0;
    int localRecording = 0;
    int centralRecording = 0;
    CHN_ID chnId = -1; // -1: no channel
    int autoStream = 0; // non-zero: the stream was chosen by the library
    int streamType = STREAM_TYPE_MAIN; // the stream running (tagStreamType 0 to 2)
    int intercom = 0; // non-zero while two-way audio runs with this window's channel
    int sound = 0; // non-zero while this window's sound is on
    int displayRatio = 1; // 1 keep the picture's ratio, 0 stretch
    int speed = PLAYBACK_SPEED_NORMAL; // tagPlaybackSpeed of a playback
};

// Stream figures of a playing window (AvVideoGetStatistics).
class CStreamStatBean {
public:
    int frameRate = 0; // frames per second
    int bitRate = 0; // bits per second
    int packetLoss = -1; // hundredths of a percent since the last reset; < 0 not known
};

// The newest decoded frame of a window (AvGetVideoData): planar YUV 4:2:0.
class CVideoData {
public:
    int frameFlag = 0; // non-zero when a frame was delivered
    int width = 0;
    int height = 0;
    QByteArray yData; // width x height
    QByteArray uData; // (width + 1) / 2 x (height + 1) / 2
    QByteArray vData;
    long long frameNo = 0; // counts the window's frames; a changed number is a new frame
};

// Dynamic property of a window's widget that draws the frames it fetches with
// AvGetVideoData itself: set to true, the library draws nothing into it.
constexpr const char* AV_SELF_DRAWN_PROPERTY = "avSelfDrawn";

// The client's one voice connection and its audio devices: what
// AvGetVoiceStatus returns and every IObserver<CVoiceStateInfo> receives.
// Fields the client does not read are copied unchanged.
class CVoiceStateInfo {
public:
    long long lSessionId = -1; // the library's voice session; not read by the client
    N_HWND soundWnd = 0; // the window whose sound plays; 0 none
    long long lReserved = 0;
    CHN_ID lTalkChnId = -1; // the audio channel of the two-way audio; -1 none
    long long lTalkOn = 0; // non-zero while two-way audio runs
    int nSpeakerOn = 0; // the client's audio output
    int nMicOn = 0; // the client's microphone
    long long lKeepTalk = 0; // non-zero: closing the audio page leaves the talk running
    long long lBroadcastId = -1; // the library's broadcast session; not read by the client
    long long lBroadcastOn = 0; // non-zero while a broadcast runs
    std::list<CBatchTaskResult> lstBroadcast; // each channel with the result of opening audio on it
    int nBroadcastState = 0; // not read by the client
    int nBroadcastMicOn = 0;
    int nSpeakerVolume = 100; // 0 to 255
    int nMicVolume = 100; // 0 to 255

    // Two-way audio runs; a set flag without a channel is none.
    bool TalkRuns() const { return lTalkChnId > 0 && lTalkOn != 0; }
    // A broadcast runs with channels; a set flag with an empty list is none.
    bool BroadcastInUse() const { return lBroadcastOn != 0 && !lstBroadcast.empty(); }
};

// Voice requests still being processed (QueryVoiceStatus).
enum tagVoiceRequestState {
    VOICE_REQUEST_NONE = 0,
    VOICE_REQUEST_STARTING = 1,
    VOICE_REQUEST_CLOSING = 3
};

class CVoiceOpenState {
public:
    int state = VOICE_REQUEST_NONE; // tagVoiceRequestState
    CHN_ID chnId = -1; // the channel of the pending request
};
