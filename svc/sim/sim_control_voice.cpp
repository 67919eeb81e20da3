// simctl: the voice connection's switches that only a test or another client sets.
#include "sim_control.h"

#include "sim_core.h"

namespace simctl {

void SetKeepTalk(bool keep)
{
    sim::SimCore::Instance().Video().SetKeepTalk(keep);
}

void SetTalkTaken(long long chnId, bool taken)
{
    sim::SimCore::Instance().Video().SetTalkTaken(chnId, taken);
}

void PushVoiceState()
{
    sim::SimCore::Instance().Video().RefreshVoice();
}

} // namespace simctl
