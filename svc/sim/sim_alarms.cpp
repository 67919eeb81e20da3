/*
 * Keeps the site's recent alarms and hands each raised alarm to its observers and follow-up
 * events. RaiseWith is the one path for reported alarms: Complete fills blank fields from the
 * site, the alarm gets an id, it joins the newest-first m_latest list, and the history sink sees
 * it. Then the alarm-channel observers are posted, PostFollowUps posts sound, plan, mail, fallback
 * linkage and live-view events through m_post, and the raised sink runs last. m_mutex guards only
 * m_latest and m_nextId. The hooks (history, link runner, plan action runner, raised sink) run
 * outside it and may each be unset.
 */
#include "sim_alarms.h"

#include <algorithm>
#include <cstdint>

#include <QDateTime>

#include "event_dispatcher.h"
#include "observer.h"
#include "service_manager.h"
#include "service_manager_wall_util.h"
#include "sim_alarm_plan_run.h"
#include "sim_oprules.h"
#include "sim_site.h"

namespace sim {
namespace {

// Bound on m_latest; RaiseWith drops the oldest entries past it, so Latest returns at most this
// many.
constexpr size_t kLatestLimit = 1000;
// Alarm ids start above 32 bits: a client that narrows them shows it at once.
constexpr long long kFirstAlarmId = (1LL << 32) + 1;

// Packs a pointer into a 64-bit event parameter so a receiver can cast it back; the object must
// stay alive until the event is handled, which the shared_ptr returned by each attach callback
// ensures.
template <class T> long long PointerWord(T* p)
{
    return static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
}

// An event with only its type and first two parameters set; the other fields keep the bean's
// defaults.
CEventBean Event(int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

// Placeholders: ${0} organisation, ${1} device, ${2} source, ${3} time, ${4} type.
std::list<std::string> SoundTexts()
{
    // The default sound text joins organisation, device, source and type, and leaves the time
    // (${3}) out.
    return { "${0}${1}${2}${4}" };
}

} // namespace

SimAlarms::SimAlarms(SimSite& site, EventDispatcher& events, EventPoster post)
    : m_site(site)
    , m_events(events)
    , m_post(std::move(post))
    , m_nextId(kFirstAlarmId)
{
    Reset();
}

// Observers on this channel must be IObserver<CAlarmBean>, because RaiseWith casts each one to
// that type before calling it.
int SimAlarms::Attach(void* observer)
{
    return m_events.Attach(kAlarmChannel, observer);
}

int SimAlarms::Detach(void* observer)
{
    return m_events.Detach(kAlarmChannel, observer);
}

// Sound observers must be IObserver<int>; NotifySound casts to that type.
int SimAlarms::AttachSound(void* observer)
{
    return m_events.Attach(kAlarmSoundChannel, observer);
}

int SimAlarms::DetachSound(void* observer)
{
    return m_events.Detach(kAlarmSoundChannel, observer);
}

void SimAlarms::NotifySound(int enabled)
{
    m_events.Post(kAlarmSoundChannel, [enabled](void* observer) {
        // A fresh local copy for each observer call, so one observer changing the value cannot
        // affect the next.
        int value = enabled;
        static_cast<IObserver<int>*>(observer)->OnAlarmSoundEvent(&value);
    });
}

// Only empty or zero fields are filled, so calling Complete twice changes nothing. The order
// matters: a channel alarm first finds its device through the channel, then the device gives names
// and organisation, then the organisation gives its name. Example: sourceId is a channel of device
// 7 and devId is 0, so devId becomes 7, orgId becomes device 7's orgId, and orgName comes from
// that organisation.
void SimAlarms::Complete(CAlarmBean& alarm)
{
    if (alarm.alarmGroup == 0)
        alarm.alarmGroup = GroupOf(alarm.alarmType);
    // Local time in the same text format TrimOlderThanDays compares against.
    if (alarm.alarmTime.empty())
        alarm.alarmTime
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    CDeviceBean dev;
    if (IsDeviceType(alarm.alarmType)) {
        if (alarm.devId == 0)
            alarm.devId = alarm.sourceId;
    } else {
        CChannelBean chn;
        if (m_site.Channel(alarm.sourceId, chn) == SVC_OK) {
            if (alarm.devId == 0)
                alarm.devId = chn.devId;
            if (alarm.sourceName.empty())
                alarm.sourceName = chn.name;
        }
    }
    // When devId is still 0 or unknown, device name, source name and organisation stay as they
    // were given.
    if (m_site.Device(alarm.devId, dev) == SVC_OK) {
        if (alarm.devName.empty())
            alarm.devName = dev.name;
        if (alarm.sourceName.empty())
            alarm.sourceName = dev.name;
        if (alarm.orgId == 0)
            alarm.orgId = dev.orgId;
    }
    COrgBean org;
    if (alarm.orgName.empty() && m_site.Org(alarm.orgId, org) == SVC_OK)
        alarm.orgName = org.name;
}

long long SimAlarms::Raise(CAlarmBean alarm)
{
    return RaiseWith(std::move(alarm), true, nullptr);
}

// The lock covers only id assignment and the latest list. The sinks, observer post and follow-ups
// run after it is released, so a hook that calls Latest does not block on the non-recursive mutex.
long long SimAlarms::RaiseWith(CAlarmBean alarm, bool runLinkage, const std::list<CLinkLiveBean>* fallbackLive)
{
    Complete(alarm);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A missing id takes the next one. A supplied id at or above m_nextId moves the counter
        // past it, so later generated ids do not reuse it. Example: m_nextId is 4294967297 and an
        // alarm arrives with 4294967300, so the counter becomes 4294967301.
        if (alarm.alarmId <= 0)
            alarm.alarmId = m_nextId++;
        else if (alarm.alarmId >= m_nextId)
            m_nextId = alarm.alarmId + 1;
        // The newest alarm goes to the front, so trimming from the back removes the oldest.
        m_latest.push_front(alarm);
        while (m_latest.size() > kLatestLimit)
            m_latest.pop_back();
    }
    if (m_history)
        m_history(alarm);
    // The lambda holds its own copy of the alarm, so the posted task does not depend on this
    // local.
    m_events.Post(kAlarmChannel, [alarm](void* observer) {
        CAlarmBean copy = alarm; // each observer its own copy for the call
        static_cast<IObserver<CAlarmBean>*>(observer)->OnAlarmEvent(&copy);
    });
    PostFollowUps(alarm, runLinkage, fallbackLive);
    if (m_raised)
        m_raised(alarm);
    return alarm.alarmId;
}

// linked is true only when linkage was asked for, a runner is set and it reports a saved linkage.
// With linked false, fallbackLive supplies the live view and the built-in linkage may run.
void SimAlarms::PostFollowUps(
    const CAlarmBean& alarm, bool runLinkage, const std::list<CLinkLiveBean>* fallbackLive)
{
    std::list<CLinkLiveBean> live;
    bool sendMail = false;
    const bool linked = runLinkage && m_linkRunner && m_linkRunner(alarm, live, sendMail);
    if (!linked && fallbackLive)
        live = *fallbackLive;

    // A client alarm plan for the source gives its own sound text (none with its sound off).
    PlanOutcome plans;
    // With runLinkage off (RaiseLinked), no alarm plans run, so the default sound text is used.
    if (runLinkage)
        m_site.Read([&](const SiteData& site) { plans = RunAlarmPlans(site, alarm); });
    // A matched plan replaces the default texts even when its list is empty; an empty list then
    // posts no sound event.
    const std::list<std::string> texts = plans.matched ? plans.texts : SoundTexts();
    live.splice(live.end(), plans.live);
    for (const PlanFailure& f : plans.failures)
        m_post(EVENT_GROUP_ALARM_LINKAGE, Event(f.type, f.devId, f.code), nullptr);
    for (const auto& play : plans.wallPlays)
        simwall::PostWallAlarm(play.first, play.second);
    // Pending plan actions are carried out here; when no runner is set they fail with
    // SVC_ERR_NOT_SUPPORTED. Every action is logged with its result, whether it ran here or
    // arrived with one.
    for (PlanAction& action : plans.actions) {
        if (action.pending)
            action.result = m_planActionRunner ? m_planActionRunner(action.textId, action.chnId, action.number)
                                               : SVC_ERR_NOT_SUPPORTED;
        LogAlarmAction(action.textId, action.param1, action.result);
    }
    if (!texts.empty()) {
        // The payload holds copies of the alarm and texts; the two parameters point into it, and
        // the returned shared_ptr keeps it alive for the event's handling.
        m_post(EVENT_GROUP_ALARM_SOUND, Event(EVENT_ALARM_SOUND_TEXTS), [alarm, texts](CEventBean& e) {
            auto payload = std::make_shared<std::pair<CAlarmBean, std::list<std::string>>>(alarm, texts);
            e.lParam[0] = PointerWord(&payload->first);
            e.lParam[1] = PointerWord(&payload->second);
            return std::shared_ptr<void>(payload);
        });
    }

    // Mail only where the source's linkage asks for it (its "Send Email").
    if (sendMail) {
        LogAlarmAction(16, alarm.sourceName, SVC_OK);
        CAlarmTrapBean trap;
        trap.devId = alarm.devId;
        trap.alarmType = alarm.alarmType;
        trap.alarmLevel = alarm.alarmLevel;
        trap.devName = alarm.devName;
        trap.sourceName = alarm.sourceName;
        // The trap's description field carries the organisation name.
        trap.description = alarm.orgName;
        trap.alarmTime = alarm.alarmTime;
        trap.remark = alarm.remark;
        m_post(EVENT_GROUP_POP_ALARM, Event(EVENT_ALARM_TRAP), [trap](CEventBean& e) {
            auto payload = std::make_shared<CAlarmTrapBean>(trap);
            e.lParam[0] = PointerWord(payload.get());
            return std::shared_ptr<void>(payload);
        });
    }
    // linked is also false when runLinkage was off, so RaiseLinked alarms of these two types still
    // get the built-in linkage.
    if (!linked && (alarm.alarmType == ALARM_TYPE_ALARM_INPUT_START || alarm.alarmType == ALARM_TYPE_ALARM_PANEL))
        Linkage(alarm);
    if (!live.empty())
        PostLiveView(alarm, live);
}

// For every other device in the alarm's organisation, an offline device reports a failed preset
// when any of its PTZ video channels has a preset, and a failed output when it has any alarm
// output. Nothing is posted for online devices. With orgId 0 or a failed device list, nothing is
// posted at all.
void SimAlarms::Linkage(const CAlarmBean& alarm)
{
    std::list<CDeviceBean> devices;
    if (alarm.orgId == 0 || m_site.DevList(alarm.orgId, devices) != SVC_OK)
        return;
    for (const CDeviceBean& dev : devices) {
        if (dev.id == alarm.devId || IsOnlineStatus(dev.status))
            continue; // an online device carries the linked action out
        std::list<CChannelBean> video;
        std::list<CChannelBean> outputs;
        m_site.Channels(dev.id, CHANNEL_TYPE_VIDEO, video);
        m_site.Channels(dev.id, CHANNEL_TYPE_ALARM_OUT, outputs);
        bool hasPreset = false;
        for (const CChannelBean& chn : video) {
            std::list<CResourceBean> presets;
            if (chn.ptz && m_site.Presets(chn.id, presets) == SVC_OK && !presets.empty())
                hasPreset = true;
        }
        if (hasPreset)
            m_post(EVENT_GROUP_ALARM_LINKAGE, Event(EVENT_ALARM_PRESET_FAILED, dev.id, dev.status), nullptr);
        if (!outputs.empty())
            m_post(EVENT_GROUP_ALARM_LINKAGE, Event(EVENT_ALARM_OUTPUT_FAILED, dev.id, dev.status), nullptr);
    }
}

// runLinkage is false, so no saved linkage or plans run and the caller's actions become the live
// view. The id assigned by RaiseWith is copied back so the live-view payload carries it.
long long SimAlarms::RaiseLinked(CAlarmBean alarm, const std::list<CLinkLiveBean>& actions)
{
    Complete(alarm);
    alarm.alarmId = RaiseWith(alarm, false, nullptr);
    PostLiveView(alarm, actions);
    return alarm.alarmId;
}

// Same payload pattern as the sound texts: copies kept alive by the returned shared_ptr, with
// pointers in both parameters.
void SimAlarms::PostLiveView(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& actions)
{
    m_post(EVENT_GROUP_ALARM_LIVE, Event(EVENT_ALARM_LIVE_VIEW), [alarm, actions](CEventBean& e) {
        auto payload = std::make_shared<std::pair<CAlarmBean, std::list<CLinkLiveBean>>>(alarm, actions);
        e.lParam[0] = PointerWord(&payload->first);
        e.lParam[1] = PointerWord(&payload->second);
        return std::shared_ptr<void>(payload);
    });
}

// Uses the same id rules as RaiseWith, so stored and raised alarms share one id sequence, but the
// alarm stays out of m_latest and no observer is told.
long long SimAlarms::Store(CAlarmBean alarm)
{
    Complete(alarm);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (alarm.alarmId <= 0)
            alarm.alarmId = m_nextId++;
        else if (alarm.alarmId >= m_nextId)
            m_nextId = alarm.alarmId + 1;
    }
    if (m_history)
        m_history(alarm);
    return alarm.alarmId;
}

