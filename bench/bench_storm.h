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
#include <cstdio>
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

// The calling thread's time on a processor and time waiting in a run queue
// for one (ns), from the scheduler's statistics; false where there are none.
inline bool ThreadSchedNs(qint64& run, qint64& wait)
{
    std::FILE* file = std::fopen("/proc/thread-self/schedstat", "r");
    if (!file)
        return false;
    long long r = 0;
    long long w = 0;
    const bool ok = std::fscanf(file, "%lld %lld", &r, &w) == 2;
    std::fclose(file);
    run = r;
    wait = w;
    return ok;
}

// Where the time of the longest frame went: on a processor, waiting for one
// (the machine's load), and off any by the thread's own doing (the frame's
// own sleep, and any wait for a lock, a file or another thread).
struct StallParts {
    double wallMs = 0;
    double runMs = 0;
    double queuedMs = 0;
    double offMs() const { return qMax(0.0, wallMs - runMs - queuedMs); }
};

// Frames that stalled past a limit, by what most of the time went to: the
// thread's own work, waiting for a processor, or waiting by itself beyond
// the frame's own sleep.
struct LongFrames {
    int working = 0;
    int queued = 0;
    int waiting = 0;
    int total() const { return working + queued + waiting; }
};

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
        m_sched = ThreadSchedNs(m_run, m_queued);
        m_timer.start(kFrameMs);
    }
    void Stop() { m_timer.stop(); }
    double StallMs() const { return double(m_stall); }
    double BusyMs() const { return m_busy; }
    // The longest frame taken apart; all zero without the scheduler's figures.
    const StallParts& Longest() const { return m_longest; }
    // The frames that stalled more than 33 ms, by cause.
    const LongFrames& Long() const { return m_long; }

private:
    void Tick()
    {
        const qint64 wall = m_wall.restart();
        const double cpu = ThreadCpuSeconds();
        m_busy = qMax(m_busy, (cpu - m_cpu) * 1000.0 - kFrameMs);
        m_cpu = cpu;
        qint64 run = 0;
        qint64 queued = 0;
        const bool sched = m_sched && ThreadSchedNs(run, queued);
        if (wall - kFrameMs > m_stall || m_longest.wallMs == 0) {
            m_longest.wallMs = double(wall);
            m_longest.runMs = sched ? double(run - m_run) / 1e6 : 0;
            m_longest.queuedMs = sched ? double(queued - m_queued) / 1e6 : 0;
        }
        m_stall = qMax(m_stall, wall - kFrameMs);
        if (sched && wall - kFrameMs > kLongStallMs) {
            StallParts p;
            p.wallMs = double(wall);
            p.runMs = double(run - m_run) / 1e6;
            p.queuedMs = double(queued - m_queued) / 1e6;
            const double ownWait = qMax(0.0, p.offMs() - qMax(0.0, kFrameMs - p.runMs));
            if (p.runMs >= p.queuedMs && p.runMs >= ownWait)
                ++m_long.working;
            else if (p.queuedMs >= ownWait)
                ++m_long.queued;
            else
                ++m_long.waiting;
        }
        m_run = run;
        m_queued = queued;
    }
    static constexpr qint64 kLongStallMs = 33;

    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_cpu = 0;
    qint64 m_stall = 0;
    double m_busy = 0;
    bool m_sched = false;
    qint64 m_run = 0;
    qint64 m_queued = 0;
    StallParts m_longest;
    LongFrames m_long;
};

// What the machine itself does to a 16 ms timer with nothing else to run.
inline double IdleStallMs(int seconds, StallParts* parts = nullptr)
{
    FrameWatch watch;
    watch.Start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    watch.Stop();
    if (parts)
        *parts = watch.Longest();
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
    StallParts longest; // the longest frame taken apart
    LongFrames longFrames; // stalls over 33 ms by cause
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
    result.longest = frame.Longest();
    result.longFrames = frame.Long();
    return result;
}

} // namespace benchstorm
