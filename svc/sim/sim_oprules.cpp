/*
 * Decides for each service call whether the current session may make it, and what the call writes
 * into the operation log. Two tables describe every known operation. Changes give the session they
 * need, the right, the kind of resource the right is checked on and the log text; reads only say
 * whether their answers carry secrets. At a call's entry, GateOp looks the operation up in a
 * merged line: it refuses unknown operations, checks the session and any right held without a
 * resource, and logs refusals. Operations whose line depends on a selector or on what the call
 * changes are left to an OpAudit made by the call. Its Check tests session and resource right,
 * Record and Expect gather log entries, and Finish logs once. A session lock is kept as the
 * session's serial in one shared atomic.
 */
#include "sim_oprules.h"

#include "permission_table.h"
#include "records_access.h"
#include "records_playback.h"
#include "service_manager.h"
#include "sim_core.h"

#include <atomic>
#include <unordered_map>

namespace sim {
namespace {

// Required: a live session that is not locked. Live: a session that may be locked, so a locked
// screen can still log out or unlock.
constexpr OpSession kSession = OpSession::Required;
constexpr OpSession kLive = OpSession::Live;
// Local: no session check at all, for controls of the library's own windows, files and settings.
constexpr OpSession kLocal = OpSession::Local;
// Login operations come before any session exists, and their log record takes its user from the
// call.
constexpr OpSession kLogin = OpSession::None;
// None: the right is checked as a whole, which GateOp does itself. Channel and Device: the right
// is checked on the id the call names, which is left to OpAudit::Check.
constexpr OpResource kNone = OpResource::None;
constexpr OpResource kChannel = OpResource::Channel;
constexpr OpResource kDevice = OpResource::Device;
// Short names for the rights the table uses most, so each line fits its columns.
constexpr int kDevices = PERMISSION_ID_DEVICE_MANAGEMENT;
constexpr int kWalls = PERMISSION_ID_QV_WALL;
constexpr int kAlarmCfg = PERMISSION_ID_ALARM_CONFIG;
constexpr int kCamCfg = PERMISSION_ID_DEVICE_CONFIG;
// Service numbers of the pages' own gates (no id of the user dialog gives them).
constexpr int kWallControl = 8;
constexpr int kViewEdit = 9;
constexpr int kSequenceEdit = 11;
constexpr int kPartitions = 14;
constexpr int kZones = 15;
// These numbers are passed wherever a right is expected, like the permission ids.
constexpr int kVehicleTasks = 26;
// The two log types the table uses most: a change of settings and an action.
constexpr int kConfig = LOG_TYPE_CONFIG;
constexpr int kOperation = LOG_TYPE_OPERATION;

} // namespace

// An operation can have several lines, one for each selector value plus a kAnySelector line for
// every other selector. Example: AvStopPlay with selector 1 (a recording) logs text 46, while
// selector 7 falls to the kAnySelector line and logs nothing. A ninth number is the text logged on
// failure; the login lines log 0 on success and 1 on failure. A kNotLogged line still gates its
// call by session and right. Giving an operation a second line also moves it out of GateOp's entry
// checks and onto its own OpAudit.
const std::vector<OpRule>& OpRules()
{
    // Every operation that changes the site, a device or what the session
    // plays: operation, selector, session, right, resource, log type, module,
    // text [, text on failure].
    static const std::vector<OpRule> rules {
        // Sessions.
        { "SessionLogin", kAnySelector, kLogin, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "SessionLoginCloud", kAnySelector, kLogin, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "SessionLoginCloudDev", kAnySelector, kLogin, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "SessionLogout", kAnySelector, kLive, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 2 },
        { "SessionLock", kAnySelector, kLive, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "SessionUnlock", kAnySelector, kLive, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "HisAddHistoryItems", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "HisDelHistoryItem", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "HisDelHistoryAllItems", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Client configuration by record. Which fields need the client
        // configuration right is the configuration's own affair (sim_clientcfg):
        // some are every operator's. The language is the login dialog's own,
        // chosen before anyone logs in.
        { "SetSysConfig", 0, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 102 },
        { "SetSysConfig", 1, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 103 },
        { "SetSysConfig", 2, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 104 },
        { "SetSysConfig", 3, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 105 },
        { "SetSysConfig", 100, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 106 },
        { "SetSysConfig", 101, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 107 },
        { "SetSysConfig", 102, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 108 },
        { "SetSysConfig", 200, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 109 },
        { "SetSysConfig", 201, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 110 },
        { "SetSysConfig", 202, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 111 },
        { "SetSysConfig", 901, kLocal, kNoPermission, kNone, kConfig, LOG_MODULE_SYSCONFIG, 113 },
        { "SetSysConfig", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "ResetSysConfig", kAnySelector, kSession, PERMISSION_ID_CLIENT_CONFIG, kNone, kConfig, LOG_MODULE_SYSCONFIG, 40 },
        { "ExportSysConfig", kAnySelector, kSession, PERMISSION_ID_CLIENT_CONFIG, kNone, kConfig, LOG_MODULE_SYSCONFIG, 40 },
        { "ImportSysConfig", kAnySelector, kSession, PERMISSION_ID_CLIENT_CONFIG, kNone, kConfig, LOG_MODULE_SYSCONFIG, 39 },
        { "SetGpuMode", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "SendMail", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Users.
        { "UserAddElement", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, kConfig, LOG_MODULE_USER, 9 },
        { "UserModifyElement", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, kConfig, LOG_MODULE_USER, 11 },
        { "UserDelElements", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, kConfig, LOG_MODULE_USER, 10 },
        // Recording schedules.
        { "CameraSetLocalRecordPlan", kAnySelector, kSession, PERMISSION_ID_RECORD_SCHEDULE, kChannel, kConfig, LOG_MODULE_STORAGE, 79 },
        { "CopyRecplan", kAnySelector, kSession, PERMISSION_ID_RECORD_SCHEDULE, kChannel, kConfig, LOG_MODULE_STORAGE, 79 },
        { "TempModifyElement", kAnySelector, kSession, PERMISSION_ID_RECORD_SCHEDULE, kNone, kConfig, LOG_MODULE_STORAGE, 82 },
        // Live view, pictures, sound and talk.
        { "AvPlayLive", kAnySelector, kSession, PERMISSION_ID_LIVE_VIEW, kChannel, kOperation, LOG_MODULE_VIDEO, 42 },
        { "AvRealPlayChangeStream", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        // What the window played: 0 live, 1 a recording, 2 a file.
        { "AvStopPlay", 0, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 44 },
        { "AvStopPlay", 1, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 46 },
        { "AvStopPlay", 2, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 48 },
        { "AvStopPlay", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvSnapshot", kAnySelector, kSession, PERMISSION_ID_SNAPSHOT, kChannel, kOperation, LOG_MODULE_VIDEO, 52 },
        { "SetImageMarks", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvStartIntercom", kAnySelector, kSession, PERMISSION_ID_TWO_WAY_AUDIO, kChannel, kOperation, LOG_MODULE_VIDEO, 59 },
        { "AvStopIntercom", kAnySelector, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 60 },
        { "AvStartBroadcast", kAnySelector, kSession, PERMISSION_ID_BROADCAST, kNone, kOperation, LOG_MODULE_VIDEO, 57 },
        { "AvModifyBroadcast", kAnySelector, kSession, PERMISSION_ID_BROADCAST, kNone, kOperation, LOG_MODULE_VIDEO, 57 },
        { "AvStopBroadcast", kAnySelector, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 58 },
        { "AvCtrlBroadcastVoice", kAnySelector, kSession, PERMISSION_ID_BROADCAST, kChannel, kNotLogged, 0, 0 },
        { "SmartSubscribe", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Recordings (the selector is the record source).
        { "AvSearchRecord", RECORD_SRC_LOCAL, kSession, PERMISSION_ID_LOCAL_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSearchRecord", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSmartRecordSearch", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSearchPassengerFlow", kAnySelector, kSession, PERMISSION_ID_PEOPLE_COUNTING, kNone, kNotLogged, 0, 0 },
        { "AvRecordPlay", RECORD_SRC_LOCAL, kSession, PERMISSION_ID_LOCAL_PLAYBACK, kChannel, kOperation, LOG_MODULE_VIDEO, 45 },
        { "AvRecordPlay", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kOperation, LOG_MODULE_VIDEO, 45 },
        { "AvPlayTransByTime", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kOperation, LOG_MODULE_VIDEO, 45 },
        { "AvFilePlay", kAnySelector, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 47 },
        { "AvPausePlay", 1, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 49 },
        { "AvPausePlay", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvAddChnTag", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvModifyTagName", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvDeleteTag", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvAddRecordLock", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvDeleteReordLock", kAnySelector, kSession, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvRecordStartDownload", kAnySelector, kSession, PERMISSION_ID_DOWNLOAD, kChannel, kOperation, LOG_MODULE_VIDEO, 50 },
        { "AvRecordReDownload", kAnySelector, kSession, PERMISSION_ID_DOWNLOAD, kChannel, kOperation, LOG_MODULE_VIDEO, 50 },
        { "BatchTaskStop", kAnySelector, kLocal, kNoPermission, kNone, kOperation, LOG_MODULE_VIDEO, 51 },
        { "AvRecordDownloadTaskClear", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvStartRecord", kAnySelector, kSession, PERMISSION_ID_LOCAL_RECORD, kChannel, kOperation, LOG_MODULE_VIDEO, 53 },
        { "AvStopRecord", kAnySelector, kLocal, kNoPermission, kChannel, kOperation, LOG_MODULE_VIDEO, 54 },
        { "AvStartManualRec", kAnySelector, kSession, kNoPermission, kChannel, kOperation, LOG_MODULE_VIDEO, 55 },
        { "AvStopManualRec", kAnySelector, kSession, kNoPermission, kChannel, kOperation, LOG_MODULE_VIDEO, 56 },
        // PTZ: presets (number %2 on the camera %1), patrols, the guard.
        { "PtzGetPresetList", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzGotoPreset", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 63 },
        { "PtzSetCommand", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzSetSpeed", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzSetPreset", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 61 },
        { "PtzDelPreset", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 62 },
        { "PtzAddCruise", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 66 },
        { "PtzModifyCruise", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 66 },
        { "PtzDelCruise", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 67 },
        { "PtzStartCruise", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 70 },
        { "PtzStopCruise", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 71 },
        { "PtzRecordCruiseTrackRec", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 68 },
        { "PtzRecordCruiseTrackRecStop", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 69 },
        { "PtzRecordCruiseTrackStart", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 70 },
        { "PtzRecordCruiseTrackStop", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 71 },
        { "PtzRecordCruiseTrackDel", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 67 },
        // The guard: 1 sets the home position, 0 cancels it.
        { "PtzSetGuard", 1, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 64 },
        { "PtzSetGuard", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kOperation, LOG_MODULE_PTZ, 65 },
        { "AvAreaZoom", kAnySelector, kSession, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        // Camera configuration: the picture enhancement is every viewer's.
        { "SetImageEnhanceInfo", kAnySelector, kSession, kNoPermission, kChannel, kNotLogged, 0, 0 },
        { "DevSetImageInfo", kAnySelector, kSession, kCamCfg, kChannel, kNotLogged, 0, 0 },
        { "DevSetEncodeInfo", kAnySelector, kSession, kCamCfg, kChannel, kNotLogged, 0, 0 },
        { "DevSetOsdContentInfo", kAnySelector, kSession, kCamCfg, kChannel, kNotLogged, 0, 0 },
        { "DevSetOsdContentStyleInfo", kAnySelector, kSession, kCamCfg, kChannel, kNotLogged, 0, 0 },
        // Alarms: acknowledging, outputs, the emergency button, alarm-host and door commands.
        { "AlarmCheck", kAnySelector, kSession, PERMISSION_ID_ALARM_ACK, kNone, kOperation, LOG_MODULE_ALARM, 20 },
        { "AlarmTriggerEmergency", kAnySelector, kSession, kNoPermission, kChannel, kNotLogged, 0, 0 },
        { "AlarmOutTrigger", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Partition commands (1 arm, 2 disarm, 4 clear) need the partition right, zone commands the zone right.
        { "AlarmPointSetCommand", 0, kSession, kPartitions, kNone, kNotLogged, 0, 0 },
        { "AlarmPointSetCommand", kAnySelector, kSession, kZones, kNone, kNotLogged, 0, 0 },
        // Doors and the persons and cards of access control: the access page's door and personnel tabs.
        { "DoorSetCommand", kAnySelector, kSession, PERMISSION_ACS_DOOR_CONTROL, kNone, kNotLogged, 0, 0 },
        { "ACSPersonCtrl", kAnySelector, kSession, PERMISSION_ACS_PERSONNEL, kNone, kNotLogged, 0, 0 },
        { "BatchDeleteACSPerson", kAnySelector, kSession, PERMISSION_ACS_PERSONNEL, kNone, kNotLogged, 0, 0 },
        { "AddACSPersonCardInfo", kAnySelector, kSession, PERMISSION_ACS_PERSONNEL, kNone, kNotLogged, 0, 0 },
        { "DeleteACSPersonCardInfo", kAnySelector, kSession, PERMISSION_ACS_PERSONNEL, kNone, kNotLogged, 0, 0 },
        { "AlarmSaveSnapshotFile", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Alarm sub-types, client alarm plans and their wall tasks: alarm configuration.
        { "InitAlarmSubType", kAnySelector, kSession, kAlarmCfg, kNone, kNotLogged, 0, 0 },
        { "AlarmInitSubType", kAnySelector, kLocal, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "RemoveAlarmSubType", kAnySelector, kSession, kAlarmCfg, kNone, kNotLogged, 0, 0 },
        { "CheckAlarmSubType", kAnySelector, kSession, kAlarmCfg, kNone, kNotLogged, 0, 0 },
        // A plan's save logs each action kind it changes; these texts name a plan with no action.
        { "AlarmAddPlan", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 21 },
        { "AlarmModifyPlan", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 23 },
        { "AlarmDelPlan", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 22 },
        { "AlarmEnablePlan", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 23 },
        // Alarm-to-wall tasks name the task and its wall.
        { "AlarmAddTask", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 118 },
        { "AlarmModifyTask", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 120 },
        { "AlarmDelTask", kAnySelector, kSession, kAlarmCfg, kNone, kConfig, LOG_MODULE_ALARM, 119 },
        // Device alarm linkage and alarm inputs, on the camera or device they change;
        // a linkage save logs each action kind it changes, these texts a save that changes none.
        { "AlarmSetLink", kAnySelector, kSession, kAlarmCfg, kChannel, kConfig, LOG_MODULE_ALARM, 23 },
        { "CopyAlarmCfg", kAnySelector, kSession, kAlarmCfg, kChannel, kConfig, LOG_MODULE_ALARM, 23 },
        { "DevSetAlarmInputConfig", kAnySelector, kSession, kAlarmCfg, kDevice, kNotLogged, 0, 0 },
        // Device management: registration, changes, restarts, discovery.
        { "DevAddElement", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 3 },
        { "DevModifyElement", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 4 },
        { "DevDelElements", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 5 },
        { "DevRebootSystem", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "DevRefreshElements", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "DevOnvifDiscovery", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "DevOnvifModifyIpAddr", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 4 },
        { "DevSyncTime", kAnySelector, kSession, PERMISSION_ID_TIME_SYNC, kDevice, kConfig, LOG_MODULE_DEVICE, 75 },
        { "DevGotoRemoteConfig", kAnySelector, kSession, PERMISSION_ID_DEVICE_CONFIG, kDevice, kNotLogged, 0, 0 },
        // Favourites: the session user's own folders, open to every account.
        { "AddOrgInfo", kAnySelector, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_DEVICE, 6 },
        { "ModifyOrgInfo", kAnySelector, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_DEVICE, 7 },
        { "BatchDeleteOrgInfo", kAnySelector, kSession, kNoPermission, kNone, kConfig, LOG_MODULE_DEVICE, 8 },
        { "AvAddChnsByOrg", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvDelChnsByOrg", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "AvDelOneChn", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "SetLastScreenState", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        // Views and sequences.
        { "ViewAddElement", kAnySelector, kSession, kViewEdit, kNone, kNotLogged, 0, 0 },
        { "ViewModifyElement", kAnySelector, kSession, kViewEdit, kNone, kNotLogged, 0, 0 },
        { "ViewDelElements", kAnySelector, kSession, kViewEdit, kNone, kNotLogged, 0, 0 },
        { "PatrolAddElement", kAnySelector, kSession, kSequenceEdit, kNone, kNotLogged, 0, 0 },
        { "PatrolModifyElement", kAnySelector, kSession, kSequenceEdit, kNone, kNotLogged, 0, 0 },
        { "PatrolDelElements", kAnySelector, kSession, kSequenceEdit, kNone, kNotLogged, 0, 0 },
        { "PatrolEnable", kAnySelector, kSession, kSequenceEdit, kNone, kNotLogged, 0, 0 },
        // E-maps (the selector: 0 a root map, 1 a hot zone, 2 a hot spot) and map pictures.
        { "EmapAddElement", 0, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 92 },
        { "EmapAddElement", 1, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 99 },
        { "EmapAddElement", 2, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 95 },
        { "EmapModifyElement", 0, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 94 },
        { "EmapModifyElement", 1, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 101 },
        { "EmapModifyElement", 2, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 97 },
        // A root map (0) and a hot zone (1) are deleted alike, each with its own text.
        { "EmapDelHotZones", 0, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 93 },
        { "EmapDelHotZones", kAnySelector, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 100 },
        { "EmapDelHotPoints", kAnySelector, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kConfig, LOG_MODULE_EMAP, 96 },
        { "EmapModifyMapPos", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "EmapClearAlarm", kAnySelector, kSession, kNoPermission, kNone, kOperation, LOG_MODULE_EMAP, 98 },
        { "PicAddElement", kAnySelector, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kNotLogged, 0, 0 },
        { "PicDelElements", kAnySelector, kSession, PERMISSION_ID_EDIT_EMAP, kNone, kNotLogged, 0, 0 },
        // Camera groups.
        { "GroupAddElement", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 6 },
        { "GroupModifyElement", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 7 },
        { "GroupDelElement", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 8 },
        { "GroupImportCamera", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 7 },
        { "GroupDeleteCamera", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 7 },
        { "GroupSetCamera", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 4 },
        // Network keyboard tables: no text of their own; not logged (README).
        { "NetKBSetCamera", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBModifyCamera", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBRemoveCamera", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBSetRTWall", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBModifyRTWall", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBRemoveRTWall", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        // The cloud account and its devices: managing brings them into the site or takes them out.
        { "MyCloudLogin", kAnySelector, kSession, kDevices, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "MyCloudLogout", kAnySelector, kSession, kDevices, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 2 },
        { "MyCloudRefresh", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "DevUpdateManageState", 1, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 3 },
        { "DevUpdateManageState", 0, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 5 },
        { "MyCloudRenameDevice", kAnySelector, kSession, kDevices, kNone, kConfig, LOG_MODULE_DEVICE, 4 },
        { "MyCloudShareDevice", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        { "MyCloudUnShareDevice", kAnySelector, kSession, kDevices, kNone, kNotLogged, 0, 0 },
        // Face and vehicle lists and tasks.
        { "FaceEditProperty", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceAddLib", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceEditLib", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceDeleteLib", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceEditInfo", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceImport", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceDelete", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceAddTaskInfo", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceModifyTaskInfo", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "FaceDeleteTaskInfoList", kAnySelector, kSession, kNoPermission, kNone, kNotLogged, 0, 0 },
        { "VehicleAddTaskInfo", kAnySelector, kSession, kVehicleTasks, kNone, kNotLogged, 0, 0 },
        { "VehicleModifyTaskInfo", kAnySelector, kSession, kVehicleTasks, kNone, kNotLogged, 0, 0 },
        { "VehicleDeleteTaskInfoList", kAnySelector, kSession, kVehicleTasks, kNone, kNotLogged, 0, 0 },
        // Video walls: windows of the current scene and what they play (wall control).
        { "VideoWallAddSceneWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditSceneWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelSceneWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetLayer", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetLayout", kAnySelector, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 89 },
        { "VideoWallSetLocked", kAnySelector, kSession, kWallControl, kNone, kNotLogged, 0, 0 },
        { "VideoWallMaxWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallMaxSubWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallRealPlay", kAnySelector, kSession, kWalls, kNone, kOperation, LOG_MODULE_WALL, 90 },
        { "VideoWallStartLive", kAnySelector, kSession, kWalls, kNone, kOperation, LOG_MODULE_WALL, 90 },
        { "VideoWallStopPlay", kAnySelector, kSession, kWalls, kNone, kOperation, LOG_MODULE_WALL, 91 },
        { "VideoWallStopLinkLive", kAnySelector, kSession, kWalls, kNone, kOperation, LOG_MODULE_WALL, 91 },
        { "VideoWallPlaybackByTime", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopPlayback", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        // 1 binds the window to a channel, 0 unbinds it.
        { "VideoWallSubWndBindChn", 1, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 87 },
        { "VideoWallSubWndBindChn", kAnySelector, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 88 },
        { "AvPlayTransByWnd", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStartSeqDisplay", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallPauseSeqDisplay", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallResumeSeqDisplay", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopSeqDisplay", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetGroupPatrolStatus", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddSceneWnds", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddScene", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSaveScene", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditSceneName", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelScene", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEnableScene", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddLED", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditLED", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelLED", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallLEDSetEnable", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddWall", kAnySelector, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 84 },
        { "VideoWallEditWall", kAnySelector, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 86 },
        { "VideoWallDelWall", kAnySelector, kSession, kWalls, kNone, kConfig, LOG_MODULE_WALL, 85 },
        { "VideoWallSetScreenCtrlInfo", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetTimingSwitchInfo", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallManualSwitchPower", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelaySwitchPower", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelDelaySwitchPower", kAnySelector, kSession, kWalls, kNone, kNotLogged, 0, 0 },
    };
    // Built once, on first use. The reference stays valid for the program's life, which the
    // pointers FindOpRule returns rely on.
    return rules;
}

// true marks a read whose answer carries device passwords; such a read needs a live session,
// locked or not. A false read passes the entry gate whatever the session, and any further check is
// the operation's own.
const std::vector<OpRead>& OpReads()
{
    // Everything else: questions (secret: only with a live session), event
    // subscriptions, the service's life cycle, and the library's own controls
    // of a window's picture and the local sound devices, which reach no server.
    static const std::vector<OpRead> reads {
        { "GetInstance", false }, { "DelInstance", false }, { "TakeImportCfgEffect", false },
        { "StartupService", false }, { "CleanupService", false }, { "SysLog", false },
        { "GetSysConfig", false }, // the mail record's secret is checked by the record
        { "AttachServiceEvent", false }, { "DetachServiceEvent", false }, { "AlarmAttachEvent", false },
        { "AlarmDetachEvent", false }, { "AlarmSoundAttachEvent", false }, { "AlarmSoundDetachEvent", false },
        { "DevOnvifAttachEvent", false }, { "DevOnvifDetachEvent", false }, { "NetKBAttachDeviceUpdateEvent", false },
        { "NetKBDetachDeviceUpdateEvent", false }, { "AvAttachVoiceTalkManager", false },
        { "AvDetachVoiceTalkManager", false },
        // Sessions.
        { "SessiongGetCloudDeviceInfo", false }, { "SessionGetLoginStatus", false }, { "SessionSetCallBack", false },
        { "SubscribePushInfo", false }, { "SessionQueryUserInfo", false }, { "SessionQueryUserPermission", false },
        { "GetUiCapability", false }, { "GetDevVersion", false }, { "GetNatType", false }, { "GetCollectRoot", false },
        { "HisGetHistoryList", false },
        // Organisations, devices, channels: device records carry the devices' passwords.
        { "OrgGetOrgList", false }, { "OrgGetDevList", true }, { "OrgGetRootOrgList", false },
        { "OrgGetLogicOrgBean", false }, { "OrgGetSubOrgList", false }, { "DevGetChannelList", false },
        { "DevGetLogicChannelList", false }, { "DevGetElement", true }, { "GetChnInfo", false },
        { "OrgGetOrgBean", false }, { "GetSubDevList", true }, { "DevGetDeviceList", false },
        { "DevCheckExist", false }, { "MakeupDevCamName", false }, { "DevGetAllDevAndCameraMap", false },
        { "DevGetDiskStatus", false }, { "DevGetMaxStreamNum", false }, { "GetRelatedChnList", false },
        { "DevGetChannelStatus", false }, { "DevGetCloudDeviceList", true },
        // Alarms.
        { "GetAlarmType", false }, { "AlarmGetSubTypeList", false }, { "AlarmGetSubTypeName", false },
        { "IsDeviceAlarm", false }, { "IsRecoverAlarm", false }, { "AlarmGetAllPlans", false }, { "AlarmGetPlan", false },
        { "CheckAlarmNameExit", false }, { "TemplateGetAll", false }, { "TempGetInfo", false },
        { "AlarmGetAllTasks", false }, { "AlarmGetTask", false }, { "AlarmQueryElement", false },
        { "AlarmGetElement", false }, { "AlarmFindAlarmSnapShotURL", false }, { "AlarmGetLink", false },
        { "DevGetSwitchInList", false }, { "DevGetSwitchOutList", false }, { "DevGetAlarmInputConfig", false },
        // Users and the log (each answers 2023 itself without a session).
        { "UserQueryElement", false }, { "UserGetElement", false }, { "LogQueryElement", false },
        { "LogGetElement", false },
        // A window's picture, sound and the local devices.
        { "AvSetScreenWnd", false }, { "AvSetLayout", false }, { "AvPlayGetStatus", false },
        { "AvPlayGetCapability", false }, { "AvGetPlaySpeed", false }, { "AvSpeedPlay", false },
        { "AvSetPlayAreaRect", false }, { "AvSetCtrlPanel", false }, { "AvSetDigitalStatus", false },
        { "AvGetDigitalStatus", false }, { "AvSetDigitalZoom", false }, { "AvStopDigital", false },
        { "AvSet3DPosition", false }, { "AvGetFishEyePtzFixMode", false }, { "AvSetFishEyePtzFixMode", false },
        { "AvVideoGetStatistics", false }, { "AvVideoGetEncodeType", false }, { "AvVideoGetPictureSize", false },
        { "AvVideoResetLostPacketRate", false }, { "AvGetVideoData", false }, { "AvStartSound", false },
        { "AvStopSound", false }, { "AvGetVoiceStatus", false }, { "QueryVoiceStatus", false },
        { "AvSpeakerOpen", false }, { "AvSpeakerClose", false }, { "AvMicOpen", false }, { "AvMicClose", false },
        { "AvSetSpeakerVolume", false }, { "AvSetMicVolume", false }, { "AvOnReportEvent", false },
        { "AvSetPlayTime", false }, { "AvGetPlayTime", false }, { "AvGetPlaySrc", false }, { "AvStepForward", false },
        { "AvStepBack", false }, { "AvGetFileTime", false }, { "QueryCpuUtilization", false },
        { "AvDigitalZoom", false }, { "AvRefreshDisplay", false }, { "AvMouseLBtnDown", false },
        { "AvMouseMove", false }, { "AvMouseLBtnUp", false }, { "AvGetOpticsStatus", false },
        { "AvSetOpticsStatus", false }, { "AvGetAreaZoomStatus", false }, { "AvFishEyeOnMouseEvent", false },
        { "AvSetRenderScale", false }, { "AvSetIvaState", false }, { "AvSetSmartAreaStatus", false },
        { "AvSetSmartArea", false }, { "AvSetSmartPaneStatus", false }, { "AvCirSmartPaneCoord", false },
        { "AvGetGpuDraw", false }, { "AvSetGpuDraw", false }, { "AvSetOSDAreaRect", false },
        { "GetLastScreenState", false }, { "AvRefreshBroadcastStatus", false },
        { "SmartUnsubscribe", false }, { "SmartSubscribeClear", false }, { "SmartSubscribeGetList", false },
        // Recordings.
        { "AvQureryRecordMonthStatus", false }, { "AvSearchSnap", false }, { "AvSearchRecordTags", false },
        { "AvSearchChnsRecTags", false }, { "AvSearchLockedRecord", false }, { "AvIsRecording", false },
        { "AvGetTreafficSearchPro", false }, { "AvGetTrafficData", false }, { "AvStopTrafficSearch", false },
        // PTZ and camera configuration.
        { "PtzGetCruiseStatus", false }, { "PtzGetCruiseList", false }, { "PtzGetCruise", false },
        { "GetCruiseStatus", false }, { "UpdateCruiseStatus", false }, { "PtzGetGuard", false }, { "GetImageEnhanceInfo", false },
        { "DevGetImageInfo", false }, { "DecGetEncodeCapability", false }, { "DevGetEncodeInfo", false },
        { "DecGetOsdCapability", false }, { "DevGetOsdContentInfo", false }, { "DevGetOsdContentStyleInfo", false },
        // Schedules, groups, views, keyboards, maps.
        { "CameraGetLocalRecordPlan", false }, { "CameraGetDefaultLocalRecordPlan", false },
        { "TempQueryElement", false }, { "TempGetElement", false }, { "GroupQueryElement", false },
        { "GroupGetElement", false }, { "GroupGetCamera", false }, { "GroupGetCameraList", false },
        { "ViewQueryElement", false }, { "ViewGetElement", false }, { "PatrolQueryElement", false },
        { "PatrolGetElement", false }, { "NetKBGetCamera", false }, { "NetKBGetRTWall", false },
        { "EmapGetElement", false }, { "EmapGetHotZone", false }, { "EmapGetRelatedPoint", false },
        { "EmapGetRelatedAlarm", false }, { "PicGetElement", false }, { "PicQueryElement", false },
        // Walls.
        { "VideoWallGetListOfDev", false }, { "VideoWallGetWall", false }, { "VideoWallGetList", false },
        { "VideoWallGetCap", false }, { "AduGetLayoutItems", false }, { "VideoWallGetCurScene", false },
        { "VideoWallGetLEDList", false }, { "VideoWallGetSceneWnd", false }, { "GetPatrolStatus", false },
        { "VideoWallGetSceneList", false }, { "VideoWallGetCurSceneInfo", false }, { "VideoWallGetSceneInfo", false },
        { "VideoWallGetWndDeCodeInfo", false }, { "VideoWallCheckWallExist", false }, { "QvDevGetCap", false },
        { "GetCardVideoWallCount", false }, { "VideoWallGetDevWallNum", false }, { "CheckDecDevWallExist", false },
        { "VideoWallGetSceneWndList", false }, { "VideoWallGetComInfoList", false },
        { "VideoWallGetScreenCtrlInfo", false }, { "VideoWallGetTimingSwitchInfo", false },
        // The cloud account.
        { "MyCloudGetLoginUser", false }, { "MyCloudGotoWebUrl", false }, { "MyCloudGetAlias", false },
        { "MyCloudGetShareList", false },
        // Doors, faces, vehicles.
        { "FindACSLogs", false }, { "GetACSPersonlist", false }, { "GetACSPersonCardList", false },
        { "InitCustomProperty", false }, { "GetAllCustomProperty", false }, { "FaceGetPropertyInfo", false },
        { "FaceGetLib", false }, { "FaceGetLibInfo", false }, { "isFaceLibMonitor", false },
        { "isFaceChnMonitor", false }, { "FaceQueryLib", false }, { "FaceProcessPic", false },
        { "FaceGetTaskList", false }, { "FaceGetTaskInfo", false }, { "FaceGetAlarmDetial", false },
        { "FaceAlarmQueryElement", false }, { "FaceAlarmGetElement", false }, { "FaceGetBigPicSingle", false },
        { "VehicleGetTaskList", false }, { "VehicleGetTaskInfo", false }, { "VehicleGetPlateProvince", false },
        { "VehicleRecordQueryElement", false }, { "VehicleRecordGetElement", false },
        { "VehicleGetRecordPicSingle", false }, { "VehicleGetConPicSingle", false },
    };
    // Built once, like the rule table; OpGateLines copies it into its merged lines.
    return reads;
}

// An exact selector line wins wherever it stands; failing that, the last kAnySelector line of the
// operation; nullptr when the operation has no rule line. A call whose selector is kAnySelector
// never matches a line for one selector value. Example: SetSysConfig with 901 gets the Local line
// that logs text 113, while 5 gets the catch-all line, which logs nothing.
const OpRule* FindOpRule(const std::string& op, int selector)
{
    const OpRule* any = nullptr;
    for (const OpRule& rule : OpRules()) {
        if (op != rule.op)
            continue;
        if (rule.selector == selector && selector != kAnySelector)
            return &rule;
        if (rule.selector == kAnySelector)
            any = &rule;
    }
    return any;
}

// The channel's name for a log parameter, or its id as decimal text when the site has no such
// channel, so a log line still names something. Example: an unknown 4097 gives "4097".
std::string AuditChannelName(long long chnId)
{
    CChannelBean chn;
    return SimCore::Instance().Site().Channel(chnId, chn) == SVC_OK ? chn.name : std::to_string(chnId);
}

// Reads the site through its read callback. Gives the wall's name, or the id as text when the wall
// is unknown.
std::string AuditWallName(long long wallId)
{
    std::string name = std::to_string(wallId);
    SimCore::Instance().Site().ReadData([&](const SiteData& site) {
        const auto it = site.walls.walls.find(wallId);
        if (it != site.walls.walls.end())
            name = it->second.info.name;
        return 0;
    });
    return name;
}

// 0 when the window has no status or plays no channel, so the caller treats the window as naming
// no resource.
long long AuditWindowChannel(unsigned long long hwnd)
{
    CPlayStatusBean status;
    return SimCore::Instance().Video().Status(hwnd, status) == SVC_OK && status.chnId > 0 ? status.chnId : 0;
}

// A window call is audited on the channel the window plays. An idle window names no resource and
// has an empty first parameter, and Check then leaves the answer to the operation itself.
OpCall OpCall::OnWindow(unsigned long long hwnd)
{
    const long long chnId = AuditWindowChannel(hwnd);
    return OnResource(chnId, chnId > 0 ? AuditChannelName(chnId) : std::string());
}

// Each factory sets only the fields it names; the rest keep OpCall's defaults.
OpCall OpCall::OnResource(long long id, std::string p1, std::string p2)
{
    OpCall call;
    call.resource = id;
    call.param1 = std::move(p1);
    call.param2 = std::move(p2);
    return call;
}

// For operations with selector lines, where the selector picks the rule in FindOpRule.
OpCall OpCall::Selected(int selector, std::string p1, std::string p2)
{
    OpCall call;
    call.selector = selector;
    call.param1 = std::move(p1);
    call.param2 = std::move(p2);
    return call;
}

OpCall OpCall::Params(std::string p1, std::string p2)
{
    OpCall call;
    call.param1 = std::move(p1);
    call.param2 = std::move(p2);
    return call;
}

// A null operation name becomes empty, which matches no rule line, so Check answers not supported.
OpAudit::OpAudit(const char* op, OpCall call)
    : m_op(op ? op : "")
    , m_call(std::move(call))
{
}

// Copies the caller only after LoadCaller has found a session. false before Check or Refuse has
// run, and false when nobody is logged in.
bool OpAudit::Caller(SimUser& user) const
{
    if (!m_haveCaller)
        return false;
    user = m_caller;
    return true;
}

namespace {

// The session a lock holds (its serial; 0 none): a new login is never locked.
std::atomic<long long> g_lockedSession { 0 };

} // namespace

// Stores the serial of the session current at the call, or 0 on unlock.
void MarkSessionLocked(bool locked)
{
    g_lockedSession = locked ? SimCore::Instance().Sessions().Serial() : 0;
}

// Example: a lock taken under serial 7 reads as unlocked after a new login with another serial,
// even though the atomic still holds 7.
bool SessionLocked()
{
    const long long locked = g_lockedSession;
    return locked != 0 && locked == SimCore::Instance().Sessions().Serial();
}

// Runs at the start of every gated call. It does nothing without a session, for a cloud session,
// whose user is not a site account, or while the site still has the user id. Otherwise the session
// is logged out and the end is logged under the departed user's name; the session checks that
// follow then refuse the call as not logged in. A failed logout leaves the session in place and
// logs nothing.
void EndSessionOfDeletedAccount()
{
    SimSessions& sessions = SimCore::Instance().Sessions();
    CUserBean user;
    if (sessions.UserInfo(user) != SVC_OK || sessions.IsCloud()
        || SimCore::Instance().Site().UserById(user.userId, nullptr))
        return;
    if (sessions.Logout() != SVC_OK)
        return;
    ORVANE_LOG(2, "%s logged out: the account was deleted", user.userName.c_str());
    LogSessionEnd(user);
}

namespace {

// One operation's entry-time gate, merged from both tables.
struct OpGateLine {
    // Set when the operation has a rule line; false means a read.
    bool change = false;
    // From the read table: the answer carries device passwords, so a live session is needed.
    bool secret = false;
    bool bySelector = false; // several lines: SIM_AUDIT decides with the call's selector
    bool namesFirst = false; // the call's own audit decides, once it knows what the call would change
    // The session of the operation's last rule line; it only counts when the operation has a
    // single line.
    OpSession session = OpSession::Required;
    // kNoPermission when the right is checked on a resource instead, or when the line needs no
    // right.
    int menuRight = kNoPermission; // a right on no resource, checked here
};

// Built once, as a function-local static, from the reads first and the rules after, so an
// operation listed in both is treated as a change. A second rule line for the same operation marks
// it bySelector; its session and menuRight then hold the last line's values, and GateOp ignores
// them. Example: AvStopPlay has four lines and is left to its audit, while UserAddElement's single
// line gives a Required session and user management as the right.
const std::unordered_map<std::string, OpGateLine>& OpGateLines()
{
    static const std::unordered_map<std::string, OpGateLine> lines = [] {
        std::unordered_map<std::string, OpGateLine> out;
        for (const OpRead& read : OpReads()) {
            OpGateLine& line = out[read.op];
            line.secret = read.secret;
        }
        for (const OpRule& rule : OpRules()) {
            const bool known = out.count(rule.op) > 0;
            OpGateLine& line = out[rule.op];
            if (known && line.change)
                line.bySelector = true;
            line.change = true;
            line.session = rule.session;
            // Only a right checked without a resource can be tested at entry, because GateOp does
            // not know the call's arguments.
            line.menuRight = rule.resource == OpResource::None ? rule.permissionId : kNoPermission;
        }
        // A linkage save logs each action kind it changes, refused or not: a
        // refusal here would log it before the save's arguments are read.
        for (const char* op : { "AlarmSetLink", "CopyAlarmCfg" })
            out[op].namesFirst = true;
        return out;
    }();
    return lines;
}

// A live session, and whether it is locked; false with none.
bool LiveSession(bool* locked)
{
    // Only a session whose user info can be read counts; locked is written only when such a
    // session exists.
    SimSessions& sessions = SimCore::Instance().Sessions();
    CUserBean session;
    if (sessions.UserInfo(session) != SVC_OK)
        return false;
    *locked = SessionLocked();
    return true;
}

// None and Local never refuse. Otherwise a missing session refuses, and a locked session refuses
// only Required operations, so Live ones such as SessionLogout and SessionUnlock still go through.
// Both refusals give SVC_ERR_NOT_LOGGED_IN.
int SessionRefusal(OpSession session)
{
    if (session == OpSession::None || session == OpSession::Local)
        return 0;
    bool locked = false;
    if (!LiveSession(&locked))
        return SVC_ERR_NOT_LOGGED_IN;
    return session == OpSession::Required && locked ? SVC_ERR_NOT_LOGGED_IN : 0;
}

// Rights numbered from PERMISSION_ID_LIVE_VIEW up are looked up in the permission table. They are
// held when the user holds the first number, or the second one where the table gives it (a
// negative second number means none). An id the table does not know is not held. Lower numbers are
// held or not as they stand.
bool HoldsRight(const SimUser& user, int permission)
{
    if (permission >= PERMISSION_ID_LIVE_VIEW) {
        const PermissionDef* def = FindPermission(permission);
        return def
            && (UserHoldsNumber(user, def->numbers[0])
                || (def->numbers[1] >= 0 && UserHoldsNumber(user, def->numbers[1])));
    }
    return UserHoldsNumber(user, permission);
}

} // namespace

// Entry gate of every service call. Unknown operations are refused as not supported before
// anything else, and only then is a deleted account's session ended, so its call meets no session.
// A read passes unless it is secret, and a secret read needs only a live session, locked or not.
// Changes with several lines, or whose audit decides first, pass here and are checked by their
// OpAudit. For the rest the session is checked, then any right without a resource. A refused
// change is logged through a fresh audit, so the record carries the rule's failure text.
int GateOp(const char* op)
{
    const auto& lines = OpGateLines();
    const auto line = lines.find(op ? op : "");
    if (line == lines.end()) {
        ORVANE_LOG(3, "%s refused: the rights table has no line for it", op ? op : "?");
        return SVC_ERR_NOT_SUPPORTED;
    }
    // An account deleted while logged in ends its session at its next call.
    EndSessionOfDeletedAccount();
    if (!line->second.change) {
        const int refusal = line->second.secret ? SessionRefusal(OpSession::Live) : 0;
        if (refusal)
            ORVANE_LOG(3, "%s refused: not logged in", op);
        return refusal;
    }
    if (line->second.bySelector || line->second.namesFirst)
        return 0;
    int refusal = SessionRefusal(line->second.session);
    // A right needs someone to hold it, so lines with a None or Local session skip the right
    // check. Example: SetGpuMode is Local and passes even with nobody logged in.
    const bool needsCaller = line->second.session != OpSession::None && line->second.session != OpSession::Local;
    if (!refusal && needsCaller && line->second.menuRight != kNoPermission && !CallerHolds(line->second.menuRight))
        refusal = SVC_ERR_NO_PERMISSION;
    if (refusal == SVC_ERR_NOT_LOGGED_IN)
        ORVANE_LOG(3, "%s refused: not logged in or locked", op);
    if (refusal) {
        // A locked session's attempt is logged under its user; nobody's is not.
        OpAudit audit(op, OpCall());
        audit.Refuse(refusal);
    }
    return refusal;
}

// Clears a device record's password for callers without device management. A cloud session holds
// every right through CallerHolds, so it keeps the password.
void HideDeviceSecrets(CDeviceBean& dev)
{
    if (!CallerHolds(PERMISSION_ID_DEVICE_MANAGEMENT))
        dev.password.clear();
}

// Checks the right once for the whole list.
void HideDeviceSecrets(std::list<CDeviceBean>& devs)
{
    if (CallerHolds(PERMISSION_ID_DEVICE_MANAGEMENT))
        return;
    for (CDeviceBean& dev : devs)
        dev.password.clear();
}

// Writes the same record a logout logs (login type, text 2) for a session that ended without
// SessionLogout's own audit. The user name is both the record's user and its first parameter, and
// the record carries that user's level.
void LogSessionEnd(const CUserBean& user)
{
    LogRecord record;
    record.type = LOG_TYPE_LOGIN;
    record.module = LOG_MODULE_LOGIN;
    record.result = SVC_OK;
    record.textId = 2;
    record.user = user.userName;
    record.level = user.userLevel;
    record.param1 = user.userName;
    SimCore::Instance().OpLog().Append(std::move(record));
}

// An alarm-module operation record with the given text and result. It is named after the session
// user when there is one and carries no user otherwise; the log sets the time.
void LogAlarmAction(int textId, std::string param1, int result)
{
    LogRecord record;
    record.type = LOG_TYPE_OPERATION;
    record.module = LOG_MODULE_ALARM;
    record.result = result;
    record.textId = textId;
    record.param1 = std::move(param1);
    SimCore& core = SimCore::Instance();
    CUserBean session;
    if (core.Sessions().UserInfo(session) == SVC_OK) {
        record.user = session.userName;
        record.level = session.userLevel;
    }
    core.OpLog().Append(std::move(record));
}

// false with no session. true for any right in a cloud session. Otherwise the session's site
// account must still exist and hold the right as a whole, through HoldsRight.
bool CallerHolds(int permission)
{
    SimCore& core = SimCore::Instance();
    CUserBean session;
    if (core.Sessions().UserInfo(session) != SVC_OK)
        return false;
    if (core.Sessions().IsCloud())
        return true;
    SimUser user;
    return core.Site().UserById(session.userId, &user) && HoldsRight(user, permission);
}

// Looks the caller up once per audit. With a session there is always a caller: the site account if
// it exists; for a cloud session, a super administrator with the session's id and name; for a
// session whose account is gone, an operator with nothing else set. Without a session m_haveCaller
// stays false.
void OpAudit::LoadCaller()
{
    if (m_callerLoaded)
        return;
    m_callerLoaded = true;
    SimCore& core = SimCore::Instance();
    CUserBean session;
    if (core.Sessions().UserInfo(session) == SVC_OK) {
        m_haveCaller = true;
        if (core.Sessions().IsCloud() || !core.Site().UserById(session.userId, &m_caller)) {
            // A cloud account owns its VMS; an account deleted meanwhile holds nothing.
            m_caller = SimUser();
            m_caller.id = session.userId;
            m_caller.name = session.userName;
            m_caller.level = core.Sessions().IsCloud() ? USER_LEVEL_SUPER_ADMIN : USER_LEVEL_OPERATOR;
        }
    }
}

// Used when the gate refuses before Check has run: the rule and the caller are found here so the
// refusal is logged with its failure text, and Finish keeps it to one log.
int OpAudit::Refuse(int code)
{
    if (!m_rule)
        m_rule = FindOpRule(m_op, m_call.selector);
    LoadCaller();
    return Finish(code);
}

// Needs m_rule set and m_caller loaded. A right the permission table does not know is tested as a
// number held. For a channel rule, an id whose channel number is 0 is tested against the right's
// device variant when the right has one, a known channel goes through UserCoversChannel, and an
// unknown channel is tested by its id against the camera variant. A device rule tests the device
// variant, and a rule without a resource tests the right as a whole.
bool OpAudit::Covers(long long resource)
{
    const PermissionDef* def = FindPermission(m_rule->permissionId);
    if (!def) // a service number: no resource lists
        return HoldsRight(m_caller, m_rule->permissionId);
    SimCore& core = SimCore::Instance();
    switch (m_rule->resource) {
    case OpResource::Channel: {
        if (CChannelBean::NumberOf(resource) == 0 && def->numbers[PERMISSION_VARIANT_DEVICE] >= 0)
            return UserCovers(m_caller, def->id, PERMISSION_VARIANT_DEVICE, resource);
        CChannelBean chn;
        if (core.Site().Channel(resource, chn) == SVC_OK)
            return UserCoversChannel(m_caller, def->id, chn);
        return UserCovers(m_caller, def->id, PERMISSION_VARIANT_CAMERA, resource);
    }
    case OpResource::Device:
        return UserCovers(m_caller, def->id, PERMISSION_VARIANT_DEVICE, resource);
    case OpResource::None:
        break;
    }
    return HoldsRight(m_caller, def->id);
}

// Order: rule, caller, session, device name, right. A missing rule refuses without logging, while
// a session refusal is logged. With no caller, as for login operations, nothing more is checked.
// Only a refused right returns through Finish; a pass returns 0 and leaves the log to the call's
// own Finish with its real result.
int OpAudit::Check()
{
    SimCore& core = SimCore::Instance();
    m_rule = FindOpRule(m_op, m_call.selector);
    LoadCaller();
    if (!m_rule) {
        ORVANE_LOG(3, "%s refused: the rights table has no line for it", m_op.c_str());
        return SVC_ERR_NOT_SUPPORTED;
    }
    if (const int refusal = SessionRefusal(m_rule->session))
        return Finish(refusal);
    if (!m_haveCaller)
        return 0;
    if (m_call.resource > 0) {
        CDeviceBean dev;
        // DevIdOf gives the device of the named id; that device's name goes into every log line of
        // this audit.
        const long long devId = CChannelBean::DevIdOf(m_call.resource);
        if (core.Site().Device(devId, dev) == SVC_OK)
            m_devName = dev.name;
    }
    if (m_rule->permissionId == kNoPermission)
        return 0;
    // No resource named (an idle window): the operation gives its own answer.
    if (m_rule->resource != OpResource::None && m_call.resource <= 0)
        return 0;
    return Covers(m_call.resource) ? 0 : Finish(SVC_ERR_NO_PERMISSION);
}

// For calls naming several resources, after Check. The first resource not covered refuses the
// whole call and logs once. With no rule, no caller or no right, everything passes, as does an
// empty list.
int OpAudit::CheckEach(const std::list<long long>& resources)
{
    if (!m_rule || !m_haveCaller || m_rule->permissionId == kNoPermission)
        return 0;
    for (long long id : resources) {
        if (!Covers(id))
            return Finish(SVC_ERR_NO_PERMISSION);
    }
    return 0;
}

// A log line with its own result and an explicit text. At Finish the recorded lines replace the
// call's single default line.
void OpAudit::Record(int result, std::string param1, std::string param2, int textId)
{
    m_entries.push_back({ result, std::move(param1), std::move(param2), textId });
}

// A line planned before the outcome is known: it logs whatever result Finish is given.
void OpAudit::Expect(int textId, std::string param1, std::string param2)
{
    m_entries.push_back({ SVC_OK, std::move(param1), std::move(param2), textId, true });
}

// Changes the parameters of the default line, for calls that learn the names only after Check.
void OpAudit::SetParams(std::string param1, std::string param2)
{
    m_call.param1 = std::move(param1);
    m_call.param2 = std::move(param2);
}

// Logs once per audit; later calls just return their result. Without entries, one line goes out
// with the call's parameters. With entries, each one becomes a line, and Expect lines take this
// result. Example: a linkage save with two Record entries that then fails logs two lines with
// their own recorded results, not the failure.
int OpAudit::Finish(int result)
{
    if (m_done)
        return result;
    m_done = true;
    if (!m_rule || m_rule->logType == kNotLogged)
        return result;
    if (m_entries.empty()) {
        Log(result, m_call.param1, m_call.param2);
    } else {
        for (const Entry& entry : m_entries)
            Log(entry.callsResult ? result : entry.result, entry.p1, entry.p2, entry.textId);
    }
    return result;
}

// A textId of -1 means the rule's text, or its failure text for a result other than OK when the
// rule has one. Example: a failed SessionLogin logs text 1 and a successful one text 0. Rules that
// need a session name the caller. Login rules name the call's user, with the level of the site
// account of that name when one exists.
void OpAudit::Log(int result, const std::string& p1, const std::string& p2, int textId)
{
    LogRecord record;
    record.type = m_rule->logType;
    record.module = m_rule->logModule;
    record.result = result;
    if (textId >= 0)
        record.textId = textId;
    else
        record.textId = result != SVC_OK && m_rule->failTextId >= 0 ? m_rule->failTextId : m_rule->textId;
    if (m_haveCaller && m_rule->session != OpSession::None) {
        record.user = m_caller.name;
        record.level = m_caller.level;
    } else {
        // Nobody to name (the client's own settings before a login): not logged.
        if (m_call.user.empty())
            return;
        record.user = m_call.user;
        SimUser named;
        if (!record.user.empty() && SimCore::Instance().Site().UserByName(record.user, &named))
            record.level = named.level;
    }
    record.param1 = p1;
    record.param2 = p2;
    record.devName = m_devName;
    SimCore::Instance().OpLog().Append(std::move(record));
}

} // namespace sim
