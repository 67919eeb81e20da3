#pragma once
// People-counting searches as the library runs them: each on a thread of its
// own, channel after channel at a pace, its finished channels readable at any
// time until the caller stops it. Every search started since the last reset
// is remembered with how often it was stopped, so that tests see searches a
// page never stopped (or stopped twice).

#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "records_passenger.h"
#include "sim_passenger_counts.h"

namespace sim {

class SimSite;

struct PassengerSearchRecord {
    long long handle = 0;
    std::vector<long long> channels;
    int timeUnit = 0;
    int begin = 0;
    int end = 0;
    int units = 0;
    int stops = 0; // AvStopTrafficSearch calls with the handle
    bool finished = false; // every channel counted
};

class SimPassengerSearches {
public:
    explicit SimPassengerSearches(SimSite& site);
    ~SimPassengerSearches();
    SimPassengerSearches(const SimPassengerSearches&) = delete;
    SimPassengerSearches& operator=(const SimPassengerSearches&) = delete;

    // A checked condition and its units; the new handle.
    long long Start(const CTrafficStatisticsCond& cond, const std::vector<passenger::Unit>& units);
    int Progress(long long handle, unsigned& percent) const;
    int Data(long long handle, std::list<CTrafficStatisticsData>& data) const;
    int Stop(long long handle);

    // Time spent on each channel; 0 counts at once.
    void SetPace(int ms);
    std::vector<PassengerSearchRecord> History() const;
    // Ends every running search (not counted as stopped by a caller).
    void StopAll();
    // StopAll, then forgets the history and the pace.
    void Reset();

    static constexpr int kDefaultPaceMs = 150;

private:
    struct Search;
    void Run(const std::shared_ptr<Search>& search);
    CTrafficStatisticsData Count(const Search& search, long long chnId, const passenger::HourTable& table) const;

    SimSite& m_site;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<long long, std::shared_ptr<Search>> m_running;
    std::map<long long, PassengerSearchRecord> m_history;
    long long m_nextHandle;
    int m_paceMs = kDefaultPaceMs;
};

} // namespace sim
