#pragma once
// What the benchmarks that load the user-interface thread measure it with: its
// own CPU time, a 16 ms frame timer (the longest stall past a frame and the
// most work between two ticks) and alarms raised from a thread at a steady pace
// while the thread runs its loop.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "sim_control.h"

namespace benchstorm {

constexpr int kFrameMs = 16;

// Seconds from the environment variable, `fallback` when it is unset or not positive.
inline int EnvSeconds(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// ORVANE_BENCH_STORM_S shortens or lengthens a storm.
inline int StormSeconds(int fallback = 60)
{
    return EnvSeconds("ORVANE_BENCH_STORM_S", fallback);
}

// The calling thread's CPU time.
inline double ThreadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A 16 ms timer on the user-interface thread: the longest wait past a frame
// (wall) and the most work between two ticks past a frame (thread CPU). On a
// loaded machine a stall also holds time the thread waited for a processor;
// the work between ticks does not.
class FrameWatch {
public:
    FrameWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Start()
    {
        m_wall.start();
        m_cpu = ThreadCpuSeconds();
        m_timer.start(kFrameMs);
    }
    void Stop() { m_timer.stop(); }
    double StallMs() const { return double(m_stall); }
    double BusyMs() const { return m_busy; }

private:
    void Tick()
    {
        m_stall = qMax(m_stall, m_wall.restart() - kFrameMs);
        const double cpu = ThreadCpuSeconds();
        m_busy = qMax(m_busy, (cpu - m_cpu) * 1000.0 - kFrameMs);
        m_cpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_cpu = 0;
    qint64 m_stall = 0;
    double m_busy = 0;
};

// What the machine itself does to a 16 ms timer with nothing else to run.
inline double IdleStallMs(int seconds)
{
    FrameWatch watch;
    watch.Start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    watch.Stop();
    return watch.StallMs();
}

// raise(0) .. raise(total - 1) from a thread, `perSecond` a second, until
// every event is delivered, while this thread runs its loop; how many raises
// reported an alarm.
inline long long RaiseAtPace(int total, int perSecond, const std::function<bool(int)>& raise)
{
    std::atomic<bool> done { false };
    std::atomic<long long> raised { 0 };
    std::thread driver([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < total; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / perSecond));
            if (raise(i))
                ++raised;
        }
        simctl::WaitEventsDelivered(60000);
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    driver.join();
    return raised;
}

struct StormResult {
    double cpu = 0;
    double stallMs = 0;
    double busyMs = 0; // the most CPU the thread used between two ticks, beyond a frame
    long long alarms = 0;
};

// A storm of StormSeconds() at `perSecond` through `raise`, watched by a frame
// timer; the thread's CPU time includes what the call-backs queued and the
// last coalesced refreshes.
inline StormResult RunStorm(int perSecond, const std::function<bool(int)>& raise)
{
    StormResult result;
    FrameWatch frame;
    frame.Start();
    const double cpuBefore = ThreadCpuSeconds();
    result.alarms = RaiseAtPace(StormSeconds() * perSecond, perSecond, raise);
    QEventLoop settle;
    QTimer::singleShot(1200, &settle, &QEventLoop::quit);
    settle.exec();
    frame.Stop();
    result.cpu = ThreadCpuSeconds() - cpuBefore;
    result.stallMs = frame.StallMs();
    result.busyMs = qMax(0.0, frame.BusyMs());
    return result;
}

} // namespace benchstorm
