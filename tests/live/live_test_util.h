#pragma once
// Helpers of the live page tests: the demo's cameras by name, a logged-in
// fresh site, a window playing a camera live, what the camera shows, a
// route to write and a box entry picked.

#include <QtTest>

#include <QComboBox>

#include <initializer_list>
#include <string>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace livetest {

using ::Svc;

inline CHN_ID ChannelNamed(const std::string& name)
{
    for (long long dev : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        Svc()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            if (chn.name == name)
                return chn.id;
        }
    }
    return -1;
}

inline CHN_ID Dome()
{
    return ChannelNamed("PTZ Dome Entrance");
}

// A still demo site with the administrator logged in.
inline bool FreshSite()
{
    simctl::SetActivity(false);
    simctl::ClearFaults();
    simctl::SetCruiseStayUnit(1000);
    return simctl::ResetSite() == 0 && Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0
        && simctl::WaitEventsDelivered();
}

// A window no widget owns, playing the camera live.
inline N_HWND LiveWindow(CHN_ID chn, N_HWND hwnd = 0x7100001)
{
    if (Svc()->AvPlayLive(chn, hwnd, 0) != 0)
        return 0;
    CPlayStatusBean status;
    for (int i = 0; i < 200; ++i) {
        if (Svc()->AvPlayGetStatus(hwnd, status) == 0 && status.playType == VIDEO_PLAY_LIVE)
            return hwnd;
        QTest::qWait(10);
    }
    return 0;
}

struct PtzPos {
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    int preset = 0;
};

inline PtzPos PtzOf(CHN_ID chn)
{
    PtzPos p;
    simctl::GetPtzView(chn, p.pan, p.tilt, p.zoom, p.preset);
    return p;
}

// A route of the presets, five seconds at each.
inline CCruiseBean Route(int number, const std::string& name, std::initializer_list<int> presets)
{
    CCruiseBean route;
    route.number = number;
    route.name = name;
    for (int p : presets) {
        CTrackBean t;
        t.index = static_cast<int>(route.tracks.size());
        t.preset = p;
        t.stay = 5;
        route.tracks.push_back(t);
    }
    return route;
}

// Opens the box as the operator does (it reads its list again) and picks the entry.
inline void Pick(QComboBox* box, int data)
{
    box->showPopup();
    box->hidePopup();
    box->setCurrentIndex(box->findData(data));
    emit box->activated(box->currentIndex());
}

inline int PresetNumberNamed(CHN_ID chn, const std::string& name)
{
    std::list<CResourceBean> presets;
    Svc()->PtzGetPresetList(chn, presets);
    for (const CResourceBean& p : presets) {
        if (p.name == name)
            return static_cast<int>(p.number);
    }
    return -1;
}

} // namespace livetest
