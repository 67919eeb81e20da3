#pragma once
// Organisation, device and channel records.

#include <list>
#include <string>

#include "svc_types.h"

class COrgBean {
public:
    long long id = 0;
    long long parentId = 0;
    int type = 0;            // 0 physical organisation, 2 logical group
    std::string name;        // UTF-8
    int sortIndex = 0;
};

class CDeviceBean {
public:
    long long id = 0;
    long long orgId = 0;
    std::string name;        // UTF-8
    int category = 0;        // 0 encoder, 1 decoder, 2 alarm/access, 3 audio, 4 own cloud, 5 shared cloud
    int type = 0;            // tagDeviceType
    int status = 0;          // tagDeviceStatus; see IsOnlineStatus
    int notice = 0;          // update notice flag
    int refreshState = 0;    // 1 while channels are being refreshed
    std::string ip;
    int port = 0;
    std::string userName;
    std::string password;    // never persisted in clear
    std::string model;
    std::string serial;
    std::string version;
    int channelCount = 0;    // video channels
};

class CChannelBean {
public:
    long long id = 0;        // device id in the low 32 bits, number above
    long long devId = 0;
    int type = 0;            // tagChannelType
    int number = 0;
    std::string name;        // UTF-8
    int status = 0;          // tagDeviceStatus; see IsOnlineStatus
    int ptz = 0;             // non-zero: PTZ camera
    int fisheye = 0;         // non-zero: fisheye camera
    int audioSource = 0;     // audio channel: non-zero when taken from the camera
    long long logicOrgId = 0;

    static long long MakeId(long long devId, int number)
    {
        return (static_cast<long long>(number) << 32) | (devId & 0xFFFFFFFFLL);
    }
    static long long DevIdOf(long long chnId) { return chnId & 0xFFFFFFFFLL; }
    static int NumberOf(long long chnId) { return static_cast<int>(chnId >> 32); }
};

// One PTZ preset or any other numbered, named resource.
class CResourceBean {
public:
    long long id = 0;
    long long number = 0;
    std::string name;        // UTF-8
};

// Result of one item of a batch operation.
class CBatchTaskResult {
public:
    CBatchTaskResult() = default;
    CBatchTaskResult(long long itemId, int code) : id(itemId), result(code) {}
    long long id = 0;
    int result = 0;
};
