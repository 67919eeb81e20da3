#pragma once
// What the client alarm plans make of one alarm.

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "records_alarmplan.h"

namespace sim {

struct SiteData;

struct PlanFailure {
    int type; // EVENT_ALARM_PRESET_FAILED or EVENT_ALARM_OUTPUT_FAILED
    long long devId;
    int code;
};

// An action of a plan for the operation log (text, what it names, result);
// a preset call or an alarm output still to be carried out has `pending` set.
struct PlanAction {
    int textId = 0;
    std::string param1;
    int result = 0;
    bool pending = false;
    long long chnId = 0;
    int number = 0;
};

struct PlanOutcome {
    bool matched = false; // an enabled plan covering the time has a rule for the source
    std::list<std::string> texts; // sound texts of the matched plans with the sound on
    std::list<CLinkLiveBean> live;
    std::vector<PlanFailure> failures; // presets and outputs on offline devices
    // Channels of the rules' alarm-to-wall tasks whose wall still stands, with their play time.
    std::vector<std::pair<long long, int>> wallPlays;
    std::vector<PlanAction> actions;
};

PlanOutcome RunAlarmPlans(const SiteData& site, const CAlarmBean& alarm);

} // namespace sim
