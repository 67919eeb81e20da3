#pragma once
// The generator threads of the stand-in's realtime families (faces,
// vehicles): started on first need, stopped and joined on a stop, which may
// come from the thread's own call-backs.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sim {

// Starts `thread` on `loop` unless it runs or a stop is under way.
inline void EnsureWorker(std::mutex& mutex, std::thread& thread, const bool& stop, const std::function<void()>& loop)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (thread.joinable() || stop)
        return;
    thread = std::thread(loop);
}

// Tells the loop to stop, joins it (not from the thread itself) and lets a
// later EnsureWorker start it again.
inline void StopWorker(std::mutex& mutex, std::condition_variable& wake, std::thread& thread, bool& stop)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    wake.notify_all();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    stop = false;
}

} // namespace sim
