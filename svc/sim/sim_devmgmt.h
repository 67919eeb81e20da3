#pragma once
// Device management of the site: registering devices found on the simulated
// network (sim_network.h), changing and deleting them, restarts, time sync and
// remote configuration requests, discovery answers, cameras, disks and
// recording state, camera groups.
//
// Discovery answers and the end of a restart are timed: one scheduler thread
// runs them when due. Answers go to the observers of kDiscoveryChannel on the
// event dispatcher thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "records_device.h"
#include "records_devmgmt.h"
#include "records_event.h"

namespace sim {

class EventDispatcher;
class SimSessions;
class SimSite;
struct SiteData;

constexpr int kDiscoveryChannel = 1003;

class SimDevMgmt {
public:
    SimDevMgmt(SimSite& site, SimSessions& sessions, EventDispatcher& events);
    ~SimDevMgmt();
    SimDevMgmt(const SimDevMgmt&) = delete;
    SimDevMgmt& operator=(const SimDevMgmt&) = delete;

    int DeviceList(int kind, std::list<long long>& ids);
    int Add(CDeviceBean& device, long long groupId);
    int Modify(const CDeviceBean& device);
    int Delete(const std::list<long long>& ids);
    int Reboot(const std::list<long long>& ids);
    int SyncTime(long long id);
    int RemoteConfig(long long id, int flag);
    int CheckExist(const CDeviceBean& device);
    int Cameras(std::map<long long, std::list<CCameraInfo>>& cameras);
    int DiskStatus(long long devId, CDiskListInfo& info);
    int IsRecording(const std::string& code, long long time, int& recording);
    int AddGroup(CGroupBean& group);

    int AttachDiscovery(void* observer);
    int DetachDiscovery(void* observer);
    // All answering devices, or those whose address lies in [start, end].
    int Discover(bool ranged, unsigned long start, unsigned long end);
    int ModifyNetwork(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                      const CDeviceAddrBean& address);

    // Control (sim_control) and the activity generator.
    int AddNetworkDevice(const CDiscoveryBean& answer, const std::string& password, int channels,
                         const std::string& domain);
    int RemoveNetworkDevice(const std::string& address);
    int SilenceNetworkDevice(const std::string& address, bool silent);
    std::vector<CDiscoveryBean> NetworkDevices();
    long long AddDeviceWithChannels(const CDeviceBean& device, int videoChannels);
    int SetDiskStatus(long long devId, const CDiskListInfo& info);
    void SetDiscoverySpan(int ms);
    // Waits until every answer of the probes sent so far has been posted.
    bool WaitDiscoveryAnswered(int timeoutMs);
    void SetRebootDuration(int ms);
    std::vector<std::pair<long long, int>> RemoteConfigRequests();
    std::vector<long long> TimeSyncRequests();
    // Now and then a network device goes silent or comes back, appears or leaves.
    void ActivityTick(std::mt19937& rng);

    // Pending answers and restarts are dropped (the service stops).
    void Stop();
    // Back to the defaults: nothing pending, nothing recorded.
    void Reset();

    // Whether a channel records at a time, from the generated recordings.
    static bool RecordingAt(long long chnId, long long time);

private:
    using Clock = std::chrono::steady_clock;
    void Schedule(Clock::time_point when, std::function<void()> job);
    // Runs the jobs until Stop moves on to a newer generation.
    void RunScheduler(long long generation);
    // Reconnects the registered devices at an address after the network changed there.
    static void Reconnect(SiteData& site, const std::string& address, std::vector<CEventBean>& events);

    SimSite& m_site;
    SimSessions& m_sessions;
    EventDispatcher& m_events;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answered;
    int m_pendingAnswers = 0;
    std::thread m_thread;
    long long m_schedulerGeneration = 0; // Stop ends the thread of every earlier one
    std::multimap<Clock::time_point, std::function<void()>> m_jobs;
    int m_discoverySpanMs = 1000;
    int m_rebootMs = 4000;
    std::map<long long, long long> m_rebooting; // device id -> restart generation
    long long m_rebootGeneration = 0;
    std::vector<std::pair<long long, int>> m_remoteConfigs;
    std::vector<long long> m_timeSyncs;
    std::map<long long, CDiskListInfo> m_diskOverrides;
};

} // namespace sim
