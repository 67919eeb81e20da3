/*
 * Copies one recording schedule to many cameras as an asynchronous task, answering per device with
 * a delay. Start groups the cameras by device and queues one answer per device at paced due times.
 * A single worker thread (Run) waits for each due time, stores the plan via Apply and posts a
 * result event. All queue, pace and failure state is shared under m_mutex. Tests inject per-device
 * failures with FailDevice, and Stop applies whatever is still queued without announcing it.
 */
#include "sim_recplan_copy.h"

#include <algorithm>
#include <cstdint>

#include "service_manager.h"
#include "sim_recplan.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {

SimRecPlanCopies::SimRecPlanCopies(SimSite& site, EventPoster post)
    : m_site(site)
    , m_post(std::move(post))
{
}

SimRecPlanCopies::~SimRecPlanCopies()
{
    // Stop joins the worker, which must end before the members it uses are destroyed.
    Stop();
}

int SimRecPlanCopies::Start(const std::list<long long>& chnIds, const CLocalRecordPlanBean& plan)
{
    // The devices in the order they first appear, each with its cameras.
    std::vector<Answer> answers;
    // A device's answer covers all its listed cameras, so one offline device fails all of them
    // together. Duplicate channel ids are kept.
    for (long long chnId : chnIds) {
        const long long devId = CChannelBean::DevIdOf(chnId);
        auto it = std::find_if(
            answers.begin(), answers.end(), [devId](const Answer& a) { return a.devId == devId; });
        if (it == answers.end()) {
            Answer a;
            a.devId = devId;
            a.plan = plan;
            answers.push_back(a);
            it = answers.end() - 1;
        }
        it->chnIds.push_back(chnId);
    }

    int taskId = 0;
    std::list<long long> devIds;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taskId = m_nextTaskId++;
        // Task ids stay positive: once the counter passes the int range it restarts at 1.
        if (m_nextTaskId <= 0)
            m_nextTaskId = 1;
        m_last.assign(chnIds.begin(), chnIds.end());
        auto due = std::chrono::steady_clock::now();
        // New answers are queued after those already waiting, so m_due stays sorted by due time.
        // With a pace of 500 ms and two devices queued at 1.0 s, the next two are due at 1.5 s and
        // 2.0 s.
        if (!m_due.empty())
            due = std::max(due, m_due.back().due);
        for (Answer& a : answers) {
            a.taskId = taskId;
            due += std::chrono::milliseconds(m_paceMs);
            a.due = due;
            devIds.push_back(a.devId);
            m_due.push_back(a);
        }
        // The worker is started on the first call and again after Stop has taken the thread.
        if (!m_thread.joinable()) {
            m_stop = false;
            m_thread = std::thread(&SimRecPlanCopies::Run, this);
        }
    }

    CEventBean started;
    started.type = EVENT_TASK_PROGRESS;
    started.nParam[0] = TASK_PAYLOAD_BATCH_START;
    started.nParam[1] = taskId;
    // The device id list is passed by its address in lParam[0], and the shared_ptr returned to the
    // poster owns it.
    m_post(EVENT_GROUP_TASK, started, [devIds](CEventBean& event) {
        auto payload = std::make_shared<std::list<long long>>(devIds);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
    // Wakes the worker so it recomputes its wait when it was idle with an empty queue.
    m_wake.notify_all();
    return taskId;
}

void SimRecPlanCopies::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_due.empty()) {
            // Spurious wakeups are harmless because the loop checks the queue and stop flag again.
            m_wake.wait(lock);
            continue;
        }
        const auto due = m_due.front().due;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        const Answer answer = m_due.front();
        m_due.pop_front();
        const auto failure = m_failures.find(answer.devId);
        const int injected = failure == m_failures.end() ? SVC_OK : failure->second;
        // The lock is released while the plan is stored and announced, so Start, SetPace and
        // FailDevice are not blocked by the site save or event posting.
        lock.unlock();
        Announce(answer, Apply(answer, injected));
        lock.lock();
    }
}

int SimRecPlanCopies::Apply(const Answer& answer, int failure)
{
    // The checks come in a fixed order: missing device, offline, unsupported, then the injected
    // failure. Every channel is checked before any is stored, so a device's cameras are all
    // updated or none are.
    const int code = m_site.UpdateData([&](SiteData& site) {
        const SimDevice* dev = site.FindDevice(answer.devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        if (!IsOnlineStatus(dev->bean.status))
            return SVC_ERR_DEVICE_OFFLINE;
        const RecPlanCaps caps = RecPlanCapsOf(site.recplans, dev->bean);
        if (!caps.supported)
            return SVC_ERR_NOT_SUPPORTED;
        if (failure != SVC_OK)
            return failure;
        for (long long chnId : answer.chnIds) {
            const SimChannel* chn = site.FindChannel(chnId);
            if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
                return SVC_ERR_NOT_FOUND;
        }
        for (long long chnId : answer.chnIds) {
            CLocalRecordPlanBean stored = answer.plan;
            FitPlanToCaps(stored, caps);
            site.recplans.plans[chnId] = stored;
        }
        return SVC_OK;
    });
    if (code != SVC_OK)
        ORVANE_LOG(3, "schedule copy task %d: device %lld answers %d", answer.taskId, answer.devId, code);
    return code;
}

void SimRecPlanCopies::Announce(const Answer& answer, int code)
{
    CEventBean done;
    done.type = EVENT_TASK_PROGRESS;
    done.nParam[0] = TASK_PAYLOAD_BATCH_RESULT;
    done.nParam[1] = answer.taskId;
    CNewSubRecplanBean result;
    result.nTaskId = answer.taskId;
    result.lDevId = answer.devId;
    result.nResult = code;
    m_post(EVENT_GROUP_TASK, done, [result](CEventBean& event) {
        auto payload = std::make_shared<CNewSubRecplanBean>(result);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

// The thread is moved out under the lock and joined outside it, because the worker needs the lock
// to see m_stop and exit.
void SimRecPlanCopies::Stop()
{
    std::thread worker;
    std::deque<Answer> left;
    std::map<long long, int> failures;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        worker = std::move(m_thread);
    }
    m_wake.notify_all();
    if (worker.joinable())
        worker.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Answers still queued are applied at once, with any injected failure, but no result event
        // is posted for them.
        left.swap(m_due);
        failures = m_failures;
    }
    for (const Answer& answer : left) {
        const auto failure = failures.find(answer.devId);
        Apply(answer, failure == failures.end() ? SVC_OK : failure->second);
    }
}

// The queue, injected failures, last channels and pace are cleared, but the worker thread keeps
// running.
void SimRecPlanCopies::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_due.clear();
    m_failures.clear();
    m_last.clear();
    m_paceMs = kDefaultPaceMs;
}

void SimRecPlanCopies::SetPace(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paceMs = std::max(0, ms);
}

void SimRecPlanCopies::FailDevice(long long devId, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == SVC_OK)
        m_failures.erase(devId);
    else
        m_failures[devId] = code;
}

// Returns the channel ids of the latest Start, in their given order and with any duplicates.
std::vector<long long> SimRecPlanCopies::LastChannels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

} // namespace sim
