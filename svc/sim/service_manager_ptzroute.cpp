// CServiceManager: PTZ presets, patrol routes, the recorded patrol, the guard
// and a window's GPU drawing.
#include <algorithm>
#include <map>
#include <mutex>

#include "service_manager.h"
#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

// Handles PTZ presets, patrol routes, the recorded patrol track, the guard setting and each
// window's GPU drawing switch. Route, patrol and guard calls go to the core's PTZ route store.
// Presets are read and written as a whole list through the site. State-changing calls are audited
// and finished through simAudit_. Preset writes and deletions first ask the route store for the
// channel's guard, so a camera it rejects is refused before anything is stored. The GPU switch
// lives only in this file, in a map guarded by a mutex.
sim::SimPtzRoutes& Routes()
{
    return SimCore::Instance().PtzRoutes();
}

// GPU drawing per window: the stand-in draws everything on the processor and
// only keeps the switch.
std::mutex g_gpuMutex;
// A missing window reads as off; entries are set to 0 or 1 and are never removed.
std::map<N_HWND, int> g_gpuDraw;

} // namespace

int CServiceManager::PtzSetPreset(CHN_ID chnId, const CResourceBean& preset)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    // Numbers run from 1 to 255 and need a name, so 0 or 256 is refused.
    if (preset.number < 1 || preset.number > 255 || preset.name.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    std::list<CResourceBean> presets;
    SimCore::Instance().Site().Presets(chnId, presets);
    // The list is copied into a vector so find_if can replace in place and stable_sort can
    // reorder.
    std::vector<CResourceBean> stored(presets.begin(), presets.end());
    const auto it = std::find_if(
        stored.begin(), stored.end(), [&preset](const CResourceBean& p) { return p.number == preset.number; });
    CResourceBean entry = preset;
    // A stored preset's id always equals its number.
    entry.id = preset.number;
    // The same number replaces the old entry, keeping one entry per number; a new number is
    // appended and sorted in.
    if (it != stored.end())
        *it = entry;
    else
        stored.push_back(entry);
    // Example: stored 3 and 7 plus a new 5 are saved as 3, 5, 7.
    std::stable_sort(stored.begin(), stored.end(),
        [](const CResourceBean& a, const CResourceBean& b) { return a.number < b.number; });
    // The camera must be steerable before anything is stored.
    CWatchBean guard;
    // The guard's contents are thrown away; only the code matters, and a nonzero one stops the
    // write.
    if (const int check = Routes().Guard(chnId, guard))
        return simAudit_.Finish(check);
    const int rc = SimCore::Instance().Site().SetPresets(chnId, stored);
    // The view is kept only after the site has saved the list.
    if (rc == SVC_OK)
        SimCore::Instance().Video().StorePresetView(chnId, static_cast<int>(preset.number));
    return simAudit_.Finish(rc);
}

int CServiceManager::PtzDelPreset(CHN_ID chnId, int preset)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    CWatchBean guard;
    // Checked before the list is read, as in PtzSetPreset.
    if (const int check = Routes().Guard(chnId, guard))
        return simAudit_.Finish(check);
    std::list<CResourceBean> presets;
    SimCore::Instance().Site().Presets(chnId, presets);
    std::vector<CResourceBean> kept;
    for (const CResourceBean& p : presets) {
        if (p.number != preset)
            kept.push_back(p);
    }
    // If nothing was filtered out the number was unknown: deleting 9 when only 3 and 7 exist
    // answers SVC_ERR_NOT_FOUND.
    if (kept.size() == presets.size())
        return simAudit_.Finish(SVC_ERR_NOT_FOUND);
    return simAudit_.Finish(SimCore::Instance().Site().SetPresets(chnId, kept));
}

int CServiceManager::PtzSetSpeed(CHN_ID chnId, int speed)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().SetSpeed(chnId, speed));
}

int CServiceManager::PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& routes)
{
    SIM_ENTER();
    return Routes().Routes(chnId, routes);
}

int CServiceManager::PtzGetCruise(CHN_ID chnId, CCruiseBean& route)
{
    SIM_ENTER();
    return Routes().Route(chnId, route);
}

int CServiceManager::PtzAddCruise(CHN_ID chnId, CCruiseBean& route)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().AddRoute(chnId, route));
}

int CServiceManager::PtzModifyCruise(CHN_ID chnId, CCruiseBean& route)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().ModifyRoute(chnId, route));
}

int CServiceManager::PtzDelCruise(CHN_ID chnId, int number)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().DelRoute(chnId, number));
}

int CServiceManager::PtzStartCruise(CHN_ID chnId, int number)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    // Number 0 stands for the recorded track, which PtzRecordCruiseTrackStart starts through the
    // same Start call.
    if (number < 1)
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Routes().Start(chnId, number));
}

int CServiceManager::PtzStopCruise(CHN_ID chnId, int number)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().Stop(chnId, number));
}

int CServiceManager::PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track)
{
    // The track argument is not read; the store records per channel.
    Q_UNUSED(track);
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().StartRecording(chnId));
}

int CServiceManager::PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    Q_UNUSED(track);
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().StopRecording(chnId));
}

int CServiceManager::PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track)
{
    Q_UNUSED(track);
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    // The recorded track starts and stops as route number 0.
    return simAudit_.Finish(Routes().Start(chnId, 0));
}

int CServiceManager::PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    Q_UNUSED(track);
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().Stop(chnId, 0));
}

int CServiceManager::PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track)
{
    Q_UNUSED(track);
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Routes().DelRecorded(chnId));
}

int CServiceManager::GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    SIM_ENTER();
    return Routes().Status(chnId, status);
}

int CServiceManager::UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    SIM_ENTER();
    // Calls the same Status read as GetCruiseStatus, filling status from the store.
    return Routes().Status(chnId, status);
}

int CServiceManager::PtzGetGuard(CHN_ID chnId, CWatchBean& guard)
{
    SIM_ENTER();
    return Routes().Guard(chnId, guard);
}

int CServiceManager::PtzSetGuard(CHN_ID chnId, CWatchBean& guard)
{
    SIM_ENTER();
    // The audit carries the guard target as a parameter, and the selector is 1 when enabled, 0
    // when not.
    sim::OpCall call = sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId), std::to_string(guard.target));
    call.selector = guard.enable ? 1 : 0;
    SIM_AUDIT(call);
    return simAudit_.Finish(Routes().SetGuard(chnId, guard));
}

int CServiceManager::AvGetGpuDraw(N_HWND hwnd, int& on)
{
    SIM_ENTER();
    // A null window is refused before the lock is taken.
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    const auto it = g_gpuDraw.find(hwnd);
    on = it == g_gpuDraw.end() ? 0 : it->second;
    return SVC_OK;
}

int CServiceManager::AvSetGpuDraw(N_HWND hwnd, int on)
{
    SIM_ENTER();
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    // Any nonzero value is stored as 1.
    g_gpuDraw[hwnd] = on ? 1 : 0;
    return SVC_OK;
}
