#pragma once
// What the vehicle stand-in keeps while the service runs: the realtime
// snapshots of subscribed plate cameras (newest kept), the generator that
// makes them, and each session's current query result per record type.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "records_vehicle.h"
#include "sim_alarms.h"
#include "sim_vehicle_records.h"

namespace sim {

class SimSite;

class SimVehicle {
public:
    using SubscribedList = std::function<std::list<long long>()>;
    SimVehicle(SimSite& site, EventPoster post, SubscribedList subscribed);
    ~SimVehicle();

    // Counts the matches of the condition and keeps them, newest first, as
    // the session's result of the type.
    int Query(long long session, const CAlarmQueryCond& cond, int type, int& total);
    // A window of the session's result of the type, each with its plate picture.
    int Fetch(long long session, int start, int count, int type, std::list<CVehicleRecordLogInfo>& records);
    int BigPicture(CVehicleRecordLogInfo& record);
    int WatchPhoto(CVehicleRecordLogInfo& record);

    // Snapshots per subscribed plate camera a minute (0: none) and the share
    // of them, in percent, that show a watched plate while a task is in force.
    void SetRate(int perMinute);
    void SetWatchShare(int percent);
    void SetPerDay(int perDay); // generated snapshots per camera and day
    int PerDay() const;
    // One snapshot on the camera now: the plate given (empty: a random or,
    // with `watched`, a watched one); its record id or < 0 for no plate camera.
    long long Raise(long long chnId, const std::string& plate, bool watched);
    // A realtime record kept as given (names and pictures included); its id.
    long long Keep(CVehicleRecordLogInfo record, bool post);
    long long ReportsMade() const;
    // A plate camera was subscribed: the generator starts when it runs.
    void Wake();

    void Reset();
    void Stop();

    static constexpr size_t kKeptRecords = 100000;

private:
    struct Result {
        std::vector<CVehicleRecordLogInfo> records; // newest first, without pictures
    };
    void EnsureThread();
    void Loop();
    void Post(const CVehicleRecordLogInfo& record);
    std::vector<CVehicleTaskInfo> Watched() const;

    SimSite& m_site;
    EventPoster m_post;
    SubscribedList m_subscribed;
    mutable std::mutex m_mutex;
    std::deque<CVehicleRecordLogInfo> m_live; // oldest first
    std::map<std::pair<long long, int>, Result> m_results; // (session, type)
    std::map<long long, std::chrono::steady_clock::time_point> m_due;
    std::mt19937_64 m_rng { 20261 };
    long long m_nextId;
    long long m_made = 0;
    int m_perMinute;
    int m_watchShare = 20;
    int m_perDay = kDefaultVehiclesPerDay;

    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

} // namespace sim
