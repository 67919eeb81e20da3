// Stored client alarm plans: checks, rule ids and site.json "alarmPlans".
#include "sim_alarm_plans.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "json_fields.h"
#include "records_video.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Names compare trimmed and without case, so " Lobby" clashes with "lobby".
bool SameName(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).trimmed().compare(QString::fromStdString(b).trimmed(), Qt::CaseInsensitive)
        == 0;
}

// Both bounds are inclusive; live views pass their own lower bound.
bool PlayTimeOk(int seconds, int least = ALARM_PLAN_MIN_PLAY_TIME)
{
    return seconds >= least && seconds <= ALARM_PLAN_MAX_PLAY_TIME;
}

bool TemplateExists(const SiteData& site, long long id)
{
    const auto& all = site.recplans.templates;
    return std::any_of(all.begin(), all.end(), [id](const CPlanTemplateBean& t) { return t.lTempId == id; });
}

// Rule id -1 marks a new rule that NumberAlarmRules numbers later. Any other id must belong to the
// stored plan with this planId and appear once; a new plan has an empty set here, so it may carry
// only -1 ids. Each rule's id is checked before its source, so the first bad rule decides the
// code.
int CheckRuleIds(const SiteData& site, long long planId, const CAlarmPlanBean& plan)
{
    std::set<long long> own;
    const auto stored = site.alarmPlans.plans.find(planId);
    if (stored != site.alarmPlans.plans.end()) {
        for (const CAlarmLinkRule& r : stored->second.rules)
            own.insert(r.ruleId);
    }
    std::set<long long> seen;
    std::set<std::tuple<int, int, long long>> sources;
    for (const CAlarmLinkRule& r : plan.rules) {
        // E.g. stored rules 5 and 6, submitted ids 5, -1, 5: the second 5 fails the seen insert
        // and gives SVC_ERR_NOT_FOUND.
        if (r.ruleId != -1 && (own.count(r.ruleId) == 0 || !seen.insert(r.ruleId).second))
            return SVC_ERR_NOT_FOUND;
        const CAlarmSrcBean& s = r.source;
        // A source needs a positive type and source id and a non-negative sub-type, and its triple
        // must be unique within the plan.
        if (s.alarmType <= 0 || s.subType < 0 || s.sourceId <= 0
            || !sources.emplace(s.alarmType, s.subType, s.sourceId).second)
            return SVC_ERR_INVALID_ARG;
    }
    return 0;
}

// Limits apply twice: per rule for the counts of lives, presets and switches, then across the
// whole plan for their totals. Wall actions are not counted, but their play times and tasks are
// checked.
int CheckActions(const SiteData& site, const CAlarmPlanBean& plan)
{
    int lives = 0;
    int presets = 0;
    int switches = 0;
    for (const CAlarmLinkRule& r : plan.rules) {
        const CAlarmPlanActCfg& a = r.actions;
        const int kind[] = { static_cast<int>(a.lives.size()), static_cast<int>(a.presets.size()),
            static_cast<int>(a.switches.size()) };
        // A rule's counts are checked before its play times, so too many actions gives
        // SVC_ERR_OUT_OF_RANGE even when a wall task is also missing.
        for (int n : kind) {
            if (n > ALARM_PLAN_MAX_ACTIONS_PER_SOURCE)
                return SVC_ERR_OUT_OF_RANGE;
        }
        lives += kind[0];
        presets += kind[1];
        switches += kind[2];
        for (const CLinkLiveBean& l : a.lives) {
            if (!PlayTimeOk(l.duration, ALARM_PLAN_MIN_LIVE_TIME))
                return SVC_ERR_OUT_OF_RANGE;
        }
        for (const CLinkWallBean& w : a.walls) {
            if (!PlayTimeOk(w.playTime))
                return SVC_ERR_OUT_OF_RANGE;
            if (site.alarmPlans.tasks.count(w.taskId) == 0)
                return SVC_ERR_NOT_FOUND;
        }
    }
    // Totals are compared only after every rule passed, so rules each within their own limit can
    // still fail together.
    if (lives > ALARM_PLAN_MAX_ACTIONS || presets > ALARM_PLAN_MAX_ACTIONS || switches > ALARM_PLAN_MAX_ACTIONS)
        return SVC_ERR_OUT_OF_RANGE;
    return 0;
}

