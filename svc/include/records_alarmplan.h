#pragma once
// Client alarm plans: a plan's own fields, one rule per alarm source with
// what the rule does, and the time templates a plan may name.
//
// Ids are 64-bit; the library hands out plan, rule and alarm-to-wall task ids
// beyond 32 bits. Strings are UTF-8.

#include <list>
#include <string>

#include "records_alarm.h"

// One plan; also the row record of AlarmGetAllPlans.
class CAlarmPlanInfo {
public:
    long long planId = -1; // -1 until AlarmAddPlan
    long long templateId = -1; // CPlanTemplateInfo; -1 none
    int enabled = 1; // 0 or 1
    int soundOn = 0; // 0 or 1: the plan's alarm sound
    std::string soundText; // "${0}".."${4}" tokens as EVENT_ALARM_SOUND_TEXTS gives them
    std::string name;
    std::string remarks;

    bool operator==(const CAlarmPlanInfo& o) const
    {
        return planId == o.planId && templateId == o.templateId && enabled == o.enabled && soundOn == o.soundOn
            && soundText == o.soundText && name == o.name && remarks == o.remarks;
    }
    bool operator!=(const CAlarmPlanInfo& o) const { return !(*this == o); }
};

// The alarm source of a rule: alarm type, the sub-type of types 701 and 801
// (else 0), and the device or channel that raises it.
class CAlarmSrcBean {
public:
    CAlarmSrcBean() = default;
    CAlarmSrcBean(int type, int sub, long long source) : alarmType(type), subType(sub), sourceId(source) {}
    int alarmType = 0; // tagAlarmType
    int subType = 0;
    long long sourceId = 0;

    bool operator==(const CAlarmSrcBean& o) const
    {
        return alarmType == o.alarmType && subType == o.subType && sourceId == o.sourceId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }
};

// A stored alarm-to-wall task played for `playTime` seconds (30 to 3600).
class CLinkWallBean {
public:
    long long taskId = 0;
    int playTime = 30;

    bool operator==(const CLinkWallBean& o) const { return taskId == o.taskId && playTime == o.playTime; }
    bool operator!=(const CLinkWallBean& o) const { return !(*this == o); }
};

// A camera turned to a preset (0: none chosen).
class CLinkPresetBean {
public:
    long long chnId = 0;
    int presetNo = 0;
    std::string text1;
    std::string text2;

    bool operator==(const CLinkPresetBean& o) const
    {
        return chnId == o.chnId && presetNo == o.presetNo && text1 == o.text1 && text2 == o.text2;
    }
    bool operator!=(const CLinkPresetBean& o) const { return !(*this == o); }
};

// An alarm output channel switched on.
class CLinkSwitchBean {
public:
    long long chnId = 0;
    int reserved = -1;
    std::string text1;
    std::string text2;

    bool operator==(const CLinkSwitchBean& o) const
    {
        return chnId == o.chnId && reserved == o.reserved && text1 == o.text1 && text2 == o.text2;
    }
    bool operator!=(const CLinkSwitchBean& o) const { return !(*this == o); }
};

// Actions the client only carries: a decoder wall output, a QV wall output, a recording.
class CLinkTvwallBean {
public:
    long long chnId = 0;
    long long outputId = 0;
    int duration = 0;

    bool operator==(const CLinkTvwallBean& o) const
    {
        return chnId == o.chnId && outputId == o.outputId && duration == o.duration;
    }
    bool operator!=(const CLinkTvwallBean& o) const { return !(*this == o); }
};

class CLinkQVTvwallBean {
public:
    long long chnId = 0;
    long long screenId = 0;
    int duration = 0;

    bool operator==(const CLinkQVTvwallBean& o) const
    {
        return chnId == o.chnId && screenId == o.screenId && duration == o.duration;
    }
    bool operator!=(const CLinkQVTvwallBean& o) const { return !(*this == o); }
};

class CLinkStoreBean {
public:
    long long chnId = 0;
    int preSeconds = 0;
    int postSeconds = 0;

    bool operator==(const CLinkStoreBean& o) const
    {
        return chnId == o.chnId && preSeconds == o.preSeconds && postSeconds == o.postSeconds;
    }
    bool operator!=(const CLinkStoreBean& o) const { return !(*this == o); }
};

// What one rule of a plan does: eight lists in this order. (The device-side
// linkage has its own CAlarmLinkActCfg.)
class CAlarmPlanActCfg {
public:
    std::list<CLinkWallBean> walls;
    std::list<CLinkPresetBean> presets;
    std::list<CLinkLiveBean> lives;
    std::list<CLinkSwitchBean> switches;
    std::list<CLinkTvwallBean> tvwalls;
    std::list<CLinkQVTvwallBean> qvTvwalls;
    std::list<CLinkStoreBean> stores;
    std::list<std::string> texts;
};

class CAlarmLinkRule {
public:
    long long ruleId = -1; // -1: a rule for a new source; AlarmAddPlan / AlarmModifyPlan give it an id
    CAlarmSrcBean source;
    CAlarmPlanActCfg actions;
};

// A whole plan: its fields and one rule per source, in order.
class CAlarmPlanBean : public CAlarmPlanInfo {
public:
    std::list<CAlarmLinkRule> rules;
};

// A time template as plans name it (rows of TemplateGetAll, TempGetInfo).
class CPlanTemplateInfo {
public:
    long long templateId = 0;
    std::string name;
    std::string description;
};

// Plan limits the library enforces.
constexpr int ALARM_PLAN_MAX_SOURCES = 128;
constexpr int ALARM_PLAN_MAX_ACTIONS_PER_SOURCE = 16; // of one kind (live view, preset, output)
constexpr int ALARM_PLAN_MAX_ACTIONS = 256; // of one kind in the whole plan
constexpr int ALARM_PLAN_MIN_LIVE_TIME = 10; // seconds, live views (the shortest the wizard offers)
constexpr int ALARM_PLAN_MIN_PLAY_TIME = 30; // seconds, wall tasks
constexpr int ALARM_PLAN_MAX_PLAY_TIME = 3600;
