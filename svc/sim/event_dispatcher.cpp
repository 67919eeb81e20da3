/*
 * Runs one worker thread that takes queued jobs in order and calls each job's deliver function
 * once for every entry still attached to the job's channel, with the mutex released during each
 * call. All state sits under m_mutex: m_wake wakes the worker for work or stop, and m_progress
 * wakes Start, Stop, Detach and WaitIdle when a call, a job or a join ends. A Stop made from
 * inside a call-back only sets flags, and the thread object is joined later by the next Start or
 * by the destructor.
 */
#include "event_dispatcher.h"

#include <chrono>

#include "svc_codes.h"

namespace sim {

namespace {
// When the queue is full, Post drops the oldest job, so the queue never holds more than this many
// jobs.
constexpr size_t kMaxQueued = 100000;
}

EventDispatcher::~EventDispatcher()
{
    // After a Stop from a call-back, m_thread is still joinable and is handled here.
    Stop();
    if (m_thread.joinable()) {
        // A thread cannot join itself, because std::thread::join would throw, so it is detached
        // and left to leave Run on its own.
        if (std::this_thread::get_id() == m_thread.get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

void EventDispatcher::Start()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The loop re-checks every condition, since each wait or unlocked join lets other threads
    // change the state.
    for (;;) {
        if (m_running)
            return;
        // The worker keeps m_threadId until Run ends, so this catches a Start made from the
        // worker's own call-back after a Stop.
        if (std::this_thread::get_id() == m_threadId) {
            // Stopped and started again from one call-back: this thread goes on,
            // unless another thread already waits to replace it.
            if (!m_joining) {
                m_stop = false;
                m_running = true;
            }
            return;
        }
        if (m_joining) {
            m_progress.wait(lock, [&] { return !m_joining; });
            continue;
        }
        // With no old thread to join, a fresh one is started.
        if (!m_thread.joinable())
            break;
        // An earlier thread told to stop from its own call-back. Joined outside
        // the lock: it needs the lock to finish that call-back.
        std::thread old = std::move(m_thread);
        m_joining = true;
        lock.unlock();
        old.join();
        lock.lock();
        m_joining = false;
        m_progress.notify_all();
    }
    m_stop = false;
    m_running = true;
    // Run blocks on the mutex until Start returns, so m_threadId is set before the worker can read
    // it.
    m_thread = std::thread(&EventDispatcher::Run, this);
    m_threadId = m_thread.get_id();
}

void EventDispatcher::Stop()
{
    // The thread is joined outside the lock, because the worker needs the lock to finish its
    // call-back and leave the loop.
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_stop = true;
        m_running = false;
        m_queue.clear();
        if (std::this_thread::get_id() == m_threadId)
            return; // stopping from a call-back: the thread ends after it, joined later
        thread = std::move(m_thread);
        m_joining = thread.joinable(); // a Start meanwhile waits for the thread to end
    }
    m_wake.notify_all();
    if (thread.joinable()) {
        thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_joining = false;
    }
    // Wakes a Start that is waiting on m_joining.
    m_progress.notify_all();
}

bool EventDispatcher::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

// Entries are shared_ptr so that Run's copied list sees the attached flag that Detach clears.
int EventDispatcher::Attach(int channel, void* observer)
{
    if (!observer)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& list = m_entries[channel];
    for (const auto& entry : list) {
        if (entry->observer == observer)
            return 0;
    }
    auto entry = std::make_shared<Entry>();
    entry->observer = observer;
    list.push_back(std::move(entry));
    return 0;
}

int EventDispatcher::Detach(int channel, void* observer)
{
    if (!observer)
        return SVC_ERR_INVALID_ARG;
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = m_entries.find(channel);
    if (found != m_entries.end()) {
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            // The flag is cleared as well, so a copy of the list already taken by Run skips this
            // entry for the rest of the job.
            if ((*it)->observer == observer) {
                (*it)->attached = false;
                list.erase(it);
                break;
            }
        }
    }
    if (std::this_thread::get_id() == m_threadId)
        return 0; // inside a call-back: the running one is the caller's own
    // Waits only for a call to this observer on this channel that is already running; further
    // calls are blocked by the cleared flag.
    m_progress.wait(lock, [&] { return !(m_current == observer && m_currentChannel == channel); });
    return 0;
}

void EventDispatcher::Post(int channel, Deliver deliver)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_entries.find(channel);
        // This also catches an empty list that Detach or Run left behind through operator[].
        if (it == m_entries.end() || it->second.empty())
            return; // nobody listens; later observers do not get old events
        if (m_queue.size() >= kMaxQueued)
            m_queue.pop_front(); // a stalled dispatcher must not eat all memory
        m_queue.push_back(Job { channel, std::move(deliver) });
    }
    m_wake.notify_one();
}

bool EventDispatcher::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The worker waiting on its own idleness would never finish.
    if (std::this_thread::get_id() == m_threadId)
        return false;
    if (!m_running)
        return m_queue.empty();
    // With a predicate, wait_for returns the predicate's value, so a timeout with work left gives
    // false.
    return m_progress.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return m_queue.empty() && !m_busy; });
}

bool EventDispatcher::IsDispatcherThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::this_thread::get_id() == m_threadId;
}

void EventDispatcher::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        // The job leaves the queue before delivery, so m_busy is what keeps WaitIdle from
        // returning early.
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // This is a copy, because call-backs run unlocked and may attach or detach. Observers
        // attached during delivery do not get this event.
        const std::vector<std::shared_ptr<Entry>> targets = m_entries[job.channel];
        for (const auto& entry : targets) {
            if (m_stop)
                break;
            if (!entry->attached)
                continue; // detached while earlier observers of this event ran
            m_current = entry->observer;
            m_currentChannel = job.channel;
            lock.unlock();
            job.deliver(entry->observer);
            lock.lock();
            m_current = nullptr;
            // Lets a Detach waiting on this observer return.
            m_progress.notify_all();
        }
        m_busy = false;
        m_progress.notify_all();
    }
    m_busy = false;
    // After this, the id no longer marks this thread as the dispatcher.
    if (m_threadId == std::this_thread::get_id())
        m_threadId = std::thread::id();
    m_progress.notify_all();
}

} // namespace sim
