#pragma once
// What the e-maps keep while the service runs: the uncleared alarms of each
// channel (indexed by channel, newest first), the events of alarms on placed
// channels, and the view positions written to the site file soon after they
// change, once per burst.

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "records_alarm.h"
#include "records_event.h"

namespace sim {

class SimSite;

class SimEmap {
public:
    using Poster = std::function<void(int group, const CEventBean& event)>;
    SimEmap(SimSite& site, Poster post);
    ~SimEmap();

    // Every raised alarm: a channel's alarm is kept until cleared; one of a
    // placed channel raises EVENT_EMAP_ALARM.
    void OnAlarmRaised(const CAlarmBean& alarm);
    // Uncleared alarms of the channels, newest first.
    std::list<long long> Related(const std::set<long long>& channels) const;
    // Forgets them and raises EVENT_EMAP_ALARM.
    void Clear(const std::set<long long>& channels);

    // The site is written once, kDelayMs after the first of a burst of calls.
    void SaveSoon();
    // Forgets the alarms and a pending write.
    void Reset();
    // Ends the writer without writing (the service's own cleanup saves).
    void Stop();

    static constexpr int kDelayMs = 1000;
    // Alarms kept per channel; older ones drop out.
    static constexpr size_t kPerChannel = 1000;

private:
    void WriterLoop();

    SimSite& m_site;
    Poster m_post;
    mutable std::mutex m_mutex;
    std::unordered_map<long long, std::deque<long long>> m_active;

    std::mutex m_saveMutex;
    std::condition_variable m_wake;
    std::thread m_writer;
    bool m_pending = false;
    bool m_stop = false;
};

} // namespace sim
