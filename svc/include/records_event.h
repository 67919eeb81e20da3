#pragma once
// Event record handed to IObserver<CEventBean>: the type first, then the payload.
// A pointer in a payload slot is valid only during the call-back; copy what you keep.
//
// Group 0 (devices):
//   type 0   a device's status changed   lParam[0] device id, lParam[1] new status code
//   type 34  the device list changed     lParam[0] device id, lParam[1] 1 removed, 0 added
//   type 35  device data changed         lParam[0] device id (0: many), lParam[1] channel id or 0
//
// Group 3 (main window, alarms):
//   type 43  an alarm with sound texts   lParam[0] const CAlarmBean*,
//                                        lParam[1] const std::list<std::string>* (UTF-8 texts
//                                        with the placeholders "${0}" organisation, "${1}"
//                                        device, "${2}" source, "${3}" time, "${4}" alarm type)
//
// Group 5 (main window, alarm linkage):
//   type 13  moving a camera to its alarm preset failed    lParam[0] device id, lParam[1] error code
//   type 14  triggering an alarm output failed             lParam[0] device id, lParam[1] error code
//
// Group 6 (pop-up alarm list):
//   type 9   an alarm trap that asks for an alarm mail      lParam[0] const CAlarmTrapBean*
//
// Group 8 (session):
//   type 51  the session was ended by the server; log in again   lParam[0] reason (0-6)
//
// Group 22 (main window, service):
//   type 87  results of a background batch   lParam[0] const std::list<CBatchTaskResult>*
//   type 91  a service error no page asked for   lParam[1] error code
//
// Group 23 (session):
//   type 90  renew the push subscription (SubscribePushInfo); when that fails,
//            log in again                                  lParam[0] reason (0-6)
//
// Relogin reasons: 0 permission changed, 1 user information changed, 2 server
// restarting, 3 disconnected, 4 user role changed, 5 role organisations changed,
// 6 alarm subscription failed.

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
