/*
 * Tracks the ids of uncleared alarms for each channel for the e-map views, posts EVENT_EMAP_ALARM
 * through the Poster, and batches site saves on one writer thread. OnAlarmRaised fills m_active
 * under m_mutex, Related reads it, and Clear or Reset empties it. SaveSoon sets m_pending under
 * m_saveMutex and starts the writer on first use. WriterLoop waits out kDelayMs and then calls
 * SimSite::Save outside the lock. Stop ends and joins the writer, and the destructor calls it so
 * the thread never runs past this object.
 */
#include "sim_emap_runtime.h"

#include <chrono>

#include "records_device.h"
#include "service_manager.h"
#include "sim_alarms.h"
#include "sim_emap.h"
#include "sim_site.h"

namespace sim {
namespace {

CEventBean AlarmEvent(long long chnId)
{
    CEventBean e;
    e.type = EVENT_EMAP_ALARM;
    e.lParam[0] = chnId;
    return e;
}

} // namespace

SimEmap::SimEmap(SimSite& site, Poster post)
    : m_site(site)
    , m_post(std::move(post))
{
}

SimEmap::~SimEmap()
{
    Stop();
}

void SimEmap::OnAlarmRaised(const CAlarmBean& alarm)
{
    const long long chnId = alarm.sourceId;
    // Device alarms and ends of alarms light no hot spot.
    if (CChannelBean::NumberOf(chnId) <= 0 || SimAlarms::IsDeviceType(alarm.alarmType)
        || CServiceManager::GetInstance()->IsRecoverAlarm(alarm.alarmType))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // operator[] creates the deque on a channel's first alarm. The newest id goes in front, so
        // the 1001st alarm of a channel pushes out its oldest.
        std::deque<long long>& ids = m_active[chnId];
        ids.push_front(alarm.alarmId);
        if (ids.size() > kPerChannel)
            ids.pop_back();
    }
    // m_mutex is released before the site is read, so no two locks are held at once here. The
    // alarm is kept even when its channel is on no map; only the event depends on placement.
    const bool placed = m_site.ReadData([chnId](const SiteData& site) { return EmapIsPlaced(site.emap, chnId) ? 1 : 0; });
    if (placed)
        m_post(EVENT_GROUP_EMAP, AlarmEvent(chnId));
}

std::list<long long> SimEmap::Related(const std::set<long long>& channels) const
{
    std::list<long long> ids;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (long long chnId : channels) {
        const auto it = m_active.find(chnId);
        if (it != m_active.end())
            ids.insert(ids.end(), it->second.begin(), it->second.end());
    }
    // Alarm ids grow with time: newest first across channels too.
    ids.sort([](long long a, long long b) { return a > b; });
    return ids;
}

void SimEmap::Clear(const std::set<long long>& channels)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (long long chnId : channels)
            m_active.erase(chnId);
    }
    // A single channel names itself in the event; several channels, or none, send channel 0.
    m_post(EVENT_GROUP_EMAP, AlarmEvent(channels.size() == 1 ? *channels.begin() : 0));
}

void SimEmap::SaveSoon()
{
    std::lock_guard<std::mutex> lock(m_saveMutex);
    if (m_stop)
        return;
    m_pending = true;
    if (!m_writer.joinable())
        m_writer = std::thread([this] { WriterLoop(); });
    m_wake.notify_all();
}

void SimEmap::WriterLoop()
{
    std::unique_lock<std::mutex> lock(m_saveMutex);
    while (!m_stop) {
        // Sleeps until a SaveSoon or a Stop, so the thread costs nothing between bursts.
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (m_stop)
            break;
        // Further calls within the delay join this write.
        if (m_wake.wait_for(lock, std::chrono::milliseconds(kDelayMs), [this] { return m_stop; }))
            break;
        // Reset clears m_pending during the delay, which drops the write without ending the
        // thread.
        if (!m_pending)
            continue; // reset meanwhile
        m_pending = false;
        // Save runs unlocked, so SaveSoon calls made during it only set m_pending again. That
        // brings one more write after a further delay.
        lock.unlock();
        m_site.Save();
        lock.lock();
    }
}

void SimEmap::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_active.clear();
    }
    std::lock_guard<std::mutex> lock(m_saveMutex);
    m_pending = false;
}

void SimEmap::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_saveMutex);
        m_stop = true;
        m_pending = false;
        m_wake.notify_all();
    }
    if (m_writer.joinable())
        m_writer.join();
    std::lock_guard<std::mutex> lock(m_saveMutex);
    // m_stop is cleared only after the join, so SaveSoon returns early until then and afterwards
    // starts a fresh writer.
    m_stop = false; // a later start writes again
}

} // namespace sim
