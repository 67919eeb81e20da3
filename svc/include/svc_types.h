#pragma once
// Identifier types and enumerations shared by the service library and its clients.

#include <cstdint>

#include "svc_codes.h"

// Ids are 64-bit everywhere. A channel id carries its device id in the low
// 32 bits and the channel's number above them.
typedef long long CHN_ID;
typedef long long DEV_ID;
typedef long long ORG_ID;
typedef long long WALL_ID;
typedef long long COMMON_ID;
typedef long long N_TIME_T;   // seconds since 1970
typedef unsigned long long N_HWND;  // native window handle of a video pane
typedef int N_BOOL;                 // 0 false, any other value true

// How CDeviceBean::ip is meant.
enum tagAddressKind { ADDRESS_KIND_IP = 1, ADDRESS_KIND_DDNS = 2 };

// Device lists of DevGetDeviceList: encoding devices (kinds 0 and 5 without
// the cloud types 36867-36871) and decoding devices (kind 1). The limits of
// device management apply to their lengths.
enum tagDeviceListKind { DEVICE_LIST_ENCODING = 0, DEVICE_LIST_DECODING = 1 };
constexpr int MAX_ENCODING_DEVICES = 64;
constexpr int MAX_DECODING_DEVICES = 32;

// Channel kinds of CChannelBean.
enum tagChannelType {
    CHANNEL_TYPE_VIDEO = 0,
    CHANNEL_TYPE_DECODE = 1, // decoding output
    CHANNEL_TYPE_ALARM_IN = 2,
    CHANNEL_TYPE_ALARM_OUT = 3,
    CHANNEL_TYPE_AUDIO = 4,
    CHANNEL_TYPE_WALL_ENCODE = 5, // a wall controller's encoding channel; no tree node
    CHANNEL_TYPE_ALARM_POINT = 6, // a partition when partitionFlag is set, else a zone
    CHANNEL_TYPE_DOOR = 7,
    CHANNEL_TYPE_INPUT_PORT = 8, // a decoder's signal input (tagPortInterface)
    CHANNEL_TYPE_RING = 9,
    CHANNEL_TYPE_NONE = 10
};

// Device kinds (CDeviceBean::category), compared by value. Kind 2 is unused.
enum tagDeviceKind {
    DEVICE_KIND_ENCODING = 0, // recorders, cameras, encoders, audio units, own cloud devices
    DEVICE_KIND_DECODING = 1,
    DEVICE_KIND_ALARM_ACCESS = 3, // alarm host with access control
    DEVICE_KIND_SHARED_CLOUD = 4,
    DEVICE_KIND_PLATE_CAMERA = 5,
    DEVICE_KIND_ALARM_PANEL = 6,
    DEVICE_KIND_DOOR_CONTROL = 7
};

// Device types (CDeviceBean::type), compared by value or with a tagDeviceTypeMask.
enum tagDeviceType {
    DEVICE_TYPE_NEW_ENCODER = -1, // placeholder until the device first connects
    DEVICE_TYPE_NVR = 1,
    DEVICE_TYPE_IPC = 2, // IP, PTZ, fisheye, face, plate and counting cameras
    DEVICE_TYPE_DECODER = 4,
    DEVICE_TYPE_DECODER_8 = 8, // the second decoder family
    DEVICE_TYPE_ENCODER = 16, // video encoders and audio units
    DEVICE_TYPE_VMS = 32, // a remote video management system
    DEVICE_TYPE_ALARM_HOST = 64,
    DEVICE_TYPE_WALL_ADU = 128, // wall controller "ADU"
    DEVICE_TYPE_WALL_CDU = 129, // wall controller "CDU"
    DEVICE_TYPE_NEW_DECODER = 130, // placeholder until the device first connects
    DEVICE_TYPE_IPC_256 = 256, // further camera families: camera icon, video masks
    DEVICE_TYPE_DECODING_CARD = 512,
    DEVICE_TYPE_IPC_1024 = 1024,
    DEVICE_TYPE_IPC_2048 = 2048,
    DEVICE_TYPE_ALARM_PANEL = 4096,
    DEVICE_TYPE_DOOR_CTRL = 8192,
    DEVICE_TYPE_CLOUD_36865 = 36865, // compared by some pages (like 36871); never seeded
    DEVICE_TYPE_CLOUD_36866 = 36866, // compared by some pages (like 36870); never seeded
    DEVICE_TYPE_CLOUD_NEW = 36867, // cloud device added by register code, until it connects
    DEVICE_TYPE_CLOUD_IPC = 36868,
    DEVICE_TYPE_CLOUD_NVR = 36869,
    DEVICE_TYPE_CLOUD_SHARED_NVR = 36870,
    DEVICE_TYPE_CLOUD_SHARED_IPC = 36871
};

