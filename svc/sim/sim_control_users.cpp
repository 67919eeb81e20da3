// Test control of the accounts and the operation log.
#include "sim_control.h"

#include "service_manager.h"
#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace simctl {
namespace {
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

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

bool CheckUserPassword(const std::string& name, const std::string& password)
{
    return Core().Site().CheckUser(name, password, nullptr);
}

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

} // namespace simctl
