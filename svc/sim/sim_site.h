#pragma once
// The simulated site: thread-safe state with the queries and changes the
// service operations need. Loaded from site.json on first use; every change of
// a device or channel is announced through the event sink (group 0):
//   type 0   a device's status changed   lParam[0] device id, lParam[1] new status
//   type 34  the device list changed     lParam[0] device id, lParam[1] 1 removed, 0 added
//   type 35  device data changed         lParam[0] device id, lParam[1] channel id or 0

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <random>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "records_device.h"
#include "records_event.h"
#include "records_group.h"
#include "site_data.h"

namespace sim {

class SimSite {
public:
    using EventSink = std::function<void(int group, const CEventBean& event)>;

    explicit SimSite(EventSink sink);
    // What is still to be written is written.
    ~SimSite();
    SimSite(const SimSite&) = delete;
    SimSite& operator=(const SimSite&) = delete;

    // site.json in the data folder.
    static QString FilePath();
    bool IsLoaded() const;
    void EnsureLoaded();
    // Writes the site; 0 or 6. Nothing to do when not loaded. Refused (6, logged)
    // while the stored file is one that must not be written over: not a
    // regular file, unreadable and not moved aside, or repaired without a copy.
    // A change after a quiet spell is written at once and answered with the
    // write's result. Changes that follow a write within the save delay are
    // gathered (answered 0) and written as one when they stop, at most two
    // seconds after the first (SetSaveDelay), by the saver thread; a gathered write
    // that fails is logged and announced (group EVENT_GROUP_SERVICE,
    // EVENT_SERVICE_ERROR, SVC_ERR_IO), and the next change is written at
    // once, so that it answers 6 while the disk still refuses.
    int Save();
    // Writes the site now, what was gathered with it; 0 or 6.
    int SaveNow();
    // Writes what was gathered, if anything, and stops the saver thread; 0 or 6.
    int Flush();
    // The quiet spell that gathers changes, in ms (0: every change written at
    // once; below 0: the default, or ORVANE_SITE_SAVE_DELAY_MS), and the
    // longest a gathered change waits (below 0: two seconds).
    void SetSaveDelay(int quietMs, int latestMs = -1);
    // site.json writes so far, for tests and benchmarks.
    long long Writes() const { return m_writes.load(); }
    // Forgets the state without saving (what was gathered too); the next use
    // loads site.json again.
    void Unload();
    // Replaces the whole site (demo seed, empty site), saves it and announces it.
    int Replace(SiteData data);

    // Tree queries; 0, or 8 when the parent is unknown, 2 for an invalid kind.
    // Channel lists take a list filter (see PassesFilter).
    int OrgList(long long parentId, std::list<COrgBean>& orgs);
    int DevList(long long orgId, std::list<CDeviceBean>& devs);
    int LogicRoots(std::list<long long>& ids);
    int LogicGroup(long long id, COrgBean& group);
    int SubGroups(long long id, std::list<COrgBean>& groups);
    int Channels(long long devId, int type, std::list<CChannelBean>& chns, int filter = CHANNEL_FILTER_ALL);
    int LogicChannels(
        long long groupId, int type, std::list<CChannelBean>& chns, int filter = CHANNEL_FILTER_ALL);
    int Device(long long devId, CDeviceBean& dev);
    // A channel, or for channel number 0 the device itself with its own rights word.
    int Channel(long long chnId, CChannelBean& chn);
    int Presets(long long chnId, std::list<CResourceBean>& presets);
    std::vector<long long> DeviceIds();

    // The whole site in its stored form (what site.json holds), as it is now.
    QByteArray ToJson();

    SysConfigData Config();
    // Changes the configuration in one step and saves it; 0, 6, or the code of
    // `change`. A change that cannot be saved is undone.
    int UpdateConfig(const std::function<int(SysConfigData&)>& change);

    // Changes; 0 or 8 (unknown object), 2 (invalid argument).
    int SetDeviceStatus(long long devId, int status);
    int SetChannelStatus(long long chnId, int status);
    int RenameDevice(long long devId, const std::string& name);
    int RenameChannel(long long chnId, const std::string& name);
    // Adds a device (bean.orgId, clear password in bean.password); its new id or < 0.
    long long AddDevice(const CDeviceBean& bean);
    long long AddChannel(long long devId, int type, const std::string& name, int status);
    int RemoveDevice(long long devId);
    long long AddOrg(long long parentId, const std::string& name);
    long long AddGroup(long long parentId, const std::string& name);
    int PlaceChannel(long long chnId, long long groupId);
    int SetLogicRoots(const std::vector<long long>& ids);
    int SetPresets(long long chnId, const std::vector<CResourceBean>& presets);
    int SetChannelFlags(long long chnId, int ptz, int fisheye, int audioSource);
    int SetChannelRights(long long chnId, int rights);
    int SetDeviceRights(long long devId, int rights);

