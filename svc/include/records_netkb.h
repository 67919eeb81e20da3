#pragma once
// Network keyboard tables: which keyboard number calls up which camera (with
// the stream to show) and which video wall. Changes are announced to the
// observers of NetKBAttachDeviceUpdateEvent with the update kind in lParam[2].

// Update kinds (CEventBean::lParam[2] of a keyboard update event).
constexpr long long NETKB_UPDATE_CAMERAS = 2;
constexpr long long NETKB_UPDATE_WALLS = 128;
constexpr long long NETKB_UPDATE_WALLS_ALT = 32768; // walls changed by a keyboard itself

// Keyboard numbers.
constexpr int NETKB_CAMERA_NUMBER_MIN = 1;
constexpr int NETKB_CAMERA_NUMBER_MAX = 99999999;
constexpr int NETKB_WALL_NUMBER_MIN = 1;
constexpr int NETKB_WALL_NUMBER_MAX = 254;

// One camera entry: stream 0 main, 1 sub, 2 third; the camera by its member id
// (records_group.h).
class CNetKBCameraInfo {
public:
    int number = -1;
    int streamType = 0;
    long long cameraId = -1;

    bool operator==(const CNetKBCameraInfo& o) const
    {
        return number == o.number && streamType == o.streamType && cameraId == o.cameraId;
    }
    bool operator!=(const CNetKBCameraInfo& o) const { return !(*this == o); }
};

// One wall entry; wall id -1 and number -1 stand for no entry.
class CNetKBRTWallInfo {
public:
    long long wallId = -1;
    int number = -1;

    bool operator==(const CNetKBRTWallInfo& o) const { return wallId == o.wallId && number == o.number; }
    bool operator!=(const CNetKBRTWallInfo& o) const { return !(*this == o); }
};
