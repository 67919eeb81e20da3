#pragma once
// The stand-in's running parts, shared by CServiceManager and sim_control:
// the site, the event dispatcher, the fault table and the activity generator.

#include <memory>
#include <mutex>

#include "activity_generator.h"
#include "event_dispatcher.h"
#include "fault_table.h"
#include "records_event.h"
#include "sim_alarm_link.h"
#include "sim_alarmhist.h"
#include "sim_alarms.h"
#include "sim_devmgmt.h"
#include "sim_downloads.h"
#include "sim_emap_runtime.h"
#include "sim_face_runtime.h"
#include "sim_oplog.h"
#include "sim_passenger.h"
#include "sim_ptzroute.h"
#include "sim_records.h"
#include "sim_recplan_copy.h"
#include "sim_sessions.h"
#include "sim_site.h"
#include "sim_users.h"
#include "sim_vehicle_runtime.h"
#include "sim_video.h"

namespace sim {

class SimCore {
public:
    // The current core, created on first use; destroyed by CServiceManager::DelInstance.
    static SimCore& Instance();
    static void Destroy();

    SimSite& Site() { return m_site; }
    EventDispatcher& Events() { return m_events; }
    FaultTable& Faults() { return m_faults; }
    ActivityGenerator& Activity() { return m_activity; }
    SimSessions& Sessions() { return m_sessions; }
    SimAlarms& Alarms() { return m_alarms; }
    SimAlarmHistory& AlarmHistory() { return m_alarmHist; }
    SimUsers& Users() { return m_users; }
    SimOpLog& OpLog() { return m_opLog; }
    SimVideo& Video() { return m_video; }
    SimPtzRoutes& PtzRoutes() { return m_ptzRoutes; }
    SimRecords& Records() { return m_records; }
    SimDownloads& Downloads() { return m_downloads; }
    SimRecPlanCopies& RecPlanCopies() { return m_recplanCopies; }
    SimDevMgmt& DevMgmt() { return m_devMgmt; }
    SimPassengerSearches& Passenger() { return m_passenger; }
    SimAlarmLink& AlarmLink() { return m_alarmLink; }
    SimEmap& Emap() { return m_emap; }
    SimFace& Face() { return m_face; }
    SimVehicle& Vehicle() { return m_vehicle; }

    int Startup();
    int Cleanup();
    // Ends every background thread (activity, copies, downloads, recordings, events)
    // without saving: also run when the application object goes, since those
    // threads draw text and call observers that need it.
    void StopWorkers();
    bool IsStarted() const;

    // Queues a CEventBean for the observers of one group; `attach` puts payload
    // copies into each observer's copy of the event (see PayloadAttach).
    void PostServiceEvent(int group, const CEventBean& event, PayloadAttach attach = nullptr);

    // Back to the demo state: site, faults, sessions, alarms, an empty operation log.
    int Reset();

    // The generator's switch and pace; applied at once while started.
    void SetActivity(bool on, int intervalMs);

private:
    SimCore();
    ~SimCore();
    void OnSiteEvent(int group, const CEventBean& event);

    EventDispatcher m_events;
    FaultTable m_faults;
    SimSite m_site;
    SimSessions m_sessions;
    SimAlarms m_alarms;
    SimAlarmHistory m_alarmHist;
    SimUsers m_users;
    SimOpLog m_opLog;
    SimRecords m_records;
    SimDownloads m_downloads;
    SimVideo m_video;
    SimPtzRoutes m_ptzRoutes;
    SimRecPlanCopies m_recplanCopies;
    SimDevMgmt m_devMgmt;
    SimPassengerSearches m_passenger;
    SimAlarmLink m_alarmLink;
    SimEmap m_emap;
    SimFace m_face;
    SimVehicle m_vehicle;
    ActivityGenerator m_activity;
    mutable std::mutex m_stateMutex;
    bool m_started = false;
    int m_activityOverride = -1; // -1 environment, 0 off, 1 on
    int m_activityInterval = 0; // 0: environment
};

} // namespace sim

// Every CServiceManager operation starts with this: injected latency and failures.
#define SIM_ENTER()                                                                                          \
    do {                                                                                                     \
        if (const int simFault_ = ::sim::SimCore::Instance().Faults().Enter(__func__))                       \
            return simFault_;                                                                                \
    } while (0)

// For questions answered with a value rather than a code: a failure gives `refusal`.
#define SIM_ENTER_OR(refusal)                                                                                \
    do {                                                                                                     \
        if (::sim::SimCore::Instance().Faults().Enter(__func__) != SVC_OK)                                   \
            return (refusal);                                                                                \
    } while (0)
