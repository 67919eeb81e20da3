/*
 * Drives a simulated site's background activity: at jittered intervals it may take one online
 * camera or video channel offline for a while, now and then calls the alarm source, and calls the
 * tick source on every tick. Advance is the one step shared by two drivers: Run, a thread paced by
 * the steady clock and controlled by Start and Stop, and Walk, which steps through a seeded
 * timeline from 0 to spanMs without waiting. A Plan holds the next tick time and the open outages,
 * and a new outage starts only while none is open. Outages still open when a driver finishes are
 * ended, restoring the saved status.
 */
#include "activity_generator.h"

#include <algorithm>
#include <chrono>

#include <QByteArray>
#include <QtGlobal>

#include "sim_site.h"
#include "site_data.h"

namespace sim {
namespace {

constexpr int kDefaultIntervalMs = 5000;
// Keeps Jittered's range above zero: at 10 ms a tick falls 5 to 15 ms out.
constexpr int kMinIntervalMs = 10;
constexpr int kDeviceOutageShare = 4; // one outage in four takes a whole camera, the rest one channel

long long ActivitySteadyMs()
{
    // Steady-clock milliseconds, the time base Run turns back into a time_point, so wall-clock
    // changes do not move ticks.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool OneIn(std::mt19937& rng, int n)
{
    // True with chance 1/n; n must be at least 1, and n == 1 is always true.
    return std::uniform_int_distribution<int>(1, n)(rng) == 1;
}

// Recorders, decoders, door and alarm devices and cloud devices stay up: a
// blip of one of them would take a whole room of cameras or a wall with it.
bool SingleCamera(const CDeviceBean& dev)
{
    return dev.category == 0 && dev.type == DEVICE_TYPE_IPC;
}

bool EncodingDevice(const CDeviceBean& dev)
{
    // Excludes the placeholder type -1 and every cloud type from 36865 up.
    return dev.category == 0 && dev.type > 0 && dev.type < 36865;
}

} // namespace

long long ActivityGenerator::Plan::NextWake() const
{
    // Earliest of the next tick and any outage end, e.g. tick at 7000 and an outage ending at 6200
    // wake at 6200.
    long long wake = nextTickMs;
    for (const Outage& o : outages)
        wake = std::min(wake, o.endMs);
    return wake;
}

ActivityGenerator::ActivityGenerator(SimSite& site)
    : m_site(site)
{
}

ActivityGenerator::~ActivityGenerator()
{
    Stop();
}

void ActivityGenerator::SetAlarmSource(std::function<void(std::mt19937&)> source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the mutex because Tick copies the sources on the worker thread.
    m_alarmSource = std::move(source);
}

void ActivityGenerator::SetTickSource(std::function<void(std::mt19937&)> source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tickSource = std::move(source);
}

void ActivityGenerator::Start(int intervalMs)
{
    // A restart first joins the old thread and ends its outages.
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
    m_thread = std::thread(&ActivityGenerator::Run, this, std::max(intervalMs, kMinIntervalMs));
}

void ActivityGenerator::Stop()
{
    // The thread is moved out under the lock but joined outside it, since Run needs the mutex to
    // return from wait_until.
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (!thread.joinable())
        return;
    thread.join();
    // The thread is gone: its outages are ours to end.
    EndAll(m_running);
}

bool ActivityGenerator::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays true after Run's loop has ended until Stop joins the thread.
    return m_thread.joinable();
}

bool ActivityGenerator::Walk(
    unsigned seed, int intervalMs, long long spanMs, const std::function<bool(long long nowMs)>& after)
{
    // Returns false without stepping while the live thread exists.
    if (IsRunning())
        return false;
    std::mt19937 rng(seed);
    Plan plan;
    plan.intervalMs = std::max(intervalMs, kMinIntervalMs);
    plan.nextTickMs = Jittered(plan.intervalMs, rng);
    // Time jumps straight to each wake with no sleeping; after sees every step's time and ends the
    // walk by returning false.
    for (long long now = plan.NextWake(); now <= spanMs; now = plan.NextWake()) {
        Advance(plan, now, rng);
        if (after && !after(now))
            break;
    }
    EndAll(plan);
    return true;
}

bool ActivityGenerator::EnabledByEnvironment()
{
    // Case and surrounding blanks are ignored; any value other than these four enables activity.
    const QByteArray v = qgetenv("ORVANE_SIM_ACTIVITY").trimmed().toLower();
    return !(v == "0" || v == "off" || v == "false" || v == "no");
}

int ActivityGenerator::IntervalFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVANE_SIM_ACTIVITY_MS", &ok);
    // Missing, non-numeric, zero or negative values give the default; small ones are raised, e.g.
    // 3 becomes 10.
    return ok && ms > 0 ? std::max(ms, kMinIntervalMs) : kDefaultIntervalMs;
}

// Uniform over half to one and a half intervals, e.g. 5000 gives 2500 to 7500.
long long ActivityGenerator::Jittered(int intervalMs, std::mt19937& rng)
{
    // Some jitter so the site does not tick like a clock.
    return std::uniform_int_distribution<long long>(intervalMs / 2, intervalMs + intervalMs / 2)(rng);
}

