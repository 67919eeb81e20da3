#pragma once
// Copying a schedule to many cameras as a batch task, the way a server works
// through devices: the task is announced at once with the cameras' devices,
// then each device answers in turn, at a pace, and only a device that
// answered with success stores the schedule on its listed cameras.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "records_recplan.h"
#include "sim_alarms.h"

namespace sim {

class SimSite;

class SimRecPlanCopies {
public:
    SimRecPlanCopies(SimSite& site, EventPoster post);
    ~SimRecPlanCopies();
    SimRecPlanCopies(const SimRecPlanCopies&) = delete;
    SimRecPlanCopies& operator=(const SimRecPlanCopies&) = delete;

    // The plan is checked by the caller. Announces the task (its id is
    // returned) and queues one answer per device, in the order the devices
    // first appear among the cameras.
    int Start(const std::list<long long>& chnIds, const CLocalRecordPlanBean& plan);
    // Ends the worker; answers still due are stored without events, so that
    // nothing a caller was told had started is lost.
    void Stop();
    // Drops what is due, the device failures and the pace.
    void Reset();

    // Time between two answers; 0 answers at once.
    void SetPace(int ms);
    // A device that answers with `code` (0 removes the failure).
    void FailDevice(long long devId, int code);
    // The cameras of the last Start, as given.
    std::vector<long long> LastChannels() const;

private:
    struct Answer {
        int taskId = 0;
        long long devId = 0;
        std::vector<long long> chnIds; // the device's listed cameras
        CLocalRecordPlanBean plan;
        std::chrono::steady_clock::time_point due;
    };

    void Run();
    // Stores the plan on the cameras when the device can take it; the code.
    int Apply(const Answer& answer, int failure);
    void Announce(const Answer& answer, int code);

    SimSite& m_site;
    EventPoster m_post;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Answer> m_due;
    std::map<long long, int> m_failures;
    std::vector<long long> m_last;
    std::thread m_thread;
    bool m_stop = false;
    int m_paceMs = kDefaultPaceMs;
    int m_nextTaskId = 1;

    static constexpr int kDefaultPaceMs = 400;
};

} // namespace sim
