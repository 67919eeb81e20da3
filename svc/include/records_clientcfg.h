#pragma once
// Client configuration records of the settings dialog, read and written by id
// through CServiceManager::GetSysConfig / SetSysConfig / ResetSysConfig (ids
// in records_sysconfig.h):
//
//   0    CVideoParam      live video processing and transport
//   1    CAudioParam      audio compression and sampling
//   2    CSnapshotParam   snapshot format, folder and continuous snapshots
//   3    CRecordParam     local and downloaded recordings
//   101  CCommParam       serial control keyboard
//   102  CLogParam        how long the operation and alarm logs are kept
//   201  CServiceParam    device time synchronisation
//
// Default-constructed records hold the values below; the library's defaults
// (ResetSysConfig) also fill the folders, inside the data folder.

#include <string>

// The session permission that changes these records and the others of the
// client configuration (SessionQueryUserPermission).
constexpr int PERMISSION_CLIENT_CONFIG = 32;

class CVideoParam {
public:
    int processMode = 0; // 0 short delay, 1 fluent, 3 ultra-low delay
    int displayMode = 0; // 0 high quality, 1 normal quality, 2 auto; applies after a restart
    int transProtocol = 1; // 0 UDP, 1 TCP
    int gpuMode = 0; // 0 off, 1 on, 2 GPU drawing not offered on this computer
    int showVcaRule = 0; // 1: draw the cameras' VCA rules
    int shortPtzCtrl = 0; // 1: a PTZ click moves a short step
    int transPolicy = 0; // 0 forwarding first, 1 direct connection first

    bool operator==(const CVideoParam& o) const
    {
        return processMode == o.processMode && displayMode == o.displayMode && transProtocol == o.transProtocol
            && gpuMode == o.gpuMode && showVcaRule == o.showVcaRule && shortPtzCtrl == o.shortPtzCtrl
            && transPolicy == o.transPolicy;
    }
    bool operator!=(const CVideoParam& o) const { return !(*this == o); }
};

// What the computer can draw on the GPU (SetGpuMode): 1 yes, 0 no.
struct tagGpuAbleState {
    int h264Able = 0;
    int h265Able = 0;
};

class CAudioParam {
public:
    int audioCompression = 2; // 1 G.711A, 2 G.711U, 6 AAC-LC
    int samplingRate = 0; // 0 8 kHz, 1 16 kHz (AAC-LC only)

    bool operator==(const CAudioParam& o) const
    {
        return audioCompression == o.audioCompression && samplingRate == o.samplingRate;
    }
    bool operator!=(const CAudioParam& o) const { return !(*this == o); }
};

class CSnapshotParam {
public:
    int format = 1; // 1 JPEG, 0 BMP
    int snapNumber = 3; // pictures of one continuous snapshot, 2-10
    int snapInterval = 1; // seconds between them, 1-10
    int snapMode = 0; // 0 auto, 1 manual (the operator picks the pictures to keep)
    std::string imgPath; // UTF-8 folder ending in "/"

    bool operator==(const CSnapshotParam& o) const
    {
        return format == o.format && snapNumber == o.snapNumber && snapInterval == o.snapInterval
            && snapMode == o.snapMode && imgPath == o.imgPath;
    }
    bool operator!=(const CSnapshotParam& o) const { return !(*this == o); }
};

class CRecordParam {
public:
    int localFormat = 1; // 0 mp4, 1 ts
    int localFormat2 = 1; // kept equal to localFormat
    int downloadFormat = 1; // 0 mp4, 1 ts
    int downloadFormat2 = 1; // kept equal to downloadFormat
    int downloadSpeed = 0; // tagDownloadSpeed: 0 normal, 1 high, 2 top
    std::string localPath; // UTF-8 folders ending in "/"
    std::string downloadPath;

    bool operator==(const CRecordParam& o) const
    {
        return localFormat == o.localFormat && localFormat2 == o.localFormat2
            && downloadFormat == o.downloadFormat && downloadFormat2 == o.downloadFormat2
            && downloadSpeed == o.downloadSpeed && localPath == o.localPath && downloadPath == o.downloadPath;
    }
    bool operator!=(const CRecordParam& o) const { return !(*this == o); }
};

class CCommParam {
public:
    int comNum = -1; // -1 none, 0 COM1, 1 COM2, 2 COM3
    int baudRate = 9600; // 1200, 2400, 4800, 9600 or 19200
    int dataBits = 8; // 5-8
    int protocol = 0; // 0 Pelco-P, 1 LC-K

    bool operator==(const CCommParam& o) const
    {
        return comNum == o.comNum && baudRate == o.baudRate && dataBits == o.dataBits && protocol == o.protocol;
    }
    bool operator!=(const CCommParam& o) const { return !(*this == o); }
};

// Retention classes: 0 ten days, 1 thirty days, 2 sixty days, 3 permanent.
class CLogParam {
public:
    int operationLogRetention = 1;
    int alarmLogRetention = 1;

    bool operator==(const CLogParam& o) const
    {
        return operationLogRetention == o.operationLogRetention && alarmLogRetention == o.alarmLogRetention;
    }
    bool operator!=(const CLogParam& o) const { return !(*this == o); }
};

class CServiceParam {
public:
    int autoTimeSync = 0; // 1: device clocks follow this computer's
    int syncInterval = 60; // minutes: 5, 15, 30, 60, 120, 240, 480, 720 or 1440

    bool operator==(const CServiceParam& o) const
    {
        return autoTimeSync == o.autoTimeSync && syncInterval == o.syncInterval;
    }
    bool operator!=(const CServiceParam& o) const { return !(*this == o); }
};
