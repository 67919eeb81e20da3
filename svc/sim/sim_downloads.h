#pragma once
// Recording downloads as tasks: each writes a span of a camera's recordings as
// a video file into the download folder (the main stream's pictures, 25 a
// second, encoded on one of a few transfer threads), paced at most like a
// transfer from the device at the task's speed, and reports every change of
// state (waiting, downloading with progress, finished, stopped, no recording)
// as a task event. A file lacks its extension while it is written (the task
// window reveals it by that name) and is never written over another file.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QString>

#include "records_download.h"
#include "records_playback.h"
#include "sim_alarms.h"
#include "svc_types.h"

namespace sim {

class SimSite;
class SimRecords;

class SimDownloads {
public:
    // Transfers at once; the others wait.
    static constexpr int kSlots = 4;
    // Recorded seconds a transfer at normal speed covers in one second; high
    // speed twice, top speed four times as many.
    static constexpr int kDefaultPace = 2400;

    SimDownloads(SimSite& site, SimRecords& records, EventPoster post);
    ~SimDownloads();
    SimDownloads(const SimDownloads&) = delete;
    SimDownloads& operator=(const SimDownloads&) = delete;

    // Codes as CServiceManager::AvRecordStartDownload; `taskId` is the new task's.
    int Start(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end, int speed,
        const QString& folder, bool mp4, unsigned int& taskId);
    // BatchTaskStop, AvRecordReDownload, AvRecordDownloadTaskClear.
    int StopTask(unsigned int taskId);
    int Restart(unsigned int taskId);
    int Clear(unsigned int taskId);

    // Tasks waiting or transferring.
    int Pending();
    // Waits until nothing is pending; false on timeout.
    bool WaitIdle(int timeoutMs);
    // Ends every transfer as a stop would (files closed, valid) and the threads,
    // without events: the service is going. Tasks are kept.
    void Stop();
    // Stop, then forget the tasks, the pace, the room and the faults.
    void Reset();

    // Recorded seconds per second at normal speed (at most: encoding may be
    // slower); 0 transfers as fast as the pictures are encoded, a negative value restores the usual pace. Applies to
    // running transfers too.
    void SetPace(int recordedSecondsPerSecond);
    // The free room the check sees (-1: the disk's own).
    void SetFreeSpace(long long bytes);
    // The next transfer that reaches `percent` fails there with `code`, as a
    // disk that fills up or goes away would (code 0 removes it).
    void FailWriteAt(int percent, int code);
    std::vector<CDownloadTaskBean> Tasks();

private:
    struct Task {
        CDownloadTaskBean bean;
        std::string chnName;
        QString ext; // ".ts" or ".mp4"
        bool stop = false; // asked to stop (or forgotten) while it runs
        bool running = false; // on a transfer thread
        bool forgotten = false;
    };
    struct Sample;

    void Run();
    void Transfer(unsigned int taskId);
    // Under the lock: names the task and queues it as waiting (threads as
    // needed); takes a waiting task out of the queue, freeing its name.
    void Enqueue(Task& task);
    void Unqueue(Task& task);
    // Picks a name for the task's span no file (complete or partial) and no
    // other task holds; under the lock.
    void NameTask(Task& task);
    QString FreeBase(const QString& folder, const QString& stem) const;
    void Post(const CDownloadTaskBean& bean);
    // Under the lock: a state change of a task.
    void SetState(Task& task, int state);
    long long PaceLocked() const;
    long long FreeSpace(const QString& folder) const;

    SimSite& m_site;
    SimRecords& m_records;
    EventPoster m_post;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<unsigned int, Task> m_tasks;
    std::deque<unsigned int> m_queue;
    std::set<QString> m_reserved; // bases (paths without extension) of running tasks
    std::vector<std::thread> m_threads;
    int m_busy = 0;
    bool m_stop = false;
    unsigned int m_nextId = 1;
    int m_pace = kDefaultPace;
    long long m_freeSpace = -1;
    int m_failPercent = -1;
    int m_failCode = 0;
};

} // namespace sim
