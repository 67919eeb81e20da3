#pragma once
// Video walls: a wall's definition, the limits of its decoding device, its
// current scene of windows and sub-windows, and the requests of the wall
// operations (service_manager.h, "Video walls").
//
// Positions on a wall are in position units: one physical screen is
// WALL_POS_UNITS_PER_SCREEN wide and high, so a wall of C columns and R rows
// spans 0 .. C x 10080 by 0 .. R x 10080. Rectangles are left, top, right,
// bottom with right = left + width: neighbouring screens share an edge value.

#include <list>
#include <map>
#include <string>

#include "svc_types.h"

constexpr int WALL_POS_UNITS_PER_SCREEN = 10080;

// CVideoWallInfo::wallType.
enum tagVideoWallType {
    VIDEO_WALL_TYPE_DC = 0, // a decoder wall
    VIDEO_WALL_TYPE_QV = 1, // a wall controller's wall ("adu")
    VIDEO_WALL_TYPE_CARD = 2 // a decoding-card wall
};

// The resource of a sequence display: one window, or the whole scene.
enum tagResourceType { RESOURCE_TYPE_WINDOW = 0, RESOURCE_TYPE_SCENE = 1 };

// CVideoWallSceneSubWndInfo::playStatus.
enum tagWallPlayStatus {
    WALL_PLAY_IDLE = 0,
    WALL_PLAY_LIVE = 2,
    WALL_PLAY_PLAYBACK = 4,
    WALL_PLAY_ALARM_LINK = 10 // an alarm-linked live
};

// CVideoWallLiveParam::liveType.
constexpr int WALL_LIVE_TYPE_ALARM_LINK = 10;
constexpr int WALL_LIVE_TYPE_SIGNAL_SOURCE = 11;
// CVideoWallSceneSubWndInfo::sourceKind of a decoder's signal input.
constexpr int WALL_SOURCE_KIND_SIGNAL = 8;

// A wall definition.
class CVideoWallInfo {
public:
    WALL_ID id = -1;
    int wallType = VIDEO_WALL_TYPE_DC; // tagVideoWallType
    long long devId = 0; // the decoding device that drives it
    long long reserved = 0;
    int reservedFlag = 0;
    std::string name; // UTF-8
    int columns = 0;
    int rows = 0;
    int screenFormat = VIDEO_FORMAT_NONE; // output format of one screen (0-26)
    // Screen number (row x columns + column + 1) -> bound decoding channel;
    // screens absent from the map are not bound.
    std::map<long long, long long> bindings;
    std::map<long long, long long> splices; // kept with the record
    // Screen number -> output format of a bound screen whose format differs
    // from the wall's (VIDEO_FORMAT_NONE: it follows the wall).
    std::map<long long, int> screenFormats;
    // Non-zero: the four pixel sizes describe the screens instead of the format.
    int customSize = 0;
    int screenWidth = 0; // every column but the last
    int screenHeight = 0; // every row but the last
    int lastColumnWidth = 0;
    int lastRowHeight = 0;
};

// The limits of a wall's decoding device (VideoWallGetCap).
class CADUCapability {
public:
    int windowLimit = 0; // most windows (QV walls: panes, scaled by the canvas)
    int minWindowWidth = 0; // pixels; 0 with the height: no minimum
    int minWindowHeight = 0;
    int ledLimit = 0;
    int ledLines = 0;
    int ledBytes = 0;
    int overlap = 0; // non-zero: windows may overlap
    // 0 no window splits; 1 only a window within one screen; else every window.
    int splitMode = 0;
    int freeWindow = 0; // non-zero: windows move, resize, stack and lock
    // 0 no opening; 1 the screen under the top-left corner; 2 whole screens
    // (QV walls); 3 the dragged rectangle (QV walls).
    int openMode = 0;
    std::list<int> formats; // output formats the device drives
    std::list<int> ledFonts;
    int ledFlags = 0;
    // Definition limits: walls per device, rows and columns of a wall, and
    // whether a wall may be a small-pixel-pitch LED wall.
    int maxWalls = 0;
    int maxRows = 0;
    int maxColumns = 0;
    int ledSupport = 0;
    // Non-zero: windows are layered by the device and not written per screen.
    int layered = 0;
    int maxScenes = 0; // stored scenes per wall
};

// One serial port of a wall controller (VideoWallGetComInfoList).
class CVideoWallComCfgInfo {
public:
    int index = 0; // from 1
    unsigned int port = 0; // the controller's value of the port
    int baudRate = 9600;
};

