// The end of alarm-linked lives on the walls when the alarm's live time is up:
// one thread that sleeps until the next end is due.
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "site_data.h"

namespace {

using Clock = std::chrono::steady_clock;

class AlarmLinkEnds {
public:
    // Never destroyed: the core may stop its workers from a static's
    // destructor, after this one would have gone. Its thread then waits idle.
    static AlarmLinkEnds& Instance()
    {
        static AlarmLinkEnds* ends = new AlarmLinkEnds;
        return *ends;
    }

    void Add(CHN_ID chnId, int seconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A later alarm of the channel gives its live the full time again.
        for (auto it = m_due.begin(); it != m_due.end();)
            it = it->second == chnId ? m_due.erase(it) : std::next(it);
        m_due.emplace(Clock::now() + std::chrono::seconds(seconds), chnId);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }

    void Cancel()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_due.clear();
        // An end being applied finishes before the site goes or is replaced.
        // Bounded: at exit the core's workers stop under the lock that the
        // end's own call of the core waits for.
        if (std::this_thread::get_id() != m_thread.get_id())
            m_idle.wait_for(lock, std::chrono::seconds(2), [this] { return !m_busy; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_due.empty()) {
                m_wake.wait(lock);
                continue;
            }
            const Clock::time_point next = m_due.begin()->first;
            if (Clock::now() < next) {
                m_wake.wait_until(lock, next);
                continue;
            }
            std::vector<CHN_ID> channels;
            while (!m_due.empty() && m_due.begin()->first <= Clock::now()) {
                channels.push_back(m_due.begin()->second);
                m_due.erase(m_due.begin());
            }
            m_busy = true;
            lock.unlock();
            for (CHN_ID chn : channels)
                EndChannel(chn);
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
        }
    }

    static void EndChannel(CHN_ID chnId)
    {
        std::vector<WALL_ID> walls;
        sim::SimCore::Instance().Site().Read([&](const sim::SiteData& site) {
            for (const auto& item : site.walls.walls)
                walls.push_back(item.first);
        });
        for (WALL_ID wall : walls) {
            simwall::ChangeWall(wall, [chnId](sim::SiteData&, sim::SimWall& held, sim::WallChanges& changes) {
                sim::EndAlarmLinks(held, changes, chnId);
                return SVC_OK;
            });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::multimap<Clock::time_point, CHN_ID> m_due;
    std::thread m_thread;
    bool m_busy = false;
};

} // namespace

namespace simwall {

void ScheduleAlarmLinkEnd(CHN_ID chnId, int seconds)
{
    AlarmLinkEnds::Instance().Add(chnId, seconds);
}

void CancelAlarmLinkEnds()
{
    AlarmLinkEnds::Instance().Cancel();
}

} // namespace simwall
