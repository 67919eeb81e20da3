#pragma once
// Helpers of the video tests: demo channels by name, windows, and the play
// events of one window.

#include <QtTest>

#include "svc_test_util.h"

namespace videotest {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A demo device by name; 0 when there is none.
inline long long DeviceNamed(const char* name)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.name == name)
            return id;
    }
    return 0;
}

inline CHN_ID Chn(const char* device, int number)
{
    const long long dev = DeviceNamed(device);
    return dev ? CChannelBean::MakeId(dev, number) : 0;
}

// Window handles no widget owns; the library takes any number.
inline N_HWND Wnd(int n)
{
    return 0x7000000ULL + static_cast<N_HWND>(n);
}

// Records group 13 while it lives.
class VideoEvents {
public:
    VideoEvents() { Svc()->AttachServiceEvent(&m_observer, EVENT_GROUP_VIDEO); }
    ~VideoEvents() { Svc()->DetachServiceEvent(&m_observer, EVENT_GROUP_VIDEO); }
    VideoEvents(const VideoEvents&) = delete;
    VideoEvents& operator=(const VideoEvents&) = delete;

    // The events of one window (lParam[0]), in order, after everything queued arrived.
    std::vector<CEventBean> For(N_HWND hwnd)
    {
        simctl::WaitEventsDelivered();
        std::vector<CEventBean> mine;
        for (const CEventBean& e : m_observer.Events()) {
            if (e.lParam[0] == static_cast<long long>(hwnd))
                mine.push_back(e);
        }
        return mine;
    }
    // "62", "63:2020" ... of one window, for readable comparisons.
    QStringList Trace(N_HWND hwnd)
    {
        QStringList trace;
        for (const CEventBean& e : For(hwnd)) {
            trace << (e.type == EVENT_PLAY_ERROR ? QStringLiteral("63:%1").arg(e.nParam[0])
                                                 : QString::number(e.type));
        }
        return trace;
    }
    void Clear()
    {
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(m_observer.mutex);
        m_observer.events.clear();
    }

private:
    svctest::RecordingObserver m_observer;
};

inline CPlayStatusBean Status(N_HWND hwnd)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(hwnd, status);
    return status;
}

inline int LoginAs(const char* user)
{
    return Svc()->SessionLogin(user, QByteArray(user) == "admin" ? "Orvane#2026" : "Operator#2026", 0);
}

} // namespace videotest
