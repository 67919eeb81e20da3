/*
 * Every simctl function reaches the one SimCore through Core() and forwards its arguments to one
 * part of it: the fault table, the site, the sessions, the alarms, the video side, the activity
 * generator or device management. Events built here go through PostServiceEvent, so they are
 * queued and delivered like the site's own rather than run on the caller's thread. Events that
 * carry a record hand a callback to PostServiceEvent, which copies the record into a shared
 * object, puts its address in lParam[0] and returns the owning pointer.
 */
#include "sim_control.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <QFile>

#include "mail_outbox.h"
#include "sim_camcfg.h"
#include "sim_clientcfg.h"
#include "service_manager.h"
#include "sim_core.h"
#include "sim_frames.h"
#include "sim_views.h"

using sim::SimCore;

namespace simctl {
namespace {
SimCore& Core()
{
    // Called only for its effect, so the service manager instance exists before the core is
    // reached; its result is unused.
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

void FailNext(const std::string& op, int count, int code)
{
    Core().Faults().FailNext(op, count, code);
}

void FailAlways(const std::string& op, int code)
{
    // FailAlways is FailNext with a count of -1, the count the fault table reads as no limit.
    Core().Faults().FailNext(op, -1, code);
}

void SetLatency(const std::string& op, int ms)
{
    Core().Faults().SetLatency(op, ms);
}

void AfterCalls(const std::string& op, int calls, std::function<void()> action)
{
    Core().Faults().AfterCalls(op, calls, std::move(action));
}

void ClearFaults()
{
    Core().Faults().Clear();
    // Entry faults and camera configuration failures are held outside the core's fault table, so
    // each is cleared on its own here.
    sim::ClearEntryFaults();
    sim::SimCamCfg::ClearFailures();
}

void InjectEvent(int group, const CEventBean& event)
{
    Core().PostServiceEvent(group, event);
}

bool WaitEventsDelivered(int timeoutMs)
{
    return Core().Events().WaitIdle(timeoutMs);
}

int ResetSite()
{
    // Order matters: stored pictures are forgotten, then whatever is gathered is written under the
    // current delay, then the delay returns to its default (-1) before the core resets the site.
    sim::SimCamCfg::ForgetPictures();
    Core().Site().Flush();
    Core().Site().SetSaveDelay(-1);
    return Core().Reset();
}

void SetSiteSaveDelay(int quietMs, int latestMs)
{
    Core().Site().SetSaveDelay(quietMs, latestMs);
}

long long SiteWrites()
{
    return Core().Site().Writes();
}

int FlushSite()
{
    return Core().Site().Flush();
}

int ClearSite()
{
    // The empty site replaces the whole site data in one step; the result is Replace's code.
    sim::SimCamCfg::ForgetPictures();
    return Core().Site().Replace(sim::MakeEmptySite());
}

int SetDeviceStatus(long long devId, int status)
{
    return Core().Site().SetDeviceStatus(devId, status);
}

int SetChannelStatus(long long chnId, int status)
{
    return Core().Site().SetChannelStatus(chnId, status);
}

int RenameDevice(long long devId, const std::string& name)
{
    return Core().Site().RenameDevice(devId, name);
}

int RenameChannel(long long chnId, const std::string& name)
{
    return Core().Site().RenameChannel(chnId, name);
}

long long AddOrg(long long parentId, const std::string& name)
{
    return Core().Site().AddOrg(parentId, name);
}

long long AddLogicGroup(long long parentId, const std::string& name)
{
    return Core().Site().AddGroup(parentId, name);
}

long long AddDevice(const CDeviceBean& dev)
{
    return Core().Site().AddDevice(dev);
}

long long AddChannel(long long devId, int type, const std::string& name, int status)
{
    return Core().Site().AddChannel(devId, type, name, status);
}

int RemoveDevice(long long devId)
{
    return Core().Site().RemoveDevice(devId);
}

int PlaceChannel(long long chnId, long long groupId)
{
    return Core().Site().PlaceChannel(chnId, groupId);
}

int SetLogicRoots(const std::vector<long long>& ids)
{
    return Core().Site().SetLogicRoots(ids);
}

int SetChannelFlags(long long chnId, int ptz, int fisheye, int audioSource)
{
    return Core().Site().SetChannelFlags(chnId, ptz, fisheye, audioSource);
}

int SetChannelRights(long long chnId, int rights)
{
    return Core().Site().SetChannelRights(chnId, rights);
}

int SetDeviceRights(long long devId, int rights)
{
    return Core().Site().SetDeviceRights(devId, rights);
}

int SetPresets(long long chnId, const std::vector<CResourceBean>& presets)
{
    return Core().Site().SetPresets(chnId, presets);
}

std::vector<long long> DeviceIds()
{
    return Core().Site().DeviceIds();
}

long long DeviceIdByName(const std::string& name)
{
    // Stays -1 when no device has the name; the first match in the site's iteration order wins.
    long long found = -1;
    Core().Site().ReadData([&](const sim::SiteData& site) {
        for (const auto& item : site.devices) {
            if (item.second.bean.name == name) {
                found = item.first;
                break;
            }
        }
        // The read callback's result is ignored; only `found` carries the answer.
        return 0;
    });
    return found;
}

int SetUserPermissions(const std::string& user, const std::vector<int>& permissions)
{
    // The callback's return becomes the result: 0 after the first user with the name gets the
    // numbers, SVC_ERR_NOT_FOUND when no user matches.
    return Core().Site().UpdateUsers([&](sim::SiteData& site) {
        for (sim::SimUser& u : site.users) {
            if (u.name == user) {
                sim::AssignNumbers(u, permissions, site);
                return 0;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}

int SetUserHiddenCapabilities(const std::string& user, const std::vector<int>& capabilities)
{
    // The whole list is replaced, not merged; an empty vector clears it.
    return Core().Site().UpdateUser(user, [&](sim::SimUser& u) { u.hiddenCapabilities = capabilities; });
}

int SetUserLocked(const std::string& user, bool locked)
{
    return Core().Site().UpdateUser(user, [&](sim::SimUser& u) { u.locked = locked; });
}

void SetUiCapability(int capability, bool offered)
{
    Core().Sessions().SetSiteCapability(capability, offered);
}

bool IsLoggedIn(const std::string& user)
{
    return Core().Sessions().IsLoggedIn(user);
}

bool IsCloudLoggedIn()
{
    return Core().Sessions().IsCloudLoggedIn();
}

void ForceRelogin(int reason)
{
    CEventBean e;
    e.type = EVENT_SESSION_ENDED;
    // The reason goes in lParam[0]; the other fields keep CEventBean's defaults.
    e.lParam[0] = reason;
    Core().PostServiceEvent(EVENT_GROUP_SESSION, e);
}

void RequestPushRenewal(int reason, bool renewable)
{
    SimCore& core = Core();
    // Set before the event is posted, so a SubscribePushInfo made while handling the event on the
    // dispatcher thread already sees the new answer.
    core.Sessions().SetPushRenewable(renewable);
    CEventBean e;
    e.type = EVENT_PUSH_RENEWAL;
    e.lParam[0] = reason;
    core.PostServiceEvent(EVENT_GROUP_PUSH, e);
}

void SetNatType(int type)
{
    Core().Sessions().SetNatType(type);
}

int SetCloudDeviceState(const std::string& vmsId, int state)
{
    return Core().Sessions().SetCloudDeviceState(vmsId, state);
}

long long RaiseAlarm(const CAlarmBean& alarm)
{
    return Core().Alarms().Raise(alarm);
}

long long RaiseAlarmOn(long long sourceId, long long alarmType, int level)
{
    CAlarmBean alarm;
    alarm.sourceId = sourceId;
    alarm.alarmType = alarmType;
    // A negative level, the default of -1 included, becomes the type's usual level; 0 or above is
    // kept as given.
    alarm.alarmLevel = level < 0 ? sim::SimAlarms::DefaultLevel(alarmType) : level;
    return Core().Alarms().Raise(alarm);
}

std::vector<CAlarmBean> LatestAlarms()
{
    return Core().Alarms().Latest();
}

void RaiseAlarmTrap(const CAlarmTrapBean& trap)
{
    CEventBean e;
    e.type = EVENT_ALARM_TRAP;
    // The lambda copies the trap into a shared object when PostServiceEvent calls it; lParam[0]
    // holds that object's address as an integer, and the returned shared_ptr<void> is the only
    // owner, so a receiver casts lParam[0] back to CAlarmTrapBean* and can rely on it only while
    // that owner is held.
    Core().PostServiceEvent(EVENT_GROUP_POP_ALARM, e, [trap](CEventBean& event) {
        auto payload = std::make_shared<CAlarmTrapBean>(trap);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

void RaiseLinkageFailure(int type, long long devId, int code)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = devId;
    e.lParam[1] = code;
    Core().PostServiceEvent(EVENT_GROUP_ALARM_LINKAGE, e);
}

void RaiseServiceError(int code)
{
    CEventBean e;
    e.type = EVENT_SERVICE_ERROR;
    // The code goes in lParam[1]; lParam[0] is left at its default.
    e.lParam[1] = code;
    Core().PostServiceEvent(EVENT_GROUP_SERVICE, e);
}

void RaiseBatchResults(const std::list<CBatchTaskResult>& results)
{
    CEventBean e;
    e.type = EVENT_BATCH_RESULTS;
    // Same pattern as RaiseAlarmTrap: the list is copied into a shared object whose address is
    // lParam[0], owned by the returned pointer.
    Core().PostServiceEvent(EVENT_GROUP_SERVICE, e, [results](CEventBean& event) {
        auto payload = std::make_shared<std::list<CBatchTaskResult>>(results);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

std::string OutboxDir()
{
    // The outbox folder is a QString; this converts it to std::string for the test side.
    return sim::OutboxDir().toStdString();
}

void SetActivity(bool on, int intervalMs)
{
    Core().SetActivity(on, intervalMs);
}

bool IsActivityRunning()
{
    return Core().Activity().IsRunning();
}

bool WalkActivity(unsigned seed, int intervalMs, long long spanMs, const std::function<bool(long long nowMs)>& after)
{
    return Core().Activity().Walk(seed, intervalMs, spanMs, after);
}

int SetUserChannelRights(const std::string& user, long long chnId, int rights)
{
    return Core().Site().SetUserChannelRights(user, chnId, rights);
}

void SetPacketLoss(long long chnId, int hundredths)
{
    Core().Video().SetPacketLoss(chnId, hundredths);
}

void RaisePlayEvent(int type, unsigned long long hwnd, long long chnId)
{
    CEventBean event;
    event.type = type;
    event.lParam[0] = chnId;
    // The window handle is cast to a signed 64-bit value; the bits are kept, so a receiver casting
    // back gets the same handle.
    event.lParam[2] = static_cast<long long>(hwnd);
    Core().PostServiceEvent(EVENT_GROUP_VIDEO, event);
}

std::vector<CEventBean> ReportedEvents()
{
    return Core().Video().ReportedEvents();
}

void SetVoiceLatency(int ms)
{
    Core().Video().SetVoiceLatency(ms);
}

void SetBroadcast(const std::list<long long>& channels)
{
    Core().Video().SetBroadcast(channels);
}

bool GetScreenState(int screenId, ScreenState& state)
{
    sim::SimVideo::Screen screen;
    if (!Core().Video().ScreenState(screenId, screen))
        return false;
    // Only reached when the video side knows the screen; on false, `state` is left as the caller
    // passed it.
    state.hwnds.assign(screen.hwnds.begin(), screen.hwnds.end());
    state.layout = screen.layout;
    state.lastLayout = screen.lastLayout;
    state.lastViewId = screen.lastViewId;
    return true;
}

std::vector<unsigned long long> PlayWindows()
{
    const std::vector<N_HWND> hwnds = Core().Video().Windows();
    // Window handles are widened element by element from N_HWND to unsigned long long, in the
    // order Windows() gives.
    return std::vector<unsigned long long>(hwnds.begin(), hwnds.end());
}

void GetPtzView(long long chnId, int& pan, int& tilt, int& zoom, int& preset)
{
    // The four out-parameters are always written, with whatever PtzOf returns for the channel.
    const sim::PtzView view = Core().Video().PtzOf(chnId);
    pan = view.pan;
    tilt = view.tilt;
    zoom = view.zoom;
    preset = view.preset;
}

void SetFrameClockDriven(bool driven)
{
    Core().Video().Frames().SetManualClock(driven);
}

void AdvanceFrameClock(int ms)
{
    Core().Video().Frames().Advance(ms);
}

long long AddView(const CViewBean& view)
{
    return Core().Site().AddView(view);
}

long long AddPatrol(const CPatrolBean& patrol)
{
    return Core().Site().AddPatrol(patrol);
}

int StoreSysConfig(int id, const void* record)
{
    // A null record is refused before the id is looked up.
    if (!record)
        return SVC_ERR_INVALID_ARG;
    // WithRecord picks the member that the configuration id names; the record type follows from
    // that member, and `record` is cast to it without a check, so the caller must pass a record of
    // exactly that type.
    return sim::WithRecord(id, [record](auto member, auto) {
        using Record = sim::RecordOf<decltype(member)>;
        return sim::StoreRecord(member, *static_cast<const Record*>(record), true);
    });
}

void SetGpuAbility(int h264Able, int h265Able)
{
    tagGpuAbleState ability;
    ability.h264Able = h264Able;
    ability.h265Able = h265Able;
    sim::SetGpuAbility(ability);
}

bool HasStagedImport()
{
    // A staged import is a file named like the site file with ".import" appended; only its
    // existence is checked.
    return QFile::exists(sim::SimSite::FilePath() + QStringLiteral(".import"));
}

} // namespace simctl

namespace simctl {

int AddNetworkDevice(const CDiscoveryBean& answer, const std::string& password, int channels, const std::string& domain)
{
    // The device management calls below only forward to DevMgmt; their results and codes are its
    // own.
    return Core().DevMgmt().AddNetworkDevice(answer, password, channels, domain);
}

int RemoveNetworkDevice(const std::string& address)
{
    return Core().DevMgmt().RemoveNetworkDevice(address);
}

int SilenceNetworkDevice(const std::string& address, bool silent)
{
    return Core().DevMgmt().SilenceNetworkDevice(address, silent);
}

std::vector<CDiscoveryBean> NetworkDevices()
{
    return Core().DevMgmt().NetworkDevices();
}

void SetDiscoverySpan(int ms)
{
    Core().DevMgmt().SetDiscoverySpan(ms);
}

bool WaitDiscoveryAnswered(int timeoutMs)
{
    return Core().DevMgmt().WaitDiscoveryAnswered(timeoutMs);
}

void SetRebootDuration(int ms)
{
    Core().DevMgmt().SetRebootDuration(ms);
}

std::vector<std::pair<long long, int>> RemoteConfigRequests()
{
    return Core().DevMgmt().RemoteConfigRequests();
}

std::vector<long long> TimeSyncRequests()
{
    return Core().DevMgmt().TimeSyncRequests();
}

long long AddDeviceWithChannels(const CDeviceBean& dev, int videoChannels)
{
    return Core().DevMgmt().AddDeviceWithChannels(dev, videoChannels);
}

int SetDiskStatus(long long devId, const CDiskListInfo& info)
{
    return Core().DevMgmt().SetDiskStatus(devId, info);
}

} // namespace simctl
