#pragma once
// Background life of the demo site, paced like a calm real site: now and then
// a camera drops off the network for a few seconds and comes back, an alarm
// arrives about once a minute, and the simulated network changes. Only what
// the generator took offline comes back; what the site holds offline stays.
// On in the client, off in tests (ORVANE_SIM_ACTIVITY=0).
//
// Everything happens in ticks of the pace (ORVANE_SIM_ACTIVITY_MS, default
// 5000 ms, jittered): per tick an alarm with a chance of one in
// kAlarmTicks, a new outage with one in kOutageTicks while none runs; an
// outage lasts half a tick to two ticks.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace sim {

class SimSite;

class ActivityGenerator {
public:
    static constexpr int kAlarmTicks = 14; // at the default pace about one alarm a minute
    static constexpr int kOutageTicks = 30; // about one outage in two and a half minutes

    explicit ActivityGenerator(SimSite& site);
    ~ActivityGenerator();
    ActivityGenerator(const ActivityGenerator&) = delete;
    ActivityGenerator& operator=(const ActivityGenerator&) = delete;

    // Raises one alarm; set before Start.
    void SetAlarmSource(std::function<void(std::mt19937&)> source);
    // Called on every tick (the simulated network's own changes); set before Start.
    void SetTickSource(std::function<void(std::mt19937&)> source);

    void Start(int intervalMs);
    // Stops the thread and brings back what it took offline.
    void Stop();
    bool IsRunning() const;

    // The same life without the thread, on a clock of its own: from 0 to
    // `spanMs` with the given seed; `after` runs after each step with the
    // clock's time and ends the walk early by answering false. Refused (false)
    // while the thread runs. What is offline at the end comes back before it
    // returns, as at Stop.
    bool Walk(unsigned seed, int intervalMs, long long spanMs, const std::function<bool(long long nowMs)>& after);

    // From ORVANE_SIM_ACTIVITY ("0", "off", "false", "no" switch it off) and
    // ORVANE_SIM_ACTIVITY_MS (the interval, default 5000 ms).
    static bool EnabledByEnvironment();
    static int IntervalFromEnvironment();

private:
    struct Outage {
        long long devId = 0;
        long long chnId = 0; // 0: the device itself
        int status = 0; // what it comes back with
        long long endMs = 0;
    };
    // The schedule of one run: when the next tick is due and what is offline.
    struct Plan {
        int intervalMs = 0;
        long long nextTickMs = 0;
        std::vector<Outage> outages;
        long long NextWake() const;
    };

    void Run(int intervalMs);
    // Ends the outages due by `nowMs`, then ticks when a tick is due.
    void Advance(Plan& plan, long long nowMs, std::mt19937& rng);
    void Tick(Plan& plan, long long nowMs, std::mt19937& rng);
    bool StartOutage(Plan& plan, long long nowMs, std::mt19937& rng);
    void EndOutage(const Outage& outage);
    void EndAll(Plan& plan);
    static long long Jittered(int intervalMs, std::mt19937& rng);

    SimSite& m_site;
    std::function<void(std::mt19937&)> m_alarmSource;
    std::function<void(std::mt19937&)> m_tickSource;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    Plan m_running; // the thread's; read by Stop only after the join
};

} // namespace sim
