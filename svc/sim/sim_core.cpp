/*
 * Keeps one process-wide SimCore that holds every simulated subsystem. It is built on the first
 * Instance() call and torn down by Destroy(). The constructor wires the parts together through
 * callbacks: site events go to observers through PostServiceEvent, to the device-status alarm hook
 * and to video, and alarms feed history, recordings, links, plan actions and the map. Startup
 * loads the site and starts the dispatcher and, optionally, the activity generator. Cleanup stops
 * every worker, saves and unloads. Reset returns to the demo site without stopping anything.
 * m_stateMutex guards the started flag and the activity settings.
 */
#include "sim_core.h"

#include <QCoreApplication>

#include "observer.h"
#include "service_manager.h"
#include "service_manager_wall_util.h"
#include "sim_clientcfg.h"
#include "sim_clock.h"
#include "sim_oprules.h"
#include "sys_config.h"

namespace sim {
namespace {
std::mutex g_coreMutex;
SimCore* g_core = nullptr;
}

SimCore& SimCore::Instance()
{
    // The same mutex guards creation, the exit routine and Destroy, so only one core is built even
    // when several threads ask at once.
    std::lock_guard<std::mutex> lock(g_coreMutex);
    if (!g_core) {
        g_core = new SimCore;
        // The flag is static and outlives Destroy, so a core created again later does not register
        // a second exit routine. The one routine acts on whichever core exists when the
        // application object goes.
        static bool routineAdded = false;
        if (!routineAdded) {
            routineAdded = true;
            qAddPostRoutine([] {
                std::lock_guard<std::mutex> coreLock(g_coreMutex);
                if (g_core) {
                    g_core->StopWorkers();
                    // Changes still gathered for one write are written before the process goes.
                    g_core->Site().Flush();
                }
            });
        }
    }
    return *g_core;
}

void SimCore::Destroy()
{
    // The pointer is taken under the lock, but Cleanup runs without it. A call-back that calls
    // Instance() needs g_coreMutex, and holding it here while Cleanup waits for that call-back
    // would block both.
    SimCore* core = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_coreMutex);
        core = g_core;
    }
    if (!core)
        return;
    // Stop first: a call-back still running may reach Instance() and must find this core.
    core->Cleanup();
    {
        std::lock_guard<std::mutex> lock(g_coreMutex);
        g_core = nullptr;
    }
    delete core;
}

