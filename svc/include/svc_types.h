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

// Channel kinds of CChannelBean.
enum tagChannelType {
    CHANNEL_TYPE_VIDEO = 0,
    CHANNEL_TYPE_DECODE = 1,
    CHANNEL_TYPE_ALARM_IN = 2,
    CHANNEL_TYPE_ALARM_OUT = 3,
    CHANNEL_TYPE_AUDIO = 4,
    CHANNEL_TYPE_ADU_ENC = 5,
    CHANNEL_TYPE_ALARM_POINT = 6,
    CHANNEL_TYPE_DOOR = 7,
    CHANNEL_TYPE_8 = 8,
    CHANNEL_TYPE_RING = 9
};

// Device kinds of CDeviceBean (bit values; cloud kinds are plain numbers).
enum tagDeviceType {
    DEVICE_TYPE_NVR = 1,
    DEVICE_TYPE_IPC = 2,
    DEVICE_TYPE_DECODER = 4,
    DEVICE_TYPE_DECODER_2 = 8,
    DEVICE_TYPE_EC = 16,
    DEVICE_TYPE_VMS = 32,
    DEVICE_TYPE_ALARM_HOST = 64,
    DEVICE_TYPE_ADU = 128,
    DEVICE_TYPE_FACE_IPC = 256,
    DEVICE_TYPE_ADU_2 = 512,
    DEVICE_TYPE_PLATE_IPC = 1024,
    DEVICE_TYPE_COUNTER_IPC = 2048,
    DEVICE_TYPE_DOOR_CTRL = 4096,
    DEVICE_TYPE_DA_2 = 8192,
    DEVICE_TYPE_CLOUD_NVR = 36868,
    DEVICE_TYPE_CLOUD_IPC = 36869,
    DEVICE_TYPE_CLOUD_SHARED_NVR = 36870,
    DEVICE_TYPE_CLOUD_SHARED_IPC = 36871
};
