// An alarm meeting the client alarm plans: enabled plans with a rule for its
// source, whose template covers the alarm's time, give its sound text, live
// views, presets, outputs and alarm-to-wall tasks.
#include "sim_alarm_plan_run.h"

#include <QDateTime>

#include "common_util.h"
#include "sim_clock.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Linear search of the record plan templates; the first with that id wins, and nullptr makes
// RunAlarmPlans skip the plan.
const CPlanTemplateBean* TemplateOf(const SiteData& site, long long id)
{
    for (const CPlanTemplateBean& t : site.recplans.templates) {
        if (t.lTempId == id)
            return &t;
    }
    return nullptr;
}

// Day rows: 0 holidays, 1 Monday ... 7 Sunday. A holiday's own periods take
// the place of its weekday's.
bool Covers(const CPlanTemplateBean& t, const QDateTime& at)
{
    const std::string date = at.date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // QDate::dayOfWeek gives 1 for Monday to 7 for Sunday, so it indexes the weekday rows
    // directly.
    const CPlanSection* row = t.oPlan.oDays[at.date().dayOfWeek()].oSections;
    // Dates compare as "yyyy-MM-dd" text, and every holiday is looked at, so when two share a date
    // the later one's periods are used.
    for (const CExPlanBean& h : t.oPlan.listHoliday) {
        if (h.strDate == date)
            row = h.oSections;
    }
    // Seconds since local midnight, e.g. 08:30:15 gives 30615, the same unit as the period bounds
    // below.
    const int now = at.time().msecsSinceStartOfDay() / 1000;
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        const int from = CCommonUtil::TimeStringToSecCount2(row[i].strStart);
        const int to = CCommonUtil::TimeStringToSecCount2(row[i].strEnd);
        // Periods are half-open: 08:00 to 09:00 covers 08:59:59 but not 09:00:00. A period whose
        // end is not after its start, such as 22:00 to 02:00 (79200 to 7200), never covers any
        // time.
        if (from < to && now >= from && now < to)
            return true;
    }
    return false;
}

bool Matches(const CAlarmSrcBean& s, const CAlarmBean& alarm)
{
    // All three of type, source and sub-type must be equal; there is no wildcard value.
    return s.alarmType == alarm.alarmType && s.sourceId == alarm.sourceId && s.subType == alarm.subType;
}

// The device of a linked channel when it cannot carry the action out: its id and status.
bool OfflineDevice(const SiteData& site, long long chnId, long long& devId, int& status)
{
    // The device is found from the channel id; an unknown device or an online one returns false,
    // so the caller treats the action as still to be carried out.
    const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
    if (!dev || IsOnlineStatus(dev->bean.status))
        return false;
    devId = dev->bean.id;
    status = dev->bean.status;
    return true;
}

std::string PlanChannelName(const SiteData& site, long long chnId)
{
    const SimChannel* chn = site.FindChannel(chnId);
    // Falls back to the channel id as decimal text when the site has no such channel.
    return chn ? chn->bean.name : std::to_string(chnId);
}

} // namespace

PlanOutcome RunAlarmPlans(const SiteData& site, const CAlarmBean& alarm)
{
    PlanOutcome out;
    // The clock is read once, so every plan is judged at the same instant.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(ClockNow());
    for (const auto& item : site.alarmPlans.plans) {
        const CAlarmPlanBean& plan = item.second;
        const CPlanTemplateBean* t = TemplateOf(site, plan.templateId);
        // A plan is skipped when it is not enabled, its template is missing, or no period of the
        // template covers the instant.
        if (plan.enabled != 1 || !t || !Covers(*t, at))
            continue;
        for (const CAlarmLinkRule& rule : plan.rules) {
            if (!Matches(rule.source, alarm))
                continue;
            // Set on any matching rule, even one with no actions.
            out.matched = true;
            // The sound text is added once per matching rule, not once per plan.
            if (plan.soundOn == 1)
                out.texts.push_back(plan.soundText);
            // Each live view is taken by copy and stamped with the plan id and the alarm's source,
            // leaving the stored plan as it was.
            for (CLinkLiveBean live : rule.actions.lives) {
                live.planId = plan.planId;
                live.sourceId = alarm.sourceId;
                out.live.push_back(live);
                out.actions.push_back({ 13, std::string(), SVC_OK });
            }
            // A wall action whose task is gone, or whose task's wall no longer exists, adds
            // neither an action nor a play.
            for (const CLinkWallBean& w : rule.actions.walls) {
                const auto task = site.alarmPlans.tasks.find(w.taskId);
                if (task == site.alarmPlans.tasks.end() || site.walls.walls.count(task->second.wallId) == 0)
                    continue;
                out.actions.push_back({ 121, task->second.name, SVC_OK });
                for (const CVideoWallSceneWndBean& wnd : task->second.windows) {
                    for (const auto& sub : wnd.subWnds) {
                        // Only sub-windows with a positive channel are played, each for the wall
                        // action's play time.
                        if (sub.second.chnId > 0)
                            out.wallPlays.emplace_back(sub.second.chnId, w.playTime);
                    }
                }
            }
            // Shared by both loops below; they are read only right after OfflineDevice returned
            // true and filled them.
            long long devId = 0;
            int status = 0;
            for (const CLinkPresetBean& p : rule.actions.presets) {
                // Names a preset as channel name, colon, preset number, e.g. "Dome: 3".
                const std::string name = PlanChannelName(site, p.chnId) + ": " + std::to_string(p.presetNo);
                // An offline device gives a failure event and an action whose result is the device
                // status; otherwise the action stays pending with channel and preset number for
                // the caller to carry out.
                if (OfflineDevice(site, p.chnId, devId, status)) {
                    out.failures.push_back({ EVENT_ALARM_PRESET_FAILED, devId, status });
                    out.actions.push_back({ 14, name, status });
                } else {
                    out.actions.push_back({ 14, name, SVC_OK, true, p.chnId, p.presetNo });
                }
            }
            for (const CLinkSwitchBean& s : rule.actions.switches) {
                const std::string name = PlanChannelName(site, s.chnId);
                if (OfflineDevice(site, s.chnId, devId, status)) {
                    out.failures.push_back({ EVENT_ALARM_OUTPUT_FAILED, devId, status });
                    out.actions.push_back({ 15, name, status });
                } else {
                    // Outputs go pending with number 0, as they carry no preset.
                    out.actions.push_back({ 15, name, SVC_OK, true, s.chnId, 0 });
                }
            }
        }
    }
    return out;
}

} // namespace sim