SimCore::SimCore()
    : m_site([this](int group, const CEventBean& event) {
        PostServiceEvent(group, event);
        OnSiteEvent(group, event);
        m_video.OnSiteEvent(group, event);
    })
    , m_sessions(m_site)
    , m_alarms(m_site, m_events,
          [this](int group, const CEventBean& event, PayloadAttach attach) {
              PostServiceEvent(group, event, std::move(attach));
          })
    , m_alarmHist(m_site)
    , m_users(m_site, m_sessions)
    , m_opLog([this](int group, const CEventBean& event) { PostServiceEvent(group, event); })
    , m_records(m_site)
    , m_downloads(m_site, m_records,
          [this](int group, const CEventBean& event, PayloadAttach attach) {
              PostServiceEvent(group, event, std::move(attach));
          })
    , m_video(m_site, m_records, [this](int group, const CEventBean& event) { PostServiceEvent(group, event); })
    , m_ptzRoutes(m_site, m_video, [this](int group, const CEventBean& event) { PostServiceEvent(group, event); })
    , m_recplanCopies(m_site,
          [this](int group, const CEventBean& event, PayloadAttach attach) {
              PostServiceEvent(group, event, std::move(attach));
          })
    , m_devMgmt(m_site, m_sessions, m_events)
    , m_passenger(m_site)
    , m_alarmLink(m_site)
    , m_emap(m_site, [this](int group, const CEventBean& event) { PostServiceEvent(group, event); })
    , m_face(m_site,
          [this](int group, const CEventBean& event, PayloadAttach attach) {
              PostServiceEvent(group, event, std::move(attach));
          })
    , m_vehicle(
          m_site,
          [this](int group, const CEventBean& event, PayloadAttach attach) {
              PostServiceEvent(group, event, std::move(attach));
          },
          [this] { return m_face.Subscribed(SMART_SUBSCRIBE_VEHICLE); })
    , m_activity(m_site)
{
    // Members are built in the header's declaration order, so every reference handed to a
    // constructor above, such as m_events to m_alarms or m_face to m_vehicle's lambda, is already
    // built.
    m_alarms.SetHistorySink([this](const CAlarmBean& alarm) {
        m_alarmHist.Add(alarm);
        if (AddAlarmRecording(m_site, m_records, alarm))
            LogAlarmAction(12, alarm.sourceName, SVC_OK);
    });
    m_alarms.SetLinkRunner([this](const CAlarmBean& alarm, std::list<CLinkLiveBean>& live, bool& sendMail) {
        return m_alarmLink.CarryOut(alarm, live, sendMail);
    });
    // A textId of 14 moves the channel to preset `number`. Any other id triggers the channel's
    // alarm output as a one-item batch.
    m_alarms.SetPlanActionRunner([this](int textId, long long chnId, int number) {
        if (textId == 14)
            return m_video.GotoPreset(chnId, number);
        std::list<CBatchTaskResult> items { CBatchTaskResult(chnId, 0) };
        const int rc = m_video.TriggerAlarmOutputs(ALARM_OUT_TRIGGER, items);
        // A failed call or an empty result list returns the call's code. Otherwise the single
        // item's own result is returned.
        if (rc != SVC_OK || items.empty())
            return rc;
        // The device-data event is posted only when that item succeeded. It carries the owning
        // device id and the channel id.
        if (items.front().result == SVC_OK) {
            CEventBean e;
            e.type = EVENT_DEVICE_DATA_CHANGED;
            e.lParam[0] = CChannelBean::DevIdOf(chnId);
            e.lParam[1] = chnId;
            PostServiceEvent(EVENT_GROUP_DEVICE, e);
        }
        return items.front().result;
    });
    m_alarms.SetRaisedSink([this](const CAlarmBean& alarm) { m_emap.OnAlarmRaised(alarm); });
    // Now and then an alarm; on every tick the simulated network may change.
    m_activity.SetAlarmSource([this](std::mt19937& rng) { m_alarms.RaiseRandom(rng); });
    m_activity.SetTickSource([this](std::mt19937& rng) { m_devMgmt.ActivityTick(rng); });
    // Voice state goes to its own dispatcher channel. Observers there are called with the state
    // value rather than a CEventBean pointer.
    m_video.SetVoicePush([this](const CVoiceStateInfo& state) {
        m_events.Post(kVoiceChannel,
            [state](void* observer) { static_cast<IObserver<CVoiceStateInfo>*>(observer)->OnServiceEvent(state); });
    });
    // Observers may attach before the start; their events wait for it.
    m_events.Start();
    // Fault injection is set from an environment variable when the core is built; Reset clears it
    // again.
    m_faults.ApplySpec(qEnvironmentVariable("ORVANE_SIM_FAIL").toStdString());
}

SimCore::~SimCore()
{
    m_activity.Stop();
    m_devMgmt.Stop();
    m_events.Stop();
}

int SimCore::Startup()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // A second Startup while started does nothing and still reports 0.
    if (m_started)
        return 0;
    m_site.EnsureLoaded();
    m_site.ReadData([](const SiteData& site) {
        EnsureDemoEmapPictures(site.emap);
        return 0;
    });
    m_opLog.SetRetentionDays(RetentionDays(m_site.Config().log.operationLogRetention));
    // The configuration's default folders and alarm sounds exist before anyone uses them.
    EnsureDefaultFiles();
    // The dispatcher is started again here because Cleanup's StopWorkers stops it, and a Startup
    // that follows a Cleanup needs it running.
    m_events.Start();
    const bool activity
        = m_activityOverride < 0 ? ActivityGenerator::EnabledByEnvironment() : m_activityOverride == 1;
    if (activity)
        m_activity.Start(
            m_activityInterval > 0 ? m_activityInterval : ActivityGenerator::IntervalFromEnvironment());
    m_started = true;
    ORVANE_LOG(2, "service started%s", activity ? ", site activity on" : "");
    return 0;
}