// Ids go into JSON as doubles, which hold whole numbers exactly up to 2^53.
double Num(long long v)
{
    return static_cast<double>(v);
}

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// All eight lists are written, even empty ones, under the short keys ActionsFrom reads; texts are
// plain strings.
QJsonObject ActionsToJson(const CAlarmPlanActCfg& a)
{
    QJsonArray walls;
    for (const CLinkWallBean& w : a.walls)
        walls.append(QJsonObject { { "task", Num(w.taskId) }, { "playTime", w.playTime } });
    QJsonArray presets;
    for (const CLinkPresetBean& p : a.presets)
        presets.append(QJsonObject { { "chn", Num(p.chnId) }, { "preset", p.presetNo }, { "text1", Str(p.text1) },
            { "text2", Str(p.text2) } });
    QJsonArray lives;
    for (const CLinkLiveBean& l : a.lives)
        lives.append(QJsonObject { { "chn", Num(l.chnId) }, { "duration", l.duration }, { "text", Str(l.extra) } });
    QJsonArray switches;
    for (const CLinkSwitchBean& s : a.switches)
        switches.append(QJsonObject { { "chn", Num(s.chnId) }, { "reserved", s.reserved },
            { "text1", Str(s.text1) }, { "text2", Str(s.text2) } });
    QJsonArray tvwalls;
    for (const CLinkTvwallBean& t : a.tvwalls)
        tvwalls.append(
            QJsonObject { { "chn", Num(t.chnId) }, { "output", Num(t.outputId) }, { "duration", t.duration } });
    QJsonArray qvTvwalls;
    for (const CLinkQVTvwallBean& q : a.qvTvwalls)
        qvTvwalls.append(
            QJsonObject { { "chn", Num(q.chnId) }, { "screen", Num(q.screenId) }, { "duration", q.duration } });
    QJsonArray stores;
    for (const CLinkStoreBean& s : a.stores)
        stores.append(
            QJsonObject { { "chn", Num(s.chnId) }, { "pre", s.preSeconds }, { "post", s.postSeconds } });
    QJsonArray texts;
    for (const std::string& t : a.texts)
        texts.append(Str(t));
    return QJsonObject { { "walls", walls }, { "presets", presets }, { "lives", lives }, { "switches", switches },
        { "tvwalls", tvwalls }, { "qvTvwalls", qvTvwalls }, { "stores", stores }, { "texts", texts } };
}

// Every id inside the actions is read the same way, with 0 and kJsonIdLimit passed as its limits.
long long Id(const QJsonObject& o, const char* key, JsonFields& fields)
{
    return fields.Number(o, key, 0, 0, kJsonIdLimit);
}

// Reading never drops a plan's actions: a list entry that is not an object reads as an empty
// object, so its fields take the defaults and limits passed to JsonFields. A live view's duration
// passes ALARM_PLAN_MIN_LIVE_TIME as its lower limit, the same bound CheckActions uses.
CAlarmPlanActCfg ActionsFrom(const QJsonObject& o, JsonFields& fields)
{
    CAlarmPlanActCfg a;
    for (const QJsonValue& v : fields.Array(o, "walls")) {
        const QJsonObject w = v.toObject();
        a.walls.push_back({ Id(w, "task", fields),
            fields.Int(w, "playTime", ALARM_PLAN_MIN_PLAY_TIME, ALARM_PLAN_MIN_PLAY_TIME, ALARM_PLAN_MAX_PLAY_TIME) });
    }
    for (const QJsonValue& v : fields.Array(o, "presets")) {
        const QJsonObject p = v.toObject();
        a.presets.push_back({ Id(p, "chn", fields), fields.Int(p, "preset", 0, 0), fields.Str(p, "text1"),
            fields.Str(p, "text2") });
    }
    for (const QJsonValue& v : fields.Array(o, "lives")) {
        const QJsonObject l = v.toObject();
        CLinkLiveBean live;
        live.chnId = Id(l, "chn", fields);
        live.duration = fields.Int(
            l, "duration", ALARM_PLAN_MIN_PLAY_TIME, ALARM_PLAN_MIN_LIVE_TIME, ALARM_PLAN_MAX_PLAY_TIME);
        live.extra = fields.Str(l, "text");
        a.lives.push_back(live);
    }
    for (const QJsonValue& v : fields.Array(o, "switches")) {
        const QJsonObject s = v.toObject();
        a.switches.push_back(
            { Id(s, "chn", fields), fields.Int(s, "reserved", -1), fields.Str(s, "text1"), fields.Str(s, "text2") });
    }
    for (const QJsonValue& v : fields.Array(o, "tvwalls")) {
        const QJsonObject t = v.toObject();
        a.tvwalls.push_back({ Id(t, "chn", fields), Id(t, "output", fields), fields.Int(t, "duration", 0) });
    }
    for (const QJsonValue& v : fields.Array(o, "qvTvwalls")) {
        const QJsonObject q = v.toObject();
        a.qvTvwalls.push_back({ Id(q, "chn", fields), Id(q, "screen", fields), fields.Int(q, "duration", 0) });
    }
    for (const QJsonValue& v : fields.Array(o, "stores")) {
        const QJsonObject s = v.toObject();
        a.stores.push_back({ Id(s, "chn", fields), fields.Int(s, "pre", 0), fields.Int(s, "post", 0) });
    }
    // A text entry that is not a string reads as an empty string.
    for (const QJsonValue& v : fields.Array(o, "texts"))
        a.texts.push_back(v.toString().toStdString());
    return a;
}