// How a QV wall's screens are driven.
class CVideoWallScreenCtrlInfo {
public:
    int protocol = 0; // 0 UA, 1 UA-A, 2 MODBUS
    unsigned int comPort = 0; // CVideoWallComCfgInfo::port
    int address = 1; // the screens' bus address
};

// Daily turn-on and turn-off of a QV wall's screens; times "hh:mm:ss".
class CVideoWallTimingSwitchInfo {
public:
    int onEnabled = 0;
    int offEnabled = 0;
    std::string onTime;
    std::string offTime;
};

// A delayed turn-off of a QV wall's screens.
class CVideoWallDelaySwitchInfo {
public:
    int enabled = 0; // 1: schedule
    int minutes = 0;
};

enum tagScreenSwitchType { SCREEN_SWITCH_ON = 0, SCREEN_SWITCH_OFF = 1 };

// One sub-window of a window.
class CVideoWallSceneSubWndInfo {
public:
    int index = 0; // position in the window's layout, from 0
    CHN_ID chnId = 0; // bound channel; 0 or less: none
    int sourceKind = 0; // WALL_SOURCE_KIND_SIGNAL for a decoder input
    int stream = 0;
    int playStatus = WALL_PLAY_IDLE; // tagWallPlayStatus
    // A playback's or alarm-linked live's task, returned when it starts and
    // passed back to stop it; 0 after a stop, -1 after a failed alarm link.
    int taskNo = 0;
    int reserved = 0;
    int preset = 0; // the preset last called; 0 after a stop

    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return index == o.index && chnId == o.chnId && sourceKind == o.sourceKind && stream == o.stream
            && playStatus == o.playStatus && taskNo == o.taskNo && reserved == o.reserved && preset == o.preset;
    }
    bool operator!=(const CVideoWallSceneSubWndInfo& o) const { return !(*this == o); }
};

// A window as written with VideoWallAddSceneWnd and VideoWallEditSceneWnd.
class CVideoWallSceneWndInfo {
public:
    long long wndId = 0; // given by the service; local scenes number their own -1, -2 ...
    int hidden = 0; // non-zero on QV and card walls: the window gets no widget
    int wndNo = 0; // number shown to the operator, from 1
    int locked = 0;
    std::string name; // UTF-8
    int layout = 0; // tagVideoLayout
    int layer = 0; // stacking order, higher on top
    int reserved1 = 0;
    // Position units: left, top, right, bottom.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int reserved2 = 0;
    // The screen's decoding channel (opening mode 1) or the wall's decoding device.
    long long resId = 0;
    int reserved3 = 0;
    int maximized = 0;

    bool operator==(const CVideoWallSceneWndInfo& o) const
    {
        return wndId == o.wndId && hidden == o.hidden && wndNo == o.wndNo && locked == o.locked && name == o.name
            && layout == o.layout && layer == o.layer && reserved1 == o.reserved1 && left == o.left && top == o.top
            && right == o.right && bottom == o.bottom && reserved2 == o.reserved2 && resId == o.resId
            && reserved3 == o.reserved3 && maximized == o.maximized;
    }
    bool operator!=(const CVideoWallSceneWndInfo& o) const { return !(*this == o); }
};

// A window with its sequence display and sub-windows, as the service fills it.
class CVideoWallSceneWndBean : public CVideoWallSceneWndInfo {
public:
    COMMON_ID seqId = 0; // above 0 while a sequence resource runs on the window
    int reserved4 = 0;
    int seqPaused = 0; // 1 after a pause, 0 after a resume
    std::map<int, CVideoWallSceneSubWndInfo> subWnds; // by index

    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return CVideoWallSceneWndInfo::operator==(o) && seqId == o.seqId && reserved4 == o.reserved4
            && seqPaused == o.seqPaused && subWnds == o.subWnds;
    }
    bool operator!=(const CVideoWallSceneWndBean& o) const { return !(*this == o); }
};

// A virtual LED text area of a scene: text the decoding device draws over the wall.
// Sizes are LED_FONT_SIZE_E codes; colours 0xRRGGBB.
class CVideoWallLEDBean {
public:
    COMMON_ID ledId = -1; // -1 until the service has added it
    int enabled = 1;
    int third = 0; // written 1 by the configuration dialog
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    unsigned int backColor = 0x000000;
    int transparency = 0; // percent, 0 opaque
    int font = 0; // 0-3
    int fontSize = 2; // 0-6; 7 automatic
    int autoSize = 0; // the code in use when fontSize is 7
    unsigned int fontColor = 0xFF0000;
    int fontSpacing = 1; // 1-5
    int alignH = 1; // 0 left, 1 centre, 2 right
    int alignV = 1; // 0 top, 1 centre, 2 bottom
    int moveMode = 0;
    int moveSpeed = 1; // 1-10
    std::string content; // UTF-8, lines separated by carriage returns
};

