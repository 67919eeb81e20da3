// CServiceManager: client alarm plans, the templates they name and the
// alarm-to-wall tasks they play.
#include <algorithm>
#include <functional>
#include <map>

#include "service_manager.h"
#include "sim_alarm_plans.h"
#include "sim_core.h"
#include "sim_link_audit.h"
#include "sim_oprules.h"
#include "sim_views.h"

using sim::SimCore;
using sim::SiteData;

namespace {

// Plans, tasks, templates and walls are all read from and written to the one SimCore site.
sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// Posts an alarm-configuration event with id in its first parameter. Callers pass 0 when the
// change is not about a single record.
void Announce(int type, long long id)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = id;
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_ALARM_CFG, e);
}

// Copies the template's id, its name and its plan's description into the summary that the listing
// and lookup calls return.
CPlanTemplateInfo InfoOf(const CPlanTemplateBean& t)
{
    CPlanTemplateInfo info;
    info.templateId = t.lTempId;
    info.name = t.strTempName;
    info.description = t.oPlan.strInfo;
    return info;
}

// Runs `one` on each entry not failed on demand, under one change; true when any succeeded.
bool RunBatch(const char* op, std::list<CBatchTaskResult>& items, int& rc,
    const std::function<int(SiteData&, long long)>& one)
{
    bool any = false;
    // The whole loop runs inside a single Change, so every item works against the same site and
    // the same callback result.
    rc = Site().Change([&](SiteData& site, std::vector<CEventBean>&) {
        for (CBatchTaskResult& item : items) {
            // A steered fault takes priority over the real work: the item keeps that code, and
            // `one` is skipped for it.
            item.result = sim::TakeEntryFault(op, item.id);
            if (item.result == SVC_OK)
                item.result = one(site, item.id);
            any = any || item.result == SVC_OK;
        }
        // The callback reports failure only when no item succeeded, for example when every id is
        // unknown.
        return any ? SVC_OK : SVC_ERR_FAILED;
    });
    // With three unknown ids, each item ends as SVC_ERR_NOT_FOUND and any is false. The caller
    // still gets SVC_OK and announces nothing. When some item succeeded, rc is whatever Change
    // returned.
    if (!any)
        rc = SVC_OK; // each entry carries its own result
    return any;
}

// A copy of a stored plan or task.
template <typename Record>
int ReadStored(std::map<long long, Record> sim::AlarmPlanData::*records, long long id, Record& out)
{
    // `records` is a member pointer into AlarmPlanData, so one template serves both plans and
    // tasks. out stays untouched when the id is missing.
    return Site().ReadData([&](const SiteData& site) {
        const auto& all = site.alarmPlans.*records;
        const auto it = all.find(id);
        if (it == all.end())
            return SVC_ERR_NOT_FOUND;
        out = it->second;
        return SVC_OK;
    });
}

// Stores `record` through `change`, which may number it; on success the
// caller's record becomes the stored one and `type` is announced for `id`.
template <typename Record>
int Store(Record& record, int type, const std::function<int(SiteData&, Record&)>& change,
    const std::function<long long(const Record&)>& id)
{
    // The change works on a copy, so a failed change leaves the caller's record exactly as it came
    // in, for example without a newly numbered id.
    Record stored = record;
    const int rc = Site().UpdateData([&](SiteData& site) { return change(site, stored); });
    if (rc == SVC_OK) {
        record = stored;
        // The announced id is read from the stored record, so an add announces the id it has just
        // been given.
        Announce(type, id(stored));
    }
    return rc;
}

long long PlanIdOf(const CAlarmPlanBean& plan)
{
    return plan.planId;
}

long long TaskIdOf(const CVideoWallScene& task)
{
    return task.sceneId;
}

bool WallExists(const SiteData& site, long long wallId)
{
    return site.walls.walls.count(wallId) != 0;
}

// Windows the client numbered itself (0 or below) get ids of the task's own.
void NumberTaskWindows(CVideoWallScene& task)
{
    // Numbering continues after the highest id in the task. For example, windows 3, 0 and -1
    // become 3, 4 and 5, while windows already positive keep their ids.
    long long last = 0;
    for (const CVideoWallSceneWndBean& w : task.windows)
        last = std::max(last, w.wndId);
    for (CVideoWallSceneWndBean& w : task.windows) {
        if (w.wndId <= 0)
            w.wndId = ++last;
    }
}

