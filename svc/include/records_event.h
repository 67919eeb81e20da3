#pragma once
// Event record handed to IObserver<CEventBean>: the type first, then the payload.
// A pointer in a payload slot is valid only during the call-back; copy what you keep.
// Groups and types are named in svc_codes.h.
//
// EVENT_GROUP_DEVICE:
//   EVENT_DEVICE_STATUS_CHANGED  lParam[0] device id, lParam[1] new status code
//   EVENT_DEVICE_LIST_CHANGED    lParam[0] device id, lParam[1] 1 removed, 0 added
//   EVENT_DEVICE_DATA_CHANGED    lParam[0] device id (0: many), lParam[1] channel id or 0;
//                                also after a channel joined or left a favourites folder
//   EVENT_FAVOURITES_CHANGED     lParam[0] the favourites folder added, renamed or removed
//   EVENT_ALARM_LINK_CHANGED     lParam[0] the device whose alarm linkage was written
//                                (AlarmSetLink, CopyAlarmCfg)
//
// EVENT_GROUP_VIEW: EVENT_VIEWS_CHANGED, EVENT_GROUP_SEQUENCE: EVENT_SEQUENCES_CHANGED;
//                                lParam[0] the id when one record changed, else 0
//
// EVENT_GROUP_ALARM_SOUND:
//   EVENT_ALARM_SOUND_TEXTS      lParam[0] const CAlarmBean*,
//                                lParam[1] const std::list<std::string>* (UTF-8 texts
//                                with the placeholders "${0}" organisation, "${1}"
//                                device, "${2}" source, "${3}" time, "${4}" alarm type)
//
// EVENT_GROUP_ALARM_LINKAGE:
//   EVENT_ALARM_PRESET_FAILED    lParam[0] device id, lParam[1] error code
//   EVENT_ALARM_OUTPUT_FAILED    lParam[0] device id, lParam[1] error code
//
// EVENT_GROUP_POP_ALARM:
//   EVENT_ALARM_TRAP             an alarm trap that asks for an alarm mail;
//                                lParam[0] const CAlarmTrapBean*
//
// EVENT_GROUP_SESSION:
//   EVENT_SESSION_ENDED          the server ended the session; log in again.
//                                lParam[0] RELOGIN_... reason
//
// EVENT_GROUP_VIDEO:
//   EVENT_PLAY_STATE_CHANGED     lParam[0] the pane's window handle
//   EVENT_PLAY_ERROR             lParam[0] the pane's window handle, nParam[0] error code
//   EVENT_PLAYBACK_INTERRUPTED   lParam[2] the window handle, lParam[0] the channel;
//                                hand it back with AvOnReportEvent
//   EVENT_PLAY_NOTICE            lParam[2] the window handle; hand it back with AvOnReportEvent
//
// EVENT_GROUP_TASK:
//   EVENT_TASK_PROGRESS          nParam[0] the payload kind (TASK_PAYLOAD_...):
//     TASK_PAYLOAD_DOWNLOAD      a recording download changed; lParam[0] const CDownloadTaskBean*
//     TASK_PAYLOAD_BATCH_START   a schedule copy started; nParam[1] the task id,
//                                lParam[0] const std::list<long long>* (device ids)
//     TASK_PAYLOAD_BATCH_RESULT  one device answered; lParam[0] const CNewSubRecplanBean*
//
// EVENT_GROUP_ACCESS:
//   EVENT_ACS_PERSON_CHANGED     lParam[0] const std::list<long long>* (person ids),
//                                lParam[1] ACS_CHANGE_ADDED, _REMOVED or _MODIFIED
//   EVENT_ACS_CARD_CHANGED       lParam[0] const std::list<long long>* (the cards'
//                                person ids), lParam[1] ACS_CHANGE_ADDED or _REMOVED
//
// EVENT_GROUP_SERVICE:
//   EVENT_BATCH_RESULTS          results of a background batch;
//                                lParam[0] const std::list<CBatchTaskResult>*
//   EVENT_SERVICE_ERROR          a service error no page asked for; lParam[1] error code
//
// EVENT_GROUP_DECODER:
//   EVENT_DECODER_STATUS_CHANGED lParam[0] the decoding device, lParam[1] its new status
//
// EVENT_GROUP_WALL_RES:
//   EVENT_WALL_WINDOWS_CHANGED   lParam[0] const std::list<CVideoWallObjChange>* (the
//                                windows and their walls), lParam[1] WALL_CHANGE_...
//   EVENT_WALL_ALARM_LINK_ENDED  lParam[0] the wall, lParam[1] the window
//
// EVENT_GROUP_PUSH:
//   EVENT_PUSH_RENEWAL           renew the push subscription (SubscribePushInfo); when
//                                that fails, log in again. lParam[0] RELOGIN_... reason

#include <list>
#include <string>

class CEventBean {
public:
    int type = 0;
    long long lParam[4] = {0, 0, 0, 0};   // 64-bit payload slots
    int nParam[4] = {0, 0, 0, 0};         // 32-bit payload slots
    std::string strParam[2];              // UTF-8 texts
    std::list<std::string> textList;
};
