#pragma once
// The service library's facade: every operation the client calls.
// Results are int, 0 for success; other values are the library's error codes.

#include <list>
#include <map>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QThread>

#include "common_util.h"
#include "observer.h"
#include "records_access.h"
#include "records_alarm.h"
#include "records_alarmplan.h"
#include "records_camcfg.h"
#include "records_osd.h"
#include "records_av.h"
#include "records_cloud.h"
#include "records_device.h"
#include "records_emap.h"
#include "records_devmgmt.h"
#include "records_download.h"
#include "records_event.h"
#include "records_face.h"
#include "records_group.h"
#include "records_recplan.h"
#include "records_mail.h"
#include "records_netkb.h"
#include "records_patrol.h"
#include "records_picture.h"
#include "records_playback.h"
#include "records_passenger.h"
#include "records_ptz.h"
#include "records_session.h"
#include "records_user.h"
#include "records_sysconfig.h"
#include "records_vehicle.h"
#include "records_video.h"
#include "records_view.h"
#include "records_wall.h"
#include "svc_types.h"

class CServiceManager {
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // Applies a configuration imported before the last exit; call before StartupService.
    static int TakeImportCfgEffect();
    int StartupService();
    int CleanupService();

    // One diagnostic line into the daily log of the data folder. Levels 1-5.
    static void SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
                       const char* file, unsigned int line, const QString& text);
    static void SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
                       const char* file, unsigned int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    // System configuration records by id (see records_sysconfig.h); `record`
    // points to the record type of the id. Unknown ids give SVC_ERR_NOT_SUPPORTED, a
    // null record SVC_ERR_INVALID_ARG.
    int GetSysConfig(int id, void* record);
    int SetSysConfig(int id, void* record);
    int ResetSysConfig(int id);

    int AttachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);

    // Organisations, devices and channels.
    int OrgGetOrgList(long long orgId, std::list<COrgBean>& orgs);
    int OrgGetDevList(long long orgId, std::list<CDeviceBean>& devs);
    int OrgGetRootOrgList(std::list<long long>& ids);
    int OrgGetLogicOrgBean(long long id, COrgBean& org);
    int OrgGetSubOrgList(long long id, std::list<COrgBean>& orgs, int depthFlag);
    // flag: 0 every channel of the kind; otherwise those whose rights share a bit with it (-1 any right).
    int DevGetChannelList(long long devId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetLogicChannelList(long long groupId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetElement(long long devId, CDeviceBean& dev);
    // A device id answers the presets of the device's first PTZ camera.
    int PtzGetPresetList(long long chnId, std::list<CResourceBean>& presets);
    // For a device id (channel number 0): the device's name, status and own rights word.
    int GetChnInfo(long long chnId, CChannelBean& chn);
    int OrgGetOrgBean(long long orgId, COrgBean& org); // physical organisations

    // Sessions (records_session.h). Codes: SVC_ERR_WRONG_CREDENTIALS, SVC_ERR_USER_LOCKED,
    // SVC_ERR_NOT_LOGGED_IN (no session), SVC_ERR_DEVICE_OFFLINE (cloud device), SVC_ERR_INVALID_ARG.
    // A login ends the session that was open. `flag` of the local login is not used.
    int SessionLogin(const char* user, const char* password, int flag);
    int SessionLogin(const char* server, int port, const char* user, const char* password);
    // The cloud account (area: CLOUD_AREA_...); it stays logged in across SessionLogout.
    int SessionLoginCloud(int area, const char* account, const char* password);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices);
    int SessionLoginCloudDev(CCloudDevBean& device);
    int SessionLogout();
    int SessionLock();
    int SessionUnlock(const char* password);
    int SessionGetLoginStatus(); // SESSION_STATUS_...
    int SessionSetCallBack();
    int SubscribePushInfo();
    int SessionQueryUserInfo(CUserBean& user);
    // 1 when the logged-in user holds the permission / the module is offered, else 0
    // (also when the question fails).
    int SessionQueryUserPermission(int permission);
    int GetUiCapability(tagUiCapability capability);
    int GetUiCapability(int capability);
    int GetDevVersion(CDeviceVerInfo& info);
    // Blocking network type detection: 0 and a code 0-8 in `type`.
    int GetNatType(int area, int& type);
    int GetCollectRoot(long long& id); // the favourites root folder of the session's user

    // Recent channels of the session, newest first.
    int HisAddHistoryItems(std::list<CHN_ID>& ids);
    int HisGetHistoryList(std::list<CHN_ID>& ids);
    int HisDelHistoryItem(std::set<CHN_ID>& ids);
    int HisDelHistoryAllItems();

    // Alarms (records_alarm.h). Detach returns when no call-back for the observer
    // runs or will run; it may be called from inside the call-back.
    int AlarmAttachEvent(IObserver<CAlarmBean>* observer);
    int AlarmDetachEvent(IObserver<CAlarmBean>* observer);
    // The alarm-sound switch of configuration 200, reported whenever it changes.
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);
    // The types of an alarm group (tagAlarmGroupType); for 5005 and 5006 the
    // sub-type ids chosen with InitAlarmSubType.
    int GetAlarmType(int group, std::list<long long>& types);
    int InitAlarmSubType(std::list<long long>& panelSubTypes, std::list<long long>& doorSubTypes);
    int AlarmInitSubType(); // sub-type names again in the current language
    int AlarmGetSubTypeList(std::list<long long>& ids);
    int AlarmGetSubTypeName(long long id, std::string& name);
    // Whether the alarm's source id is a device (not a channel).
    bool IsDeviceAlarm(long long alarmType, long long sourceId);
    // Sub-types: RemoveAlarmSubType takes one out of its group's chosen list,
    // CheckAlarmSubType puts one a plan uses back in (both SVC_ERR_NOT_FOUND for
    // an unknown id). The chosen lists are kept with the site.
    int RemoveAlarmSubType(long long id);
    int CheckAlarmSubType(long long id);

    // ---- Client alarm plans (records_alarmplan.h), kept with the site ----
    // Changes raise EVENT_ALARM_PLAN_ADDED or EVENT_ALARM_PLANS_CHANGED (group
    // EVENT_GROUP_ALARM_CFG). Add and Modify give every rule with id -1 a new
    // id (and the plan its id on Add). Refused, storing nothing:
    // SVC_ERR_INVALID_ARG blank name, SVC_ERR_NAME_EXISTS another plan's name
    // (ignoring case), SVC_ERR_NOT_FOUND unknown plan or template,
    // SVC_ERR_OUT_OF_RANGE over 128 sources, over 16 live views, presets or
    // outputs of a source, over 256 of a kind in the plan, a live view or wall
    // task played outside 30-3600 s, a wall task that is not stored.
    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans); // by name
    int AlarmGetPlan(long long planId, CAlarmPlanBean& plan);
    int AlarmAddPlan(CAlarmPlanBean& plan);
    int AlarmModifyPlan(long long planId, CAlarmPlanBean& plan);
    // Batches: each entry's result is filled (SVC_ERR_NOT_FOUND unknown plan).
    int AlarmDelPlan(std::list<CBatchTaskResult>& plans);
    int AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& plans);
    // 0 when plan.name may be used by plan.planId (-1: a new plan).
    int CheckAlarmNameExit(const CAlarmPlanInfo& plan);
    // The recording schedule templates as plans name them; the description is
    // the template's plan text.
    int TemplateGetAll(std::list<CPlanTemplateInfo>& templates);
    int TempGetInfo(long long templateId, CPlanTemplateInfo& info);
    // Alarm-to-wall tasks: a wall's windows (CVideoWallScene, sceneId the task
    // id) that plans play. Add and Modify give windows numbered 0 or below (the
    // local canvas's own) ids of the task; SVC_ERR_INVALID_ARG blank name,
    // SVC_ERR_NOT_FOUND unknown task or wall. A task stays when its wall is
    // deleted; a deleted task leaves the plans that played it. Changes raise
    // EVENT_ALARM_TASKS_CHANGED.
    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks); // by id
    int AlarmGetTask(long long taskId, CVideoWallScene& task);
    int AlarmAddTask(CVideoWallScene& task);
    int AlarmModifyTask(CVideoWallScene& task);
    int AlarmDelTask(std::list<CBatchTaskResult>& tasks);

    // ---- Users and the operation log (records_user.h) ----
    // Accounts; the password field carries the marker (records_session.h).
    // Accounts the caller may not manage come without rights and marker.
    int UserQueryElement(std::list<CUserBean>& users);
    int UserGetElement(long long id, CUserBean& user);
    // Need permission 29. Only accounts of a lower level than the caller's
    // change, and of the caller's own only the password; no right or resource
    // the caller lacks is granted (SVC_ERR_NO_PERMISSION). Names are unique
    // (SVC_ERR_USER_EXISTS) and 1-32 characters; administrators need a
    // password (SVC_ERR_INVALID_ARG); the last Super Administrator stays
    // (SVC_ERR_LAST_SUPER_ADMIN). A refused delete deletes none of the ids.
    int UserAddElement(CUserBean& user);
    int UserModifyElement(CUserBean& user);
    int UserDelElements(std::list<long long>& ids);
    // Runs a condition over the operation log, newest first, within what the
    // logged-in user may see (an Operator its own records, an Administrator
    // its own and the Operators', a Super Administrator all), and keeps the
    // result for LogGetElement. Conditions: <column>= n, <column>!= n,
    // <column> = 'text', <column> != 'text', <column> LIKE 'pattern' [ESCAPE 'c'],
    // <column> BETWEEN 'from' AND 'to', <column> IN (values), joined by AND;
    // quotes inside texts doubled. Anything else: SVC_ERR_INVALID_ARG.
    int LogQueryElement(const char* where, unsigned int* total);
    // Records start .. start + count - 1 of the kept result; count 0: all from start.
    int LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs);

    // Sends a mail with the account of configuration 202, or with the given one.
    int SendMail(CEmailLetter& letter);
    int SendMail(CEmailParam& account, CEmailLetter& letter);

    // Video panes (records_video.h). A window is a pane's native handle (N_HWND);
    // the library keeps per window what it plays and renders into it: the
    // picture is drawn in the window widget's own paint event, so child widgets
    // over it show it only where they paint no background. Play changes raise
    // EVENT_PLAY_STATE_CHANGED, refusals EVENT_PLAY_ERROR (group EVENT_GROUP_VIDEO)
    // with the window in lParam[0]. Safe from any thread.
    //
    // Screens: the 64 window slots of a screen id, its layout (tagVideoLayout;
    // 0 also while one pane is maximised) and the layout and view last shown.
    int AvSetScreenWnd(int screenId, const N_HWND* hwnds); // AV_SCREEN_WND_COUNT handles
    int AvSetLayout(int screenId, int layout);
    int SetLastScreenState(int screenId, int layout, long long viewId); // viewId -1: none
    // Live: stream 0 main, 1 sub, 2 third, 255 chosen by the screen's layout. The
    // call succeeds once the request is taken; refusals (no live right, offline,
    // unknown camera, no such stream) arrive as EVENT_PLAY_ERROR.
    int AvPlayLive(CHN_ID chnId, N_HWND hwnd, int stream);
    // Stream -1: choose again by the layout when the stream was chosen automatically.
    int AvRealPlayChangeStream(N_HWND hwnd, int stream);
    int AvStopPlay(N_HWND hwnd); // live or recorded play; an idle window is no error
    int AvPlayGetStatus(N_HWND hwnd, CPlayStatusBean& status);
    int AvPlayGetCapability(N_HWND hwnd, unsigned int* capability); // tagStreamCapability bits
    int AvGetPlaySpeed(N_HWND hwnd, int& speed); // tagPlaybackSpeed
    int AvSpeedPlay(N_HWND hwnd, int speed); // playbacks and local files
    // Local file playback (VIDEO_PLAY_LOCAL_FILE); path in the local 8-bit encoding.
    int AvFilePlay(N_HWND hwnd, const char* path);
    // Picture: the area of the window the video fills, the part the pane's bar and
    // overlay cover, digital zoom (AvSetDigitalStatus toggles it), 3D positioning.
    int AvSetPlayAreaRect(N_HWND hwnd, const QRect& rect);
    int AvSetCtrlPanel(N_HWND hwnd, float barHeight, float overlayHeight, float overlayWidth);
    int AvSetDigitalStatus(N_HWND hwnd);
    int AvGetDigitalStatus(N_HWND hwnd, int& on);
    int AvSetDigitalZoom(N_HWND hwnd, int on);
    int AvStopDigital(N_HWND hwnd);
    int AvSet3DPosition(N_HWND hwnd, int on);
    int AvGetFishEyePtzFixMode(N_HWND hwnd, tagFisheyePlayerPtzMode& ptzMode, tagFisheyePlayerfFixMode& fixMode);
    int AvSetFishEyePtzFixMode(N_HWND hwnd, tagFisheyePlayerPtzMode ptzMode, tagFisheyePlayerfFixMode fixMode);
    // Stream data of a playing window.
    int AvVideoGetStatistics(N_HWND hwnd, CStreamStatBean& stat);
    int AvVideoGetEncodeType(N_HWND hwnd, tagVideoEnc& enc);
    int AvVideoGetPictureSize(N_HWND hwnd, int& width, int& height);
    int AvVideoResetLostPacketRate(N_HWND hwnd);
    int AvGetVideoData(N_HWND hwnd, CVideoData& data); // the newest frame
    // The window's picture as a file in the format and folder of the snapshot
    // settings (configuration 2); a manual snapshot goes to the temporary picture
    // folder (CCommonUtil::GetPicTempDir) for the preview to collect. `path`: the
    // file written, in the local 8-bit encoding. SVC_ERR_IO leaves no file.
    int AvSnapshot(N_HWND hwnd, int manual, std::string& path);
    // Audio: the window's sound, and the client's one voice connection (two-way
    // audio with the window's channel or with an audio channel). SVC_ERR_VOICE_BUSY
    // while it is taken or a request on it is being processed.
    int AvStartSound(N_HWND hwnd);
    int AvStopSound();
    int AvStartIntercom(N_HWND hwnd);
    int AvStartIntercom(CHN_ID chnId);
    int AvStopIntercom();
    int AvGetVoiceStatus(CVoiceStateInfo& info);
    int QueryVoiceStatus(CVoiceOpenState& state);
    int AvSpeakerOpen();
    int AvSpeakerClose();
    int AvMicOpen();
    int AvMicClose();
    int AvSetSpeakerVolume(int volume); // 0 to 255
    int AvSetMicVolume(int volume); // 0 to 255
    int PtzGotoPreset(CHN_ID chnId, int preset);
    // Events of types EVENT_PLAYBACK_INTERRUPTED and EVENT_PLAY_NOTICE handed back by
    // the window they name; the caller keeps the record.
    int AvOnReportEvent(N_HWND hwnd, CEventBean* event);

    // Recordings and recorded play (records_playback.h). Recordings are kept per
    // channel, day and source (RECORD_SRC_CENTER, _DEVICE, _BACKUP); RECORD_SRC_LOCAL
    // holds the client's own local recordings. Sources and kinds are tagRecordSrc
    // and tagRecordType values. Searches are safe from several threads at once.
    // Codes: SVC_ERR_INVALID_ARG (bad span, source or kind), SVC_ERR_NOT_FOUND (no
    // such channel), SVC_ERR_DEVICE_OFFLINE / SVC_ERR_CHANNEL_OFFLINE for device
    // and backup sources of an offline camera.
    int AvSearchRecord(CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end,
                       std::list<CRecordBean>& records);
    // The recordings of the span whose motion touches a cell set in `cells`
    // (SMART_GRID_CELLS values); sensitivity 1 (least) to 100.
    int AvSmartRecordSearch(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end, const N_BOOL* cells,
                            int sensitivity, std::list<CRecordBean>& records);
    // Day marks of a month for one source (info.recordSource): 1 a day with alarm
    // recordings, 2 a day with recordings of other kinds only, 0 none.
    int AvQureryRecordMonthStatus(const CRecMonthInfo& info, CRecMonthResult& result);
    // Snapshots in the picture folder of configuration 2, per requested channel.
    int AvSearchSnap(const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end,
                     std::map<CHN_ID, SNAP_LIST>& snaps);
    // Tags and locks, kept with the site. A tag or lock added gets its id in the
    // record; renaming and deleting find the tag by tagId (SVC_ERR_NOT_FOUND).
    // Keywords: part of the tag name, any case; empty finds every tag.
    int AvAddChnTag(CPlaybackTagInfo& tag, int recordSrc, const std::string& name);
    int AvModifyTagName(CPlaybackTagInfo& tag, int recordSrc);
    int AvDeleteTag(CPlaybackTagInfo& tag, int recordSrc);
    int AvSearchRecordTags(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end, const std::string& keywords,
                           RECORDTAG_LIST& tags);
    int AvSearchChnsRecTags(const std::list<CHN_ID>& chnIds, int recordSrc, N_TIME_T begin, N_TIME_T end,
                            const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags);
    // A lock must lie within one week and begin before it ends (SVC_ERR_INVALID_ARG).
    int AvAddRecordLock(CPlaybackLockInfo& lock);
    int AvDeleteReordLock(CPlaybackLockInfo& lock);
    // Locks that overlap the span.
    int AvSearchLockedRecord(CHN_ID chnId, N_TIME_T begin, N_TIME_T end, int recordSrc, RECORDLOCK_LIST& locks);
    int AvSearchLockedRecord(const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end, int recordSrc,
                             std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    // Recorded play in a window (VIDEO_PLAY_RECORD; VIDEO_PLAY_RECORD_BY_TIME for a
    // span and in a window of a live screen, a pane's instant playback): frames
    // show the recorded time. SVC_ERR_NOT_FOUND when nothing is
    // recorded from the play time on. Every change raises EVENT_PLAY_STATE_CHANGED.
    int AvRecordPlay(N_HWND hwnd, const CVideoRecordParam& param);
    int AvPlayTransByTime(N_HWND hwnd, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, unsigned int recordSrc,
                          unsigned int session);
    int AvSetPlayTime(N_HWND hwnd, N_TIME_T time); // seek; local files: seconds into the file
    int AvGetPlayTime(N_HWND hwnd, N_TIME_T& time);
    int AvGetPlaySrc(N_HWND hwnd, int& recordSrc);
    int AvPausePlay(N_HWND hwnd, int pause);
    int AvStepForward(N_HWND hwnd); // one frame on; pauses the play
    int AvStepBack(N_HWND hwnd); // one frame back; pauses the play
    int AvGetFileTime(N_HWND hwnd, int* seconds); // a local file's length
    // Downloads a span of recordings into the download folder of configuration 3
    // as a video file of its format (records_download.h): 0 when a task was
    // created, which then reports itself in EVENT_GROUP_TASK (waiting first,
    // then downloading with its progress, then finished, or "no recording" when
    // the span holds none). At most four tasks transfer at once, paced by the
    // speed (tagDownloadSpeed); the file is named after the channel and the
    // span, never over another file, and takes its extension when complete.
    // Refusals create no task: SVC_ERR_INVALID_ARG (no channel id, begin not
    // before end, an unknown speed or source), SVC_ERR_CAMERA_NOT_FOUND,
    // SVC_ERR_FILE_STATUS (no download folder), SVC_ERR_FILE_WRITE (the folder
    // cannot be written), SVC_ERR_DISK_FULL (too little room for the span).
    int AvRecordStartDownload(CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end,
                              int speed);
    // A running download stops: its file is closed, valid, named for the span it
    // holds, and the task reports itself stopped. A task that no longer runs
    // is left alone (0); SVC_ERR_NOT_FOUND for an unknown task.
    int BatchTaskStop(unsigned int taskId);
    // A task that no longer runs starts again from the beginning of its span
    // under a new file name (task.taskId names it; the rest of the record is
    // the caller's copy). SVC_ERR_NOT_FOUND, SVC_ERR_BUSY while it runs.
    int AvRecordReDownload(CDownloadTaskBean& task);
    // Forgets a task (a running one stops first); its files stay.
    int AvRecordDownloadTaskClear(unsigned int taskId);

    // Files of a window (configurations 2 and 3). Local recording writes an MPEG-TS
    // file into the local recording folder; the file appears under its final name
    // only when complete. Central (manual) recording adds centre recordings of
    // RECORD_TYPE_MANUAL while it runs. SetImageMarks writes a remark (UTF-8) into a
    // JPEG file as its comment (SVC_ERR_NOT_SUPPORTED for other files).
    int AvStartRecord(N_HWND hwnd);
    int AvStopRecord(N_HWND hwnd);
    int AvStartManualRec(N_HWND hwnd);
    int AvStopManualRec(N_HWND hwnd);
    int SetImageMarks(const std::string& remark, const std::string& path);
    // The processor load in percent.
    int QueryCpuUtilization(int* percent);

    // Picture, PTZ and pane commands (records_picture.h).
    // A direction or zoom command moves the camera's view until its stop command.
    int PtzSetCommand(CHN_ID chnId, int command);
    int PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status);
    // Digital zoom: the visible part of the play area; the mouse calls draw the
    // rubber band of a zoom, area zoom or smart area.
    int AvDigitalZoom(N_HWND hwnd, const QRectF& zoom, const QRectF& area);
    int AvRefreshDisplay(N_HWND hwnd, int width, int height);
    int AvMouseLBtnDown(N_HWND hwnd, const QPointF& point);
    int AvMouseMove(N_HWND hwnd, const QPointF& point);
    int AvMouseLBtnUp(N_HWND hwnd, const QPointF& point);
    // Optics (3D positioning): AvSetOpticsStatus toggles it. Area zoom status: 0
    // idle, 1 an area zoom in force (until the next PTZ command).
    int AvGetOpticsStatus(N_HWND hwnd, int& on);
    int AvSetOpticsStatus(N_HWND hwnd);
    int AvGetAreaZoomStatus(N_HWND hwnd, int& status);
    // direction 1: zoom out (drawn upward), 0: zoom in on the rectangle.
    int AvAreaZoom(N_HWND hwnd, int direction, CZoomAreaBean& area);
    int AvFishEyeOnMouseEvent(N_HWND hwnd, int mode, int button, int delta, const QPoint& point);
    int AvSetRenderScale(N_HWND hwnd, int scale); // tagRenderScale
    int AvSetIvaState(N_HWND hwnd, int on); // draw the analysis rules
    // Smart search area of a window: drawing on or off, the cells, the pane rectangle.
    int AvSetSmartAreaStatus(N_HWND hwnd, int on);
    int AvSetSmartArea(N_HWND hwnd, int on, const int* cells);
    int AvSetSmartPaneStatus(N_HWND hwnd, const int* cells);
    int AvCirSmartPaneCoord(N_HWND hwnd, const QRect& pane);
    // Picture values of a channel, applied to its frames.
    int GetImageEnhanceInfo(CHN_ID chnId, CImageEnhanceInfo& info);
    int SetImageEnhanceInfo(CHN_ID chnId, const CImageEnhanceInfo& info);
    // A manual (emergency) alarm on the channel, reported like a device alarm.
    int AlarmTriggerEmergency(CHN_ID chnId);
    // Channels related to a channel: its device's channels of the kind.
    int GetRelatedChnList(long long chnId, tagChannelType type, std::list<CChannelBean>& chns);
    // Triggers or clears alarm outputs; each item's result in its record
    // (SVC_ERR_NOT_FOUND unknown or no output, SVC_ERR_CHANNEL_OFFLINE).
    // Changed outputs raise EVENT_DEVICE_DATA_CHANGED.
    int AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& items);

    // ---- Device alarm linkage (records_alarm.h) ----
    // A linkage is kept per source key: the source's id (a device id, or the
    // altId of a device of type 36866 or 36870), a code (empty, or a cloud
    // device's code), the alarm type and the alarm input's text (empty unless
    // the type is an alarm input's). An id that is neither gives
    // SVC_ERR_NOT_FOUND; a key without a linkage reads empty. A written
    // linkage raises EVENT_ALARM_LINK_CHANGED (group 0) with the device; an
    // empty one removes the key. Entries keyed other than by their devId, or
    // with values out of range, give SVC_ERR_INVALID_ARG.
    int AlarmGetLink(long long id, std::string code, int alarmType, std::string input, CAlarmLinkActCfg& out);
    int AlarmSetLink(long long id, std::string code, int alarmType, std::string input, CAlarmLinkActCfg& cfg);
    // Writes the linkage for each device (or camera: its device) under the key
    // its own alarms of the type carry. All or nothing: an unknown target gives
    // SVC_ERR_NOT_FOUND, an empty list SVC_ERR_INVALID_ARG.
    int CopyAlarmCfg(std::list<long long>& targets, int alarmType, std::string input, CAlarmLinkActCfg& cfg);
    // A device's alarm inputs and outputs as numbered resources, in channel
    // order: inputs by the numbers the device gives them (0, 1, 2 ... unless
    // it numbers them otherwise), outputs 0, 1, 2 ... SVC_ERR_NOT_FOUND for
    // an unknown device.
    int DevGetSwitchInList(long long devId, std::list<CResourceBean>& inputs);
    int DevGetSwitchOutList(long long devId, std::list<CResourceBean>& outputs);
    // The settings of every alarm input (inputIndex: its number). An offline
    // device answers its status code. Writing one input: SVC_ERR_NOT_FOUND for
    // an input the device lacks, SVC_ERR_INVALID_ARG for a status other than
    // 1 or 2 or a name or id the device refuses.
    int DevGetAlarmInputConfig(long long devId, std::list<tagAlarmInputParam>& inputs);
    int DevSetAlarmInputConfig(long long devId, tagAlarmInputParam& input);
    // Arms, disarms, bypasses or unbypasses alarm points, each entry answered
    // in its result: SVC_ERR_NOT_FOUND (unknown), SVC_ERR_INVALID_ARG (not an
    // alarm point, or a zone armed / a partition bypassed), the offline status
    // code, SVC_ERR_NO_PERMISSION (no point-control right). Changed points
    // raise EVENT_DEVICE_DATA_CHANGED. An unknown action or an empty list:
    // SVC_ERR_INVALID_ARG.
    int AlarmPointSetCommand(tagAlarmPointAction action, std::list<CBatchTaskResult>& points);

    // Camera groups, saved views and sequence resources (records_group.h,
    // records_view.h, records_patrol.h). Groups come depth first in tree order,
    // each with its video channels, whatever the type argument (the pages ask 0
    // or 1); views: 1 every view.
    int GroupQueryElement(std::list<CGroupBean>& groups, int type);
    int ViewQueryElement(std::list<CViewBean>& views, int type);
    int PatrolQueryElement(std::list<CPatrolBean>& patrols, int type);
    int PatrolGetElement(long long id, CPatrolBean& patrol);
    // The device whose serial (register code) is `code`.
    int DevGetElement(const std::string& code, CDeviceBean& dev);

    // Client configuration: GPU drawing and the whole configuration as an archive.
    // Changing or resetting a record, export and import need permission 32 while
    // someone is logged in (SVC_ERR_NO_PERMISSION); the fields other windows write
    // (the login's part of 100, the snapshot format of 2, the download speed of 3,
    // the sound switch of 200, the language 901) stay open.
    // mode 1 asks for GPU drawing and reports in `state` what this computer can
    // draw on the GPU; mode 0 switches it off. 0 or a code.
    int SetGpuMode(int mode, tagGpuAbleState& state);
    // Writes a zip archive of the site and a manifest to `path` (UTF-8); the file
    // appears complete or not at all.
    int ExportSysConfig(const std::string& path);
    // Checks an archive written by ExportSysConfig and stages it; it replaces the
    // site at the next start (TakeImportCfgEffect). SVC_ERR_CONFIG_INVALID for
    // anything else, staging nothing.
    int ImportSysConfig(const std::string& path);
    // Recording schedules (records_recplan.h): one per camera (video channel),
    // kept with the site. Codes: SVC_ERR_NOT_FOUND no such camera or template,
    // SVC_ERR_DEVICE_OFFLINE the camera's device is offline, SVC_ERR_NOT_SUPPORTED
    // the device keeps no schedule (a read still fills the record),
    // SVC_ERR_INVALID_ARG a malformed plan (bad or reversed times, overlapping
    // periods, more than 16 holidays, bad or repeated dates).
    // A camera never set reads its default schedule, switched off.
    int CameraGetLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan);
    int CameraGetDefaultLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan);
    int CameraSetLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan);
    // Copies a schedule to cameras as a batch task: 0 when it started, and then
    // group EVENT_GROUP_TASK announces the task with the cameras' devices and
    // later each device's result. An empty list or a malformed plan is refused.
    // `flag` is reserved (0).
    int CopyRecplan(std::list<long long>& chnIds, CLocalRecordPlanBean& plan, int flag);
    // Plan templates: their ids in menu order; one template; a changed one
    // stored (templates 1 and 2 are built in and refused).
    int TempQueryElement(std::list<long long>& ids);
    int TempGetElement(long long id, CPlanTemplateBean& tmpl);
    int TempModifyElement(CPlanTemplateBean& tmpl);
    // Device management (records_devmgmt.h): registration, restart, time and
    // remote configuration, discovery, status of cameras and disks, camera groups.
    // The ids of a device list (tagDeviceListKind), ascending.
    int DevGetDeviceList(int kind, std::list<long long>& ids);
    // Registers the device answering at device.ip (or at its DDNS domain) with
    // its user name and password, into the group (-1: the default group);
    // device.id receives the new id. SVC_ERR_WRONG_DEVICE_PASSWORD,
    // SVC_ERR_DEVICE_OFFLINE (nobody answers), SVC_ERR_ADDRESS_REGISTERED,
    // SVC_ERR_DEVICE_LIMIT, SVC_ERR_NOT_MATCH (a decoder added as an encoder
    // or the other way), SVC_ERR_INVALID_ARG, SVC_ERR_NOT_FOUND (group).
    int DevAddElement(CDeviceBean& device, long long groupId);
    // Stores name, address, port and credentials; the device then reconnects
    // (wrong credentials leave it offline with SVC_ERR_WRONG_DEVICE_PASSWORD).
    int DevModifyElement(CDeviceBean& device);
    // Removes the devices with their channels, group places and recent-channel
    // history. SVC_ERR_NOT_FOUND when an id is unknown (the others go).
    int DevDelElements(std::list<long long>& ids);
    // Restarts the devices: offline, then back. Offline devices refuse.
    int DevRebootSystem(std::list<long long>& ids);
    // Sets the device's clock to this computer's. Offline devices refuse.
    int DevSyncTime(long long id);
    // Opens the device's own web configuration (flag 0).
    int DevGotoRemoteConfig(long long id, int flag);
    // DEVICE_CHECK_REGISTERED when a device at device.ip is registered, else 0.
    int DevCheckExist(CDeviceBean& device);
    // A name for a found device (kind 1) or camera (kind 0).
    std::string MakeupDevCamName(int kind, const std::string& model, const std::string& address);
    // Every registered device's video channels as cameras.
    int DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& cameras);
    // A recorder's disks; SVC_ERR_NOT_SUPPORTED for other devices.
    int DevGetDiskStatus(long long devId, CDiskListInfo& info);
    // Whether the device or camera with the code records at the time: recording 1 or 0.
    int AvIsRecording(const std::string& code, N_TIME_T time, int& recording);
    // A new group below the group root; group.id receives its id.
    // SVC_ERR_NAME_TAKEN when a group of that name exists.
    int GroupAddElement(CGroupBean& group);
    // Discovery: every attached observer hears the answering devices over
    // about a second after a probe, on a library thread.
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDiscovery();
    // Probes one address range (CCommonUtil::ToULongIp values).
    int DevOnvifDiscovery(unsigned long startIp, unsigned long endIp);
    // Gives a found device new network settings; it answers there from then on.
    int DevOnvifModifyIpAddr(CDeviceMarker& marker, const std::string& user, const std::string& password,
                             CDeviceAddrBean& address);

    // ---- Camera groups (records_group.h) ----
    // Every camera is in one group; group 1 is the default group and stays.
    // Changes need permission 28 while someone is logged in. Group list
    // changes raise EVENT_GROUP_LIST_CHANGED, member and name changes
    // EVENT_DEVICE_DATA_CHANGED (group EVENT_GROUP_DEVICE).
    // One group with its members; SVC_ERR_NOT_FOUND for an unknown id.
    int GroupGetElement(long long id, CGroupBean& group);
    // Renames a group (1-63 characters; SVC_ERR_NAME_TAKEN, ignoring case).
    int GroupModifyElement(CGroupBean& group);
    // Deletes a group: its cameras return to group 1, its sub-groups move up.
    // Group 1 is refused (SVC_ERR_NOT_SUPPORTED).
    int GroupDelElement(long long id);
    // Moves the cameras (CCameraInfo::id or cameraCode) into the group; nothing
    // moves when one is unknown (SVC_ERR_NOT_FOUND).
    int GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras);
    // Returns the members to group 1; members of group 1 are refused
    // (SVC_ERR_NOT_SUPPORTED) and then nothing moves.
    int GroupDeleteCamera(std::list<long long>& memberIds);
    // Renames the camera with the element id to camera.name (1-63 characters).
    int GroupSetCamera(long long elementId, const CDeviceBean& camera);
    // The member with the id (the group part is not checked: a camera moved
    // since is still found).
    int GroupGetCamera(long long memberId, CCameraBean& camera);
    // Streams the camera with the element id offers (1-3).
    int DevGetMaxStreamNum(long long elementId, int* count);

    // ---- Network keyboards (records_netkb.h) ----
    // Entries are kept with the site; deleting a camera's device or a wall's
    // decoder drops its entries. Changes need permission 28 while someone is
    // logged in.
    int NetKBGetCamera(std::list<CNetKBCameraInfo>& entries);
    // New entries for the members, numbered from the lowest free number, main
    // stream; members that have one already are left as they are.
    // SVC_ERR_NOT_FOUND (nothing added) when a member is unknown.
    int NetKBSetCamera(std::list<long long>& memberIds);
    // Gives the camera's entry the number and stream: SVC_ERR_KEYBOARD_CAMERA_NUMBER
    // for a number out of range or another camera's; SVC_ERR_NOT_FOUND when the
    // camera has no entry; SVC_ERR_INVALID_ARG for a stream outside 0-2.
    int NetKBModifyCamera(CNetKBCameraInfo& entry);
    int NetKBRemoveCamera(int number); // SVC_ERR_NOT_FOUND when no entry has it
    int NetKBGetRTWall(std::list<CNetKBRTWallInfo>& entries);
    int NetKBSetRTWall(std::list<long long>& wallIds);
    // SVC_ERR_KEYBOARD_WINDOW_NUMBER for a number out of range or another wall's.
    int NetKBModifyRTWall(CNetKBRTWallInfo& entry);
    int NetKBRemoveRTWall(int number);
    // Update events: type 0, lParam[2] the update kind (NETKB_UPDATE_...).
    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer);

    // ---- Video walls (records_wall.h) ----
    // The walls a decoding device drives; SVC_ERR_NOT_FOUND for an unknown device.
    // Devices without a defined wall give one per four outputs, named for the keyboard.
    int VideoWallGetListOfDev(long long devId, std::list<CVideoWallInfo>& walls);
    int VideoWallGetWall(WALL_ID id, CVideoWallInfo& wall);
    // Every defined wall, in id order.
    int VideoWallGetList(std::list<CVideoWallInfo>& walls);
    // The limits of the wall's decoding device; SVC_ERR_NOT_FOUND for an unknown wall.
    int VideoWallGetCap(const CVideoWallInfo& wall, CADUCapability& cap);
    // The window layouts a wall controller's windows may take.
    int AduGetLayoutItems(long long devId, std::list<int>& layouts);
    // The wall's current scene: each window and its sub-windows with what they play.
    // Every change below raises EVENT_WALL_WINDOWS_CHANGED (EVENT_GROUP_WALL_RES)
    // for the windows it touched, whoever made it. Changes on a wall whose
    // decoding device is offline give SVC_ERR_DECODER_OFFLINE; reads still answer.
    // Unknown walls and windows: SVC_ERR_NOT_FOUND.
    int VideoWallGetCurScene(WALL_ID wallId, int wallType, CVideoWallScene& scene);
    int VideoWallGetLEDList(WALL_ID wallId, std::list<CVideoWallLEDBean>& leds);
    // Fills the new window's id. SVC_ERR_INVALID_ARG for a rectangle off the wall
    // or over a screen without a decoding channel, SVC_ERR_DECODE_LIMIT beyond the
    // device's windows, SVC_ERR_WINDOW_OVERLAP over another window where windows
    // may not overlap, SVC_ERR_OUTPUT_IN_USE for a decoder wall's output that
    // shows a window already. Sub-windows come idle, one per pane of the layout.
    int VideoWallAddSceneWnd(WALL_ID wallId, CVideoWallSceneWndInfo& wnd);
    // Takes every field of the record but the sub-windows; the same refusals.
    int VideoWallEditSceneWnd(WALL_ID wallId, const CVideoWallSceneWndInfo& wnd);
    // Each entry answered in its result; 0 when the call was taken.
    int VideoWallDelSceneWnd(WALL_ID wallId, std::list<CBatchTaskResult>& wnds);
    int VideoWallGetSceneWnd(WALL_ID wallId, long long wndId, CVideoWallSceneWndBean& wnd);
    int VideoWallSetLayer(WALL_ID wallId, long long wndId, int layer);
    // A layout the window's output (or the controller) does not offer: SVC_ERR_INVALID_ARG.
    // Sub-windows beyond the new pane count stop and go.
    int VideoWallSetLayout(WALL_ID wallId, long long wndId, int layout);
    int VideoWallSetLocked(WALL_ID wallId, long long wndId, int locked);
    int VideoWallMaxWnd(WALL_ID wallId, long long wndId, int maximize);
    int VideoWallMaxSubWnd(WALL_ID wallId, long long wndId, int subWnd, int maximize);
    // Play on a sub-window, kept in its record (play status, channel, stream,
    // task number). Refusals per camera: SVC_ERR_NOT_FOUND, the channel's offline
    // code, SVC_ERR_NO_PERMISSION without the live right. StartLive is the
    // alarm-linked live: it writes param.taskNo.
    int VideoWallRealPlay(CVideoWallLiveParam& param);
    int VideoWallStartLive(CVideoWallLiveParam& param);
    int VideoWallStopPlay(WALL_ID wallId, long long wndId, int subWnd);
    // The task number must be the sub-window's (SVC_ERR_NOT_FOUND otherwise).
    int VideoWallStopLinkLive(WALL_ID wallId, long long wndId, int subWnd, int taskNo);
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    int VideoWallStopPlayback(WALL_ID wallId, long long wndId, int subWnd, int taskNo);
    // bind 0 unbinds: the sub-window stops and forgets its channel.
    int VideoWallSubWndBindChn(WALL_ID wallId, long long wndId, int subWnd, CHN_ID chnId, int stream, int bind);
    // The live channel of a video pane's window goes to the sub-window; SVC_ERR_NOT_FOUND
    // when the pane plays nothing live.
    int AvPlayTransByWnd(N_HWND hwnd, WALL_ID wallId, long long wndId, int subWnd, int& taskNo);
    // Sequence display of a sequence resource on one window (id: the window) or the
    // whole scene (id: the scene), tagResourceType.
    int VideoWallStartSeqDisplay(WALL_ID wallId, COMMON_ID id, COMMON_ID seqId, int resType);
    int VideoWallPauseSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType);
    int VideoWallResumeSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType);
    int VideoWallStopSeqDisplay(WALL_ID wallId, COMMON_ID id, int resType);
    // The scene goes into (1) or out of (0) whole-wall sequence mode; a whole-wall
    // sequence starts only in it. Scene changes raise EVENT_WALL_SEQUENCE_CHANGED.
    int VideoWallSetGroupPatrolStatus(WALL_ID wallId, COMMON_ID sceneId, int on);
    // The state of the whole-wall sequence: running 1 while one runs over the
    // current scene, status PLAYING or PAUSED then (STOPPED otherwise).
    int GetPatrolStatus(WALL_ID wallId, int& running, tagPatrolStatus& status);
    // Stored scenes, at most the capability's maxScenes per wall. Changes of the
    // list raise EVENT_WALL_SCENES_CHANGED (EVENT_GROUP_WALL_RES, lParam[0] the wall).
    // Refusals: SVC_ERR_NOT_FOUND for an unknown wall or scene, SVC_ERR_INVALID_ARG
    // for an empty name, SVC_ERR_NAME_EXISTS for another scene's name,
    // SVC_ERR_DECODE_LIMIT beyond the limit; the decoding device's own refusals.
    int VideoWallGetSceneList(WALL_ID wallId, std::list<CVideoWallSceneInfo>& scenes); // replaces the list
    // The current scene when it is a stored one; id 0 otherwise.
    int VideoWallGetCurSceneInfo(WALL_ID wallId, CVideoWallSceneInfo& info);
    // A new empty scene named info.name; fills info.id.
    int VideoWallAddScene(WALL_ID wallId, CVideoWallSceneInfo& info);
    // Stores the wall's windows, what they play and its LED areas under the
    // scene, which becomes the current one.
    int VideoWallSaveScene(WALL_ID wallId, COMMON_ID sceneId);
    int VideoWallGetSceneInfo(WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& info);
    int VideoWallEditSceneName(WALL_ID wallId, CVideoWallSceneInfo& info);
    // Each entry answered in its result; deleting the current scene leaves the
    // windows with no current scene. 0 when the call was taken.
    int VideoWallDelScene(WALL_ID wallId, std::list<CBatchTaskResult>& scenes);
    // The stored scene becomes current (EVENT_WALL_WINDOWS_CHANGED and
    // EVENT_WALL_LEDS_CHANGED for what it replaced); plays resume on windows
    // whose decoding device is online, the others stay idle. A whole-wall
    // sequence stops (EVENT_WALL_SEQUENCE_CHANGED).
    int VideoWallEnableScene(WALL_ID wallId, COMMON_ID sceneId);
    // Adds the windows in one step, all or none; fills their ids.
    int VideoWallAddSceneWnds(WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds);
    // LED areas, at most the capability's LED limit per wall; each change raises
    // EVENT_WALL_LEDS_CHANGED (lParam[0] a list of CVideoWallObjChange, lParam[1] the kind).
    // SVC_ERR_DECODE_LIMIT beyond the limit, SVC_ERR_INVALID_ARG for an area off the wall.
    int VideoWallAddLED(WALL_ID wallId, CVideoWallLEDBean& led);
    int VideoWallEditLED(WALL_ID wallId, CVideoWallLEDBean& led);
    // Each entry answered in its result; 0 when the call was taken.
    int VideoWallDelLED(WALL_ID wallId, std::list<CBatchTaskResult>& leds);
    int VideoWallLEDSetEnable(WALL_ID wallId, COMMON_ID ledId, int enable);
    // How the decoder decodes the sub-window now.
    int VideoWallGetWndDeCodeInfo(WALL_ID wallId, int wndId, int subWnd, CVideoWallWndDeCodeInfo& info);
    // Wall definitions. Each change raises EVENT_WALL_DEFINITION_CHANGED
    // (EVENT_GROUP_WALL_RES). Adding fills wall.id. Refusals: SVC_ERR_INVALID_ARG
    // for an empty name or a size beyond the capability, SVC_ERR_NAME_EXISTS for
    // a taken name, SVC_ERR_DEVICE_LIMIT beyond the controller's walls,
    // SVC_ERR_OUTPUT_IN_USE for a channel bound on another wall; the device's
    // own refusals (offline: SVC_ERR_DECODER_OFFLINE).
    int VideoWallAddWall(CVideoWallInfo& wall);
    // 0 while the wall is defined, SVC_ERR_NOT_FOUND once it is gone.
    int VideoWallCheckWallExist(const CVideoWallInfo& wall);
    // Keeps the wall's type and controller; a whole-wall sequence running on it stops first.
    int VideoWallEditWall(CVideoWallInfo& wall);
    // Each entry answered in its result (its scenes, windows, LED areas and keyboard
    // entries go with it); 0 when the call was taken.
    int VideoWallDelWall(std::list<CBatchTaskResult>& walls);
    // The capability of a wall controller (device types 128, 129).
    int QvDevGetCap(long long devId, CADUCapability& cap);
    int GetCardVideoWallCount(); // decoding-card walls defined
    int VideoWallGetDevWallNum(long long devId); // walls the device carries
    // Non-zero when the device carries a wall of the type.
    int CheckDecDevWallExist(long long devId, int wallType);
    // status 1: the decoding channel is bound on a wall other than wallId, else 0.
    int DevGetChannelStatus(CHN_ID chnId, WALL_ID wallId, int& status);
    int VideoWallGetSceneWndList(WALL_ID wallId, std::list<CVideoWallSceneWndBean>& wnds);
    // Screen power of a QV wall (others: SVC_ERR_NOT_SUPPORTED), kept with the site.
    int VideoWallGetComInfoList(WALL_ID wallId, std::list<CVideoWallComCfgInfo>& ports);
    int VideoWallGetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info);
    // SVC_ERR_INVALID_ARG for a port the controller lacks or a protocol outside 0-2.
    int VideoWallSetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info);
    int VideoWallGetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info);
    // SVC_ERR_INVALID_ARG for an enabled side without a valid "hh:mm:ss".
    int VideoWallSetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info);
    int VideoWallManualSwitchPower(WALL_ID wallId, int type); // tagScreenSwitchType
    // Turns the screens off after info.minutes (1-720) on the library's clock.
    int VideoWallDelaySwitchPower(WALL_ID wallId, CVideoWallDelaySwitchInfo& info);
    int VideoWallDelDelaySwitchPower(WALL_ID wallId); // SVC_ERR_NOT_FOUND when none runs

    // ---- Cloud devices (records_cloud.h) ----
    // The cloud account this client works with (SVC_ERR_WRONG_CREDENTIALS);
    // independent of the session's login.
    int MyCloudLogin(const char* user, const char* password);
    int MyCloudRefresh(); // SVC_ERR_NOT_LOGGED_IN without an account
    int MyCloudLogout();
    int MyCloudGetLoginUser(std::string& user); // SVC_ERR_NOT_LOGGED_IN without an account
    // Opens a web page of the cloud (CLOUD_WEB_...): recorded only.
    int MyCloudGotoWebUrl(int page);
    // The lists of tagDevCloudType; empty without an account. A device is
    // managed while the site holds it.
    int DevGetCloudDeviceList(int kind, std::list<CDeviceBean>& devices) const;
    int DevGetCloudDeviceList(std::list<CDeviceBean>& own, std::list<CDeviceBean>& shared,
        std::list<CDeviceBean>& ownManaged, std::list<CDeviceBean>& sharedManaged) const;
    // manage 1 brings the account's devices into the site (Cloud organisation,
    // EVENT_DEVICE_LIST_CHANGED), 0 takes them out; SVC_ERR_DEVICE_LIMIT beyond
    // CLOUD_MANAGED_LIMIT managed devices (then nothing changes).
    int DevUpdateManageState(std::list<long long>& ids, int manage);
    // The local name (alias); sync 1 also renames the device in the cloud.
    int MyCloudRenameDevice(long long id, const char* name, int sync);
    std::string MyCloudGetAlias(long long id) const;
    // Shares an own device: SVC_ERR_NOT_FOUND for an unknown account or device,
    // SVC_ERR_SHARE_WITH_SELF for the own account, SVC_ERR_INVALID_ARG for a
    // right the device does not offer or an end already past.
    int MyCloudShareDevice(long long id, const CShareDevInfo& info) const;
    int MyCloudGetShareList(std::list<CShareDevInfo>& records) const;
    // Withdraws one of the account's sharings (as MyCloudGetShareList gave it),
    // or gives back a device shared with the account.
    int MyCloudUnShareDevice(const CShareDevInfo& record) const;
    int MyCloudUnShareDevice(long long id) const;

    // Access control (records_access.h). State-changing calls need the
    // permission of their part (PERMISSION_ACS_...) while someone is logged in
    // (SVC_ERR_NO_PERMISSION).
    // Opens or closes doors, one entry per door channel, each answered in its
    // result: SVC_OK, SVC_ERR_NOT_FOUND (no such channel), SVC_ERR_INVALID_ARG
    // (not a door), the door's offline status code, SVC_ERR_NO_PERMISSION
    // (no door-control right). Each door changed gets a log record and
    // EVENT_DEVICE_DATA_CHANGED. The call itself fails (SVC_ERR_INVALID_ARG)
    // for an unknown action or an empty list.
    int DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& doors);
    // A page of the entry and exit log in time order, and the number of all
    // records that match (`total`). SVC_ERR_INVALID_ARG for a condition of
    // another field or comparison, a time that is no number, a negative count
    // or offset.
    int FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total);
    // Persons in the order they were added.
    int GetACSPersonlist(std::list<CAcsPerson>& persons);
    // SVC_ERR_INVALID_ARG for a blank name (add, change) or an unknown type,
    // SVC_ERR_NOT_FOUND for an unknown id (read, change). Changes raise
    // EVENT_ACS_PERSON_CHANGED.
    int ACSPersonCtrl(tagACSPersonType type, CAcsPerson& person);
    // One entry per person id, each answered in its result (SVC_ERR_NOT_FOUND
    // for an unknown one); the person's cards go with it.
    int BatchDeleteACSPerson(std::list<CBatchTaskResult>& persons);
    int GetACSPersonCardList(long long personId, std::list<CAcsPersonCard>& cards);
    // The card's id is written back. SVC_ERR_NOT_FOUND for an unknown person,
    // SVC_ERR_INVALID_ARG for a blank number, SVC_ERR_NAME_EXISTS for a number
    // another card has. Raises EVENT_ACS_CARD_CHANGED.
    int AddACSPersonCardInfo(long long personId, CAcsPersonCard& card);
    int DeleteACSPersonCardInfo(long long cardId);

    // ---- PTZ presets, patrol routes, recorded patrol and guard (records_ptz.h) ----
    // Every call needs a PTZ camera that is online and steerable by the user:
    // SVC_ERR_NOT_FOUND, SVC_ERR_NOT_SUPPORTED (no PTZ), SVC_ERR_NO_PERMISSION,
    // or the camera's offline status code.
    // Presets 1-255: setting one stores where the camera looks now.
    int PtzSetPreset(CHN_ID chnId, const CResourceBean& preset);
    int PtzDelPreset(CHN_ID chnId, int preset);
    int PtzSetSpeed(CHN_ID chnId, int speed); // 1 to 9
    // Routes 1-15 of 2-32 points, stays 5-1800 s over existing presets
    // (SVC_ERR_INVALID_ARG, SVC_ERR_NOT_FOUND for a missing preset). The list
    // gives number and name only, and the recorded patrol as number 0 once one
    // was recorded. Get, modify, delete and start answer SVC_ERR_ROUTE_NOT_FOUND
    // for a route that is gone; add SVC_ERR_NAME_TAKEN for a number in use.
    int PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& routes);
    int PtzGetCruise(CHN_ID chnId, CCruiseBean& route);
    int PtzAddCruise(CHN_ID chnId, CCruiseBean& route);
    int PtzModifyCruise(CHN_ID chnId, CCruiseBean& route);
    int PtzDelCruise(CHN_ID chnId, int number);
    // A running route visits its points in a loop until stopped; stopping a
    // route that does not run is no error. Starts and ends raise
    // EVENT_CRUISE_STARTED / EVENT_CRUISE_ENDED (EVENT_GROUP_PTZ).
    int PtzStartCruise(CHN_ID chnId, int number);
    int PtzStopCruise(CHN_ID chnId, int number);
    // The recorded patrol: Rec keeps the steering commands until RecStop;
    // Start replays them once. SVC_ERR_BUSY while something else runs.
    int PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track);
    // The patrol state; UpdateCruiseStatus asks the camera again, GetCruiseStatus
    // may answer from what the library knows. Both give the same here.
    int GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    int UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    // Automatic guard; idle 10-3600 s, mode 0-2.
    int PtzGetGuard(CHN_ID chnId, CWatchBean& guard);
    int PtzSetGuard(CHN_ID chnId, CWatchBean& guard);
    // GPU drawing of one window (0 off, 1 on).
    int AvGetGpuDraw(N_HWND hwnd, int& on);
    int AvSetGpuDraw(N_HWND hwnd, int on);

    // ---- Live pages: the last screen state, groups and cameras ----
    // What SetLastScreenState kept for the screen; nothing kept: SVC_ERR_NOT_FOUND
    // and the values left as they are.
    int GetLastScreenState(int screenId, int& layout, long long& viewId);
    // Asks a device for its channels again: its refresh state is 1 meanwhile,
    // and EVENT_DEVICE_DATA_CHANGED announces the start and the end.
    int DevRefreshElements(long long devId);
    // Camera groups are read and renamed through the group block above.
    // Renames a camera (video channel) to chn.name.
    int GroupSetCamera(long long chnId, CChannelBean& chn);
    // ---- Alarm history (records_alarm.h) ----
    // Raised alarms (the newest 100,000) and the alarms of the generated
    // recordings, newest first. The count form keeps the result for the
    // session's AlarmGetElement(start, count); the list form answers the
    // window cond.start, cond.count of the matching records. An item the
    // history cannot read gives SVC_ERR_INVALID_ARG.
    int AlarmQueryElement(const CAlarmQueryCond& cond, int& total);
    int AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms);
    // SVC_ERR_INVALID_ARG without a counted result or for a negative start.
    int AlarmGetElement(int start, unsigned int count, std::list<CAlarmBean>& alarms);
    int AlarmGetElement(long long alarmId, CAlarmBean& alarm);
    // Acknowledges the alarms as the logged-in user with the UTF-8 remark
    // (kept to 128 characters). An empty list gives SVC_ERR_INVALID_ARG, an
    // unknown id SVC_ERR_NOT_FOUND (nothing changes then); alarms acknowledged
    // before keep their first acknowledgement.
    int AlarmCheck(std::list<long long>& ids, const char* remark);
    // Whether the type reports the end of an alarm (a recovery).
    bool IsRecoverAlarm(long long alarmType);
    // The pictures a video alarm took; 2057 when the alarm has none.
    int AlarmFindAlarmSnapShotURL(long long sourceId, N_TIME_T alarmTime, long long alarmType,
        std::list<CAlarmSnapshotPic>& pictures);
    // Writes the picture as a JPEG file at `path` + ".jpg" (path in the local 8-bit encoding).
    int AlarmSaveSnapshotFile(std::string url, std::string path);

    // ---- Favourites, saved views and sequence resources (records_view.h, records_patrol.h) ----
    // Favourites belong to the logged-in user (SVC_ERR_NOT_LOGGED_IN without one):
    // GetCollectRoot gives the root, folders are COrgBean records of type 3 below
    // it, answered by OrgGetLogicOrgBean, OrgGetSubOrgList and (their channels, in
    // the order added, whatever the filter) DevGetLogicChannelList; they never
    // show among the logical groups. Folder changes raise EVENT_FAVOURITES_CHANGED,
    // channels joining or leaving a folder EVENT_DEVICE_DATA_CHANGED with the
    // channel (group 0). Codes: SVC_ERR_NOT_FOUND (not the user's folder or no
    // such channel), SVC_ERR_INVALID_ARG (blank name, type not 3),
    // SVC_ERR_NAME_EXISTS (a sibling folder's name), SVC_ERR_OUT_OF_RANGE (below
    // a folder of level 10; the root is level 1), SVC_ERR_FAILED (deleting a
    // folder that holds folders).
    // The new folder's id is written into `org`.
    int AddOrgInfo(COrgBean& org);
    int ModifyOrgInfo(COrgBean org); // the name only
    int BatchDeleteOrgInfo(const std::list<long long>& ids); // all or nothing; channels go with the folder
    // Channels already in the folder keep their place; an unknown one refuses the call.
    int AvAddChnsByOrg(long long folderId, const std::list<long long>& chnIds);
    int AvDelChnsByOrg(long long folderId, const std::list<long long>& chnIds);
    int AvDelOneChn(long long chnId); // from every folder of the user
    // Saved views: ViewQueryElement gives the built-in default views 1-5 (type 0)
    // first, then the custom ones (type 1). ViewGetElement: SVC_ERR_NOT_FOUND for
    // any other id. Add writes the new id (above 2^32) and type 1 into the
    // record; default views cannot change (SVC_ERR_NOT_SUPPORTED). A blank name,
    // a layout outside 0-20 or a pane outside 0-63: SVC_ERR_INVALID_ARG.
    // Sequence resources: 1-256 channels (SVC_ERR_INVALID_ARG), interval 5-300
    // seconds (SVC_ERR_OUT_OF_RANGE); new ids above 2^32. Batch calls answer 0
    // and fill each entry's result (SVC_ERR_NOT_FOUND for an unknown id).
    // Changes raise EVENT_VIEWS_CHANGED (EVENT_GROUP_VIEW) and
    // EVENT_SEQUENCES_CHANGED (EVENT_GROUP_SEQUENCE). A channel removed from the
    // site stays in views, sequences and favourites.
    int ViewGetElement(long long id, CViewBean& view);
    int ViewAddElement(CViewBean& view);
    int ViewModifyElement(CViewBean& view);
    int ViewDelElements(std::list<CBatchTaskResult>& items);
    int PatrolAddElement(CPatrolBean& patrol);
    int PatrolModifyElement(CPatrolBean& patrol);
    int PatrolDelElements(std::list<CBatchTaskResult>& items);
    int PatrolEnable(int enable, std::list<CBatchTaskResult>& items);
    // Voice: broadcast and the voice-state observers (records_video.h). Every
    // change of the voice state is pushed whole to each attached observer on
    // the event thread; AvDetachVoiceTalkManager returns once no call-back for
    // the observer runs or will run (also from inside its own call-back). One
    // voice connection: a broadcast start replaces a talk, a talk start
    // replaces a broadcast. Broadcast lists take BROADCAST_CHANNEL_LIMIT
    // channels (SVC_ERR_BROADCAST_LIMIT beyond); each channel is answered in
    // the state's lstBroadcast (SVC_ERR_CHANNEL_OFFLINE, SVC_ERR_NO_PERMISSION
    // for a channel without the broadcast right, SVC_ERR_NOT_SUPPORTED for one
    // that is no audio channel).
    int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    int AvStartBroadcast(std::list<long long> channels);
    int AvModifyBroadcast(std::list<long long> channels);
    int AvStopBroadcast(); // 0 also when none runs
    int AvCtrlBroadcastVoice(long long chnId, int on); // the channel's AUDIO_FLAG_OPEN
    int AvRefreshBroadcastStatus(); // pushes the state again

    // ---- Camera configuration: a video channel's image and encoding (records_camcfg.h) ----
    // Kept by the channel's device (with the site); a channel holds the defaults of
    // its kind until written. An offline device or channel answers its status
    // code, an unknown or non-video channel SVC_ERR_NOT_FOUND. Image values are
    // 0-255 and the rotation 0-5 (else SVC_ERR_INVALID_ARG); written values show
    // in the channel's live pictures. A stream value that the capability does not
    // offer and the stream does not already hold, or a list whose count or stream
    // types differ from the held one, is refused with SVC_ERR_INVALID_ARG; the
    // selector and reserved words and the device's own records stay as held.
    int DevGetImageInfo(CHN_ID chnId, CImageBean& image);
    int DevSetImageInfo(CHN_ID chnId, CImageBean& image);
    int DecGetEncodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& capability);
    int DevGetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& streams);
    int DevSetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& streams);
    // On-screen display (records_osd.h), kept like the image values and drawn
    // into the channel's pictures. A write is refused with SVC_ERR_INVALID_ARG
    // for another area or slot count, a position outside 0-9999, a content
    // type, format id, font size or alignment neither offered nor already
    // held, or a text that is not zero-terminated UTF-8; the areas' second
    // word stays as held. A camera without OSD answers SVC_ERR_NOT_SUPPORTED
    // to the writes.
    int DecGetOsdCapability(CHN_ID chnId, tagOsdCapabilities& capability);
    int DevGetOsdContentInfo(CHN_ID chnId, tagOsdContent& contents);
    int DevSetOsdContentInfo(CHN_ID chnId, tagOsdContent& contents);
    int DevGetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& style);
    int DevSetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& style);
    // The preview areas of a window: the library keeps the address (nullptr
    // forgets it; so does AvStopPlay) and, on the UI thread whenever it paints
    // the window, draws each shown area with text and sizes its rectangle.
    int AvSetOSDAreaRect(N_HWND hwnd, COSDArea (*areas)[OSD_PREVIEW_AREAS]);

    // ---- People counting (records_passenger.h) ----
    // Starts counting the condition's channels over its range in the library;
    // the handle identifies the search until AvStopTrafficSearch. Known video
    // channels, a unit of tagTrafficTimeUnit, begin before end and at most
    // TRAFFIC_MAX_UNITS units, else SVC_ERR_INVALID_ARG and no search.
    int AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle);
    // The share of the channels counted so far, 0 to 100.
    int AvGetTreafficSearchPro(long long handle, unsigned int& percent);
    // One record per channel counted so far, in the condition's order.
    int AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& data);
    // Ends the search; its handle is unknown afterwards (SVC_ERR_NOT_FOUND).
    int AvStopTrafficSearch(long long handle);
    // ---- E-maps (records_emap.h) ----
    // Maps, hot zones and hot spots, kept with the site; ids above 2^32. A real
    // change raises EVENT_EMAP_CHANGED (EVENT_GROUP_EMAP) with the map that holds
    // the element (0 for root maps); a change that changes nothing raises
    // nothing. Codes: SVC_ERR_NOT_FOUND (unknown element, map, parent or
    // picture), SVC_ERR_INVALID_ARG (empty name, unknown kind, a hot spot given
    // where a map is meant or the other way), SVC_ERR_OUT_OF_RANGE (a map below
    // a map of layer EMAP_MAX_LAYER), SVC_ERR_EMAP_NAME_EXISTS (a sibling map's
    // name).
    int EmapGetElement(long long id, CEmapPointBean& point);
    // The map with its view and the elements on it.
    int EmapGetElement(long long id, CEmapBean& map);
    // The elements on a map (0: the root maps), in the order added; empty for a hot spot.
    int EmapGetHotZone(long long mapId, std::list<CEmapPointBean>& points);
    // point.id must be -1; the new element takes the next id (not written back).
    int EmapAddElement(CEmapPointBean& point);
    // Every field but the kind, the parent and the layer.
    int EmapModifyElement(CEmapPointBean& point);
    // Maps with everything below them / hot spots; each entry answered in its
    // result (SVC_ERR_NOT_FOUND, SVC_ERR_INVALID_ARG for the other kind); the
    // call fails only for an empty list.
    int EmapDelHotZones(std::list<CBatchTaskResult>& maps);
    int EmapDelHotPoints(std::list<CBatchTaskResult>& points);
    // The hot spot of a channel (by channel, or by its cloud device's register code).
    int EmapGetRelatedPoint(long long chnId, CEmapPointBean& point);
    // The view kept for a map; raises nothing, written to the site file soon after.
    int EmapModifyMapPos(long long mapId, int hPos, int vPos, int zoom);
    // Uncleared alarms of a hot spot's channel, or of every hot spot below a
    // map, newest first. Alarms of a placed channel raise EVENT_EMAP_ALARM.
    int EmapGetRelatedAlarm(long long id, std::list<long long>& alarmIds);
    // Clears them; raises EVENT_EMAP_ALARM.
    int EmapClearAlarm(long long id);
    // Map pictures. Add copies pic.LocalFileName (JPEG, PNG or BMP of at most
    // EMAP_MAX_PICTURE_BYTES whose size is checked before decoding) into the data
    // folder under a new file name and fills id, fileName and LocalFileName (the
    // copy); the chosen file is never read again. SVC_ERR_FILE_MISSING,
    // SVC_ERR_IMAGE_TOO_LARGE (file or dimensions), SVC_ERR_IMAGE_UNREADABLE,
    // SVC_ERR_FILE_WRITE (the copy failed; nothing kept).
    int PicAddElement(CEmapPic& pic);
    int PicGetElement(long long id, CEmapPic& pic);
    int PicQueryElement(std::list<CEmapPic>& pics); // in the order added
    // Each entry answered in its result; a deleted picture takes its file and
    // every map drawn on it (with everything below) along.
    int PicDelElements(std::list<CBatchTaskResult>& pics);
    // A device's sub-devices: its video channels (id = channel id, lDevId and
    // parentDevId the device); a device without video gives its alarm inputs,
    // alarm points and doors. SVC_ERR_NOT_FOUND for an unknown device.
    int GetSubDevList(long long devId, std::list<CDeviceBean>& subDevices);
    // The cameras (video channels) of an organisation; flag bit 1 also those of
    // the organisations below it, bit 2 names a logical group (whose ids are
    // numbered apart from the organisations').
    int GroupGetCameraList(long long orgId, std::list<CCameraBean>& cameras, int flag);
    // ---- Face libraries and monitoring (records_face.h) ----
    // Adds the attributes (ids 1 to FACE_CUSTOM_PROPERTY_COUNT) the site lacks;
    // stored ones keep their names and flags.
    int InitCustomProperty(std::list<CCustomProperty>& properties);
    int GetAllCustomProperty(std::list<CCustomProperty>& properties); // by id
    int FaceGetPropertyInfo(long long id, CCustomProperty& property);
    // Name (1 to 20 characters) and flag; EVENT_FACE_PROPERTY_CHANGED.
    int FaceEditProperty(const CCustomProperty& property);
    // Libraries of a type in the order added. Names are unique per type
    // (SVC_ERR_NAME_EXISTS); one a task uses cannot be deleted
    // (SVC_ERR_FACE_LIB_IN_USE). Changes raise EVENT_FACE_LIB_CHANGED.
    int FaceGetLib(int type, std::list<CFaceLibInfo>& libs);
    int FaceGetLibInfo(long long id, CFaceLibInfo& lib);
    int FaceAddLib(CFaceLibInfo& lib); // fills id
    int FaceEditLib(const CFaceLibInfo& lib); // the name
    int FaceDeleteLib(long long id); // with its members
    // Non-zero when an enabled or disabled monitoring task uses the library / camera.
    int isFaceLibMonitor(long long libId);
    int isFaceChnMonitor(long long chnId);
    // A page of a library's members in the order added, photos included, and
    // their number. An unknown library (-1 included) gives an empty page.
    int FaceQueryLib(long long libId, const CFaceMemberQueryCond& cond, int& total, std::list<CFaceInfo>& members);
    // Members of a library a task uses are read-only (SVC_ERR_FACE_LIB_IN_USE).
    // Edit keeps the stored photo; EVENT_FACE_MEMBER_CHANGED after each change.
    int FaceEditInfo(long long libId, const CFaceInfo& info);
    // Checks info.photoData before an import: a JPEG or PNG whose size, read
    // before decoding, is within FACE_MAX_PHOTO_SIDE and whose bytes are within
    // FACE_MAX_PHOTO_BYTES (SVC_ERR_IMAGE_TOO_LARGE), and that decodes
    // (SVC_ERR_IMAGE_UNREADABLE).
    int FaceProcessPic(CFaceInfo& info);
    // Adds a member (name and ID number required, ID number unique in the
    // library: SVC_ERR_FACE_ID_EMPTY, SVC_ERR_FACE_ID_EXISTS); fills info.id.
    int FaceImport(long long libId, CFaceInfo& info);
    // Each entry answered in its result.
    int FaceDelete(long long libId, std::list<CBatchTaskResult>& members);
    // Monitoring tasks of a library type in the order added; every change
    // raises EVENT_FACE_TASK_CHANGED. Add and modify check the name (1 to 20
    // characters), the threshold (1 to 100), the period (end after start), the
    // library (of the task's type) and the cameras (at least one video
    // channel, none in another task: SVC_ERR_FACE_CAMERA_IN_USE).
    int FaceGetTaskList(int libType, std::list<CFaceTaskInfo>& tasks);
    int FaceGetTaskInfo(long long id, CFaceTaskInfo& task);
    int FaceAddTaskInfo(CFaceTaskInfo& task); // fills id
    int FaceModifyTaskInfo(const CFaceTaskInfo& task);
    int FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& tasks);
    // Events of a channel for a pane: a subscribed face channel raises
    // EVENT_FACE_SNAP and, under an enabled task in its period, EVENT_FACE_ALARM.
    // Subscribe and unsubscribe answer non-zero when the subscribed channels
    // changed (a channel gained or lost its last pane), 0 otherwise.
    int SmartSubscribe(tagSmartSubscribeInfo kind, long long chnId, N_HWND hwnd);
    int SmartUnsubscribe(tagSmartSubscribeInfo kind, N_HWND hwnd);
    int SmartSubscribeGetList(tagSmartSubscribeInfo kind, std::list<long long>& chnIds); // ascending
    int SmartSubscribeClear();
    // A stored alarm record of the type, complete.
    int FaceGetAlarmDetial(long long id, tagFaceLibType type, CFaceAlarmLogInfo& alarm);
    // Stored records of a type (tagFaceRecordType): counts those the condition
    // matches (items ALARM_FIELD_TIME with QUERY_OP_TIME_FROM/_TO/_END,
    // ALARM_FIELD_TYPE equal, ALARM_FIELD_SOURCE and the member's name 11, ID
    // number 12, date of birth 14 by QUERY_OP_TEXT_MATCH, gender 13 equal;
    // anything else SVC_ERR_INVALID_ARG) and keeps the result, newest first,
    // for this session and type until the next count of that type.
    int FaceAlarmQueryElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type, int& total);
    // Replaces the list with the slice of the kept result, pictures included;
    // past its end or before any count: an empty list and 0.
    int FaceAlarmGetElement(int start, int count, const tagFaceRecordType& type, std::list<CFaceAlarmLogInfo>& list);
    // Fills the record's whole snapshot (found by its id).
    int FaceGetBigPicSingle(CFaceAlarmLogInfo& record);
    // ---- Vehicle watch lists and records (records_vehicle.h) ----
    // Watch-list tasks in the order added; every change raises
    // EVENT_VEHICLE_TASK_CHANGED. Add and modify check the name, the plate
    // (a prefix of VehicleGetPlateProvince first), the cause (0 to 4), the
    // period and the photo (at most VEHICLE_MAX_PHOTO_BYTES, a JPEG, PNG or BMP
    // that decodes); an empty photo on modify removes it.
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks);
    int VehicleGetTaskInfo(long long id, CVehicleTaskInfo& task);
    int VehicleAddTaskInfo(CVehicleTaskInfo& task); // fills nTaskId
    int VehicleModifyTaskInfo(CVehicleTaskInfo& task);
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& tasks); // each entry answered
    int VehicleGetPlateProvince(std::list<std::string>& prefixes); // UTF-8, display order
    // Counts the records of the type matching the condition (tagVehicleQueryField)
    // and keeps them, newest first, as the session's result of the type.
    int VehicleRecordQueryElement(const CAlarmQueryCond& cond, tagVehicleRecordType type, int& total);
    // Replaces `records` with a window of that result, plate pictures included.
    int VehicleRecordGetElement(int start, int count, tagVehicleRecordType type, std::list<CVehicleRecordLogInfo>& records);
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record); // fills baBigPic
    int VehicleGetConPicSingle(CVehicleRecordLogInfo& record); // fills baConPic: the task's photo
    // One observer on several groups.
    int AttachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups);
    int DetachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups);

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;
};

// Convenience for client code: the calling file and line, the current process and thread.
#define ORVANE_LOG(level, ...)                                                           \
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()), \
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()),   \
                            (level), __FILE__, __LINE__, __VA_ARGS__)
