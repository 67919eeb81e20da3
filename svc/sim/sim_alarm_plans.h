#pragma once
// Client alarm plans of the simulated site: the stored plans with their rules,
// the alarm-to-wall tasks they play, the checks a plan passes, and their form
// in site.json (key "alarmPlans").

#include <map>
#include <string>
#include <vector>

#include <QJsonValue>

#include "records_alarmplan.h"
#include "records_wall.h"

namespace sim {

class JsonFields;
struct SiteData;

// Plan and rule ids start beyond 32 bits, so that a client cutting them short
// names nothing.
constexpr long long kFirstAlarmPlanId = (1LL << 32) + 1;
constexpr long long kFirstAlarmRuleId = (1LL << 33) + 1;
constexpr long long kFirstAlarmTaskId = (1LL << 34) + 1;

struct AlarmPlanData {
    std::map<long long, CAlarmPlanBean> plans; // by id
    long long nextPlanId = kFirstAlarmPlanId;
    long long nextRuleId = kFirstAlarmRuleId;
    // Alarm-to-wall tasks by id (sceneId is the task id). A task stays when
    // its wall goes.
    std::map<long long, CVideoWallScene> tasks;
    long long nextTaskId = kFirstAlarmTaskId;
    // The sub-types offered under "Alarm Control Panel" and "Door Access Control" (InitAlarmSubType).
    std::vector<long long> panelSubTypes { 100001, 100002, 100003 };
    std::vector<long long> doorSubTypes { 100400, 100401, 100402 };
};

// 0, or the code the plan is refused with (see CServiceManager::AlarmAddPlan):
// its name against the other plans (`planId` is the plan's own id, -1 new),
// its template and sources, its action counts and play times.
int CheckAlarmPlanName(const SiteData& site, long long planId, const std::string& name);
int CheckAlarmPlan(const SiteData& site, long long planId, const CAlarmPlanBean& plan);
// Gives every rule with id -1 a new id.
void NumberAlarmRules(AlarmPlanData& data, CAlarmPlanBean& plan);

// The demo's plans (one disabled) and an alarm-to-wall task on the control room wall.
void SeedDemoAlarmPlans(SiteData& site);

QJsonValue AlarmPlansToJson(const AlarmPlanData& data);
AlarmPlanData AlarmPlansFromJson(const QJsonValue& value, JsonFields& fields);

} // namespace sim
