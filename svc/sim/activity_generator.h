#pragma once
// Background life of the demo site: every interval one device or channel goes
// offline or comes back, and an alarm is raised. On in the client, off in tests
// (ORVANE_SIM_ACTIVITY=0).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace sim {

class SimSite;

class ActivityGenerator {
public:
    explicit ActivityGenerator(SimSite& site);
    ~ActivityGenerator();
    ActivityGenerator(const ActivityGenerator&) = delete;
    ActivityGenerator& operator=(const ActivityGenerator&) = delete;

    // Called on each tick after the status change; set before Start.
    void SetAlarmSource(std::function<void(std::mt19937&)> source);

    void Start(int intervalMs);
    void Stop();
    bool IsRunning() const;

    // From ORVANE_SIM_ACTIVITY ("0", "off", "false", "no" switch it off) and
    // ORVANE_SIM_ACTIVITY_MS (the interval, default 5000 ms).
    static bool EnabledByEnvironment();
    static int IntervalFromEnvironment();

private:
    void Run(int intervalMs);

    SimSite& m_site;
    std::function<void(std::mt19937&)> m_alarmSource;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

} // namespace sim
