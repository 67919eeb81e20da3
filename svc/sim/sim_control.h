#pragma once
// Test-only control of the simulated site. UI code never includes this header.
//
// Operation names are CServiceManager method names ("OrgGetOrgList"). Faults
// set here, like ORVANE_SIM_FAIL=Op:code,... read at StartupService, make the
// operation return the code without doing anything.

#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records_access.h"
#include "records_alarm.h"
#include "records_device.h"
#include "records_emap.h"
#include "records_face.h"
#include "records_vehicle.h"
#include "records_devmgmt.h"
#include "records_download.h"
#include "records_event.h"
#include "records_session.h"
#include "records_user.h"
#include "records_patrol.h"
#include "records_playback.h"
#include "records_view.h"
#include "records_recplan.h"
#include "records_wall.h"

#define SIMCTL_EXPORT __attribute__((visibility("default")))

namespace simctl {

// Faults.
SIMCTL_EXPORT void FailNext(const std::string& op, int count, int code); // count < 0: always
SIMCTL_EXPORT void FailAlways(const std::string& op, int code);
SIMCTL_EXPORT void SetLatency(const std::string& op, int ms); // 0 removes it
// Runs `action` once as the call after the next `calls` calls of `op` enters,
// before that call does anything; ClearFaults drops it.
SIMCTL_EXPORT void AfterCalls(const std::string& op, int calls, std::function<void()> action);
SIMCTL_EXPORT void ClearFaults();

// Events: queued like the site's own, delivered on the dispatcher thread.
SIMCTL_EXPORT void InjectEvent(int group, const CEventBean& event);
// Waits until every queued event has been delivered; false on timeout.
SIMCTL_EXPORT bool WaitEventsDelivered(int timeoutMs = 5000);

// The site. Results: 0 or a service code (SVC_ERR_NOT_FOUND, SVC_ERR_INVALID_ARG);
// adders return the new id, or a negative value.
// Demo site, default configuration, no faults, nobody logged in, default alarm sub-types.
SIMCTL_EXPORT int ResetSite();
SIMCTL_EXPORT int ClearSite(); // only the roots, the default group and the users
// site.json writes: the quiet spell in ms that gathers changes into one write
// (0: every change written at once; below 0: the default, which the test
// programs set to 0 through ORVANE_SITE_SAVE_DELAY_MS) and the longest a
// gathered change waits (below 0: the default). ResetSite restores both.
SIMCTL_EXPORT void SetSiteSaveDelay(int quietMs, int latestMs = -1);
SIMCTL_EXPORT long long SiteWrites(); // writes so far
SIMCTL_EXPORT int FlushSite(); // writes what is gathered; 0 or SVC_ERR_IO
SIMCTL_EXPORT int SetDeviceStatus(long long devId, int status);
SIMCTL_EXPORT int SetChannelStatus(long long chnId, int status);
SIMCTL_EXPORT int RenameDevice(long long devId, const std::string& name);
SIMCTL_EXPORT int RenameChannel(long long chnId, const std::string& name);
SIMCTL_EXPORT long long AddOrg(long long parentId, const std::string& name);
SIMCTL_EXPORT long long AddLogicGroup(long long parentId, const std::string& name);
// dev.orgId, name, category, type, status, ip ... as given; dev.password in clear (stored
// encrypted). Channels and the device get the default rights of their kind.
SIMCTL_EXPORT long long AddDevice(const CDeviceBean& dev);
SIMCTL_EXPORT long long AddChannel(long long devId, int type, const std::string& name, int status = 0);
SIMCTL_EXPORT int RemoveDevice(long long devId);
SIMCTL_EXPORT int PlaceChannel(long long chnId, long long groupId);
SIMCTL_EXPORT int SetLogicRoots(const std::vector<long long>& ids);
SIMCTL_EXPORT int SetChannelFlags(long long chnId, int ptz, int fisheye, int audioSource = 0);
// Rights words (tagChannelRight); a device's is what GetChnInfo(device id) gives.
SIMCTL_EXPORT int SetChannelRights(long long chnId, int rights);
SIMCTL_EXPORT int SetDeviceRights(long long devId, int rights);
SIMCTL_EXPORT int SetPresets(long long chnId, const std::vector<CResourceBean>& presets);
// Every device id, ascending.
SIMCTL_EXPORT std::vector<long long> DeviceIds();
// The first device with the name; -1 when there is none.
SIMCTL_EXPORT long long DeviceIdByName(const std::string& name);

// Users and sessions. Rights changes apply at once and raise nothing; ask for a
// relogin with ForceRelogin when a test wants it.
SIMCTL_EXPORT int SetUserPermissions(const std::string& user, const std::vector<int>& permissions);
SIMCTL_EXPORT int SetUserHiddenCapabilities(const std::string& user, const std::vector<int>& capabilities);
SIMCTL_EXPORT int SetUserLocked(const std::string& user, bool locked);
SIMCTL_EXPORT void SetUiCapability(int capability, bool offered); // for every user
SIMCTL_EXPORT bool IsLoggedIn(const std::string& user);
SIMCTL_EXPORT bool IsCloudLoggedIn();
// EVENT_SESSION_ENDED with the reason (RELOGIN_...): the server ended the session.
SIMCTL_EXPORT void ForceRelogin(int reason);
// EVENT_PUSH_RENEWAL with the reason; SubscribePushInfo then succeeds only when `renewable`.
SIMCTL_EXPORT void RequestPushRenewal(int reason, bool renewable);
SIMCTL_EXPORT void SetNatType(int type); // what GetNatType reports
SIMCTL_EXPORT int SetCloudDeviceState(const std::string& vmsId, int state);

// Accounts and the operation log (sim_control_users.cpp).
// An account's record with its rights; the password field is left empty.
SIMCTL_EXPORT int GetUser(const std::string& name, CUserBean& user);
SIMCTL_EXPORT bool CheckUserPassword(const std::string& name, const std::string& password);
// One record for AddLogRecords: time in seconds since 1970 (0: now), the
// actor's level (-1: none) and the record's fields (logId and logTime unused).
struct LogEntry {
    CLogBean bean;
    long long time = 0;
    int level = -1;
};
SIMCTL_EXPORT void AddLogRecords(const std::vector<LogEntry>& entries);
SIMCTL_EXPORT size_t LogRecordCount();
SIMCTL_EXPORT std::string LogFilePath();
SIMCTL_EXPORT void SetLogRetentionDays(int days);
// The operation log as the service keeps it, oldest first.
SIMCTL_EXPORT std::vector<CLogBean> LogRecords();
// The lines of the rights table.
struct OpRuleInfo {
    std::string op;
    int selector = -1; // -1: any
    int permissionId = -1; // -1: none
    int resource = 0; // 0 none, 1 channel, 2 device
    bool sessionRequired = true;
    bool logged = false;
};
SIMCTL_EXPORT std::vector<OpRuleInfo> OpRules();

// Alarms. RaiseAlarm fills what the record leaves empty (id, time, names, group)
// and reports it like a device would: observers, sound texts, trap, linkage.
SIMCTL_EXPORT long long RaiseAlarm(const CAlarmBean& alarm);
// level < 0: the type's usual level.
SIMCTL_EXPORT long long RaiseAlarmOn(long long sourceId, long long alarmType, int level = -1);
SIMCTL_EXPORT std::vector<CAlarmBean> LatestAlarms(); // newest first
SIMCTL_EXPORT void RaiseAlarmTrap(const CAlarmTrapBean& trap); // EVENT_ALARM_TRAP
// type: EVENT_ALARM_PRESET_FAILED or EVENT_ALARM_OUTPUT_FAILED.
SIMCTL_EXPORT void RaiseLinkageFailure(int type, long long devId, int code);
SIMCTL_EXPORT void RaiseServiceError(int code); // EVENT_SERVICE_ERROR
SIMCTL_EXPORT void RaiseBatchResults(const std::list<CBatchTaskResult>& results); // EVENT_BATCH_RESULTS

// Recording schedules.
// The server a device is reached through (0: this site); its channels carry it.
SIMCTL_EXPORT int SetDeviceParent(long long devId, long long parentDevId);
// What a device's cameras keep, in place of what its type gives.
SIMCTL_EXPORT int SetRecordPlanCaps(long long devId, bool supported, int storage, int holiday);
// The stored templates, in menu order (any ids, for tests of the menu).
SIMCTL_EXPORT int SetPlanTemplates(const std::vector<CPlanTemplateBean>& templates);
// Deletes one template behind the plans that name it; 0 or SVC_ERR_NOT_FOUND.
SIMCTL_EXPORT int RemovePlanTemplate(long long templateId);
// An EVENT_GROUP_ALARM_CFG event (EVENT_ALARM_PLAN_ADDED, _PLANS_CHANGED,
// _TASKS_CHANGED) as another client's change would raise it.
SIMCTL_EXPORT void RaiseAlarmCfgEvent(int type, long long id = 0);
// CopyRecplan: time between two devices' answers (default 400 ms, 0 at once),
// a device that answers with a code (0 removes it), the cameras of the last call.
SIMCTL_EXPORT void SetRecordPlanCopyPace(int ms);
SIMCTL_EXPORT void FailRecordPlanCopy(long long devId, int code);
SIMCTL_EXPORT std::vector<long long> LastRecordPlanCopy();
// `count` online recorders under an organisation, each with `channels` online
// video channels, saved once; their ids.
SIMCTL_EXPORT std::vector<long long> AddRecorders(long long orgId, int count, int channels);

// Access control.
// Generated log records of each door a day (0: between 4 and 20 by door and day).
SIMCTL_EXPORT int SetAcsLogsPerDoorDay(int count);
// Adds the person (id <= 0: the next id; else that id) or replaces the person
// of its id, without the checks and events of ACSPersonCtrl; the id, or < 0.
SIMCTL_EXPORT long long PutAcsPerson(const CAcsPerson& person);
// Removes a person and its cards without an event; 0 or SVC_ERR_NOT_FOUND.
SIMCTL_EXPORT int RemoveAcsPerson(long long personId);
// The ids the next person and card get (ids beyond 32 bits for fixtures).
SIMCTL_EXPORT int SetAcsNextIds(long long personId, long long cardId);
// EVENT_ACS_PERSON_CHANGED or EVENT_ACS_CARD_CHANGED with the person ids and
// the change (ACS_CHANGE_...), as the library raises them.
SIMCTL_EXPORT void RaiseAcsEvent(int type, const std::list<long long>& personIds, int change);

// Device alarm linkage (sim_control_alarmlink.cpp).
// The keys that hold a linkage, in key order.
struct AlarmLinkKey {
    long long id = 0;
    std::string code;
    int type = 0;
    std::string input;
    bool operator==(const AlarmLinkKey& o) const
    {
        return id == o.id && code == o.code && type == o.type && input == o.input;
    }
};
SIMCTL_EXPORT std::vector<AlarmLinkKey> AlarmLinkKeys();
// The numbers a device gives its alarm inputs (DevGetSwitchInList), in
// channel order; one per alarm input channel, distinct, not negative.
SIMCTL_EXPORT int SetAlarmInputNumbers(long long devId, const std::vector<long long>& numbers);
// An alarm point's kind (non-zero: a partition) and state (any value).
SIMCTL_EXPORT int SetAlarmPoint(long long chnId, int partitionFlag, int state);
// EVENT_ALARM_LINK_CHANGED (group 0) for the device, as another client's change raises it.
SIMCTL_EXPORT void RaiseAlarmLinkChanged(long long devId);
// One rights word for every channel of a kind of the devices, saved once
// (large fixtures); SVC_ERR_NOT_FOUND when a device is unknown (nothing changes).
SIMCTL_EXPORT int SetChannelRightsOfDevices(const std::vector<long long>& devIds, int type, int rights);

// Where SendMail puts its messages.
SIMCTL_EXPORT std::string OutboxDir();

// Video panes.
// A user's own rights word on a channel (rights < 0: the channel's word again);
// raises EVENT_DEVICE_DATA_CHANGED, and live pictures the user may no longer see stop.
SIMCTL_EXPORT int SetUserChannelRights(const std::string& user, long long chnId, int rights);
// Packet loss of the channel's streams, hundredths of a percent; counted again from
// it even where a window reset its count.
SIMCTL_EXPORT void SetPacketLoss(long long chnId, int hundredths);
// EVENT_PLAYBACK_INTERRUPTED or EVENT_PLAY_NOTICE for a window (lParam[2]) and a channel (lParam[0]).
SIMCTL_EXPORT void RaisePlayEvent(int type, unsigned long long hwnd, long long chnId = 0);
// The records handed back with AvOnReportEvent, oldest first (the newest 256).
SIMCTL_EXPORT std::vector<CEventBean> ReportedEvents();
// How long a two-way audio start or stop stays pending (QueryVoiceStatus shows it).
SIMCTL_EXPORT void SetVoiceLatency(int ms);
// A broadcast to the channels; an empty list ends it.
SIMCTL_EXPORT void SetBroadcast(const std::list<long long>& channels);
// Voice: closing the audio page leaves the talk running (lKeepTalk); another
// client talks to a channel (its talk start gives SVC_ERR_VOICE_BUSY); the
// voice state pushed again to every voice observer, as often as called.
SIMCTL_EXPORT void SetKeepTalk(bool keep);
SIMCTL_EXPORT void SetTalkTaken(long long chnId, bool taken);
SIMCTL_EXPORT void PushVoiceState();
// What the library keeps of a screen; false when nothing was set for it.
struct ScreenState {
    std::vector<unsigned long long> hwnds; // the 64 window slots
    int layout = 27;
    int lastLayout = 27;
    long long lastViewId = -1;
};
SIMCTL_EXPORT bool GetScreenState(int screenId, ScreenState& state);
// Windows with a play session (live, requested or local file).
SIMCTL_EXPORT std::vector<unsigned long long> PlayWindows();
// Where a PTZ camera looks: pan, tilt, zoom and the last preset called.
SIMCTL_EXPORT void GetPtzView(long long chnId, int& pan, int& tilt, int& zoom, int& preset);
// The frame clock: driven, frames are made only by AdvanceFrameClock, on the
// caller's thread, one frame per window each call; free, 25 frames a second.
SIMCTL_EXPORT void SetFrameClockDriven(bool driven);
SIMCTL_EXPORT void AdvanceFrameClock(int ms);
// Fixtures: a saved view or sequence resource; the new id or < 0.
SIMCTL_EXPORT long long AddView(const CViewBean& view);
SIMCTL_EXPORT long long AddPatrol(const CPatrolBean& patrol);
// Batch calls (ViewDelElements, PatrolDelElements, PatrolEnable): the entry of
// each id fails once with `code`, the others run. ClearFaults forgets them.
SIMCTL_EXPORT void FailEntriesOnce(const std::string& op, const std::vector<long long>& ids, int code);
// The favourites folders of a user (by name), with their channels: folder id ->
// (parent, name, channel ids). Empty for an unknown user.
struct FavouriteFolderState {
    long long parentId = 0;
    std::string name;
    std::vector<long long> channels;
};
SIMCTL_EXPORT std::map<long long, FavouriteFolderState> Favourites(const std::string& user);
SIMCTL_EXPORT long long FavouriteRootOf(const std::string& user);
// Device management. The simulated network that discovery and registration
// reach: a device answering at answer.address (and at the DDNS domain) with
// user "admin" and the password; answer.kind "ADU" makes a decoder with
// `channels` outputs, "NVR" a recorder, anything else a camera. 0,
// SVC_ERR_DEVICE_IP_CONFLICT (address, domain or serial taken) or SVC_ERR_INVALID_ARG.
SIMCTL_EXPORT int AddNetworkDevice(const CDiscoveryBean& answer, const std::string& password, int channels = 1,
                                   const std::string& domain = std::string());
// Registered devices at the address lose it, or get it back, at once.
SIMCTL_EXPORT int RemoveNetworkDevice(const std::string& address);
SIMCTL_EXPORT int SilenceNetworkDevice(const std::string& address, bool silent);
SIMCTL_EXPORT std::vector<CDiscoveryBean> NetworkDevices();
// How long the answers to one probe are spread (1000 ms) and a restart lasts (4000 ms).
SIMCTL_EXPORT void SetDiscoverySpan(int ms);
// Waits until every answer of the discovery probes sent so far has been posted
// (WaitEventsDelivered then waits for its delivery).
SIMCTL_EXPORT bool WaitDiscoveryAnswered(int timeoutMs = 30000);
SIMCTL_EXPORT void SetRebootDuration(int ms);
// What DevGotoRemoteConfig (device id, flag) and DevSyncTime (device id) were asked, in order.
SIMCTL_EXPORT std::vector<std::pair<long long, int>> RemoteConfigRequests();
SIMCTL_EXPORT std::vector<long long> TimeSyncRequests();
// A device with `videoChannels` video channels in one step (one save, one
// announcement); dev as for AddDevice. The new id, or a negative value.
SIMCTL_EXPORT long long AddDeviceWithChannels(const CDeviceBean& dev, int videoChannels);
// What DevGetDiskStatus answers for a recorder from now on.
SIMCTL_EXPORT int SetDiskStatus(long long devId, const CDiskListInfo& info);

// Recordings, recorded play and pane commands. Latency of searches and the
// other operations: SetLatency with the operation's name.
// Replaces what a channel holds on one source and day (any time of the local
// day) with `records` (times within the day); an empty list leaves the day
// without recordings. ClearDayRecords returns every day to the generated ones.
SIMCTL_EXPORT int SetDayRecords(long long chnId, int recordSrc, long long dayTime, const std::list<CRecordBean>& records);
SIMCTL_EXPORT void ClearDayRecords();
// The recorded time (seconds since 1970) the window's newest frame shows;
// for a local file the seconds into it; -1 when it shows none.
SIMCTL_EXPORT long long FrameShownTime(unsigned long long hwnd);
// The processor load QueryCpuUtilization reports (percent).
SIMCTL_EXPORT void SetCpuUtilization(int percent);
// A cruise route running on a PTZ camera (0: none), as PtzGetCruiseStatus reports it.
SIMCTL_EXPORT void SetCruise(long long chnId, int cruiseNo);
// A voice request shown as pending (VOICE_REQUEST_STARTING or _CLOSING) for a
// channel until set back to VOICE_REQUEST_NONE.
SIMCTL_EXPORT void SetVoiceRequest(int state, long long chnId);
// The next media file written (local recording, download, snapshot) fails
// half-way, as a full disk would.
SIMCTL_EXPORT void FailNextMediaWrite();
// Where the modules loaded on first use (crypto, archive, media) are looked
// for from now on ("": beside the executable). A module already loaded stays.
SIMCTL_EXPORT void SetModuleFolder(const std::string& folder);
// Writes a short real video file (MPEG-TS, or MP4 for a ".mp4" path) of
// `frames` synthetic pictures at 25 a second, as a local recording would be;
// AvFilePlay plays it. 0 or a code.
SIMCTL_EXPORT int WriteVideoFile(const std::string& path, int frames);
// Waits until no recording download waits or transfers (each encodes every
// recorded second: the default is generous); false on timeout.
SIMCTL_EXPORT bool WaitDownloads(int timeoutMs = 60000);
// Recording downloads (sim_control_downloads.cpp). The pace: recorded seconds
// a transfer at normal speed covers in one second (high twice, top four
// times; 0 as fast as the pictures are made, negative the usual pace);
// running transfers follow it.
SIMCTL_EXPORT void SetDownloadPace(int recordedSecondsPerSecond);
// The free room the downloads' check sees, in bytes (-1: the disk's own).
SIMCTL_EXPORT void SetDownloadFreeSpace(long long bytes);
// The next transfer that reaches `percent` fails there with `code`: its partial
// file goes and it stops with the code (code 0 removes the failure).
SIMCTL_EXPORT void FailDownloadAt(int percent, int code);
// The tasks the service keeps, by id.
SIMCTL_EXPORT std::vector<CDownloadTaskBean> DownloadTasks();
// What a window keeps of the pane commands.
struct WindowState {
    int renderScale = 1;
    int iva = 0;
    bool smartArea = false;
    bool optics = false;
    int areaZoom = 0;
    bool digitalZoom = false;
    double zoomX = 0, zoomY = 0, zoomWidth = 0, zoomHeight = 0; // the visible part
    bool paused = false;
    int speed = 3;
    bool localRecording = false;
    bool centralRecording = false;
    long long positionMs = -1; // recorded play: ms since 1970; a local file: ms into it
};
SIMCTL_EXPORT bool GetWindowState(unsigned long long hwnd, WindowState& state);
// The comment of a JPEG file (SetImageMarks); empty without one.
SIMCTL_EXPORT std::string JpegComment(const std::string& path);

// The activity generator; intervalMs <= 0 keeps the current pace.
SIMCTL_EXPORT void SetActivity(bool on, int intervalMs = 0);
SIMCTL_EXPORT bool IsActivityRunning();
// The demo site as it ships, its activity off and every event of the reset
// delivered: where a case that drives pages starts. False when either fails.
inline bool ResetQuietSite()
{
    SetActivity(false);
    return ResetSite() == 0 && WaitEventsDelivered();
}
// The generator's life without its thread, on a clock of the walk's own: from
// 0 to spanMs at the given pace and seed; `after` runs after each step with the
// clock's time, and answers false to end the walk there. What it took offline
// is back when it returns. False while the generator runs.
SIMCTL_EXPORT bool WalkActivity(
    unsigned seed, int intervalMs, long long spanMs, const std::function<bool(long long nowMs)>& after);

// Client configuration.
// Stores a record of a configuration id (records_sysconfig.h) as it is, without
// the checks and rights of SetSysConfig: for settings no window would write.
// 0, SVC_ERR_NOT_SUPPORTED or 6.
SIMCTL_EXPORT int StoreSysConfig(int id, const void* record);
// What SetGpuMode(1, ...) reports of this computer (by default H.264 only).
SIMCTL_EXPORT void SetGpuAbility(int h264Able, int h265Able);
// The configuration a staged import would put in place at the next start.
SIMCTL_EXPORT bool HasStagedImport();

// Alarm history (sim_control_alarmhist.cpp).
// Keeps alarms in the history as if raised at their alarmTime (filled like
// RaiseAlarm), reporting nothing; their ids in order.
SIMCTL_EXPORT std::vector<long long> StoreAlarms(const std::vector<CAlarmBean>& alarms);
// Raises the alarm with live-view linkage: observers as RaiseAlarm, then
// EVENT_ALARM_LIVE_VIEW in EVENT_GROUP_ALARM_LIVE with the actions; the id.
SIMCTL_EXPORT long long RaiseLinkedAlarm(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& actions);
// Days of generated history alarms, today included (0: none; ResetSite gives 3).
SIMCTL_EXPORT void SetGeneratedAlarmDays(int days);
// Pictures AlarmFindAlarmSnapShotURL lists for a video alarm (3 after ResetSite).
SIMCTL_EXPORT void SetPicturesPerAlarm(int count);
SIMCTL_EXPORT size_t StoredAlarmCount();
// The history as stored, without a session: 0 or SVC_ERR_NOT_FOUND.
SIMCTL_EXPORT int HistoryAlarm(long long alarmId, CAlarmBean& alarm);
// Writes what waits, forgets the history and reads it again from its file.
SIMCTL_EXPORT void ReloadAlarmHistory();
SIMCTL_EXPORT std::string AlarmHistoryPath();
// The pages AlarmGetElement(start, count) was asked for since the last count, in order.
SIMCTL_EXPORT std::vector<std::pair<int, unsigned int>> AlarmPageRequests();

// Network keyboards and cloud devices (sim_control_groupcloud.cpp).
// A keyboard update event with the kind (NETKB_UPDATE_...) in lParam[2].
SIMCTL_EXPORT void RaiseKeyboardUpdate(long long kind);
// What MyCloudGotoWebUrl was asked, in order.
SIMCTL_EXPORT std::vector<int> CloudWebRequests();
// `count` own devices of an account ("Bulk Cam n", online, every third one
// offline), the first `managed` of them managed; saved once. Their ids.
SIMCTL_EXPORT std::vector<long long> AddCloudDevices(const std::string& account, int count, int managed);
// The status a cloud device reports (also its site record while managed).
SIMCTL_EXPORT int SetCloudDeviceStatus(long long id, int status);

// PTZ patrols. One second of a route's stay lasts `ms` of real time (1000 by
// default; tests speed routes up). A camera may record a patrol or not (by
// default every PTZ camera can). Another client ends what runs or records on
// the camera (0, or SVC_ERR_NOT_FOUND when nothing does).
SIMCTL_EXPORT void SetCruiseStayUnit(int ms);
SIMCTL_EXPORT void SetRecordCruiseCapable(long long chnId, bool capable);
SIMCTL_EXPORT int StopCruiseElsewhere(long long chnId);
// Camera configuration (sim_control_camcfg.cpp): one operation ("DevGetImageInfo",
// "DevSetEncodeInfo", "DevSetOsdContentInfo" ...) fails with `code` for one
// channel until set back with code 0 or ClearFaults.
SIMCTL_EXPORT void FailForChannel(const std::string& op, long long chnId, int code);
// Calls of one of those operations for one channel, failed or not, since ClearFaults.
SIMCTL_EXPORT int CamCfgCalls(const std::string& op, long long chnId);

// Video walls (sim_control_wall.cpp). Changes here are another client's:
// they raise EVENT_WALL_WINDOWS_CHANGED like the client's own, without the
// checks and faults of the operations.
// A wall as given over an existing decoding device (id <= 0: the next free
// id); the id or a negative value.
SIMCTL_EXPORT long long AddWall(const CVideoWallInfo& wall, const CADUCapability& cap);
// A wall of any size over a new decoding device with one online output per
// screen, every screen bound (format: the screens' output format); its id or < 0.
SIMCTL_EXPORT long long AddWallWithDecoder(const std::string& name, int wallType, int columns, int rows,
                                           const CADUCapability& cap, int format = 20);
// The first wall with the name; -1 when there is none.
SIMCTL_EXPORT long long WallIdByName(const std::string& name);
// The wall's current scene as kept; 0 or SVC_ERR_NOT_FOUND.
SIMCTL_EXPORT int GetWallScene(long long wallId, CVideoWallScene& scene);
// Another client adds (wnd.wndId <= 0: a new id) or rewrites windows in one
// step; their ids in order, empty for an unknown wall.
SIMCTL_EXPORT std::vector<long long> PutWallWindows(long long wallId, const std::vector<CVideoWallSceneWndBean>& wnds);
SIMCTL_EXPORT int RemoveWallWindow(long long wallId, long long wndId);
// Every alarm-linked live of the wall ends: EVENT_WALL_ALARM_LINK_ENDED per window.
SIMCTL_EXPORT int EndWallAlarmLinks(long long wallId);
// A decoding device and its outputs go offline (SVC_ERR_DECODER_OFFLINE) or
// come back: the site's device events and EVENT_DECODER_STATUS_CHANGED.
SIMCTL_EXPORT int SetDecoderOnline(long long devId, bool online);
// The decoding device answers every call reaching it with the code (0: answers again).
SIMCTL_EXPORT int SetDecoderRefusal(long long devId, int code);
// A QV wall's screen power as the stand-in holds it (a due delayed turn-off applied).
struct WallPowerState {
    CVideoWallScreenCtrlInfo ctrl;
    CVideoWallTimingSwitchInfo timing;
    int screensOn = 1;
    long long offDueAt = 0; // seconds since 1970; 0 none pending
};
SIMCTL_EXPORT int GetWallPower(long long wallId, WallPowerState& state);
// The packet loss (percent) the wall's decoder reports for what its sub-windows play.
SIMCTL_EXPORT int SetWallPacketLoss(long long wallId, float percent);
SIMCTL_EXPORT int SetWallSceneId(long long wallId, long long sceneId);
// Whole-wall sequence mode and pause of the wall's scene.
SIMCTL_EXPORT int GetWallSequenceState(long long wallId, int& groupPatrol, int& paused);
// Another client runs the sequence resource over the wall's current scene
// (sequence mode on), pauses or resumes it, or stops it (mode off): each
// raises EVENT_WALL_SEQUENCE_CHANGED. SVC_ERR_NOT_FOUND for an unknown wall
// or sequence.
SIMCTL_EXPORT int StartWallPatrol(long long wallId, long long seqId);
SIMCTL_EXPORT int PauseWallPatrol(long long wallId, bool pause);
SIMCTL_EXPORT int StopWallPatrol(long long wallId);
// An alarm linked to the walls fires for the channel: EVENT_WALL_ALARM_LINKED.
SIMCTL_EXPORT void RaiseWallAlarm(long long chnId);
// The server's version record GetDevVersion answers (ResetSite restores the stand-in's).
SIMCTL_EXPORT void SetServerVersion(const CDeviceVerInfo& info);

// People counting (sim_control_passenger.cpp).
// Pins the library's clock (CCommonUtil::GetCurTime, the end of today's
// counts) at `time`, seconds since 1970; 0 follows the system clock again.
// ResetSite releases it.
SIMCTL_EXPORT void SetCurTime(long long time);
// Marks video channels as counting people (flow non-zero) or not, saved
// once; raises nothing.
SIMCTL_EXPORT int SetPassengerFlow(const std::vector<long long>& chnIds, int flow);
// Time a search spends on each channel (150 ms by default, 0 at once).
SIMCTL_EXPORT void SetTrafficSearchPace(int ms);
// Every search started since the last reset, in start order, with the
// number of AvStopTrafficSearch calls its handle got.
struct TrafficSearchInfo {
    long long handle = 0;
    std::vector<long long> channels;
    int timeUnit = 0;
    int begin = 0;
    int end = 0;
    int units = 0;
    int stops = 0;
    bool finished = false;
};
SIMCTL_EXPORT std::vector<TrafficSearchInfo> TrafficSearches();
// The handles of searches never stopped.
SIMCTL_EXPORT std::vector<long long> OpenTrafficSearches();
// What a channel counts over [begin, end) for minutes that ended by `now`
// (seconds since 1970), as a search finds it.
SIMCTL_EXPORT void TrafficCounts(long long chnId, long long begin, long long end, long long now,
                                 unsigned& enter, unsigned& leave);
// E-maps (sim_control_emap.cpp).
// No maps and no pictures (their files go too); nothing is announced.
SIMCTL_EXPORT int ClearEmaps();
// The ids the next element and picture get (fixtures beyond 32 bits, or two
// ids that share their low 32 bits).
SIMCTL_EXPORT int SetEmapNextIds(long long elementId, long long pictureId);
// Adds elements as EmapAddElement would, in one step (one save, nothing
// announced); each point's id is written back (-1 for one refused). The
// number added.
SIMCTL_EXPORT int AddEmapElements(std::vector<CEmapPointBean>& points);

// Face libraries and monitoring (sim_control_face.cpp). Changes raise the
// events the service's own operations raise.
// No libraries, no tasks, the five default attributes.
SIMCTL_EXPORT int ClearFace();
// A library; its id or < 0 (a taken name).
SIMCTL_EXPORT long long AddFaceLib(int type, const std::string& name);
// `count` members named "<prefix> <n>" with ID numbers "<prefix>-<n>" and
// drawn portraits, in one step; the number added.
SIMCTL_EXPORT int AddFaceMembers(long long libId, int count, const std::string& prefix);
SIMCTL_EXPORT int RemoveFaceLib(long long libId); // also one in use, with its tasks
SIMCTL_EXPORT int RenameFaceLib(long long libId, const std::string& name);
// A task as FaceAddTaskInfo checks it; its id or < 0.
SIMCTL_EXPORT long long AddFaceTask(const CFaceTaskInfo& task);
// Members of a library (ids in order).
SIMCTL_EXPORT std::vector<long long> FaceMemberIds(long long libId);
// Snapshots per subscribed face channel a minute (0 stops them; off in tests
// until set) and the share matched, in percent, under a task in force.
SIMCTL_EXPORT void SetFaceEventRate(int perMinute);
SIMCTL_EXPORT void SetFaceMatchShare(int percent);
// One snapshot now (see SimFace::RaiseSnapshot); its record id or < 0.
SIMCTL_EXPORT long long RaiseFaceSnapshot(long long chnId, bool forceMatch = false);
// An alarm of a member of the library with that similarity; its record id or
// < 0. A similarity the task's threshold does not report (a blacklist's at or
// below it, a whitelist's at or above it) gives a plain snapshot and its id.
SIMCTL_EXPORT long long RaiseFaceAlarm(long long chnId, long long libId, long long memberId, int similarity);
// Stored face records (type tagFaceRecordType). A face camera's day holds
// `count` generated records (a negative count: the generated number again).
SIMCTL_EXPORT int SetFaceRecordCount(long long chnId, long long julianDay, int count);
// Days of generated records, today included (0: only stored ones).
SIMCTL_EXPORT void SetFaceRecordDays(int days);
// Keeps the record as given (pictures, file names, time); its id (a new one
// above every stored id when record.id <= 0).
SIMCTL_EXPORT long long StoreFaceRecord(const CFaceAlarmLogInfo& record, int type);
SIMCTL_EXPORT long long FaceRecordsStored();
SIMCTL_EXPORT int FaceSubscriptionCount(); // panes, every kind
SIMCTL_EXPORT long long FaceSnapshotsMade();

// Vehicle watch lists and records (sim_control_vehicle.cpp). Changes raise
// the events the service's own operations raise.
SIMCTL_EXPORT int ClearVehicleTasks();
// A task stored as given, unchecked (fixtures the service would refuse), its
// photo written when it has one; its id.
SIMCTL_EXPORT long long AddVehicleTask(const CVehicleTaskInfo& task);
// The task's photo file, empty when it has none.
SIMCTL_EXPORT std::string VehicleTaskPhotoPath(long long taskId);
SIMCTL_EXPORT void RaiseVehicleTasksChanged(); // EVENT_VEHICLE_TASK_CHANGED alone
// Removes a task without a word, as another client's change not yet announced.
SIMCTL_EXPORT int DropVehicleTask(long long taskId);
// Realtime snapshots per subscribed plate camera a minute (0 stops them; off
// in tests until set) and the share, in percent, that show a watched plate.
SIMCTL_EXPORT void SetVehicleEventRate(int perMinute);
SIMCTL_EXPORT void SetVehicleWatchShare(int percent);
// Generated snapshots per plate camera and day (default 288); the one before.
SIMCTL_EXPORT int SetVehiclesPerDay(int perDay);
// One snapshot on the camera now (see SimVehicle::Raise); its id or < 0.
SIMCTL_EXPORT long long RaiseVehicle(long long chnId, const std::string& plate = std::string(), bool watched = false);
// A realtime record kept as given (hostile names, broken pictures), reported
// when `post`; its id.
SIMCTL_EXPORT long long KeepVehicleRecord(const CVehicleRecordLogInfo& record, bool post = false);
SIMCTL_EXPORT long long VehicleReportsMade();

} // namespace simctl
