#pragma once
// Recordings: search requests and results, recorded play, tags, locks and
// snapshots of the Av operations (service_manager.h, "Recordings and recorded play").

#include <list>
#include <string>

#include "records_av.h"
#include "records_video.h"
#include "svc_types.h"

// Kinds of recording and the kinds a search asks for. A search for
// RECORD_TYPE_EVENT finds every event kind (1 to 4), one for RECORD_TYPE_VCA
// every analysis kind (10 to 17), one for RECORD_TYPE_NORMAL also the central
// recordings operators started; RECORD_TYPE_ALL and RECORD_TYPE_SMART find
// every kind. A found recording (CRecordBean::recordType) reports its family:
// RECORD_TYPE_NORMAL, RECORD_TYPE_EVENT or RECORD_TYPE_VCA (a smart search's
// hits RECORD_TYPE_SMART).
enum tagRecordType {
    RECORD_TYPE_NORMAL = 0, // scheduled recording
    RECORD_TYPE_EVENT = 1, // alarm recording
    RECORD_TYPE_MOTION = 2,
    RECORD_TYPE_ALARM_INPUT = 3,
    RECORD_TYPE_VIDEO_LOSS = 4,
    RECORD_TYPE_SMART = 5, // the smart (motion area) search
    RECORD_TYPE_MANUAL = 6, // central recording started by an operator
    RECORD_TYPE_VCA = 10,
    RECORD_TYPE_VCA_AUDIO = 11,
    RECORD_TYPE_VCA_FACE = 12,
    RECORD_TYPE_VCA_CROSS_LINE = 13,
    RECORD_TYPE_VCA_INTRUSION = 14,
    RECORD_TYPE_VCA_DEFOCUS = 15,
    RECORD_TYPE_VCA_SCENE_CHANGE = 16,
    RECORD_TYPE_VCA_AUTO_TRACKING = 17,
    RECORD_TYPE_ALL = 18
};
typedef tagRecordType RECORD_TYPE_E; // the client's name

// Speeds of a recording download (AvRecordStartDownload; CRecordParam::downloadSpeed).
enum tagDownloadSpeed {
    DOWNLOAD_SPEED_NORMAL = 0,
    DOWNLOAD_SPEED_HIGH = 1,
    DOWNLOAD_SPEED_TOP = 2
};

// The smart search's grid over the picture (AvSmartRecordSearch, AvSetSmartArea):
// row-major, cell (row r, column c) at r * SMART_GRID_COLUMNS + c, 1 in the area.
constexpr int SMART_GRID_COLUMNS = 22;
constexpr int SMART_GRID_ROWS = 18;
constexpr int SMART_GRID_CELLS = SMART_GRID_COLUMNS * SMART_GRID_ROWS;

// One recording, also a search or download request. Times are seconds since
// 1970; -1 means not set.
class CRecordBean {
public:
    CHN_ID chnId = -1;
    N_TIME_T beginTime = -1;
    N_TIME_T endTime = -1;
    int recordSrc = 0; // tagRecordSrc
    int recordType = RECORD_TYPE_NORMAL; // tagRecordType
    // Local recordings (RECORD_SRC_LOCAL): the file, in the local 8-bit encoding.
    std::string filePath;

    bool IsInRange(N_TIME_T time) const { return beginTime <= time && time <= endTime; }
    bool operator==(const CRecordBean& o) const
    {
        return chnId == o.chnId && beginTime == o.beginTime && endTime == o.endTime && recordSrc == o.recordSrc
            && recordType == o.recordType && filePath == o.filePath;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }
};

// One captured picture (AvSearchSnap). The channel id is kept as two halves.
class CSnapBean {
public:
    unsigned int chnIdLow = 0xFFFFFFFFu; // low 32 bits of the channel id
    int chnIdHigh = -1; // high 32 bits
    std::string filePath; // UTF-8
    N_TIME_T captureTime = 0;

    CHN_ID ChnId() const
    {
        return static_cast<CHN_ID>((static_cast<unsigned long long>(static_cast<unsigned int>(chnIdHigh)) << 32)
            | chnIdLow);
    }
    void SetChnId(CHN_ID id)
    {
        chnIdLow = static_cast<unsigned int>(id & 0xFFFFFFFFLL);
        chnIdHigh = static_cast<int>(id >> 32);
    }
    bool operator==(const CSnapBean& o) const
    {
        return chnIdLow == o.chnIdLow && chnIdHigh == o.chnIdHigh && filePath == o.filePath
            && captureTime == o.captureTime;
    }
    bool operator!=(const CSnapBean& o) const { return !(*this == o); }
};

// A recording tag: a named moment of a channel. The library gives tagId when
// the tag is added; it names the tag for renaming and deleting.
class CPlaybackTagInfo {
public:
    CHN_ID chnId = -1;
    std::string tagId;
    N_TIME_T time = -1;
    std::string name; // UTF-8
};

// A locked stretch of a channel's recordings, kept from being overwritten. The
// library gives lockId when the lock is added. Two locks are the same lock
// when channel, begin and end agree.
class CPlaybackLockInfo {
public:
    CHN_ID chnId = -1;
    unsigned int recordSrc = RECORD_SRC_CENTER; // tagRecordSrc
    std::string lockId;
    N_TIME_T beginTime = -1;
    N_TIME_T endTime = -1;
    std::string description; // UTF-8

    bool operator==(const CPlaybackLockInfo& o) const
    {
        return chnId == o.chnId && beginTime == o.beginTime && endTime == o.endTime;
    }
    bool operator!=(const CPlaybackLockInfo& o) const { return !(*this == o); }
};

typedef std::list<CRecordBean> RECORD_LIST;
typedef std::list<CSnapBean> SNAP_LIST;
typedef std::list<CPlaybackTagInfo> RECORDTAG_LIST;
typedef std::list<CPlaybackLockInfo> RECORDLOCK_LIST;

// A search request of the pane worker: channels, one source, a kind and a span.
class CSearchRecordInfo {
public:
    std::list<CHN_ID> channels;
    tagRecordSrc recordSrc = RECORD_SRC_CENTER;
    tagRecordType recordType = RECORD_TYPE_ALL;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
};

// What AvRecordPlay plays: a channel's recordings of one source from a time.
// dayBegin and dayEnd bound the play (a day, or one recording's span); records
// lists the recordings known to the caller (may be empty: the library searches).
class CVideoRecordParam {
public:
    CHN_ID chnId = -1;
    N_TIME_T dayBegin = 0;
    N_TIME_T dayEnd = 0;
    N_TIME_T playTime = 0;
    std::list<CRecordBean> records;
    tagRecordSrc recordSrc = RECORD_SRC_CENTER;
    tagRecordType recordType = RECORD_TYPE_ALL;
    int smartPlay = 0; // 1: play the hits of the window's smart search
};
