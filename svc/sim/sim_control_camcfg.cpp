// simctl: camera configuration failures and calls per channel.
#include "sim_camcfg.h"
#include "sim_control.h"

namespace simctl {

void FailForChannel(const std::string& op, long long chnId, int code)
{
    sim::SimCamCfg::FailForChannel(op, chnId, code);
}

int CamCfgCalls(const std::string& op, long long chnId)
{
    return sim::SimCamCfg::Calls(op, chnId);
}

} // namespace simctl
