#pragma once
// Recording downloads: a span of a camera's recordings written as a video
// file into the download folder, one after the other on a thread of their own.
// A file appears under its name only when complete.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include <QString>

#include "svc_types.h"

namespace sim {

class SimSite;
class SimRecords;

class SimDownloads {
public:
    SimDownloads(SimSite& site, SimRecords& records);
    ~SimDownloads();
    SimDownloads(const SimDownloads&) = delete;
    SimDownloads& operator=(const SimDownloads&) = delete;

    // Codes as CServiceManager::AvRecordStartDownload: SVC_ERR_INVALID_ARG,
    // SVC_ERR_NOT_FOUND (nothing recorded in the span), the search's codes,
    // SVC_ERR_FILE_WRITE (no download folder).
    int Start(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end, int speed,
        const QString& folder, bool mp4);
    // Downloads still waiting or running.
    int Pending();
    // Waits until nothing is pending; false on timeout.
    bool WaitIdle(int timeoutMs);
    // Ends the thread; what is unfinished leaves no file.
    void Stop();

private:
    struct Job {
        CHN_ID chnId = -1;
        int recordSrc = 0;
        int recordType = 0;
        long long begin = 0;
        long long end = 0;
        std::string name;
        QString path;
    };
    void Run();
    void Write(const Job& job);

    SimSite& m_site;
    SimRecords& m_records;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace sim
