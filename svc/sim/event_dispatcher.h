#pragma once
// One thread that hands events to observers, channel by channel.
//
// A channel is an event group of IObserver<CEventBean> (0-26) or, later, a
// family's own channel. A posted event is a function called once per observer
// attached to its channel at delivery time, on the dispatcher thread.
//
// Guarantees:
// - When Detach returns, no call for that observer and channel runs or will run.
//   Detach from the dispatcher thread (inside a call-back) returns at once.
// - No lock is held while a call-back runs, so call-backs may attach, detach,
//   query the site or post events.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {

class EventDispatcher {
public:
    using Deliver = std::function<void(void* observer)>;

    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Also from a call-back that stopped the dispatcher; never waits while
    // holding the lock a stopping thread needs.
    void Start();
    // Ends the thread after the running call-back; events not yet delivered are dropped.
    void Stop();
    bool IsRunning() const;

    // 0 on success (attaching twice is harmless), 2 for a null observer.
    int Attach(int channel, void* observer);
    int Detach(int channel, void* observer);
    void Post(int channel, Deliver deliver);

    // Waits until every posted event has been delivered; false on timeout or
    // when the thread is not running with events pending.
    bool WaitIdle(int timeoutMs);
    bool IsDispatcherThread() const;

private:
    struct Entry {
        void* observer = nullptr;
        bool attached = true;
    };
    struct Job {
        int channel = 0;
        Deliver deliver;
    };
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // dispatcher: work or stop
    std::condition_variable m_progress; // waiters: a call-back ended, queue drained
    std::deque<Job> m_queue;
    std::map<int, std::vector<std::shared_ptr<Entry>>> m_entries;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_running = false;
    bool m_stop = false;
    bool m_joining = false; // a thread that was told to stop is being joined, unlocked
    bool m_busy = false; // a job is being delivered
    void* m_current = nullptr; // observer in a call-back right now
    int m_currentChannel = 0;
};

} // namespace sim