int SimCore::Cleanup()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Recordings still running end first: what they add is saved with the site.
    StopWorkers();
    // The save result is what Cleanup returns. It also runs when the core was never started.
    const int saved = m_site.SaveNow();
    m_site.Unload();
    m_opLog.Unload();
    m_alarmHist.Unload();
    m_face.Records().Unload();
    m_sessions.Reset(); // the service is gone, and its sessions with it
    if (m_started)
        ORVANE_LOG(2, "service stopped");
    m_started = false;
    return saved;
}

void SimCore::StopWorkers()
{
    m_activity.Stop();
    m_recplanCopies.Stop();
    m_devMgmt.Stop();
    m_emap.Stop();
    m_face.Stop();
    m_vehicle.Stop();
    m_events.Stop();
    m_video.Reset();
    m_ptzRoutes.Reset();
    m_downloads.Stop();
    m_passenger.StopAll();
    simwall::CancelAlarmLinkEnds();
}

bool SimCore::IsStarted() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_started;
}

void SimCore::PostServiceEvent(int group, const CEventBean& event, PayloadAttach attach)
{
    // The lambda holds its own copies of the event and the attach function, so the caller's event
    // may go away before the observers run.
    m_events.Post(group, [event, attach](void* observer) {
        CEventBean copy = event; // each observer gets its own copy for the call
        // The payload is kept in this local until OnServiceEvent returns, so whatever attach put
        // into the copy stays alive for the call.
        std::shared_ptr<void> payload;
        if (attach)
            payload = attach(copy);
        static_cast<IObserver<CEventBean>*>(observer)->OnServiceEvent(&copy);
    });
}

// A device that goes offline or comes back reports it as an alarm, like a real one.
void SimCore::OnSiteEvent(int group, const CEventBean& event)
{
    // Only a status change in the device group becomes an alarm. An online status gives a
    // device-online alarm, anything else a device-offline alarm, and the level is the type's
    // default.
    if (group != EVENT_GROUP_DEVICE || event.type != EVENT_DEVICE_STATUS_CHANGED)
        return;
    CAlarmBean alarm;
    alarm.sourceId = event.lParam[0];
    alarm.alarmType = IsOnlineStatus(static_cast<int>(event.lParam[1])) ? ALARM_TYPE_DEVICE_ONLINE
                                                                        : ALARM_TYPE_DEVICE_OFFLINE;
    alarm.alarmLevel = SimAlarms::DefaultLevel(alarm.alarmType);
    m_alarms.Raise(alarm);
}

// Unlike Cleanup, this neither stops the dispatcher nor takes m_stateMutex. The started state and
// activity settings stay as they were.
int SimCore::Reset()
{
    m_faults.Clear();
    simwall::CancelAlarmLinkEnds();
    m_sessions.Reset();
    m_alarms.Reset();
    m_users.Reset();
    m_opLog.Clear();
    m_alarmHist.Clear();
    m_video.Reset();
    m_ptzRoutes.Reset();
    m_downloads.Reset();
    m_records.ClearDays();
    ResetGpuAbility();
    m_recplanCopies.Reset();
    m_devMgmt.Reset();
    m_passenger.Reset();
    PinClock(0);
    SetServerVersion(nullptr);
    m_emap.Reset();
    m_face.Reset();
    m_vehicle.Reset();
    // The result is that of replacing the site. The map pictures and the log retention are then
    // read again from the new demo site's data.
    const int rc = m_site.Replace(MakeDemoSite());
    m_site.ReadData([](const SiteData& site) {
        EnsureDemoEmapPictures(site.emap);
        return 0;
    });
    m_opLog.SetRetentionDays(RetentionDays(m_site.Config().log.operationLogRetention));
    return rc;
}

void SimCore::SetActivity(bool on, int intervalMs)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // The override is stored even while stopped, so the next Startup uses it.
    m_activityOverride = on ? 1 : 0;
    // An interval of 0 or less keeps the one set before.
    if (intervalMs > 0)
        m_activityInterval = intervalMs;
    if (!m_started)
        return;
    if (on)
        m_activity.Start(
            m_activityInterval > 0 ? m_activityInterval : ActivityGenerator::IntervalFromEnvironment());
    else
        m_activity.Stop();
}

} // namespace sim
