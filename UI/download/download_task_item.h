#pragma once
// One row of the recording-download list: the task as the service last
// reported it, and the channel's name read once when the row was made.

#include <QString>

#include <string>

#include "records_download.h"

class DownloadTaskItem {
public:
    DownloadTaskItem() = default;
    DownloadTaskItem(const CDownloadTaskBean& task, const std::string& chnName)
        : m_task(task)
        , m_chnName(chnName)
    {
    }

    // Waiting and downloading tasks run.
    static bool IsRunningState(int state)
    {
        return state == DOWNLOAD_STATE_DOWNLOADING || state == DOWNLOAD_STATE_WAITING;
    }
    bool IsRunning() const { return IsRunningState(m_task.state); }

    // Channel names are UTF-8; folder and file names the local 8-bit encoding.
    QString ChannelName() const { return QString::fromStdString(m_chnName); }
    QString Folder() const { return QString::fromLocal8Bit(m_task.downloadFolder.c_str()); }
    QString FileName() const { return QString::fromLocal8Bit(m_task.fileName.c_str()); }

    CDownloadTaskBean m_task;
    std::string m_chnName;
    // Set when the row is listed; newer rows have higher numbers, so the
    // list (newest first) is in falling order of it.
    qint64 m_listOrder = 0;
};