QJsonObject PlanToJson(const CAlarmPlanBean& p)
{
    QJsonArray rules;
    for (const CAlarmLinkRule& r : p.rules)
        rules.append(QJsonObject { { "id", Num(r.ruleId) }, { "type", r.source.alarmType },
            { "subType", r.source.subType }, { "source", Num(r.source.sourceId) },
            { "actions", ActionsToJson(r.actions) } });
    return QJsonObject { { "id", Num(p.planId) }, { "template", Num(p.templateId) }, { "enabled", p.enabled },
        { "soundOn", p.soundOn }, { "soundText", Str(p.soundText) }, { "name", Str(p.name) },
        { "remarks", Str(p.remarks) }, { "rules", rules } };
}

// Returns false only when the plan id is not a whole number from 1 to kJsonIdLimit. A rule missing
// a whole positive id, type or source is reported to fields and left out; other fields fall back,
// e.g. template to -1, enabled to 1, sound off.
bool PlanFrom(const QJsonValue& v, CAlarmPlanBean& p, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, p.planId))
        return false;
    p.templateId = fields.Number(o, "template", -1, -1, kJsonIdLimit);
    p.enabled = fields.Int(o, "enabled", 1, 0, 1);
    p.soundOn = fields.Int(o, "soundOn", 0, 0, 1);
    p.soundText = fields.Str(o, "soundText");
    p.name = fields.Str(o, "name");
    p.remarks = fields.Str(o, "remarks");
    for (const QJsonValue& rv : fields.Array(o, "rules")) {
        const QJsonObject r = rv.toObject();
        CAlarmLinkRule rule;
        long long type = 0;
        if (!JsonWholeNumber(r.value(QLatin1String("id")), 1, kJsonIdLimit, rule.ruleId)
            || !JsonWholeNumber(r.value(QLatin1String("type")), 1, INT_MAX, type)
            || !JsonWholeNumber(r.value(QLatin1String("source")), 1, kJsonIdLimit, rule.source.sourceId)) {
            fields.Replaced("rules", rv, QStringLiteral("nothing"));
            continue;
        }
        // The type was bounded to INT_MAX above, so narrowing keeps its value.
        rule.source.alarmType = static_cast<int>(type);
        rule.source.subType = fields.Int(r, "subType", 0, 0);
        rule.actions = ActionsFrom(fields.Object(r, "actions"), fields);
        p.rules.push_back(rule);
    }
    return true;
}

} // namespace

// Blank or whitespace-only names are refused. planId lets an edited plan keep its own name; -1 for
// a new plan equals no stored id, as loaded plan ids are at least 1.
int CheckAlarmPlanName(const SiteData& site, long long planId, const std::string& name)
{
    if (QString::fromStdString(name).trimmed().isEmpty())
        return SVC_ERR_INVALID_ARG;
    for (const auto& item : site.alarmPlans.plans) {
        if (item.first != planId && SameName(item.second.name, name))
            return SVC_ERR_NAME_EXISTS;
    }
    return 0;
}

