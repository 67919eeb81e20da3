// CServiceManager: voice broadcast and the voice-state observers.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {
// Passes voice broadcast calls on to the simulator's video part and keeps the voice-state
// observers on the event hub's kVoiceChannel. Start, modify and stop are audited, and so is
// per-channel voice control: start and modify log the channel count, and per-channel control logs
// the channel. Attaching goes through SIM_ENTER. Detaching calls the fault hook itself and ignores
// its result, so a detach is never refused by a fault.
sim::SimVideo& Video()
{
    return SimCore::Instance().Video();
}
} // namespace

int CServiceManager::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SIM_ENTER();
    // A null observer is refused before it reaches the event hub.
    if (!observer)
        return SVC_ERR_INVALID_ARG;
    return SimCore::Instance().Events().Attach(sim::kVoiceChannel, observer);
}

// Never fails (an injected delay applies): an observer left attached after its
// owner is gone would be called through a dangling pointer.
int CServiceManager::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SimCore& core = SimCore::Instance();
    core.Faults().Enter(__func__);
    if (!observer)
        return SVC_ERR_INVALID_ARG;
    return core.Events().Detach(sim::kVoiceChannel, observer);
}

int CServiceManager::AvStartBroadcast(std::list<long long> channels)
{
    SIM_ENTER();
    // Only the count is logged, so three channels log "3".
    SIM_AUDIT(sim::OpCall::Params(std::to_string(channels.size())));
    return simAudit_.Finish(Video().StartBroadcast(channels));
}

int CServiceManager::AvModifyBroadcast(std::list<long long> channels)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(std::to_string(channels.size())));
    return simAudit_.Finish(Video().ModifyBroadcast(channels));
}

int CServiceManager::AvStopBroadcast()
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(Video().StopBroadcast());
}

int CServiceManager::AvCtrlBroadcastVoice(long long chnId, int on)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Video().CtrlBroadcastVoice(chnId, on));
}

int CServiceManager::AvRefreshBroadcastStatus()
{
    SIM_ENTER();
    // Refreshing is not audited.
    return Video().RefreshVoice();
}
