#pragma once
// The rights table: for every operation that changes the site or acts on a
// channel or device, the permission and resource it needs and what its
// operation-log record says. An operation consults it through OpAudit (or
// SIM_AUDIT) right after SIM_ENTER:
//
//     int CServiceManager::DoSomething(long long chnId)
//     {
//         SIM_ENTER();
//         SIM_AUDIT(sim::OpCall::OnResource(chnId));
//         ...
//         return simAudit_.Finish(result);
//     }
//
// Adding an operation is one line in the table (sim_oprules.cpp).

#include <list>
#include <string>
#include <vector>

#include "records_user.h"
#include "site_data.h"

namespace sim {

constexpr int kAnySelector = -1;

enum class OpResource {
    None,
    Channel, // the call's resource is a channel id (camera variant); a device id (number 0) takes the device variant
    Device // a device id (device variant)
};

enum class OpSession {
    Required, // a live, unlocked session, else SVC_ERR_NOT_LOGGED_IN
    Live, // a live session, locked or not (logout, unlock)
    Local, // the library's own window and sound controls: no server call, logged when someone is logged in
    None // the call makes the session (login): no check at all
};

// Operations that change nothing: open to anyone, or (secret) only with a live session.
struct OpRead {
    const char* op;
    bool secret;
};

constexpr int kNoPermission = -1;
constexpr int kNotLogged = -1;

struct OpRule {
    const char* op; // CServiceManager method name
    int selector; // the line for one value of the call's selector (a configuration id), or kAnySelector
    OpSession session;
    int permissionId; // records_user.h id (100 and above), a service permission number below, or kNoPermission
    OpResource resource;
    int logType; // tagLogType, or kNotLogged
    int logModule; // tagLogModule
    int textId; // the client's log text
    int failTextId = -1; // the text of a failed call when it has its own
};

const std::vector<OpRule>& OpRules();
const std::vector<OpRead>& OpReads();
// The gate every CServiceManager operation passes first (SIM_ENTER): an
// operation with no line is refused (SVC_ERR_NOT_SUPPORTED); a change needs
// a live session (SVC_ERR_NOT_LOGGED_IN), unlocked unless it is logout or
// unlock; a secret needs a live session. A session whose account was deleted
// ends here. 0 when the call may go on.
int GateOp(const char* op);
// Whether the logged-in account holds a right (a permission id or a service
// number); false without a session.
bool CallerHolds(int permission);
// The lock of the session (SessionLock until SessionUnlock).
void MarkSessionLocked(bool locked);
bool SessionLocked();
// An account deleted while logged in: its session ends at its next call.
void EndSessionOfDeletedAccount();
// Device passwords go only to a caller with device management.
void HideDeviceSecrets(CDeviceBean& dev);
void HideDeviceSecrets(std::list<CDeviceBean>& devs);
// Logs the logout of a session that ended without its own logout (a login
// over it, its account deleted).
void LogSessionEnd(const CUserBean& user);
// What the service does for an alarm on its own (a linked preset, output,
// live view, mail, recording or wall): logged under the logged-in user, or
// nobody's when no one is logged in.
void LogAlarmAction(int textId, std::string param1, int result);
// The line of an operation: the selector's own, else the operation's
// kAnySelector line; null when the operation has none.
const OpRule* FindOpRule(const std::string& op, int selector = kAnySelector);
// What the operation log names: a channel's name (its id when unknown), and
// the channel a window plays (0 for none).
std::string AuditChannelName(long long chnId);
long long AuditWindowChannel(unsigned long long hwnd);
std::string AuditWallName(long long wallId);

// What one call brings to the table.
struct OpCall {
    long long resource = 0; // channel or device id the call acts on
    int selector = kAnySelector;
    std::string param1; // the log record's parameters (never a password)
    std::string param2;
    std::string user; // only for a call without a session (login): the name given

    static OpCall OnResource(long long id, std::string p1 = std::string(), std::string p2 = std::string());
    // The channel a window plays, named for the log (none for an idle window).
    static OpCall OnWindow(unsigned long long hwnd);
    static OpCall Selected(int selector, std::string p1 = std::string(), std::string p2 = std::string());
    static OpCall Params(std::string p1, std::string p2 = std::string());
};

class OpAudit {
public:
    OpAudit(const char* op, OpCall call);

    // 0 when the call may go on; else the refusal, logged.
    int Check();
    // The rule's right on each of several resources (copies onto many
    // cameras or devices): the first one not covered refuses the call, logged.
    int CheckEach(const std::list<long long>& resources);
    // Logs the call's result (the records added with Record, else one for the
    // call) and returns it.
    int Finish(int result);
    // A record of its own for a call that acts on several objects (with a
    // text of its own, or the rule's for -1).
    void Record(int result, std::string param1, std::string param2 = std::string(), int textId = -1);
    void SetParams(std::string param1, std::string param2 = std::string());
    // A record with a text of its own whose result is the call's: each part a
    // save changes (a linkage's action kinds). Refusals log them too.
    void Expect(int textId, std::string param1, std::string param2 = std::string());

    // The logged-in account as the table sees it: false with no session.
    bool Caller(SimUser& user) const;

    // Logs a refusal the gate decided before the call's own check.
    int Refuse(int code);

private:
    void LoadCaller();
    bool Covers(long long resource);
    void Log(int result, const std::string& p1, const std::string& p2, int textId = -1);

    std::string m_op;
    OpCall m_call;
    const OpRule* m_rule = nullptr;
    bool m_callerLoaded = false;
    bool m_haveCaller = false;
    SimUser m_caller;
    std::string m_devName;
    struct Entry {
        int result;
        std::string p1;
        std::string p2;
        int textId = -1; // -1: the rule's
        bool callsResult = false; // the result is the one Finish gets
    };
    std::vector<Entry> m_entries;
    bool m_done = false;
};

} // namespace sim

#define SIM_AUDIT(call)                                                                                      \
    ::sim::OpAudit simAudit_(__func__, (call));                                                              \
    if (const int simRefused_ = simAudit_.Check())                                                           \
    return simRefused_
