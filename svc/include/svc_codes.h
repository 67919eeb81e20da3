#pragma once
// Codes of the service library: operation results, device status codes,
// event groups and event types. The client's texts for the results are in
// its TxtErrCode table, keyed by the same numbers.

// Results of CServiceManager operations: 0 for success, else one of these
// (or another code of the TxtErrCode table).
constexpr int SVC_OK = 0;
constexpr int SVC_ERR_FAILED = 1;
constexpr int SVC_ERR_INVALID_ARG = 2;
constexpr int SVC_ERR_SYSTEM = 3;
constexpr int SVC_ERR_NOT_SUPPORTED = 4; // also: an unknown or read-only configuration id
constexpr int SVC_ERR_NO_MEMORY = 5;
constexpr int SVC_ERR_IO = 6; // a file could not be read or written
constexpr int SVC_ERR_NAME_EXISTS = 7;
constexpr int SVC_ERR_NOT_FOUND = 8; // no such object (id, file, sub-type)
constexpr int SVC_ERR_TIMEOUT = 9;
constexpr int SVC_ERR_NOT_MATCH = 10;
constexpr int SVC_ERR_BUSY = 11; // the task is being processed; try again later
constexpr int SVC_ERR_SERVER_BUSY = 13;
constexpr int SVC_ERR_OUT_OF_RANGE = 14;
constexpr int SVC_ERR_DEVICE_LIMIT = 19; // no more devices of the kind may be registered
// DevCheckExist's answer for an address that is registered.
constexpr int DEVICE_CHECK_REGISTERED = SVC_ERR_NAME_EXISTS;

constexpr int SVC_ERR_DEVICE_OFFLINE = 2005; // "Disconnected."; also a device's offline status
constexpr int SVC_ERR_CAMERA_NOT_FOUND = 2019; // no such camera (channel) to play
constexpr int SVC_ERR_WRONG_DEVICE_PASSWORD = 2009; // the device refused the user name or password
constexpr int SVC_ERR_DEVICE_IP_CONFLICT = 2010; // another device answers at the address
constexpr int SVC_ERR_CHANNEL_OFFLINE = 2020; // "Camera offline."; also a channel's offline status
constexpr int SVC_ERR_NOT_LOGGED_IN = 2023; // no session: "The user is offline."
constexpr int SVC_ERR_NO_PERMISSION = 2026;
constexpr int SVC_ERR_ADDRESS_REGISTERED = 2032; // a device at the address is already registered
constexpr int SVC_ERR_NAME_TAKEN = 2033; // "The name already exists." (groups)
constexpr int SVC_ERR_REGISTER_CODE_UNKNOWN = 2037; // no cloud device has the register code
constexpr int SVC_ERR_DEVICE_REGISTERED = 2038; // the cloud device belongs to an account already
constexpr int SVC_ERR_SHARE_WITH_SELF = 2052; // a cloud device shared to its own account
constexpr int SVC_ERR_KEYBOARD_CAMERA_NUMBER = 2053; // a camera's keyboard number is taken or out of range
constexpr int SVC_ERR_KEYBOARD_WINDOW_NUMBER = 2055; // a wall's keyboard number is taken or out of range
constexpr int SVC_ERR_SERVER_UNREACHABLE = 2035;
constexpr int SVC_ERR_MAIL_SERVER = 2040; // no usable SMTP server
constexpr int SVC_ERR_MAIL_AUTH = 2041; // SMTP authentication failed or lacks name or password
constexpr int SVC_ERR_MAIL_RECIPIENT = 2042; // no valid recipient, or a malformed address
constexpr int SVC_ERR_USER_LOCKED = 2061;

