/*
 * Runs people-counting searches, each on a worker thread started by Start. The worker counts the
 * search's channels one at a time, waiting out the pace between them, and appends each channel's
 * record to the search's done list. m_mutex guards the running and history maps, the pace, and
 * every search's done list and stop flag. m_wake wakes a worker from its pace wait when a search
 * is stopped. Stop and StopAll take searches out of m_running, set stop, notify, and join outside
 * the lock, because the worker needs the mutex to see the flag and return.
 */
#include "sim_passenger.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "service_manager.h"
#include "sim_clock.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {

// Held by shared_ptr both in m_running and in the worker's lambda, so Stop can erase it from the
// map while the thread still reads it.
struct SimPassengerSearches::Search {
    long long handle = 0;
    std::vector<long long> channels;
    std::vector<passenger::Unit> units;
    long long begin = 0;
    long long end = 0;
    // One record per channel counted so far, in channel order; its size drives Progress.
    std::vector<CTrafficStatisticsData> done; // guarded by m_mutex
    bool stop = false; // guarded by m_mutex
    std::thread worker;
};

namespace {
// Handles beyond 32 bits: callers must keep them whole.
constexpr long long kFirstHandle = (1LL << 32) + 1;
} // namespace

SimPassengerSearches::SimPassengerSearches(SimSite& site)
    : m_site(site)
    , m_nextHandle(kFirstHandle)
{
}

SimPassengerSearches::~SimPassengerSearches()
{
    // Joins every running worker before the mutex, the condition variable and m_site go away,
    // since workers use all three.
    StopAll();
}

long long SimPassengerSearches::Start(const CTrafficStatisticsCond& cond, const std::vector<passenger::Unit>& units)
{
    // Only the handle and the two maps need the lock; the rest is filled before taking it.
    auto search = std::make_shared<Search>();
    search->channels.assign(cond.oChnList.begin(), cond.oChnList.end());
    search->units = units;
    search->begin = cond.nBeginTime;
    search->end = cond.nEndTime;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handles only grow and are not handed out twice by one object, even across Reset.
    search->handle = m_nextHandle++;
    PassengerSearchRecord record;
    record.handle = search->handle;
    record.channels = search->channels;
    record.timeUnit = cond.nTimeUnit;
    record.begin = cond.nBeginTime;
    record.end = cond.nEndTime;
    record.units = static_cast<int>(units.size());
    // The history record exists before the thread starts, so the worker can find it to mark it
    // finished.
    m_history[search->handle] = record;
    m_running[search->handle] = search;
    // Started while the lock is held, so the worker's first lock waits until Start returns.
    search->worker = std::thread([this, search] { Run(search); });
    return search->handle;
}

void SimPassengerSearches::Run(const std::shared_ptr<Search>& search)
{
    // The local hours of the range, once for all channels.
    const passenger::HourTable table(search->begin, search->end);
    for (long long chnId : search->channels) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The pace is read again for every channel, so SetPace also affects searches already
            // running, from their next channel on.
            const auto pace = std::chrono::milliseconds(m_paceMs);
            if (pace.count() > 0)
                m_wake.wait_for(lock, pace, [&] { return search->stop; });
            if (search->stop)
                return;
        }
        // Counting runs without m_mutex, so Progress, Data and Stop are not held up meanwhile.
        CTrafficStatisticsData record = Count(*search, chnId, table);
        std::lock_guard<std::mutex> lock(m_mutex);
        // A Stop during counting discards this channel's record.
        if (search->stop)
            return;
        search->done.push_back(record);
        // Set when the last channel's record arrives; with no channels the loop never runs and
        // finished stays false.
        if (search->done.size() == search->channels.size()) {
            const auto it = m_history.find(search->handle);
            if (it != m_history.end())
                it->second.finished = true;
        }
    }
}

