#pragma once
// Event record handed to IObserver<CEventBean>: the type first, then the payload.
//
// Group 0 (devices):
//   type 0   a device's status changed   lParam[0] device id, lParam[1] new status code
//   type 34  the device list changed     lParam[0] device id, lParam[1] 1 removed, 0 added
//   type 35  device data changed         lParam[0] device id (0: many), lParam[1] channel id or 0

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
