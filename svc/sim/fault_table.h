#pragma once
// Failures and delays injected into CServiceManager operations, by operation
// name (the method's own name, e.g. "OrgGetOrgList").

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class FaultTable {
public:
    // Called on entry of every operation: waits the operation's latency, then
    // gives the code of an injected failure or 0.
    int Enter(const char* op);

    // The next `count` calls fail with `code`; count < 0 fails every call.
    void FailNext(const std::string& op, int count, int code);
    void SetLatency(const std::string& op, int ms);
    // Runs `action` once, as the call after the next `calls` calls of `op`
    // enters, before it does anything: a test puts a change between two
    // calls of its choice, whatever the machine's speed.
    void AfterCalls(const std::string& op, int calls, std::function<void()> action);
    void Clear();

    // "Op:code,Op2:code" as in ORVANE_SIM_FAIL. Malformed entries are listed
    // in `errors` and skipped.
    static std::vector<std::pair<std::string, int>> ParseSpec(
        const std::string& spec, std::vector<std::string>* errors);
    // Permanent failures from a spec, replacing those of an earlier spec.
    void ApplySpec(const std::string& spec);

private:
    struct Failure {
        int remaining = 0; // < 0: every call
        int code = 0;
    };
    std::mutex m_mutex;
    std::map<std::string, Failure> m_failures;
    std::map<std::string, Failure> m_specFailures;
    std::map<std::string, int> m_latency;
    struct Trigger {
        int calls = 0; // still to pass before the action
        std::function<void()> action;
    };
    std::map<std::string, Trigger> m_triggers;
};

} // namespace sim
