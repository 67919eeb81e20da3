#pragma once
// Helpers of the people-counting tests: the demo's counting channels, a
// logged-in fresh site and searches run to their end in the stand-in.

#include <QtTest>

#include <list>
#include <string>

#include "kit/treemodel.h"
#include "pinned_zone.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_codes.h"
#include "svc_instance.h"

namespace passengertest {

using ::Svc;

// A node by id and type anywhere in a tree (an organisation and a device may
// share an id, and the id search stops at the first).
inline QModelIndex NodeIndex(const TreeModel* model, qint64 id, int type)
{
    TreeItem* found = nullptr;
    return model->FindItemById(nullptr, id, type, found) ? model->FindIndex(found) : QModelIndex();
}

using testzone::At;
using testzone::PinnedZone;

inline CHN_ID Lobby(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), number);
}

inline CHN_ID Parking(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Parking"), number);
}

inline CHN_ID Counter()
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("People Counter Entrance"), 1);
}

// A still demo site, the administrator logged in, searches without pace.
inline bool FreshSite()
{
    simctl::SetActivity(false);
    simctl::ClearFaults();
    if (simctl::ResetSite() != 0)
        return false;
    simctl::SetTrafficSearchPace(0);
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered();
}

// What the stand-in counts for a channel over [begin, end) at the library's clock.
inline void Expected(CHN_ID chn, long long begin, long long end, unsigned& enter, unsigned& leave)
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    simctl::TrafficCounts(chn, begin, end, now, enter, leave);
}

// The search the stand-in saw last.
inline simctl::TrafficSearchInfo LastSearch()
{
    const std::vector<simctl::TrafficSearchInfo> all = simctl::TrafficSearches();
    return all.empty() ? simctl::TrafficSearchInfo() : all.back();
}

// Whether every search started was stopped exactly once.
inline bool EachStoppedOnce()
{
    for (const simctl::TrafficSearchInfo& info : simctl::TrafficSearches()) {
        if (info.stops != 1)
            return false;
    }
    return true;
}

// The stand-in finished counting every channel of its last search.
inline bool LastSearchDone()
{
    return LastSearch().finished;
}

} // namespace passengertest
