// CServiceManager: users and the operation log.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

// Manages user accounts and reads the operation log through the core's user store and log. Adding,
// changing and deleting accounts is audited, and on success EVENT_USERS_CHANGED is posted to the
// session group through AnnounceUsers. Log reads take two steps, both keyed by the session's
// serial: LogQueryElement runs the query for the session's viewer and fills the total, then
// LogGetElement pages through the results.
sim::SimUsers& Users()
{
    return SimCore::Instance().Users();
}

std::string Level(int level)
{
    return std::to_string(level);
}

// The user pages of every client follow the accounts.
int AnnounceUsers(int rc)
{
    // The event goes out only on success; rc is passed through unchanged either way.
    if (rc == SVC_OK) {
        CEventBean changed;
        changed.type = EVENT_USERS_CHANGED;
        SimCore::Instance().PostServiceEvent(EVENT_GROUP_SESSION, changed);
    }
    return rc;
}

} // namespace

int CServiceManager::UserQueryElement(std::list<CUserBean>& users)
{
    SIM_ENTER();
    return Users().Query(users);
}

int CServiceManager::UserGetElement(long long id, CUserBean& user)
{
    SIM_ENTER();
    return Users().Get(id, user);
}

int CServiceManager::UserAddElement(CUserBean& user)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(user.userName, Level(user.userLevel)));
    return simAudit_.Finish(AnnounceUsers(Users().Add(user)));
}

int CServiceManager::UserModifyElement(CUserBean& user)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(user.userName, Level(user.userLevel)));
    return simAudit_.Finish(AnnounceUsers(Users().Modify(user)));
}

int CServiceManager::UserDelElements(std::list<long long>& ids)
{
    SIM_ENTER();
    std::string joined;
    // Example: ids 1, 2, 3 are logged as "1,2,3".
    for (long long id : ids)
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    SIM_AUDIT(sim::OpCall::Params(joined));
    if (ids.empty())
        return 0; // nothing asked, nothing done: no record
    std::map<long long, sim::SimUser> targets;
    // targets is filled with the accounts that were found, keyed by id.
    const int rc = AnnounceUsers(Users().Delete(ids, &targets));
    // One record per account.
    for (long long id : ids) {
        const auto it = targets.find(id);
        if (it == targets.end())
            simAudit_.Record(rc ? rc : SVC_ERR_NOT_FOUND, std::to_string(id));
        else
            simAudit_.Record(rc, it->second.name, Level(it->second.level));
    }
    return simAudit_.Finish(rc);
}

int CServiceManager::LogQueryElement(const char* where, unsigned int* total)
{
    SIM_ENTER();
    if (!total)
        return SVC_ERR_INVALID_ARG;
    *total = 0;
    SimCore& core = SimCore::Instance();
    CUserBean session;
    // Without a session its code is returned and total stays 0.
    if (const int rc = core.Sessions().UserInfo(session))
        return rc;
    // What the account may see is added here, whatever the condition says.
    sim::LogViewer viewer;
    viewer.name = session.userName;
    sim::SimUser user;
    // Cloud sessions see as super admin, local accounts at their own level, and an id that is not
    // found as operator.
    if (core.Sessions().IsCloud())
        viewer.level = USER_LEVEL_SUPER_ADMIN;
    else if (core.Site().UserById(session.userId, &user))
        viewer.level = user.level;
    else
        viewer.level = USER_LEVEL_OPERATOR;
    // A null condition becomes an empty one.
    return core.OpLog().Query(where ? std::string(where) : std::string(), viewer, core.Sessions().Serial(), total);
}

int CServiceManager::LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs)
{
    SIM_ENTER();
    logs.clear();
    SimCore& core = SimCore::Instance();
    if (const int rc = core.Sessions().CheckSession())
        return rc;
    // start and count pass straight to the log, which pages through the results of the last query
    // for this serial.
    return core.OpLog().Get(core.Sessions().Serial(), start, count, logs);
}