constexpr int SVC_ERR_NO_SUCH_STREAM = 5004; // the camera has no stream of that number
constexpr int SVC_ERR_FILE_STATUS = 5008; // a file or folder is missing or cannot be examined
constexpr int SVC_ERR_WRONG_CREDENTIALS = 5013; // wrong user name or password
constexpr int SVC_ERR_REQUEST_TIMEOUT = 5023; // "Request timed out."
constexpr int SVC_ERR_USER_EXISTS = 5072; // an account of that name exists
constexpr int SVC_ERR_LAST_SUPER_ADMIN = 5107; // the last Super Administrator stays
constexpr int SVC_ERR_KEEP_ALIVE = 5014; // the session's keep-alive (push subscription) failed
constexpr int SVC_ERR_CONFIG_INVALID = 5034; // an imported configuration file is unreadable
constexpr int SVC_ERR_VOICE_BUSY = 5035; // the one voice connection is taken or still changing
constexpr int SVC_ERR_BROADCAST_LIMIT = 5096; // more channels than one broadcast takes
constexpr int SVC_ERR_INVALID_IP = 5045; // "Invalid IP."
// The library's second code for a wrong user name or password.
constexpr int SVC_ERR_WRONG_CREDENTIALS_ALT = 5092;
constexpr int SVC_ERR_DISK_FULL = 8007; // too little free room for what is to be written
constexpr int SVC_ERR_FILE_WRITE = 8010; // a file or folder cannot be written

// CDeviceBean::status and CChannelBean::status: these codes mean online; any
// other code means offline, the code being the reason (a result code such as
// SVC_ERR_DEVICE_OFFLINE or SVC_ERR_CHANNEL_OFFLINE).
constexpr int DEVICE_STATUS_ONLINE = 0;
constexpr int DEVICE_STATUS_ONLINE_SERVER_MODE = 2014;
constexpr int DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED = 5095;

inline bool IsOnlineStatus(int status)
{
    return status == DEVICE_STATUS_ONLINE || status == DEVICE_STATUS_ONLINE_SERVER_MODE
        || status == DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED;
}

// Event groups an observer attaches to (AttachServiceEvent), named after what
// they carry; the comment names the client's subscribers.
enum tagEventGroup {
    EVENT_GROUP_DEVICE = 0, // devices and channels: trees, device pages, groups, favourites
    EVENT_GROUP_BROADCAST = 1,
    EVENT_GROUP_DECODER = 2, // decoder trees, wall configuration
    EVENT_GROUP_ALARM_SOUND = 3, // alarms with sound texts: the main window
    EVENT_GROUP_ALARM_LIVE = 4, // alarm live-view pop-up
    EVENT_GROUP_ALARM_LINKAGE = 5, // failed alarm linkage actions: the main window
    EVENT_GROUP_POP_ALARM = 6, // alarm traps: the pop-up alarm list
    EVENT_GROUP_WALL_RES = 7, // wall resource panels
    EVENT_GROUP_SESSION = 8, // the server ended the session: the login dialog
    EVENT_GROUP_EMAP = 9,
    EVENT_GROUP_VIEW = 10,
    EVENT_GROUP_SEQUENCE = 11,
    EVENT_GROUP_ALARM_CFG = 12, // alarm configuration, alarm task tree
    EVENT_GROUP_VIDEO = 13, // play state of video panes
    EVENT_GROUP_LIVE = 14, // recording notifications of the live pages
    EVENT_GROUP_TASK = 15, // the task window
    EVENT_GROUP_PTZ = 16, // patrol state of the PTZ panel
    EVENT_GROUP_ACCESS = 17, // access-control persons
    EVENT_GROUP_18 = 18, // not used by the client
    EVENT_GROUP_FACE_LIB = 19,
    EVENT_GROUP_FACE_ALARM = 20,
    EVENT_GROUP_FACE_TASK = 21,
    EVENT_GROUP_SERVICE = 22, // service errors and batch results: the main window
    EVENT_GROUP_PUSH = 23, // push subscription renewal: the login dialog
    EVENT_GROUP_VEHICLE = 24,
    EVENT_GROUP_VEHICLE_TASK = 25,
    EVENT_GROUP_LOG = 26,
    EVENT_GROUP_COUNT = 27
};

