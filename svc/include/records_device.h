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
    long long parentDevId = 0; // the server the device is reached through; 0 on this site
    long long orgId = 0;
    std::string name;        // UTF-8
    int category = 0;        // tagDeviceKind
    int type = 0;            // tagDeviceType
    int status = 0;          // see IsOnlineStatus (svc_codes.h); any other code is the reason it is offline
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
    int faceCaps = 0;        // face abilities: 4 face tasks, 8 realtime face matching
    // Device management: where the device answers when ip is a DDNS domain
    // (filled by the library; shown instead of ip when set), how ip is meant
    // (tagAddressKind), the hardware summary it reports, and the library's
    // code of the device (the key of recording queries).
    std::string displayAddress;
    int addressKind = ADDRESS_KIND_IP;
    std::string configuration;
    std::string deviceCode;
    // The device's key for the alarms it reports; DevGetElement fills it,
    // -1 for a device that has not connected yet.
    long long altId = 0;
    // Cloud devices (DevGetCloudDeviceList): the register code is `serial`;
    // the user rights a sharing of it may grant, ";"-separated; online 1 or
    // 0; 1 while this client manages it; the library's text of the device;
    // for a device shared with the account, the account that shared it and
    // the end of the sharing (seconds since 1970).
    std::string permissions;
    int online = 0;
    int managed = 0;
    std::string devText;
    std::string owner;
    int validUntil = 0;
    // The device the element belongs to: a device's own id, a camera's
    // (a channel element's) device.
    long long lDevId = 0;

    // The same registered device.
    bool operator==(const CDeviceBean& o) const { return id == o.id; }
    bool operator!=(const CDeviceBean& o) const { return !(*this == o); }
};

class CChannelBean {
public:
    long long id = 0;        // device id in the low 32 bits, number above
    long long devId = 0;
    int type = 0;            // tagChannelType
    int number = 0;
    std::string name;        // UTF-8
    long long parentDevId = 0; // its device's parentDevId
    int status = 0;          // see IsOnlineStatus (svc_codes.h); any other code is the reason it is offline
    int rights = 0;          // tagChannelRight bits of the logged-in user
    int ptz = 0;             // non-zero: PTZ camera
    int fisheye = 0;         // non-zero: fisheye camera
    int audioSource = 0;     // audio channel: non-zero when taken from the camera
    long long linkChnId = 0; // audio channel: the video channel it belongs to, 0 for none
    int audioFlags = 0;      // audio channel: tagAudioFlag bits
    int nPassengerFlow = 0;  // video channel: non-zero when it counts people
    int partitionFlag = 0;   // alarm point: non-zero a partition, 0 a zone
    int doorState = DOOR_STATE_CLOSED; // door: tagDoorState
    int bellType = 0;        // ring
    int interfaceType = 0;   // input port: tagPortInterface
    std::list<int> formats;  // decoding channel: output formats it supports, ascending
    int outputFormat = VIDEO_FORMAT_NONE; // decoding channel: the current one
    // Decoding channel: the window layouts (tagVideoLayout) a window on it may take.
    std::list<int> layouts;
    long long logicOrgId = 0;
    // Video channel: streams it offers (1 main, 2 also sub, 3 also third).
    int streamCount = 0;
    // Video channel: the audio channel that carries its two-way audio; 0 none.
    long long talkChnId = 0;
    int attribute = 0; // tagChannelAttribute bits
    int outputState = 1; // alarm output: 0 triggered, 1 cleared (tagAlarmOutAction)
    // Alarm point: 0 armed, 1 disarmed (partitions), 2 bypassed, 3 unbypassed
    // (zones); other values are states the page cannot name.
    int pointState = 1;
    // Video channel: non-zero when the recorder offers the smart (motion area)
    // search, and when recorded play may step frame by frame.
    int smartSearch = 1;
    int frameStep = 1;
    // Video channel: 1 when it is among the user's favourites.
    int favorite = 0;
    // PTZ camera: the steering speed 1 to 9, and non-zero when it can record a patrol.
    int ptzSpeed = 5;
    int recordCruise = 0;

    // Audio channel: it has a linked video channel.
    bool HasVideoLink() const { return linkChnId > 0; }

    static long long MakeId(long long devId, int number)
    {
        return (static_cast<long long>(number) << 32) | (devId & 0xFFFFFFFFLL);
    }
    static long long DevIdOf(long long chnId) { return chnId & 0xFFFFFFFFLL; }
    static int NumberOf(long long chnId) { return static_cast<int>(chnId >> 32); }
};

// CChannelBean::audioFlags.
enum tagAudioFlag {
    AUDIO_FLAG_OPEN = 0x2 // broadcast audio is open on the channel
};

// CChannelBean::attribute: where the channel's recordings are kept.
enum tagChannelAttribute {
    CHANNEL_ATTR_CENTER_RECORD = 0x2, // recorded in the centre
    CHANNEL_ATTR_DEVICE_RECORD = 0x4 // recorded on the device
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