// The order of the checks decides which code a plan with several problems gets: name, flags,
// template, rule count, rule ids and sources, then actions.
int CheckAlarmPlan(const SiteData& site, long long planId, const CAlarmPlanBean& plan)
{
    if (const int rc = CheckAlarmPlanName(site, planId, plan.name))
        return rc;
    if ((plan.enabled != 0 && plan.enabled != 1) || (plan.soundOn != 0 && plan.soundOn != 1))
        return SVC_ERR_INVALID_ARG;
    if (!TemplateExists(site, plan.templateId))
        return SVC_ERR_NOT_FOUND;
    if (plan.rules.size() > static_cast<size_t>(ALARM_PLAN_MAX_SOURCES))
        return SVC_ERR_OUT_OF_RANGE;
    if (const int rc = CheckRuleIds(site, planId, plan))
        return rc;
    return CheckActions(site, plan);
}

// Run only after CheckAlarmPlan passed, since that is what lets -1 through as a new rule. Each
// numbered rule advances nextRuleId, so ids are not handed out twice.
void NumberAlarmRules(AlarmPlanData& data, CAlarmPlanBean& plan)
{
    for (CAlarmLinkRule& r : plan.rules) {
        if (r.ruleId == -1)
            r.ruleId = data.nextRuleId++;
    }
}

void SeedDemoAlarmPlans(SiteData& site)
{
    // Finds the first device with exactly that name; 0 when none has it, and a rule then names
    // source 0.
    auto channel = [&site](const char* device, int number) {
        for (const auto& item : site.devices) {
            if (item.second.bean.name == device)
                return CChannelBean::MakeId(item.first, number);
        }
        return 0LL;
    };
    AlarmPlanData& data = site.alarmPlans;
    const long long dome = channel("PTZ Dome Entrance", 1);
    long long taskId = 0;
    for (const auto& item : site.walls.walls) {
        const SimWall& wall = item.second;
        if (wall.info.name != "Control Room Wall" || wall.info.bindings.empty())
            continue;
        CVideoWallScene task;
        // taskId ends as the last matching wall's task, or 0 when no wall matched, in which case
        // the entrance rule gets no wall action.
        task.sceneId = taskId = data.nextTaskId++;
        task.wallId = wall.info.id;
        task.name = "Entrance to the control room";
        // One window on the first bound screen.
        const int screen = wall.info.bindings.begin()->first - 1;
        CVideoWallSceneWndBean wnd;
        wnd.wndId = 1;
        wnd.wndNo = 1;
        wnd.layout = VIDEO_LAYOUT_1;
        wnd.left = (screen % wall.info.columns) * WALL_POS_UNITS_PER_SCREEN;
        wnd.top = (screen / wall.info.columns) * WALL_POS_UNITS_PER_SCREEN;
        wnd.right = wnd.left + WALL_POS_UNITS_PER_SCREEN;
        wnd.bottom = wnd.top + WALL_POS_UNITS_PER_SCREEN;
        wnd.resId = wall.info.bindings.begin()->second;
        CVideoWallSceneSubWndInfo sub;
        sub.chnId = dome;
        wnd.subWnds[0] = sub;
        task.windows.push_back(wnd);
        data.tasks[task.sceneId] = task;
    }
    // The demo's alarms keep their usual sound text.
    CAlarmPlanBean entrance;
    entrance.planId = data.nextPlanId++;
    entrance.name = "Entrance motion";
    entrance.templateId = 2;
    entrance.soundOn = 1;
    entrance.soundText = "${0}${1}${2}${4}";
    CAlarmLinkRule rule;
    rule.ruleId = data.nextRuleId++;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, dome);
    rule.actions.presets.push_back({ dome, 1, std::string(), std::string() });
    if (taskId)
        rule.actions.walls.push_back({ taskId, 60 });
    entrance.rules.push_back(rule);
    data.plans[entrance.planId] = entrance;

    CAlarmPlanBean night;
    night.planId = data.nextPlanId++;
    night.name = "Parking at night";
    night.templateId = 3;
    night.enabled = 0;
    night.soundOn = 1;
    night.soundText = "${1} ${2} ${3}";
    rule = CAlarmLinkRule();
    rule.ruleId = data.nextRuleId++;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, channel("NVR Parking", 5));
    CLinkLiveBean live;
    live.chnId = channel("NVR Parking", 6);
    live.duration = 30;
    rule.actions.lives.push_back(live);
    night.rules.push_back(rule);
    data.plans[night.planId] = night;
}