// Event types: CEventBean::type, the first integer of an event, by group.
// The payload of each is described in records_event.h.
// EVENT_GROUP_DEVICE
constexpr int EVENT_DEVICE_STATUS_CHANGED = 0;
constexpr int EVENT_DEVICE_LIST_CHANGED = 34; // a device added or removed
constexpr int EVENT_DEVICE_DATA_CHANGED = 35; // devices or channels changed
constexpr int EVENT_FAVOURITES_CHANGED = 36; // favourites folders added, renamed or removed
constexpr int EVENT_CLOUD_DEVICES_CHANGED = 2; // the cloud account's devices or sharings changed
constexpr int EVENT_GROUP_LIST_CHANGED = 36; // camera groups added, renamed away or deleted
constexpr int EVENT_DEVICE_CHANNELS_FULL = 94; // no more channels can be bound
constexpr int EVENT_ALARM_LINK_CHANGED = 38; // a device's alarm linkage was written
// EVENT_GROUP_ALARM_SOUND
constexpr int EVENT_ALARM_SOUND_TEXTS = 43;
// EVENT_GROUP_ALARM_LINKAGE
constexpr int EVENT_ALARM_PRESET_FAILED = 13; // moving a camera to its alarm preset failed
constexpr int EVENT_ALARM_OUTPUT_FAILED = 14; // triggering an alarm output failed
// EVENT_GROUP_POP_ALARM
constexpr int EVENT_ALARM_TRAP = 9; // an alarm that asks for an alarm mail
// EVENT_GROUP_SESSION
constexpr int EVENT_SESSION_ENDED = 51; // log in again
constexpr int EVENT_USERS_CHANGED = 57; // user accounts added, changed or deleted, by any client
// EVENT_GROUP_VIDEO
constexpr int EVENT_PLAY_STATE_CHANGED = 62;
constexpr int EVENT_PLAY_ERROR = 63;
// Handed back with AvOnReportEvent by the window they name.
constexpr int EVENT_PLAYBACK_INTERRUPTED = 64; // recorded play broke off; may the channel still play?
constexpr int EVENT_PLAY_NOTICE = 65; // a play notice the library handles on the window's thread
// EVENT_GROUP_TASK
constexpr int EVENT_TASK_PROGRESS = 69; // a background task changed; nParam[0] is the payload kind
// EVENT_GROUP_ACCESS
constexpr int EVENT_ACS_PERSON_CHANGED = 77; // persons added, removed or changed
constexpr int EVENT_ACS_CARD_CHANGED = 78; // a person's cards added or removed
// EVENT_GROUP_SERVICE
constexpr int EVENT_BATCH_RESULTS = 87;
constexpr int EVENT_SERVICE_ERROR = 91; // an error no page asked for
// EVENT_GROUP_LOG
constexpr int EVENT_LOG_TRIMMED = 32; // old operation-log records were dropped
// EVENT_GROUP_PUSH
constexpr int EVENT_PUSH_RENEWAL = 90; // renew the push subscription, else log in again

// Payload kinds of EVENT_TASK_PROGRESS (nParam[0]).
constexpr int TASK_PAYLOAD_DOWNLOAD = 1; // a recording download's state (CDownloadTaskBean)
constexpr int TASK_PAYLOAD_BATCH_START = 2; // a batch configuration started for some devices
constexpr int TASK_PAYLOAD_BATCH_RESULT = 3; // one device's result of a batch configuration

// What happened to the persons or cards of EVENT_ACS_PERSON_CHANGED and
// EVENT_ACS_CARD_CHANGED (lParam[1]).
constexpr int ACS_CHANGE_ADDED = 0;
constexpr int ACS_CHANGE_REMOVED = 1;
constexpr int ACS_CHANGE_MODIFIED = 2;

// Why the session ends (payload of EVENT_SESSION_ENDED and EVENT_PUSH_RENEWAL).
constexpr int RELOGIN_PERMISSION_CHANGED = 0;
constexpr int RELOGIN_USER_CHANGED = 1;
constexpr int RELOGIN_SERVER_RESTARTING = 2;
constexpr int RELOGIN_DISCONNECTED = 3;
constexpr int RELOGIN_ROLE_CHANGED = 4;
constexpr int RELOGIN_ROLE_ORGS_CHANGED = 5;
constexpr int RELOGIN_ALARM_SUBSCRIPTION_FAILED = 6;

