#include "sim_oprules.h"

#include "permission_table.h"
#include "records_playback.h"
#include "sim_core.h"

namespace sim {
namespace {

constexpr OpSession kSession = OpSession::Required;
constexpr OpSession kIfLoggedIn = OpSession::Optional;
constexpr OpSession kLogin = OpSession::None;
constexpr OpResource kNone = OpResource::None;
constexpr OpResource kChannel = OpResource::Channel;
constexpr OpResource kDevice = OpResource::Device;
constexpr int kDevices = PERMISSION_ID_DEVICE_MANAGEMENT;
constexpr int kWalls = PERMISSION_ID_QV_WALL;

} // namespace

const std::vector<OpRule>& OpRules()
{
    // operation, selector, session, permission, resource, log type, module, text [, text on failure]
    static const std::vector<OpRule> rules {
        // Sessions.
        { "SessionLogin", kAnySelector, kLogin, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 0, 1 },
        { "SessionLogout", kAnySelector, kSession, kNoPermission, kNone, LOG_TYPE_LOGIN, LOG_MODULE_LOGIN, 2 },
        // Client configuration by record. Which fields need the client
        // configuration right is the configuration's own affair (sim_clientcfg):
        // some are every operator's, and the login dialog writes before a login.
        { "SetSysConfig", 0, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 102 },
        { "SetSysConfig", 1, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 103 },
        { "SetSysConfig", 2, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 104 },
        { "SetSysConfig", 3, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 105 },
        { "SetSysConfig", 100, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 106 },
        { "SetSysConfig", 101, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 107 },
        { "SetSysConfig", 102, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 108 },
        { "SetSysConfig", 200, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 109 },
        { "SetSysConfig", 201, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 110 },
        { "SetSysConfig", 202, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 111 },
        { "SetSysConfig", 901, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 113 },
        { "ResetSysConfig", kAnySelector, kIfLoggedIn, PERMISSION_ID_CLIENT_CONFIG, kNone, LOG_TYPE_CONFIG, LOG_MODULE_SYSCONFIG, 40 },
        // Users.
        { "UserAddElement", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, LOG_TYPE_CONFIG, LOG_MODULE_USER, 9 },
        { "UserModifyElement", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, LOG_TYPE_CONFIG, LOG_MODULE_USER, 11 },
        { "UserDelElements", kAnySelector, kSession, PERMISSION_ID_USER_MANAGEMENT, kNone, LOG_TYPE_CONFIG, LOG_MODULE_USER, 10 },
        // Recording schedules.
        { "CameraSetLocalRecordPlan", kAnySelector, kIfLoggedIn, PERMISSION_ID_RECORD_SCHEDULE, kChannel, LOG_TYPE_CONFIG, LOG_MODULE_STORAGE, 79 },
        { "CopyRecplan", kAnySelector, kIfLoggedIn, PERMISSION_ID_RECORD_SCHEDULE, kNone, LOG_TYPE_CONFIG, LOG_MODULE_STORAGE, 79 },
        { "TempModifyElement", kAnySelector, kIfLoggedIn, PERMISSION_ID_RECORD_SCHEDULE, kNone, LOG_TYPE_CONFIG, LOG_MODULE_STORAGE, 82 },
        // Channels.
        { "PtzGetPresetList", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzGotoPreset", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_PTZ, 63 },
        { "AvPlayLive", kAnySelector, kIfLoggedIn, PERMISSION_ID_LIVE_VIEW, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 42 },
        { "AvSnapshot", kAnySelector, kIfLoggedIn, PERMISSION_ID_SNAPSHOT, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 52 },
        { "AvStartIntercom", kAnySelector, kIfLoggedIn, PERMISSION_ID_TWO_WAY_AUDIO, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 59 },
        { "PtzSetCommand", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzSetPreset", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzDelPreset", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzAddCruise", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzModifyCruise", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzDelCruise", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzStartCruise", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzStopCruise", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzRecordCruiseTrackRec", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzRecordCruiseTrackRecStop", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzRecordCruiseTrackStart", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzRecordCruiseTrackStop", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzRecordCruiseTrackDel", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "PtzSetGuard", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "GroupSetCamera", kAnySelector, kIfLoggedIn, kNoPermission, kChannel, kNotLogged, 0, 0 },
        { "AvAreaZoom", kAnySelector, kIfLoggedIn, PERMISSION_ID_PTZ, kChannel, kNotLogged, 0, 0 },
        { "SetImageEnhanceInfo", kAnySelector, kIfLoggedIn, PERMISSION_ID_DEVICE_CONFIG, kChannel, kNotLogged, 0, 0 },
        // Recordings (the selector is the record source).
        { "AvSearchRecord", RECORD_SRC_LOCAL, kIfLoggedIn, PERMISSION_ID_LOCAL_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSearchRecord", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSmartRecordSearch", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvSearchPassengerFlow", kAnySelector, kIfLoggedIn, PERMISSION_ID_PEOPLE_COUNTING, kNone, kNotLogged, 0, 0 },
        { "AvRecordPlay", RECORD_SRC_LOCAL, kIfLoggedIn, PERMISSION_ID_LOCAL_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvRecordPlay", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvPlayTransByTime", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvAddChnTag", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvModifyTagName", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvDeleteTag", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvAddRecordLock", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvDeleteReordLock", kAnySelector, kIfLoggedIn, PERMISSION_ID_PLAYBACK, kChannel, kNotLogged, 0, 0 },
        { "AvRecordStartDownload", kAnySelector, kIfLoggedIn, PERMISSION_ID_DOWNLOAD, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 50 },
        { "AvRecordReDownload", kAnySelector, kIfLoggedIn, PERMISSION_ID_DOWNLOAD, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 50 },
        { "AvStartRecord", kAnySelector, kIfLoggedIn, PERMISSION_ID_LOCAL_RECORD, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 53 },
        { "AvStopRecord", kAnySelector, kIfLoggedIn, kNoPermission, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 54 },
        { "AvStartManualRec", kAnySelector, kIfLoggedIn, kNoPermission, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 55 },
        { "AvStopManualRec", kAnySelector, kIfLoggedIn, kNoPermission, kChannel, LOG_TYPE_OPERATION, LOG_MODULE_VIDEO, 56 },
        // Alarm history.
        { "AlarmCheck", kAnySelector, kSession, PERMISSION_ID_ALARM_ACK, kNone, kNotLogged, 0, 0 },
        // Device alarm linkage and alarm inputs.
        { "AlarmSetLink", kAnySelector, kIfLoggedIn, PERMISSION_ID_ALARM_CONFIG, kNone, kNotLogged, 0, 0 },
        { "CopyAlarmCfg", kAnySelector, kIfLoggedIn, PERMISSION_ID_ALARM_CONFIG, kNone, kNotLogged, 0, 0 },
        { "DevSetAlarmInputConfig", kAnySelector, kIfLoggedIn, PERMISSION_ID_ALARM_CONFIG, kNone, kNotLogged, 0, 0 },
        // Device management: registration, changes, restarts, discovery's address changes.
        { "DevAddElement", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 3 },
        { "DevModifyElement", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 4 },
        { "DevDelElements", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 5 },
        { "DevRebootSystem", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "DevOnvifModifyIpAddr", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 4 },
        { "DevSyncTime", kAnySelector, kIfLoggedIn, PERMISSION_ID_TIME_SYNC, kDevice, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 75 },
        { "DevGotoRemoteConfig", kAnySelector, kIfLoggedIn, PERMISSION_ID_DEVICE_CONFIG, kDevice, kNotLogged, 0, 0 },
        // E-maps (the selector: 0 a root map, 1 a hot zone, 2 a hot spot) and map pictures.
        { "EmapAddElement", 0, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 92 },
        { "EmapAddElement", 1, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 99 },
        { "EmapAddElement", 2, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 95 },
        { "EmapModifyElement", 0, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 94 },
        { "EmapModifyElement", 1, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 101 },
        { "EmapModifyElement", 2, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 97 },
        { "EmapDelHotZones", kAnySelector, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 100 },
        { "EmapDelHotPoints", kAnySelector, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, LOG_TYPE_CONFIG, LOG_MODULE_EMAP, 96 },
        { "EmapClearAlarm", kAnySelector, kIfLoggedIn, kNoPermission, kNone, LOG_TYPE_OPERATION, LOG_MODULE_EMAP, 98 },
        { "PicAddElement", kAnySelector, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, kNotLogged, 0, 0 },
        { "PicDelElements", kAnySelector, kIfLoggedIn, PERMISSION_ID_EDIT_EMAP, kNone, kNotLogged, 0, 0 },
        // Camera groups.
        { "GroupAddElement", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 6 },
        { "GroupModifyElement", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 7 },
        { "GroupDelElement", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 8 },
        { "GroupImportCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 7 },
        { "GroupDeleteCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 7 },
        { "GroupSetCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 4 },
        // Network keyboard tables.
        { "NetKBSetCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBModifyCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBRemoveCamera", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBSetRTWall", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBModifyRTWall", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "NetKBRemoveRTWall", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        // Cloud devices: managing brings them into the site or takes them out.
        { "DevUpdateManageState", 1, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 3 },
        { "DevUpdateManageState", 0, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 5 },
        { "MyCloudRenameDevice", kAnySelector, kIfLoggedIn, kDevices, kNone, LOG_TYPE_CONFIG, LOG_MODULE_DEVICE, 4 },
        { "MyCloudShareDevice", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        { "MyCloudUnShareDevice", kAnySelector, kIfLoggedIn, kDevices, kNone, kNotLogged, 0, 0 },
        // Video walls: windows of the current scene and what they play.
        { "VideoWallAddSceneWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditSceneWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelSceneWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetLayer", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetLayout", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetLocked", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallMaxWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallMaxSubWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallRealPlay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStartLive", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopPlay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopLinkLive", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallPlaybackByTime", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopPlayback", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSubWndBindChn", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "AvPlayTransByWnd", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStartSeqDisplay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallPauseSeqDisplay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallResumeSeqDisplay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallStopSeqDisplay", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetGroupPatrolStatus", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddSceneWnds", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddLED", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditLED", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelLED", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallLEDSetEnable", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallAddWall", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallEditWall", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelWall", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetScreenCtrlInfo", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallSetTimingSwitchInfo", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallManualSwitchPower", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelaySwitchPower", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
        { "VideoWallDelDelaySwitchPower", kAnySelector, kIfLoggedIn, kWalls, kNone, kNotLogged, 0, 0 },
    };
    return rules;
}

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

std::string AuditChannelName(long long chnId)
{
    CChannelBean chn;
    return SimCore::Instance().Site().Channel(chnId, chn) == SVC_OK ? chn.name : std::to_string(chnId);
}

long long AuditWindowChannel(unsigned long long hwnd)
{
    CPlayStatusBean status;
    return SimCore::Instance().Video().Status(hwnd, status) == SVC_OK && status.chnId > 0 ? status.chnId : 0;
}

OpCall OpCall::OnWindow(unsigned long long hwnd)
{
    const long long chnId = AuditWindowChannel(hwnd);
    return OnResource(chnId, chnId > 0 ? AuditChannelName(chnId) : std::string());
}

OpCall OpCall::OnResource(long long id, std::string p1, std::string p2)
{
    OpCall call;
    call.resource = id;
    call.param1 = std::move(p1);
    call.param2 = std::move(p2);
    return call;
}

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

OpAudit::OpAudit(const char* op, OpCall call)
    : m_op(op ? op : "")
    , m_call(std::move(call))
{
}

bool OpAudit::Caller(SimUser& user) const
{
    if (!m_haveCaller)
        return false;
    user = m_caller;
    return true;
}

int OpAudit::Check()
{
    SimCore& core = SimCore::Instance();
    m_rule = FindOpRule(m_op, m_call.selector);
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
    if (!m_rule || m_rule->session == OpSession::None)
        return 0;
    if (!m_haveCaller) {
        if (m_rule->session == OpSession::Optional)
            return 0;
        return Finish(SVC_ERR_NOT_LOGGED_IN);
    }
    if (m_call.resource > 0) {
        CDeviceBean dev;
        const long long devId = CChannelBean::DevIdOf(m_call.resource);
        if (core.Site().Device(devId, dev) == SVC_OK)
            m_devName = dev.name;
    }
    if (m_rule->permissionId == kNoPermission)
        return 0;
    // No resource named (an idle window): the operation gives its own answer.
    if (m_rule->resource != OpResource::None && m_call.resource <= 0)
        return 0;
    const PermissionDef* def = FindPermission(m_rule->permissionId);
    bool allowed = false;
    if (def) {
        switch (m_rule->resource) {
        case OpResource::Channel: {
            CChannelBean chn;
            if (core.Site().Channel(m_call.resource, chn) == SVC_OK)
                allowed = UserCoversChannel(m_caller, def->id, chn);
            else
                allowed = UserCovers(m_caller, def->id, PERMISSION_VARIANT_CAMERA, m_call.resource);
            break;
        }
        case OpResource::Device:
            allowed = UserCovers(m_caller, def->id, PERMISSION_VARIANT_DEVICE, m_call.resource);
            break;
        case OpResource::None:
            allowed = UserHoldsNumber(m_caller, def->numbers[0])
                || (def->numbers[1] >= 0 && UserHoldsNumber(m_caller, def->numbers[1]));
            break;
        }
    }
    return allowed ? 0 : Finish(SVC_ERR_NO_PERMISSION);
}

void OpAudit::Record(int result, std::string param1, std::string param2)
{
    m_entries.push_back({ result, std::move(param1), std::move(param2) });
}

void OpAudit::SetParams(std::string param1, std::string param2)
{
    m_call.param1 = std::move(param1);
    m_call.param2 = std::move(param2);
}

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
            Log(entry.result, entry.p1, entry.p2);
    }
    return result;
}

void OpAudit::Log(int result, const std::string& p1, const std::string& p2)
{
    LogRecord record;
    record.type = m_rule->logType;
    record.module = m_rule->logModule;
    record.result = result;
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
