#pragma once
// Alarms of the site: raising one (from the activity generator, a device status
// change or a test),
// handing it to the alarm observers, the events that follow it, the alarm
// sound switch observers and the alarm sub-types.
//
// A raised alarm
// - goes to every IObserver<CAlarmBean>,
// - comes with its sound texts (EVENT_ALARM_SOUND_TEXTS),
// - whose linkage asks for one (its "Send Email"), asks for an alarm mail:
//   EVENT_ALARM_TRAP (CAlarmTrapBean),
// - carries out the linkage saved for its source (sim_alarm_link.h);
// - without one, of an alarm input or alarm panel, moves the PTZ cameras of its
//   organisation to their first preset and triggers the alarm outputs there; a
//   target device that is offline gives EVENT_ALARM_PRESET_FAILED or
//   EVENT_ALARM_OUTPUT_FAILED.

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "records_alarm.h"
#include "records_event.h"

namespace sim {

class EventDispatcher;
class SimSite;

// Dispatcher channels beside the event groups.
constexpr int kAlarmChannel = 1001;
constexpr int kAlarmSoundChannel = 1002;

// Posts an event; `attach` (may be empty) puts per-call payload copies into the
// event and keeps them alive during the call.
using PayloadAttach = std::function<std::shared_ptr<void>(CEventBean&)>;
using EventPoster = std::function<void(int group, const CEventBean& event, PayloadAttach attach)>;

class SimAlarms {
public:
    SimAlarms(SimSite& site, EventDispatcher& events, EventPoster post);

    int Attach(void* observer);
    int Detach(void* observer);
    int AttachSound(void* observer);
    int DetachSound(void* observer);
    void NotifySound(int enabled);

    // Fills what the record leaves empty (id, time, group, names) and raises it;
    // the alarm id.
    long long Raise(CAlarmBean alarm);
    // An alarm on a random online channel; false when there is none.
    bool RaiseRandom(std::mt19937& rng);
    // Raises the alarm and reports its live-view linkage (EVENT_ALARM_LIVE_VIEW).
    long long RaiseLinked(CAlarmBean alarm, const std::list<CLinkLiveBean>& actions);
    // Completes the alarm and keeps it in the history only (nothing is reported).
    long long Store(CAlarmBean alarm);
    // The alarms raised since the start, newest first (at most 1000).
    std::vector<CAlarmBean> Latest();
    // Forgets the alarms older than the days of the alarm log's retention
    // (configuration 102); days < 0 keeps them all.
    void TrimOlderThanDays(int days);

    static int GroupOf(long long alarmType);
    static int DefaultLevel(long long alarmType);
    static bool IsDeviceType(long long alarmType);
    int GroupTypes(int group, std::list<long long>& types);
    int SetSubTypes(const std::list<long long>& panel, const std::list<long long>& door);
    static void SubTypeIds(std::list<long long>& ids);
    static int SubTypeName(long long id, std::string& name);
    // Out of, or back into, the chosen list of the sub-type's group (kept with the site).
    int RemoveSubType(long long id);
    int KeepSubType(long long id);

    void Reset();
    // Every raised alarm is handed here too (the alarm history).
    void SetHistorySink(std::function<void(const CAlarmBean&)> sink) { m_history = std::move(sink); }
    // Carries out the linkage saved for an alarm's source: true when there is
    // one, with its live-view entries and whether it asks for a mail.
    using LinkRunner = std::function<bool(const CAlarmBean&, std::list<CLinkLiveBean>&, bool& sendMail)>;
    void SetLinkRunner(LinkRunner runner) { m_linkRunner = std::move(runner); }
    // Carries out a plan's preset call (text 14: number is the preset) or
    // alarm output (text 15) on a channel; its result.
    using PlanActionRunner = std::function<int(int textId, long long chnId, int number)>;
    void SetPlanActionRunner(PlanActionRunner runner) { m_planActionRunner = std::move(runner); }
    // Every reported alarm, after its observers were posted (not those only stored).
    void SetRaisedSink(std::function<void(const CAlarmBean&)> sink) { m_raised = std::move(sink); }

private:
    void Complete(CAlarmBean& alarm);
    // Raises the alarm; without a saved linkage of its source, `fallbackLive`
    // (may be null) gives its live view.
    long long RaiseWith(CAlarmBean alarm, bool runLinkage, const std::list<CLinkLiveBean>* fallbackLive);
    void PostFollowUps(const CAlarmBean& alarm, bool runLinkage, const std::list<CLinkLiveBean>* fallbackLive);
    void PostLiveView(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& actions);
    void Linkage(const CAlarmBean& alarm);

    SimSite& m_site;
    EventDispatcher& m_events;
    EventPoster m_post;
    std::mutex m_mutex;
    std::deque<CAlarmBean> m_latest;
    long long m_nextId;
    std::function<void(const CAlarmBean&)> m_history;
    LinkRunner m_linkRunner;
    PlanActionRunner m_planActionRunner;
    std::function<void(const CAlarmBean&)> m_raised;
};

} // namespace sim
