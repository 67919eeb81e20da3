// simctl: people counting.
#include "sim_control.h"

#include <algorithm>

#include "service_manager.h"
#include "sim_clock.h"
#include "sim_core.h"
#include "sim_passenger_counts.h"

using sim::SimCore;

namespace simctl {
namespace {
// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Pins the simulator clock to the given time.
void SetCurTime(long long time)
{
    sim::PinClock(time);
}

// Checks every id before changing anything: a missing or non-video channel returns
// SVC_ERR_NOT_FOUND and leaves all flows as they were. Only the second pass writes the flow.
int SetPassengerFlow(const std::vector<long long>& chnIds, int flow)
{
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        for (long long id : chnIds) {
            sim::SimChannel* chn = site.FindChannel(id);
            if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
                return SVC_ERR_NOT_FOUND;
        }
        for (long long id : chnIds)
            site.FindChannel(id)->bean.nPassengerFlow = flow;
        return SVC_OK;
    });
}

void SetTrafficSearchPace(int ms)
{
    Core().Passenger().SetPace(ms);
}

// Copies each recorded search, in history order, into the control-side struct.
std::vector<TrafficSearchInfo> TrafficSearches()
{
    std::vector<TrafficSearchInfo> all;
    for (const sim::PassengerSearchRecord& r : Core().Passenger().History()) {
        TrafficSearchInfo info;
        info.handle = r.handle;
        info.channels = r.channels;
        info.timeUnit = r.timeUnit;
        info.begin = r.begin;
        info.end = r.end;
        info.units = r.units;
        info.stops = r.stops;
        info.finished = r.finished;
        all.push_back(info);
    }
    return all;
}

// Treats a search as open while its stop count is 0, so this copies the whole history and keeps
// only the handles of those searches.
std::vector<long long> OpenTrafficSearches()
{
    std::vector<long long> open;
    for (const TrafficSearchInfo& info : TrafficSearches()) {
        if (info.stops == 0)
            open.push_back(info.handle);
    }
    return open;
}

// Computes counts directly from the passenger-count functions, without the core. The hour table is
// built from the same begin and end that are then counted, and `now` is passed through unchanged.
void TrafficCounts(long long chnId, long long begin, long long end, long long now, unsigned& enter, unsigned& leave)
{
    const sim::passenger::HourTable table(begin, end);
    const sim::passenger::Counts c = sim::passenger::CountRange(chnId, begin, end, now, table);
    enter = c.enter;
    leave = c.leave;
}

} // namespace simctl