// Masks over tagDeviceType (type & mask != 0). The cloud codes pass the
// video, device-alarm, alarm-I/O and alarm-point masks through their high bits.
enum tagDeviceTypeMask {
    DEVICE_MASK_VIDEO = 0x9D17, // video and VCA alarm sources, e-map video
    DEVICE_MASK_DEVICE_ALARM = 0x3FDF, // device alarm sources
    DEVICE_MASK_VMS_ALARM = 0x20, // the platform's own device alarm sources
    DEVICE_MASK_ALARM_IO = 0x3FFF, // alarm inputs and outputs, external alarms, e-map alarm
    DEVICE_MASK_ALARM_POINT = 0x1040, // alarm-panel sources
    DEVICE_MASK_DOOR = 0x2040, // door sources, e-map doors
    DEVICE_MASK_DC_WALL = 0x20C // decoders of a DC wall
};

// CChannelBean::rights: what the logged-in user may do with the channel. With
// GetChnInfo(device id) the word is the device's own (alarm linkage, configuration, time).
enum tagChannelRight {
    CHANNEL_RIGHT_LIVE = 0x1,
    CHANNEL_RIGHT_PLAYBACK = 0x2,
    CHANNEL_RIGHT_DOWNLOAD = 0x4,
    CHANNEL_RIGHT_PTZ = 0x8,
    CHANNEL_RIGHT_TWO_WAY_AUDIO = 0x10,
    CHANNEL_RIGHT_BROADCAST = 0x20,
    CHANNEL_RIGHT_POINT_CONTROL = 0x40,
    CHANNEL_RIGHT_DOOR_CONTROL = 0x80,
    CHANNEL_RIGHT_LOCAL_PLAYBACK = 0x800,
    CHANNEL_RIGHT_RECORD_SCHEDULE = 0x1000,
    CHANNEL_RIGHT_CAMERA_LINKAGE = 0x2000,
    CHANNEL_RIGHT_DEVICE_LINKAGE = 0x4000,
    CHANNEL_RIGHT_DEVICE_CONFIG = 0x8000,
    CHANNEL_RIGHT_TIME_SYNC = 0x10000,
    CHANNEL_RIGHT_TALK = 0x20000
};

// List filters of DevGetChannelList / DevGetLogicChannelList: 0 lists every
// channel of the kind; any other value the channels whose rights share a bit with it.
enum tagChannelFilter { CHANNEL_FILTER_ALL = 0, CHANNEL_FILTER_ANY_RIGHT = -1 };

// Signal inputs of a decoder (CChannelBean::interfaceType of CHANNEL_TYPE_INPUT_PORT).
enum tagPortInterface {
    PORT_INTERFACE_BNC = 0,
    PORT_INTERFACE_VGA = 1,
    PORT_INTERFACE_HDMI = 2,
    PORT_INTERFACE_DVI_D = 3,
    PORT_INTERFACE_DVI_I = 4,
    PORT_INTERFACE_DP = 5,
    PORT_INTERFACE_SDI = 6
};

// CChannelBean::doorState of CHANNEL_TYPE_DOOR; other values are unknown states.
enum tagDoorState { DOOR_STATE_OPEN = 0, DOOR_STATE_CLOSED = 1 };

// Output formats of decoding channels run 0-26; this one means none chosen.
constexpr int VIDEO_FORMAT_NONE = 27;

// What a playing stream can do (AvPlayGetCapability), not a rights word.
enum tagStreamCapability {
    STREAM_CAP_FISHEYE = 0x1,
    STREAM_CAP_DIGITAL_ZOOM = 0x4,
    STREAM_CAP_SNAPSHOT = 0x20,
    STREAM_CAP_LOCAL_RECORD = 0x40,
    STREAM_CAP_PTZ = 0x80,
    STREAM_CAP_CLIP = 0x100,
    STREAM_CAP_TWO_WAY_AUDIO = 0x200,
    STREAM_CAP_ALARM_OUTPUT = 0x800,
    STREAM_CAP_SOUND = 0x1000,
    STREAM_CAP_INSTANT_PLAYBACK = 0x2000,
    STREAM_CAP_CENTRAL_RECORD = 0x4000,
    STREAM_CAP_VIDEO_SETTINGS = 0x8000
};
