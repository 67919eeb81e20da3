#include "activity_generator.h"

#include <algorithm>
#include <chrono>
#include <random>

#include <QByteArray>
#include <QtGlobal>

#include "sim_site.h"

namespace sim {
namespace {
constexpr int kDefaultIntervalMs = 5000;
constexpr int kMinIntervalMs = 10;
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
    m_alarmSource = std::move(source);
}

void ActivityGenerator::Start(int intervalMs)
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
    m_thread = std::thread(&ActivityGenerator::Run, this, std::max(intervalMs, kMinIntervalMs));
}

void ActivityGenerator::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

bool ActivityGenerator::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

bool ActivityGenerator::EnabledByEnvironment()
{
    const QByteArray v = qgetenv("ORVANE_SIM_ACTIVITY").trimmed().toLower();
    return !(v == "0" || v == "off" || v == "false" || v == "no");
}

int ActivityGenerator::IntervalFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVANE_SIM_ACTIVITY_MS", &ok);
    return ok && ms > 0 ? std::max(ms, kMinIntervalMs) : kDefaultIntervalMs;
}

void ActivityGenerator::Run(int intervalMs)
{
    std::mt19937 rng(std::random_device {}());
    // Some jitter so the site does not tick like a clock.
    std::uniform_int_distribution<int> jitter(intervalMs / 2, intervalMs + intervalMs / 2);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_wake.wait_for(lock, std::chrono::milliseconds(jitter(rng)), [&] { return m_stop; }))
            break;
        const auto alarmSource = m_alarmSource;
        lock.unlock();
        m_site.FlipRandomStatus(rng);
        if (alarmSource)
            alarmSource(rng);
        lock.lock();
    }
}

} // namespace sim
