/*
 * Injects faults into named operations. Enter runs on each operation's entry: it sleeps for any
 * set latency, fires a count-down trigger action, then returns the first failure code found.
 * Per-call failures from FailNext are checked before permanent ones from ApplySpec, and GateOp is
 * called last. Each step takes the mutex on its own, so the sleep and the action run unlocked.
 */
#include "fault_table.h"

#include "sim_oprules.h"

#include <chrono>
#include <thread>

#include <QString>
#include <QStringList>

#include "service_manager.h"

namespace sim {

int FaultTable::Enter(const char* op)
{
    // A null operation name is looked up as "".
    const std::string name(op ? op : "");
    int delay = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_latency.find(name);
        if (it != m_latency.end())
            delay = it->second;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto trigger = m_triggers.find(name);
        // The post-decrement fires on the call after `calls` calls have passed. For example, calls
        // = 2 counts 2→1 and 1→0 on the first two calls and fires on the third. The trigger is
        // then erased, so it runs once.
        if (trigger != m_triggers.end() && trigger->second.calls-- == 0) {
            action = std::move(trigger->second.action);
            m_triggers.erase(trigger);
        }
    }
    // Outside the lock: the action may call operations itself.
    if (action)
        action();

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_failures.find(name);
        if (it != m_failures.end()) {
            const int code = it->second.code;
            // With count 2, the first call goes 2→1 and keeps the entry, the second goes 1→0 and
            // erases it, and both return the code. A negative remaining never counts down.
            if (it->second.remaining > 0 && --it->second.remaining == 0)
                m_failures.erase(it);
            return code;
        }
        // Spec failures apply only when no FailNext entry exists for the name.
        const auto spec = m_specFailures.find(name);
        if (spec != m_specFailures.end())
            return spec->second.code;
    }
    // Then who may call it: every operation passes the rights table's gate.
    return GateOp(op);
}

void FaultTable::FailNext(const std::string& op, int count, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A zero count or zero code removes the entry, so remaining is never stored as 0.
    if (count == 0 || code == 0)
        m_failures.erase(op);
    else
        m_failures[op] = Failure { count, code };
}

void FaultTable::SetLatency(const std::string& op, int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ms <= 0)
        m_latency.erase(op);
    else
        m_latency[op] = ms;
}

void FaultTable::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Spec failures are dropped too and come back only through a new ApplySpec.
    m_failures.clear();
    m_specFailures.clear();
    m_latency.clear();
    m_triggers.clear();
}

void FaultTable::AfterCalls(const std::string& op, int calls, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A null action or a negative count removes the trigger. Otherwise a new trigger replaces any
    // earlier one for the operation.
    if (!action || calls < 0) {
        m_triggers.erase(op);
        return;
    }
    m_triggers[op] = Trigger { calls, std::move(action) };
}

std::vector<std::pair<std::string, int>> FaultTable::ParseSpec(
    const std::string& spec, std::vector<std::string>* errors)
{
    std::vector<std::pair<std::string, int>> result;
    // For " A:5 , B:x,C:0,D-E:3,,", A gives 5. "B:x" fails toInt, "C:0" has a zero code and
    // "D-E:3" has a '-' in its name, so all three are errors. Empty pieces are skipped without an
    // error, and "A:1:2" fails the two-part check.
    const QStringList entries = QString::fromStdString(spec).split(QLatin1Char(','));
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const QStringList parts = entry.split(QLatin1Char(':'));
        bool ok = parts.size() == 2;
        const QString op = ok ? parts[0].trimmed() : QString();
        const int code = ok ? parts[1].trimmed().toInt(&ok) : 0;
        ok = ok && !op.isEmpty() && code != 0;
        for (const QChar c : op)
            ok = ok && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        if (ok)
            result.emplace_back(op.toStdString(), code);
        else if (errors)
            errors->push_back(entry.toStdString());
    }
    return result;
}

void FaultTable::ApplySpec(const std::string& spec)
{
    std::vector<std::string> errors;
    const auto parsed = ParseSpec(spec, &errors);
    for (const std::string& bad : errors)
        ORVANE_LOG(4, "ORVANE_SIM_FAIL: ignored malformed entry \"%s\"", bad.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    // Entries from the earlier spec are dropped, and remaining -1 makes each new failure
    // permanent.
    m_specFailures.clear();
    for (const auto& item : parsed)
        m_specFailures[item.first] = Failure { -1, item.second };
}

} // namespace sim
