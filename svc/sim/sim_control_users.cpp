// Test control of the accounts and the operation log.
#include "sim_control.h"
#include "sim_control_rules.h"

#include <algorithm>

#include "service_manager.h"
#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace simctl {
namespace {
// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Resets `user` before filling it, so no field from an earlier use survives. Each resource
// permission becomes one entry keyed by its permission. Returns 0 on success and SVC_ERR_NOT_FOUND
// for an unknown name.
int GetUser(const std::string& name, CUserBean& user)
{
    sim::SimUser found;
    if (!Core().Site().UserByName(name, &found))
        return SVC_ERR_NOT_FOUND;
    user = CUserBean();
    user.userId = found.id;
    user.userName = found.name;
    user.userLevel = found.level;
    user.menuPermissions.assign(found.menuPermissions.begin(), found.menuPermissions.end());
    for (const auto& entry : found.resourcePermissions) {
        CUserPermissionParam param;
        param.permission = entry.first;
        param.resourceIds.assign(entry.second.begin(), entry.second.end());
        user.resourcePermissions[entry.first] = param;
    }
    return 0;
}

// Passes nullptr as CheckUser's third argument, so only the yes-or-no answer is used.
bool CheckUserPassword(const std::string& name, const std::string& password)
{
    return Core().Site().CheckUser(name, password, nullptr);
}

// Time and level come from the entry itself and every other field from its bean. The whole batch
// reaches the log in a single AppendMany call.
void AddLogRecords(const std::vector<LogEntry>& entries)
{
    std::vector<sim::LogRecord> records;
    records.reserve(entries.size());
    for (const LogEntry& e : entries) {
        sim::LogRecord r;
        r.time = e.time;
        r.level = e.level;
        r.type = e.bean.logType;
        r.module = e.bean.logModule;
        r.result = e.bean.logResult;
        r.textId = e.bean.logTextId;
        r.user = e.bean.logUser;
        r.param1 = e.bean.logParam1;
        r.param2 = e.bean.logParam2;
        r.devName = e.bean.logDevName;
        records.push_back(std::move(r));
    }
    Core().OpLog().AppendMany(std::move(records));
}

size_t LogRecordCount()
{
    return Core().OpLog().Count();
}

std::string LogFilePath()
{
    // FilePath is static, so this neither fetches the core nor touches the service manager.
    return sim::SimOpLog::FilePath().toStdString();
}

void SetLogRetentionDays(int days)
{
    Core().OpLog().SetRetentionDays(days);
}

std::vector<CLogBean> LogRecords()
{
    return Core().OpLog().All();
}

// Maps the resource kind to 1 for a channel, 2 for a device and 0 for anything else. A rule counts
// as logged whenever its log type is not kNotLogged.
std::vector<OpRuleInfo> OpRules()
{
    std::vector<OpRuleInfo> out;
    for (const sim::OpRule& rule : sim::OpRules()) {
        OpRuleInfo info;
        info.op = rule.op;
        info.selector = rule.selector;
        info.permissionId = rule.permissionId;
        info.resource = rule.resource == sim::OpResource::Channel ? 1 : rule.resource == sim::OpResource::Device ? 2 : 0;
        info.sessionRequired = rule.session == sim::OpSession::Required;
        info.logged = rule.logType != sim::kNotLogged;
        out.push_back(info);
    }
    return out;
}

std::vector<std::pair<std::string, bool>> OpReads()
{
    std::vector<std::pair<std::string, bool>> out;
    for (const sim::OpRead& read : sim::OpReads())
        out.emplace_back(read.op, read.secret);
    return out;
}

// The call to Core() is made only so the service manager and core are reached before the gate is
// asked.
int GateOp(const std::string& op)
{
    Core();
    return sim::GateOp(op.c_str());
}

// remove_if erases every account with that name, not just the first. The size comparison turns
// "nothing erased" into SVC_ERR_NOT_FOUND.
int RemoveUser(const std::string& name)
{
    return Core().Site().UpdateUsers([&](sim::SiteData& site) {
        const auto before = site.users.size();
        site.users.erase(std::remove_if(site.users.begin(), site.users.end(),
                             [&](const sim::SimUser& u) { return u.name == name; }),
            site.users.end());
        return site.users.size() == before ? SVC_ERR_NOT_FOUND : SVC_OK;
    });
}

} // namespace simctl