CTrafficStatisticsData SimPassengerSearches::Count(
    const Search& search, long long chnId, const passenger::HourTable& table) const
{
    CTrafficStatisticsData record;
    record.lChnId = chnId;
    // Units beyond TRAFFIC_MAX_UNITS are not counted.
    record.nCount = static_cast<unsigned>(std::min<size_t>(search.units.size(), TRAFFIC_MAX_UNITS));
    bool online = false;
    // A missing channel or device leaves online false, and the record fails with an empty name.
    m_site.ReadData([&](const SiteData& site) {
        const SimChannel* chn = site.FindChannel(chnId);
        const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
        if (!chn || !dev)
            return SVC_ERR_NOT_FOUND;
        record.strChnName = chn->bean.name;
        online = IsOnlineStatus(chn->bean.status) && IsOnlineStatus(dev->bean.status);
        return SVC_OK;
    });
    if (!online) {
        // A camera that cannot be reached now has nothing to give.
        record.nResult = TRAFFIC_RESULT_FAILED;
        return record;
    }
    // Read once, so every unit of this channel uses the same cut-off.
    const long long now = ClockNow();
    for (unsigned i = 0; i < record.nCount; ++i) {
        const passenger::Counts c
            = passenger::CountRange(chnId, search.units[i].begin, search.units[i].end, now, table);
        record.nEnterNum[i] = c.enter;
        record.nLeaveNum[i] = c.leave;
    }
    record.nResult = TRAFFIC_RESULT_OK;
    return record;
}

int SimPassengerSearches::Progress(long long handle, unsigned& percent) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_running.find(handle);
    if (it == m_running.end())
        return SVC_ERR_NOT_FOUND;
    const Search& search = *it->second;
    // Rounds down: 2 of 3 channels gives 66; no channels gives 100.
    percent = search.channels.empty()
        ? 100
        : static_cast<unsigned>(search.done.size() * 100 / search.channels.size());
    return SVC_OK;
}

int SimPassengerSearches::Data(long long handle, std::list<CTrafficStatisticsData>& data) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_running.find(handle);
    if (it == m_running.end())
        return SVC_ERR_NOT_FOUND;
    // A snapshot of the channels finished so far.
    data.assign(it->second->done.begin(), it->second->done.end());
    return SVC_OK;
}

int SimPassengerSearches::Stop(long long handle)
{
    std::shared_ptr<Search> search;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Every call with a handle ever started is counted, including calls after the search was
        // already stopped, which then return SVC_ERR_NOT_FOUND.
        const auto known = m_history.find(handle);
        if (known != m_history.end())
            ++known->second.stops;
        const auto it = m_running.find(handle);
        if (it == m_running.end())
            return SVC_ERR_NOT_FOUND;
        search = it->second;
        search->stop = true;
        // Erased before the join, so Progress and Data on this handle return SVC_ERR_NOT_FOUND as
        // soon as Stop begins.
        m_running.erase(it);
    }
    m_wake.notify_all();
    if (search->worker.joinable())
        search->worker.join();
    return SVC_OK;
}

void SimPassengerSearches::SetPace(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Negative values become 0.
    m_paceMs = std::max(0, ms);
}

std::vector<PassengerSearchRecord> SimPassengerSearches::History() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PassengerSearchRecord> all;
    for (const auto& item : m_history)
        all.push_back(item.second);
    return all;
}

void SimPassengerSearches::StopAll()
{
    std::map<long long, std::shared_ptr<Search>> running;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The swap empties m_running at once; the stops counts in the history stay untouched.
        running.swap(m_running);
        for (auto& item : running)
            item.second->stop = true;
    }
    m_wake.notify_all();
    for (auto& item : running) {
        if (item.second->worker.joinable())
            item.second->worker.join();
    }
}

void SimPassengerSearches::Reset()
{
    // Workers are joined first, so none can still mark a history record while the history is
    // cleared.
    StopAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_history.clear();
    m_paceMs = kDefaultPaceMs;
}

} // namespace sim