// The rules of the stored plans, for the log of what a change does to them.
std::map<long long, CAlarmPlanBean> StoredPlans(const std::list<CBatchTaskResult>& items)
{
    // Ids without a stored plan are left out of the map, which RecordPlanItems uses to tell a
    // missing id from a found one.
    std::map<long long, CAlarmPlanBean> plans;
    Site().Read([&](const SiteData& site) {
        for (const CBatchTaskResult& item : items) {
            const auto it = site.alarmPlans.plans.find(item.id);
            if (it != site.alarmPlans.plans.end())
                plans[item.id] = it->second;
        }
    });
    return plans;
}

// One record per action kind and target the save changes; a plan without
// any gets the operation's own text, naming the plan.
void ExpectPlanChanges(sim::OpAudit& audit, const std::list<CAlarmLinkRule>& before, const CAlarmPlanBean& after)
{
    std::vector<sim::LinkLogEntry> changes;
    // The comparison reads the site as it is before the save. before holds the old rules, and it
    // is empty for a new plan.
    Site().Read([&](const SiteData& site) { changes = sim::PlanLinkChanges(site, before, after.rules); });
    for (const sim::LinkLogEntry& change : changes)
        audit.Expect(change.textId, change.param1, change.param2);
}

// Each listed plan's records with the item's result: `held` logs every action
// the plan holds (switched on or off), else every one it loses (deleted).
void RecordPlanItems(sim::OpAudit& audit, const std::list<CBatchTaskResult>& items,
    const std::map<long long, CAlarmPlanBean>& plans, bool held)
{
    for (const CBatchTaskResult& item : items) {
        const auto plan = plans.find(item.id);
        if (plan == plans.end()) {
            // An id with no stored plan is recorded by its number, for example "42".
            audit.Record(item.result, std::to_string(item.id));
            continue;
        }
        std::vector<sim::LinkLogEntry> entries;
        Site().Read([&](const SiteData& site) {
            // Enabling or disabling records every action the plan holds. Deleting compares the
            // rules with an empty list, so each action shows as lost.
            entries = held ? sim::PlanLinkHeld(site, plan->second.rules)
                           : sim::PlanLinkChanges(site, plan->second.rules, {});
        });
        // A plan without any actions is still recorded once, under its name.
        if (entries.empty())
            audit.Record(item.result, plan->second.name);
        for (const sim::LinkLogEntry& entry : entries)
            audit.Record(item.result, entry.param1, entry.param2, entry.textId);
    }
}

std::string TaskWallName(const CVideoWallScene& task)
{
    return sim::AuditWallName(task.wallId);
}

// What deleting each task takes out of the plans that play it, read while
// the task still has its name: the plans' records, per task.
std::map<long long, std::vector<sim::LinkLogEntry>> PlanWallsOfTasks(const std::list<CBatchTaskResult>& tasks)
{
    std::map<long long, std::vector<sim::LinkLogEntry>> lost;
    // This runs before the deletion, while the task names and plan rules still exist. Each
    // requested id gets an entry, which stays empty if no plan plays that task.
    Site().Read([&](const SiteData& site) {
        for (const CBatchTaskResult& item : tasks) {
            std::vector<sim::LinkLogEntry>& entries = lost[item.id];
            for (const auto& plan : site.alarmPlans.plans) {
                // Each plan's rules are compared with a copy stripped of the task's walls; the
                // stored plans themselves are not changed here.
                std::list<CAlarmLinkRule> without = plan.second.rules;
                for (CAlarmLinkRule& r : without)
                    r.actions.walls.remove_if([&item](const CLinkWallBean& w) { return w.taskId == item.id; });
                const std::vector<sim::LinkLogEntry> changes = sim::PlanLinkChanges(site, plan.second.rules, without);
                // Entries from all plans are gathered under the one task, in plan-id order because
                // plans is a std::map.
                entries.insert(entries.end(), changes.begin(), changes.end());
            }
        }
    });
    return lost;
}

} // namespace

int CServiceManager::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans)
{
    SIM_ENTER();
    // Cleared first so that a repeated call does not append to an earlier result.
    plans.clear();
    return Site().ReadData([&](const SiteData& site) {
        for (const auto& item : site.alarmPlans.plans)
            plans.push_back(item.second);
        // Plans are sorted by name, ignoring case, so "alpha" comes before "Beta", which comes
        // before "gamma". list::sort is stable, so equal names keep their plan-id order.
        plans.sort([](const CAlarmPlanInfo& a, const CAlarmPlanInfo& b) {
            return QString::fromStdString(a.name).compare(QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
        });
        return SVC_OK;
    });
}

int CServiceManager::AlarmGetPlan(long long planId, CAlarmPlanBean& plan)
{
    SIM_ENTER();
    return ReadStored(&sim::AlarmPlanData::plans, planId, plan);
}

int CServiceManager::AlarmAddPlan(CAlarmPlanBean& plan)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(plan.name));
    // A new plan has no old rules, so its expected changes are computed against an empty list.
    ExpectPlanChanges(simAudit_, {}, plan);
    return simAudit_.Finish(Store<CAlarmPlanBean>(plan, EVENT_ALARM_PLAN_ADDED, [](SiteData& site, CAlarmPlanBean& stored) {
        // -1 is passed where an existing plan's id would be, so no stored plan is set aside during
        // the check.
        if (const int bad = sim::CheckAlarmPlan(site, -1, stored))
            return bad;
        // Ids come from a counter that only increases, and deleting a plan does not lower it.
        stored.planId = site.alarmPlans.nextPlanId++;
        // Rules are numbered only after the plan has its id.
        sim::NumberAlarmRules(site.alarmPlans, stored);
        site.alarmPlans.plans[stored.planId] = stored;
        return SVC_OK;
    }, PlanIdOf));
}