// PTZ patrol routes and live recording notices.
constexpr int SVC_ERR_ROUTE_NOT_FOUND = 5040; // "The route does not exist."
// EVENT_GROUP_LIVE
constexpr int EVENT_LOCAL_RECORD_WRITTEN = 67; // a pane's local recording file closed; strParam[0] its path
constexpr int EVENT_CENTRAL_RECORD_STOPPED = 68; // a central (manual) recording stopped
// EVENT_GROUP_PTZ
constexpr int EVENT_CRUISE_STARTED = 75; // a route or the recorded patrol started running or recording
constexpr int EVENT_CRUISE_ENDED = 76; // ... and ended; lParam[0] the channel, nParam[0] the route

// EVENT_GROUP_ALARM_CFG: lParam[0] the plan or task when one changed, else 0
constexpr int EVENT_ALARM_PLAN_ADDED = 70; // a client alarm plan added
constexpr int EVENT_ALARM_PLANS_CHANGED = 71; // plans changed, enabled, disabled or deleted
constexpr int EVENT_ALARM_TASKS_CHANGED = 72; // alarm-to-wall tasks added, changed or deleted
// EVENT_GROUP_ALARM_LIVE
constexpr int EVENT_ALARM_LIVE_VIEW = 42; // an alarm with live-view linkage
// AlarmFindAlarmSnapShotURL: the alarm took no pictures.
constexpr int SVC_ERR_NO_ALARM_PICTURE = 2057;
// ... the same answer in its older form, still given for some devices.
constexpr int SVC_ERR_NO_ALARM_PICTURE_OLD = 20;
// Saved views (EVENT_GROUP_VIEW) and sequence resources (EVENT_GROUP_SEQUENCE)
// added, changed or removed.
constexpr int EVENT_VIEWS_CHANGED = 59;
constexpr int EVENT_SEQUENCES_CHANGED = 60;

// Voice broadcast: channels one broadcast takes; EVENT_GROUP_BROADCAST events.
constexpr int BROADCAST_CHANNEL_LIMIT = 128;
// A broadcast channel changed: lParam[0] the channel, lParam[1] BROADCAST_CHANGE_*.
constexpr int EVENT_BROADCAST_CHANGED = 39;
constexpr int BROADCAST_CHANGE_STATE = 0; // its audio failed or came back
constexpr int BROADCAST_CHANGE_REMOVED = 1; // the channel left the site