void ActivityGenerator::Run(int intervalMs)
{
    std::mt19937 rng(std::random_device {}());
    Plan plan;
    plan.intervalMs = intervalMs;
    const long long started = ActivitySteadyMs();
    plan.nextTickMs = started + Jittered(intervalMs, rng);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto wake = std::chrono::steady_clock::time_point(std::chrono::milliseconds(plan.NextWake()));
        // Returns true only when m_stop is set, checked also before waiting.
        if (m_wake.wait_until(lock, wake, [&] { return m_stop; }))
            break;
        // Unlocked during Advance, since Tick locks the same non-recursive mutex to copy the
        // sources.
        lock.unlock();
        Advance(plan, ActivitySteadyMs(), rng);
        lock.lock();
    }
    // Handed over under the lock for Stop to end after the join.
    m_running = std::move(plan);
}

void ActivityGenerator::Advance(Plan& plan, long long nowMs, std::mt19937& rng)
{
    std::vector<Outage> due;
    // Outages ending after now stay in front; those due, including one ending exactly now, move to
    // the tail and are taken out before being ended.
    const auto ended = std::stable_partition(
        plan.outages.begin(), plan.outages.end(), [nowMs](const Outage& o) { return o.endMs > nowMs; });
    due.assign(ended, plan.outages.end());
    plan.outages.erase(ended, plan.outages.end());
    for (const Outage& o : due)
        EndOutage(o);
    if (nowMs < plan.nextTickMs)
        return;
    Tick(plan, nowMs, rng);
    // Measured from this wake, so a late wake never causes catch-up ticks.
    plan.nextTickMs = nowMs + Jittered(plan.intervalMs, rng);
}

void ActivityGenerator::Tick(Plan& plan, long long nowMs, std::mt19937& rng)
{
    std::function<void(std::mt19937&)> alarmSource;
    std::function<void(std::mt19937&)> tickSource;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        alarmSource = m_alarmSource;
        tickSource = m_tickSource;
    }
    // Only one outage may be open at a time.
    if (plan.outages.empty() && OneIn(rng, kOutageTicks))
        StartOutage(plan, nowMs, rng);
    if (alarmSource && OneIn(rng, kAlarmTicks))
        alarmSource(rng);
    if (tickSource)
        tickSource(rng);
}

bool ActivityGenerator::StartOutage(Plan& plan, long long nowMs, std::mt19937& rng)
{
    std::vector<Outage> cameras;
    std::vector<Outage> channels;
    m_site.ReadData([&](const SiteData& site) {
        for (const auto& item : site.devices) {
            const SimDevice& dev = item.second;
            // A single camera joins the camera pool and its online video channels the channel
            // pool; other encoding devices offer only channels.
            if (!EncodingDevice(dev.bean) || !IsOnlineStatus(dev.bean.status))
                continue;
            if (SingleCamera(dev.bean))
                cameras.push_back(Outage { dev.bean.id, 0, dev.bean.status, 0 });
            for (const SimChannel& chn : dev.channels) {
                if (chn.bean.type == CHANNEL_TYPE_VIDEO && IsOnlineStatus(chn.bean.status))
                    channels.push_back(Outage { dev.bean.id, chn.bean.id, chn.bean.status, 0 });
            }
        }
        return 0;
    });
    // Channels are taken whenever there are no cameras, cameras whenever there are no channels,
    // and otherwise cameras one time in kDeviceOutageShare.
    const bool device = !cameras.empty() && (channels.empty() || OneIn(rng, kDeviceOutageShare));
    const std::vector<Outage>& pool = device ? cameras : channels;
    if (pool.empty())
        return false;
    Outage outage = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
    // Lasts half to twice the interval, e.g. 2500 to 10000 ms with 5000.
    outage.endMs = nowMs + std::uniform_int_distribution<long long>(plan.intervalMs / 2, plan.intervalMs * 2)(rng);
    const int rc = outage.chnId == 0 ? m_site.SetDeviceStatus(outage.devId, kDeviceOffline)
                                     : m_site.SetChannelStatus(outage.chnId, kChannelOffline);
    // A refused status change records nothing, so this tick starts no outage.
    if (rc != SVC_OK)
        return false;
    plan.outages.push_back(outage);
    return true;
}

void ActivityGenerator::EndOutage(const Outage& outage)
{
    // Gone or changed by someone else meanwhile: left as it is.
    if (outage.chnId == 0) {
        CDeviceBean dev;
        if (m_site.Device(outage.devId, dev) == SVC_OK && dev.status == kDeviceOffline)
            m_site.SetDeviceStatus(outage.devId, outage.status);
        return;
    }
    CChannelBean chn;
    if (m_site.Channel(outage.chnId, chn) == SVC_OK && chn.status == kChannelOffline)
        m_site.SetChannelStatus(outage.chnId, outage.status);
}

void ActivityGenerator::EndAll(Plan& plan)
{
    // Ended whatever their end time, then cleared so none is restored twice.
    for (const Outage& o : plan.outages)
        EndOutage(o);
    plan.outages.clear();
}

} // namespace sim