int CServiceManager::AlarmModifyPlan(long long planId, CAlarmPlanBean& plan)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(plan.name));
    CAlarmPlanBean before;
    // The result is ignored. For an unknown id, before stays empty, the expectations become those
    // of a new plan, and the change below then fails with SVC_ERR_NOT_FOUND.
    ReadStored(&sim::AlarmPlanData::plans, planId, before);
    ExpectPlanChanges(simAudit_, before.rules, plan);
    return simAudit_.Finish(Store<CAlarmPlanBean>(plan, EVENT_ALARM_PLANS_CHANGED, [planId](SiteData& site, CAlarmPlanBean& stored) {
        // The planId argument overrides any id in the plan the client sent.
        stored.planId = planId;
        if (site.alarmPlans.plans.count(planId) == 0)
            return SVC_ERR_NOT_FOUND;
        if (const int bad = sim::CheckAlarmPlan(site, planId, stored))
            return bad;
        sim::NumberAlarmRules(site.alarmPlans, stored);
        site.alarmPlans.plans[planId] = stored;
        return SVC_OK;
    }, PlanIdOf));
}

int CServiceManager::AlarmDelPlan(std::list<CBatchTaskResult>& plans)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    const std::map<long long, CAlarmPlanBean> stored = StoredPlans(plans);
    int rc = SVC_OK;
    // Plans are only erased here. One event with id 0 is announced if at least one erase
    // succeeded.
    if (RunBatch(__func__, plans, rc, [](SiteData& site, long long id) {
            return site.alarmPlans.plans.erase(id) != 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
        }))
        Announce(EVENT_ALARM_PLANS_CHANGED, 0);
    // Recording uses the plans read before the deletion, because the deleted ones are gone from
    // the site by now.
    RecordPlanItems(simAudit_, plans, stored, false);
    return simAudit_.Finish(rc);
}

int CServiceManager::AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& plans)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // Only 0 and 1 are accepted. A value such as 2 fails and is audited before any plan is
    // touched.
    if (enable != 0 && enable != 1)
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    const std::map<long long, CAlarmPlanBean> stored = StoredPlans(plans);
    int rc = SVC_OK;
    if (RunBatch(__func__, plans, rc, [enable](SiteData& site, long long id) {
            const auto it = site.alarmPlans.plans.find(id);
            if (it == site.alarmPlans.plans.end())
                return SVC_ERR_NOT_FOUND;
            it->second.enabled = enable;
            return SVC_OK;
        }))
        Announce(EVENT_ALARM_PLANS_CHANGED, 0);
    RecordPlanItems(simAudit_, plans, stored, true);
    return simAudit_.Finish(rc);
}

int CServiceManager::CheckAlarmNameExit(const CAlarmPlanInfo& plan)
{
    SIM_ENTER();
    // The name is checked against the stored plans, with plan.planId passed in the same way
    // CheckAlarmPlan receives an id.
    return Site().ReadData(
        [&](const SiteData& site) { return sim::CheckAlarmPlanName(site, plan.planId, plan.name); });
}

int CServiceManager::TemplateGetAll(std::list<CPlanTemplateInfo>& templates)
{
    SIM_ENTER();
    templates.clear();
    return Site().ReadData([&](const SiteData& site) {
        // Templates come from site.recplans and are returned in their stored order.
        for (const CPlanTemplateBean& t : site.recplans.templates)
            templates.push_back(InfoOf(t));
        return SVC_OK;
    });
}