// Video walls (records_wall.h).
constexpr int SVC_ERR_DECODE_LIMIT = 18; // the wall's decoder takes no more windows
constexpr int SVC_ERR_OUTPUT_IN_USE = 2043; // the decoding output already shows a window
constexpr int SVC_ERR_DECODER_OFFLINE = 2059; // the decoding device is offline; also its status
constexpr int SVC_ERR_WINDOW_OVERLAP = 2094; // windows may not overlap on this wall
// EVENT_GROUP_DECODER
constexpr int EVENT_DECODER_LIST_CHANGED = 40; // a decoding device or decoding channel added, removed or renamed
constexpr int EVENT_DECODER_STATUS_CHANGED = 41; // a decoding device went offline or came back
// EVENT_GROUP_WALL_RES
// A wall added, deleted or edited: lParam[0] the wall id, lParam[1] WALL_DEF_...
constexpr int EVENT_WALL_DEFINITION_CHANGED = 44;
enum tagWallDefinitionChange { WALL_DEF_ADDED = 0, WALL_DEF_DELETED = 1, WALL_DEF_EDITED = 2 };
// An alarm linked to the walls fired: lParam[0] the low 32 bits of its channel, lParam[1] the high 32 bits.
constexpr int EVENT_WALL_ALARM_LINKED = 24;
constexpr int EVENT_WALL_SCENES_CHANGED = 45; // a wall's scene list changed: lParam[0] the wall id
constexpr int EVENT_WALL_SEQUENCE_CHANGED = 46; // a whole-wall sequence started, paused, resumed or stopped
constexpr int EVENT_WALL_WINDOWS_CHANGED = 47; // windows of a wall added, deleted or changed
constexpr int EVENT_WALL_LEDS_CHANGED = 48; // LED areas of a wall added, deleted or changed
constexpr int EVENT_WALL_ALARM_LINK_ENDED = 50; // an alarm-linked live on a wall ended
// EVENT_WALL_WINDOWS_CHANGED's kind (lParam[1]).
constexpr int WALL_CHANGE_ADDED = 0;
constexpr int WALL_CHANGE_DELETED = 1;
constexpr int WALL_CHANGE_MODIFIED = 2;
// EVENT_WALL_SEQUENCE_CHANGED: lParam[0] a list of CVideoWallObjChange (id: the wall),
// lParam[1] this code.
constexpr int WALL_SEQUENCE_STATE_CHANGED = 2;
// E-maps (EVENT_GROUP_EMAP).
// lParam[0] the map whose content changed (0: the root maps), lParam[1] 1 when
// a map's picture changed or pictures were deleted, else 0.
constexpr int EVENT_EMAP_CHANGED = 53;
// Alarms of placed channels were raised or cleared; lParam[0] the channel, 0 for many.
constexpr int EVENT_EMAP_ALARM = 54;
// The logged-in user's rights changed: read them again.
constexpr int EVENT_RIGHTS_CHANGED = 58;
constexpr int SVC_ERR_EMAP_NAME_EXISTS = 2028; // a sibling map has the name
constexpr int SVC_ERR_IMAGE_TOO_LARGE = 2097; // a picture file or its dimensions beyond the bound
constexpr int SVC_ERR_FILE_MISSING = 5009;
constexpr int SVC_ERR_IMAGE_UNREADABLE = 5028; // a picture that does not decode
// Face libraries (EVENT_GROUP_FACE_LIB), alarms (EVENT_GROUP_FACE_ALARM) and
// monitoring tasks (EVENT_GROUP_FACE_TASK).
// lParam[0] the library, lParam[1] FACE_CHANGE_...
constexpr int EVENT_FACE_LIB_CHANGED = 79;
constexpr int EVENT_FACE_PROPERTY_CHANGED = 80;
// lParam[0] const std::list<long long>* (the libraries whose members changed), lParam[1] 1.
constexpr int EVENT_FACE_MEMBER_CHANGED = 81;
constexpr int EVENT_FACE_TASK_CHANGED = 82;
// lParam[0] const CFaceSnapLogInfo* / const CFaceAlarmLogInfo*, valid during the call.
constexpr int EVENT_FACE_SNAP = 83;
constexpr int EVENT_FACE_ALARM = 84;
constexpr int FACE_CHANGE_ADDED = 0;
constexpr int FACE_CHANGE_REMOVED = 1;
constexpr int FACE_CHANGE_MODIFIED = 2;
constexpr int SVC_ERR_FACE_NO_MEMBER = 2099;
constexpr int SVC_ERR_FACE_LIB_LIMIT = 2100;
constexpr int SVC_ERR_FACE_TASK_LIMIT = 2101;
constexpr int SVC_ERR_FACE_MEMBER_LIMIT = 2102;
constexpr int SVC_ERR_FACE_ID_EMPTY = 2103;
constexpr int SVC_ERR_FACE_ID_EXISTS = 2104;
constexpr int SVC_ERR_FACE_LIB_IN_USE = 2106;
constexpr int SVC_ERR_FACE_CAMERA_IN_USE = 2107;
// Vehicles: realtime reports (EVENT_GROUP_VEHICLE; lParam[1] const
// CVehicleRecordLogInfo*, valid during the call) and watch-list changes
// (EVENT_GROUP_VEHICLE_TASK).
constexpr int EVENT_VEHICLE_REPORT = 85;
constexpr int EVENT_VEHICLE_TASK_CHANGED = 86;
constexpr int SVC_ERR_VEHICLE_TASK_NAME = 2108; // 1 to 20 characters
constexpr int SVC_ERR_VEHICLE_PLATE = 2109; // a known prefix, then a capital and up to six capitals or digits
constexpr int SVC_ERR_VEHICLE_CAUSE = 2110; // 0 to 4
constexpr int SVC_ERR_VEHICLE_PERIOD = 2111; // the start before the end
constexpr int SVC_ERR_VEHICLE_TASK_LIMIT = SVC_ERR_FACE_TASK_LIMIT;