    // The site as a whole under its lock, for families kept in their own files
    // (recording schedules: sim_recplan.h). A change whose function returns 0
    // is saved; it announces nothing.
    int ReadData(const std::function<int(const SiteData&)>& read);
    int UpdateData(const std::function<int(SiteData&)>& change);
    // The server a device is reached through (0: this site); its channels carry it too.
    int SetDeviceParent(long long devId, long long parentDevId);

    // Flips one random device or channel between online and offline; false when
    // there is nothing to flip.
    bool FlipRandomStatus(std::mt19937& rng);

    // Users.
    bool CheckUser(const std::string& name, const std::string& password, SimUser* user);
    bool UserById(long long id, SimUser* user);
    bool UserByName(const std::string& name, SimUser* user);
    // Changes one user and saves; 0, 8 (unknown user) or 6.
    int UpdateUser(const std::string& name, const std::function<void(SimUser&)>& change);

    // The user whose rights words the channel queries give (0: nobody, the
    // channels' own words); the session sets it at login and logout.
    void SetViewer(long long userId);
    long long Viewer() const { return m_viewer; }
    // Users in one step and saved (sim_users.cpp); 0, 6 or the code of `change`.
    int UpdateUsers(const std::function<int(SiteData&)>& change);
    std::vector<SimUser> Users();
    int SetUserChannelRights(const std::string& user, long long chnId, int rights); // < 0 removes

    // Camera groups (logical groups, with their video channels), saved views and
    // sequence resources; 0, or 8 for an unknown id.
    int CameraGroups(std::list<CGroupBean>& groups);
    int Views(std::list<CViewBean>& views); // the default views 1-5, then the custom ones
    int Patrols(std::list<CPatrolBean>& patrols);
    int Patrol(long long id, CPatrolBean& patrol);
    int DeviceBySerial(const std::string& serial, CDeviceBean& dev);
    // Adds a view or sequence resource under a new id (returned), or < 0.
    long long AddView(CViewBean view);
    long long AddPatrol(CPatrolBean patrol);
    // Device management (sim_devmgmt.cpp) works on the data itself: Read under
    // the shared lock; Change under the write lock, after which the events it
    // listed are announced and, with `save`, the site is saved when the change
    // returned 0 or announced anything (the result is the change's code, else
    // that of the save).
    void Read(const std::function<void(const SiteData&)>& read);
    int Change(const std::function<int(SiteData&, std::vector<CEventBean>&)>& change, bool save = true);

    // Lookups by key; 0 when there is none.
    long long DeviceIdBySerial(const std::string& serial);
    long long OrgIdByName(long long parentId, const std::string& name);
    int Org(long long orgId, COrgBean& org);

private:
    std::shared_lock<std::shared_mutex> ReadLock();
    std::unique_lock<std::shared_mutex> WriteLock();
    void LoadLocked();
    void KeepOriginalOf(const QString& path, const QStringList& repairs);
    void Announce(const std::vector<CEventBean>& events);
    int WriteNow();
    int SaveDelayMs() const;
    void StartSaverLocked();
    void StopSaver();
    void SaverLoop(unsigned long long generation);
    static CEventBean Event(int type, long long l0, long long l1);
    // The word the viewer holds on a channel, or on a device for channel number 0 (read lock held).
    int RightsLocked(const CChannelBean& chn) const;

    mutable std::shared_mutex m_lock;
    std::mutex m_saveMutex; // one write at a time, in the order their states were taken
    // Gathered saves (under m_pendMutex).
    std::mutex m_pendMutex;
    std::condition_variable m_pendWake;
    bool m_pending = false;
    bool m_lastWriteFailed = false;
    unsigned long long m_saverGeneration = 0; // a saver runs while it holds the current one
    int m_saveDelayMs = -1;
    int m_latestSaveMs = -1;
    std::chrono::steady_clock::time_point m_lastWrite;
    std::chrono::steady_clock::time_point m_firstPending;
    std::chrono::steady_clock::time_point m_lastRequest;
    std::thread m_saver;
    std::atomic<long long> m_writes { 0 };
    SiteData m_data;
    bool m_loaded = false;
    unsigned long long m_configGeneration = 0;
    QString m_saveRefused; // why saving is refused; empty: allowed
    EventSink m_sink;
    std::atomic<long long> m_viewer { 0 }; // set without loading the site
};

} // namespace sim
