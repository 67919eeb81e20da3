#pragma once
// Recording downloads the library runs in the background (AvRecordStartDownload):
// each is a task that reports itself in EVENT_GROUP_TASK, EVENT_TASK_PROGRESS
// with the payload kind TASK_PAYLOAD_DOWNLOAD and a CDownloadTaskBean.

#include <string>

#include "svc_types.h"

// States of a recording download (CBatchTaskInfoBean::state). Waiting and
// downloading count as running.
enum tagDownloadTaskState {
    DOWNLOAD_STATE_DOWNLOADING = 0,
    DOWNLOAD_STATE_FINISHED = 1,
    DOWNLOAD_STATE_STOPPED = 2,
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORDING = 4
};

// Kinds of background task (CBatchTaskInfoBean::taskType).
constexpr int BATCH_TASK_RECORD_DOWNLOAD = 1;

// What every background task reports of itself.
class CBatchTaskInfoBean {
public:
    unsigned int taskId = 0;
    int taskType = BATCH_TASK_RECORD_DOWNLOAD;
    int state = DOWNLOAD_STATE_WAITING;
    int progress = 0; // percent, 0-100
    // Why a stopped task stopped (a service code); 0 when it was asked to stop.
    int errorCode = 0;
};

// One recording download: a span of a channel's recordings written as a video
// file into the download folder. The file carries `fileName` once complete;
// while it is written it lacks the name's extension.
class CDownloadTaskBean : public CBatchTaskInfoBean {
public:
    CHN_ID chnId = -1;
    int recordSrc = 0; // tagRecordSrc
    int recordType = 18; // tagRecordType
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    int speed = 0; // tagDownloadSpeed
    std::string downloadFolder; // local 8-bit encoding, ending in a separator
    std::string fileName; // local 8-bit encoding, within the folder
    // Counters of the transfer; a restart begins them from 0.
    long long downloadedBytes = 0;
    int downloadedSeconds = 0; // recorded seconds written
    int totalSeconds = 0; // recorded seconds in the span
};
