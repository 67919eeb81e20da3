// CServiceManager: people counting.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_passenger_counts.h"

using sim::SimCore;

namespace {

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

sim::SimPassengerSearches& Searches()
{
    return SimCore::Instance().Passenger();
}

// Every id a video channel of the site.
bool KnownVideoChannels(const std::list<CHN_ID>& ids)
{
    // Stops at the first id that is missing or not a video channel. An empty list passes, which is
    // why the caller checks for it separately.
    return Site().ReadData([&](const sim::SiteData& site) {
        for (CHN_ID id : ids) {
            const sim::SimChannel* chn = site.FindChannel(id);
            if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
                return SVC_ERR_INVALID_ARG;
        }
        return SVC_OK;
    }) == SVC_OK;
}

} // namespace

int CServiceManager::AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // The emptiness test must come first, because KnownVideoChannels accepts an empty list.
    if (cond.oChnList.empty() || !KnownVideoChannels(cond.oChnList))
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    // Splits the begin/end range into units of the requested size, with the limit passed in. A
    // result that is empty or larger than TRAFFIC_MAX_UNITS is rejected.
    const std::vector<sim::passenger::Unit> units
        = sim::passenger::UnitsOf(cond.nTimeUnit, cond.nBeginTime, cond.nEndTime, TRAFFIC_MAX_UNITS);
    if (units.empty() || units.size() > static_cast<size_t>(TRAFFIC_MAX_UNITS))
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    // handle is written only after validation passes. Progress, Data and Stop take this value.
    handle = Searches().Start(cond, units);
    return simAudit_.Finish(SVC_OK);
}

int CServiceManager::AvGetTreafficSearchPro(long long handle, unsigned int& percent)
{
    SIM_ENTER();
    // Reports the search's completion in percent through the reference.
    return Searches().Progress(handle, percent);
}

int CServiceManager::AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& data)
{
    SIM_ENTER();
    return Searches().Data(handle, data);
}

int CServiceManager::AvStopTrafficSearch(long long handle)
{
    SIM_ENTER();
    return Searches().Stop(handle);
}