// Alarm-to-wall tasks are written in the scene form plus a "wall" key for their wall id, which
// AlarmPlansFromJson reads back. The id counters are written too, so ids stay unused across
// restarts.
QJsonValue AlarmPlansToJson(const AlarmPlanData& data)
{
    QJsonArray plans;
    for (const auto& item : data.plans)
        plans.append(PlanToJson(item.second));
    QJsonArray tasks;
    for (const auto& item : data.tasks) {
        QJsonObject t = WallSceneToJson(item.second);
        t.insert(QStringLiteral("wall"), Num(item.second.wallId));
        tasks.append(t);
    }
    auto ids = [](const std::vector<long long>& list) {
        QJsonArray out;
        for (long long id : list)
            out.append(Num(id));
        return out;
    };
    return QJsonObject { { "plans", plans }, { "nextPlan", Num(data.nextPlanId) },
        { "nextRule", Num(data.nextRuleId) }, { "tasks", tasks }, { "nextTask", Num(data.nextTaskId) },
        { "panelSubTypes", ids(data.panelSubTypes) }, { "doorSubTypes", ids(data.doorSubTypes) } };
}

// A missing value gives the defaults: no plans or tasks, first ids and the built-in sub-type
// lists. lastRule tracks the largest rule id read so nextRuleId can pass it.
AlarmPlanData AlarmPlansFromJson(const QJsonValue& value, JsonFields& fields)
{
    AlarmPlanData data;
    fields.SetPlace(QStringLiteral("alarmPlans"));
    if (value.isUndefined())
        return data;
    const QJsonObject root = value.toObject();
    long long lastRule = 0;
    for (const QJsonValue& v : fields.Array(root, "plans")) {
        CAlarmPlanBean plan;
        if (!PlanFrom(v, plan, fields)) {
            fields.Replaced("plans", v, QStringLiteral("nothing"));
            continue;
        }
        for (const CAlarmLinkRule& r : plan.rules)
            lastRule = std::max(lastRule, r.ruleId);
        // A later plan with the same id replaces an earlier one.
        data.plans[plan.planId] = plan;
    }
    for (const QJsonValue& v : fields.Array(root, "tasks")) {
        CVideoWallScene task;
        if (!WallSceneFromJson(v, task, fields)) {
            fields.Replaced("tasks", v, QStringLiteral("nothing"));
            continue;
        }
        task.wallId = fields.Number(v.toObject(), "wall", 0, 0, kJsonIdLimit);
        data.tasks[task.sceneId] = task;
    }
    // A site file from before the choices were kept offers the defaults.
    auto subTypes = [&](const char* key, std::vector<long long>& list) {
        // An absent key keeps the default list; a present one replaces it entirely, even when it
        // is empty.
        if (!root.contains(QLatin1String(key)))
            return;
        list.clear();
        for (const QJsonValue& v : fields.Array(root, key)) {
            long long id = 0;
            if (JsonWholeNumber(v, 1, kJsonIdLimit, id))
                list.push_back(id);
            else
                fields.Replaced(key, v, QStringLiteral("nothing"));
        }
    };
    subTypes("panelSubTypes", data.panelSubTypes);
    subTypes("doorSubTypes", data.doorSubTypes);
    // Ids are never handed out twice, whatever the file says.
    const long long lastPlan = data.plans.empty() ? 0 : data.plans.rbegin()->first;
    const long long lastTask = data.tasks.empty() ? 0 : data.tasks.rbegin()->first;
    // Each counter is the largest of the stored counter, one past the largest loaded id and the
    // first id. E.g. nextPlan 5 with a plan at kFirstAlarmPlanId + 7 gives kFirstAlarmPlanId + 8.
    data.nextPlanId = std::max({ fields.Number(root, "nextPlan", kFirstAlarmPlanId, 1, kJsonIdLimit),
        lastPlan + 1, kFirstAlarmPlanId });
    data.nextRuleId = std::max({ fields.Number(root, "nextRule", kFirstAlarmRuleId, 1, kJsonIdLimit),
        lastRule + 1, kFirstAlarmRuleId });
    data.nextTaskId = std::max({ fields.Number(root, "nextTask", kFirstAlarmTaskId, 1, kJsonIdLimit),
        lastTask + 1, kFirstAlarmTaskId });
    return data;
}

} // namespace sim
