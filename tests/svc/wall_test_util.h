#pragma once
// What the wall suites share: the wall resource events with their lists,
// copied on the dispatcher thread.

#include <list>
#include <mutex>
#include <vector>

#include "observer.h"
#include "records_event.h"
#include "records_wall.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_codes.h"

class WallEvents : public IObserver<CEventBean> {
public:
    struct Seen {
        int type = 0;
        int kind = 0;
        std::list<CVideoWallObjChange> entries;
        long long l0 = 0;
        long long l1 = 0;
    };
    void OnServiceEvent(CEventBean* event) override
    {
        Seen seen;
        seen.type = event->type;
        seen.l0 = event->lParam[0];
        seen.l1 = event->lParam[1];
        if (event->type == EVENT_WALL_WINDOWS_CHANGED || event->type == EVENT_WALL_LEDS_CHANGED
            || event->type == EVENT_WALL_SEQUENCE_CHANGED) {
            seen.kind = static_cast<int>(event->lParam[1]);
            seen.entries = *reinterpret_cast<const std::list<CVideoWallObjChange>*>(event->lParam[0]);
        }
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(seen);
    }
    std::vector<Seen> Take()
    {
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Seen> out;
        out.swap(events);
        return out;
    }

private:
    std::mutex mutex;
    std::vector<Seen> events;
};

// A window record of the rectangle (position units) on the resource.
inline CVideoWallSceneWndInfo Window(int left, int top, int right, int bottom, long long res, int layout = 0)
{
    CVideoWallSceneWndInfo wnd;
    wnd.left = left;
    wnd.top = top;
    wnd.right = right;
    wnd.bottom = bottom;
    wnd.resId = res;
    wnd.layout = layout;
    wnd.wndNo = 1;
    return wnd;
}

// A case's start: the demo site afresh, the admin logged in, and `events`
// observing the wall resource group.
inline bool StartWallCase(IObserver<CEventBean>* events)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    simctl::SetActivity(false);
    simctl::ClearFaults();
    return svc->StartupService() == 0 && simctl::ResetSite() == 0
        && svc->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered()
        && svc->AttachServiceEvent(events, EVENT_GROUP_WALL_RES) == 0;
}

// The service stopped and started again on the kept site, the admin logged
// in anew and `events` observing again, as after a restart of the client.
inline bool RestartWallCase(IObserver<CEventBean>* events)
{
    CServiceManager::GetInstance()->DetachServiceEvent(events, EVENT_GROUP_WALL_RES);
    CServiceManager::GetInstance()->SessionLogout();
    CServiceManager::DelInstance();
    CServiceManager* svc = CServiceManager::GetInstance();
    return svc->StartupService() == 0 && svc->SessionLogin("admin", "Orvane#2026", 0) == 0
        && svc->AttachServiceEvent(events, EVENT_GROUP_WALL_RES) == 0;
}
