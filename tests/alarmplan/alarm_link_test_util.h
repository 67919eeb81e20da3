#pragma once
// What the trigger action suites share: the demo site as admin, and its
// channels by device name and number.

#include <QtTest>

#include "records_device.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace linktest {

using ::Svc;

inline long long Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Demo site, no faults, admin logged in, nothing pending.
inline bool FreshSiteAsAdmin()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
    simctl::SetActivity(false);
    Svc()->StartupService();
    return simctl::ResetSite() == 0 && simctl::WaitEventsDelivered()
        && Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

} // namespace linktest