// Candidates are the online video, alarm-input, alarm-point and door channels of online devices,
// picked uniformly. The channel type decides the alarm type; points and doors take a sub-type from
// the site's chosen list, or 0 when that list is empty.
bool SimAlarms::RaiseRandom(std::mt19937& rng)
{
    std::vector<CChannelBean> candidates;
    for (long long devId : m_site.DeviceIds()) {
        CDeviceBean dev;
        if (m_site.Device(devId, dev) != SVC_OK || !IsOnlineStatus(dev.status))
            continue;
        for (int type :
            { CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_ALARM_IN, CHANNEL_TYPE_ALARM_POINT, CHANNEL_TYPE_DOOR }) {
            std::list<CChannelBean> chns;
            m_site.Channels(devId, type, chns);
            for (const CChannelBean& chn : chns) {
                if (IsOnlineStatus(chn.status))
                    candidates.push_back(chn);
            }
        }
    }
    if (candidates.empty())
        return false;
    // candidates is not empty here, so size() - 1 is a valid upper bound.
    const CChannelBean chn = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng)];
    CAlarmBean alarm;
    alarm.sourceId = chn.id;
    auto pick = [&rng](const std::vector<long long>& from) {
        return from.empty() ? 0LL : from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    switch (chn.type) {
    case CHANNEL_TYPE_ALARM_IN:
        alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
        break;
    case CHANNEL_TYPE_ALARM_POINT:
    case CHANNEL_TYPE_DOOR: {
        const bool door = chn.type == CHANNEL_TYPE_DOOR;
        std::vector<long long> chosen;
        m_site.Read([&](const SiteData& site) {
            chosen = door ? site.alarmPlans.doorSubTypes : site.alarmPlans.panelSubTypes;
        });
        alarm.alarmType = door ? ALARM_TYPE_DOOR_ACCESS : ALARM_TYPE_ALARM_PANEL;
        alarm.subType = pick(chosen);
        break;
    }
    default:
        alarm.alarmType = pick({ ALARM_TYPE_MOTION_START, ALARM_TYPE_TAMPERING_START,
            ALARM_TYPE_VIDEO_LOSS_START, ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE });
        break;
    }
    alarm.alarmLevel = DefaultLevel(alarm.alarmType);
    if (chn.type == CHANNEL_TYPE_ALARM_IN) {
        // An alarm input shows the cameras of its device for half a minute.
        std::list<CChannelBean> video;
        m_site.Channels(chn.devId, CHANNEL_TYPE_VIDEO, video);
        std::list<CLinkLiveBean> actions;
        for (const CChannelBean& v : video) {
            // At most four cameras, each shown for 30 seconds.
            if (actions.size() >= 4)
                break;
            CLinkLiveBean act;
            act.chnId = v.id;
            act.sourceId = chn.id;
            act.duration = 30;
            actions.push_back(act);
        }
        // A saved linkage of the input takes the place of these.
        RaiseWith(alarm, true, &actions);
        return true;
    }
    Raise(alarm);
    return true;
}

// A copy taken under the lock, newest first.
std::vector<CAlarmBean> SimAlarms::Latest()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<CAlarmBean>(m_latest.begin(), m_latest.end());
}

// Every alarm whose time sorts before now minus `days` is removed; order is kept. days == 0
// removes every alarm timed before the current second.
void SimAlarms::TrimOlderThanDays(int days)
{
    if (days < 0)
        return;
    const QString cutoff = QDateTime::currentDateTime().addDays(-days).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const std::string oldest = cutoff.toStdString();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Local "yyyy-MM-dd HH:mm:ss" times compare as text.
    m_latest.erase(std::remove_if(m_latest.begin(), m_latest.end(),
                       [&oldest](const CAlarmBean& a) { return a.alarmTime < oldest; }),
        m_latest.end());
}

} // namespace sim