int CServiceManager::TempGetInfo(long long templateId, CPlanTemplateInfo& info)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        // A linear search in which the first template with a matching id is the one returned.
        for (const CPlanTemplateBean& t : site.recplans.templates) {
            if (t.lTempId == templateId) {
                info = InfoOf(t);
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}

int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks)
{
    SIM_ENTER();
    tasks.clear();
    return Site().ReadData([&](const SiteData& site) {
        for (const auto& item : site.alarmPlans.tasks) {
            CVideoWallSceneInfo info;
            // The listed id is the map key, not the sceneId field inside the stored task.
            info.id = item.first;
            info.wallId = item.second.wallId;
            info.name = item.second.name;
            info.remark = item.second.remark;
            tasks.push_back(info);
        }
        return SVC_OK;
    });
}

int CServiceManager::AlarmGetTask(long long taskId, CVideoWallScene& task)
{
    SIM_ENTER();
    return ReadStored(&sim::AlarmPlanData::tasks, taskId, task);
}

int CServiceManager::AlarmAddTask(CVideoWallScene& task)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(task.name, TaskWallName(task)));
    // A name made only of spaces counts as empty and is refused before the site is touched; the
    // attempt is still audited.
    if (QString::fromStdString(task.name).trimmed().isEmpty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Store<CVideoWallScene>(task, EVENT_ALARM_TASKS_CHANGED, [](SiteData& site, CVideoWallScene& stored) {
        // A new task must name a wall that currently exists.
        if (!WallExists(site, stored.wallId))
            return SVC_ERR_NOT_FOUND;
        NumberTaskWindows(stored);
        // Any sceneId the client sent is replaced by the next value of the task counter.
        stored.sceneId = site.alarmPlans.nextTaskId++;
        site.alarmPlans.tasks[stored.sceneId] = stored;
        return SVC_OK;
    }, TaskIdOf));
}

int CServiceManager::AlarmModifyTask(CVideoWallScene& task)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(task.name, TaskWallName(task)));
    if (QString::fromStdString(task.name).trimmed().isEmpty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Store<CVideoWallScene>(task, EVENT_ALARM_TASKS_CHANGED, [](SiteData& site, CVideoWallScene& stored) {
        // The task to replace is found by the sceneId the client sent.
        const auto it = site.alarmPlans.tasks.find(stored.sceneId);
        if (it == site.alarmPlans.tasks.end())
            return SVC_ERR_NOT_FOUND;
        // A task whose wall is gone may still be renamed; moving it needs a wall.
        if (stored.wallId != it->second.wallId && !WallExists(site, stored.wallId))
            return SVC_ERR_NOT_FOUND;
        NumberTaskWindows(stored);
        // The whole stored task is replaced, including its windows.
        it->second = stored;
        return SVC_OK;
    }, TaskIdOf));
}

// A deleted task also leaves the plans that played it.
int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& tasks)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    std::map<long long, CVideoWallScene> stored;
    for (const CBatchTaskResult& item : tasks)
        ReadStored(&sim::AlarmPlanData::tasks, item.id, stored[item.id]);
    // This has to be read before RunBatch; afterwards the task's walls are already gone from the
    // plans and there is nothing left to compare.
    const std::map<long long, std::vector<sim::LinkLogEntry>> planWalls = PlanWallsOfTasks(tasks);
    int rc = SVC_OK;
    bool plansChanged = false;
    if (RunBatch(__func__, tasks, rc, [&plansChanged](SiteData& site, long long id) {
            // An unknown id fails before any plan is touched.
            if (site.alarmPlans.tasks.erase(id) == 0)
                return SVC_ERR_NOT_FOUND;
            for (auto& item : site.alarmPlans.plans) {
                for (CAlarmLinkRule& r : item.second.rules) {
                    const auto before = r.actions.walls.size();
                    r.actions.walls.remove_if([id](const CLinkWallBean& w) { return w.taskId == id; });
                    // The flag is set when any rule in any plan lost a wall for any deleted task,
                    // so the plans event is announced at most once.
                    plansChanged = plansChanged || r.actions.walls.size() != before;
                }
            }
            return SVC_OK;
        })) {
        Announce(EVENT_ALARM_TASKS_CHANGED, 0);
        if (plansChanged)
            Announce(EVENT_ALARM_PLANS_CHANGED, 0);
    }
    for (const CBatchTaskResult& item : tasks) {
        const CVideoWallScene& task = stored[item.id];
        if (task.name.empty())
            simAudit_.Record(item.result, std::to_string(item.id));
        else
            simAudit_.Record(item.result, task.name, TaskWallName(task));
        // The plans that played a deleted task lose it.
        if (item.result != SVC_OK)
            continue;
        // planWalls holds an entry for every id in tasks, so at() finds one here.
        for (const sim::LinkLogEntry& entry : planWalls.at(item.id))
            simAudit_.Record(item.result, entry.param1, entry.param2, entry.textId);
    }
    return simAudit_.Finish(rc);
}