// LED_FONT_SIZE_E
enum LED_FONT_SIZE_E {
    LED_FONT_1X = 0,
    LED_FONT_2X,
    LED_FONT_3X,
    LED_FONT_4X,
    LED_FONT_5X,
    LED_FONT_6X,
    LED_FONT_7X,
    LED_FONT_AUTO
};

// How the decoding device decodes one sub-window (VideoWallGetWndDeCodeInfo);
// -1 in a number: the device gave no value.
class CVideoWallWndDeCodeInfo {
public:
    long long reserved = 0;
    int nWndId = -1;
    int nSplitId = -1;
    int nTaskId = -1;
    int nSrcPort = -1;
    std::string strEncDev;
    std::string strStreamSrc;
    std::string strEncChn;
    std::string strDecDev;
    std::string strAudio;
    std::string strVideo;
    std::string strStream;
    int nFrameRate = -1;
    int nWidth = -1;
    int nHeight = -1;
    int nStreamStatus = -1; // 0 no stream, 1 established, 2 establishing, 3 re-establishing, 4 failed, 5 no capacity
    float fPacketLossRate = -1.0f; // percent
};

// The arrangement of one wall.
class CVideoWallScene {
public:
    long long reserved1 = 0;
    long long reserved2 = 0;
    std::string name; // UTF-8
    std::string remark;
    int reserved3 = 0;
    WALL_ID wallId = 0;
    long long reserved4 = 0;
    long long reserved5 = 0;
    long long reserved6 = 0;
    COMMON_ID sceneId = 0;
    int seqKind = 0; // 1: one sequence resource runs over the whole scene
    COMMON_ID seqId = 0;
    long long reserved7 = 0;
    std::list<CVideoWallLEDBean> leds;
    std::list<CVideoWallSceneWndBean> windows;
};

// A stored scene of a wall as the scene list names it; its content is what
// VideoWallSaveScene stored and VideoWallEnableScene brings back.
class CVideoWallSceneInfo {
public:
    COMMON_ID id = 0; // written by VideoWallAddScene
    WALL_ID wallId = 0;
    std::string name; // UTF-8
    std::string remark;
};

// The state of a whole-wall sequence (GetPatrolStatus). A fixed underlying
// type: whatever number the library writes is a value, read as an int.
enum tagPatrolStatus : int { PATROL_STATUS_STOPPED = 0, PATROL_STATUS_PLAYING = 1, PATROL_STATUS_PAUSED = 2 };

// A live request for one sub-window.
class CVideoWallLiveParam {
public:
    WALL_ID wallId = 0;
    long long wndId = 0;
    int subWndIndex = 0;
    CHN_ID chnId = 0;
    int stream = 0;
    int reserved1 = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    int taskNo = 0; // written by the service for an alarm-linked live
    int liveType = 0; // WALL_LIVE_TYPE_ALARM_LINK, WALL_LIVE_TYPE_SIGNAL_SOURCE, else 0
    int reserved2 = 0;
    int sourceKind = 0;
};

// A stop request for one sub-window, or a window's sequence display.
class CVideoWallStopParam {
public:
    WALL_ID wallId = 0;
    long long wndId = 0;
    int subWndIndex = 0;
    int seqFlag = 0; // 1: stop the window's sequence display
};

// A playback request for one sub-window.
class CVideoWallPlaybackParam {
public:
    WALL_ID wallId = 0;
    long long wndId = 0;
    int subWndIndex = 0;
    CHN_ID chnId = 0;
    unsigned int begin = 0; // seconds since 1970
    unsigned int end = 0;
    int reserved1 = 0;
    int recordType = 18; // all recordings
    int recordSrc = 0;
    int taskNo = 0; // written by the service
};

// The alarm window as the client keeps it (AlarmLinkQv.ini).
class CRTWndIniInfo {
public:
    WALL_ID wallId = -1;
    long long wndId = -1;
    int paneLayout = 0; // tagVideoLayout
};

// One entry of the window change event (EVENT_WALL_WINDOWS_CHANGED).
class CVideoWallObjChange {
public:
    long long id = 0; // the window
    WALL_ID wallId = 0; // 0: any wall
    long long reserved = 0;
};
