#pragma once
// Video walls of the simulated site: each defined wall with the limits of its
// decoding device and its current scene (windows, their sub-windows and what
// each plays), kept with the site ("videoWalls"). The functions here check
// and change the data under the site's lock; service_manager_wall*.cpp wraps
// them into the operations and raises the events.

#include <map>
#include <vector>

#include <QJsonObject>

#include "records_wall.h"

namespace sim {

class JsonFields;
struct SiteData;

// Wall ids: the driving device's id times this, plus the wall's number (the
// keyboard tables name a device's walls the same way).
constexpr long long kWallsPerDevice = 1000;

struct SimWall {
    CVideoWallInfo info;
    CADUCapability cap;
    CVideoWallScene scene;
    long long nextWndId = 1;
    int nextTaskNo = 1;
    // The scene in whole-wall sequence mode, and its sequence paused.
    int groupPatrol = 0;
    int scenePaused = 0;
    long long nextLedId = 1;
    // What the decoder reports as the cameras' packet loss (percent); not kept.
    float packetLoss = 0.0f;
    // Screen power of a QV wall: how the screens are driven, the daily times,
    // whether they are on, and when a delayed turn-off falls due (0: none).
    CVideoWallScreenCtrlInfo screenCtrl;
    CVideoWallTimingSwitchInfo timing;
    int screensOn = 1;
    long long offDueAt = 0;
    // Stored scenes in the order added (sceneId, name, windows, LEDs).
    std::vector<CVideoWallScene> scenes;
    long long nextSceneNo = 1;
    // The whole-wall sequence's walk: seconds walked before the anchor, and
    // the clock (seconds) when it last started or resumed.
    long long patrolWalked = 0;
    long long patrolAnchor = 0;
};

// Stored scenes per wall unless the device says otherwise.
constexpr int kScenesPerWall = 16;

// What a change did to the LED areas, for their change events.
struct LedChanges {
    std::vector<long long> added;
    std::vector<long long> deleted;
    std::vector<long long> modified;
};

struct WallsData {
    std::map<long long, SimWall> walls; // by id
    // Decoding devices refusing every call that reaches them, with the code; not kept.
    std::map<long long, int> refusals;
};

// What a change did to the windows, for the change events.
struct WallChanges {
    std::vector<long long> added;
    std::vector<long long> deleted;
    std::vector<long long> modified;
    std::vector<long long> alarmEnded; // windows whose alarm-linked live ended
    bool Any() const { return !added.empty() || !deleted.empty() || !modified.empty() || !alarmEnded.empty(); }
};

// The wall while its decoding device is on the site; null otherwise.
SimWall* FindWall(SiteData& site, WALL_ID id);
const SimWall* FindWall(const SiteData& site, WALL_ID id);
CVideoWallSceneWndBean* FindWindow(SimWall& wall, long long wndId);
// SVC_ERR_DECODER_OFFLINE while the wall's decoding device is offline, else 0.
int DecoderGate(const SiteData& site, const SimWall& wall);
// The window limit of the device in panes: QV walls scale the capability's
// limit by bound screens over decoding outputs; other walls count windows.
int DeviceWindowLimit(const SiteData& site, const SimWall& wall);
// Sub-windows of a window of the layout (at least as many as a wall window places).
int SubWndCount(int layout);
// The layouts a window may take: the controller's for QV walls, else those of
// the window's decoding output.
std::vector<int> WindowLayouts(const SiteData& site, const SimWall& wall, const CVideoWallSceneWndInfo& wnd);
std::vector<int> ControllerLayouts();

// Window changes; each answers 0 or a service code and lists what changed.
int AddWindow(SiteData& site, SimWall& wall, CVideoWallSceneWndInfo& wnd, WallChanges& changes);
int EditWindow(SiteData& site, SimWall& wall, const CVideoWallSceneWndInfo& wnd, WallChanges& changes);
int DeleteWindow(SimWall& wall, long long wndId, WallChanges& changes);
int SetWindowLayout(SiteData& site, SimWall& wall, long long wndId, int layout, WallChanges& changes);
// A window as another client writes it: no checks; a new id when wndId <= 0.
long long PutWindow(SimWall& wall, CVideoWallSceneWndBean wnd, WallChanges& changes);

// Whole-scene changes of the control: every alarm-linked live of the wall ends
// (onlyChn > 0: only those of that channel, when the alarm's live time is up).
void EndAlarmLinks(SimWall& wall, WallChanges& changes, long long onlyChn = 0);

// The demo's walls over its "Wall Controller" and "Decoder Wall", when present.
void SeedDemoWalls(SiteData& site);
// A wall over a new decoding device of columns x rows outputs, every screen
// bound; the wall's id.
long long AddWallWithDecoder(SiteData& site, const std::string& name, int wallType, int columns, int rows,
    const CADUCapability& cap, int format);
// A wall record as given (its device must be a decoding device); its id or < 0.
long long AddWall(SiteData& site, CVideoWallInfo info, const CADUCapability& cap);

// Wall definitions (sim_walls_def.cpp).
// The capability a new wall of the type on the device gets; a wall controller's
// also answers QvDevGetCap.
CADUCapability DefinitionCap(const SiteData& site, int wallType, long long devId);
// Sets the definition limits a record from before them lacks.
void FillDefinitionLimits(const SiteData& site, SimWall& wall);
// The device's refusal code, or 0.
int DeviceRefusal(const SiteData& site, long long devId);
// The wall other than `except` that binds the channel; 0 when none.
long long WallBinding(const SiteData& site, long long chnId, WALL_ID except);
int WallCountOf(const SiteData& site, long long devId, int wallType = -1);
// Checks a record for adding (held null) or editing; fills its device for DC and card walls.
int CheckDefinition(const SiteData& site, CVideoWallInfo& info, const SimWall* held);
// The controller's serial port values.
std::vector<unsigned int> SerialPorts(const SiteData& site, long long devId);
// Turns the screens off when a delayed turn-off fell due on the library's clock.
void SettlePower(SimWall& wall);

// Stored scenes and the whole-wall sequence (sim_walls_scenes.cpp).
CVideoWallScene* FindStoredScene(SimWall& wall, long long sceneId);
const CVideoWallScene* FindStoredScene(const SimWall& wall, long long sceneId);
// Non-zero while a whole-wall sequence runs over the current scene.
bool PatrolRunning(const SimWall& wall);
// Ends the whole-wall sequence and sequence mode; true when one ran.
bool StopPatrol(SimWall& wall);
// Keeps the walk's clock across a start, pause or resume of the sequence.
void TrackPatrol(SimWall& wall, long long seqBefore, int pausedBefore);
// The current scene as the decoder shows it now: a running whole-wall
// sequence puts its channels on the sub-windows by the clock.
CVideoWallScene SceneNow(const SiteData& site, const SimWall& wall);
// The stored scene becomes current: its windows and LEDs replace the wall's;
// what its sub-windows played resumes where the window's decoder is online.
// True when a whole-wall sequence stopped for it.
bool EnableStoredScene(const SiteData& site, SimWall& wall, const CVideoWallScene& stored, WallChanges& changes,
    LedChanges& leds);

QJsonObject WallsToJson(const WallsData& data);
// One scene's stored form (id, name, remark, windows, LED areas; not its wall).
QJsonObject WallSceneToJson(const CVideoWallScene& scene);
bool WallSceneFromJson(const QJsonValue& v, CVideoWallScene& scene, JsonFields& fields);
void WallsFromJson(const QJsonObject& o, bool present, SiteData& site, JsonFields& fields);

} // namespace sim
