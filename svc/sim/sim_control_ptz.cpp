// simctl: PTZ patrols.
#include "sim_control.h"
#include "sim_core.h"

namespace simctl {

// These forward to the patrol simulation through SimCore::Instance() without touching the service
// manager.
void SetCruiseStayUnit(int ms)
{
    sim::SimCore::Instance().PtzRoutes().SetStayUnit(ms);
}

void SetRecordCruiseCapable(long long chnId, bool capable)
{
    sim::SimCore::Instance().PtzRoutes().SetRecordCapable(chnId, capable);
}

// Returns whatever StopElsewhere reports for the channel.
int StopCruiseElsewhere(long long chnId)
{
    return sim::SimCore::Instance().PtzRoutes().StopElsewhere(chnId);
}

} // namespace simctl
