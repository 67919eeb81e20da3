#pragma once
// Helpers of the video tests: demo channels by name, windows, and the play
// events of one window.

#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"

namespace videotest {

using ::Svc;

// A demo device by name; 0 when there is none.
inline long long DeviceNamed(const char* name)
{
    // Read from the site itself: ids are looked up before anyone logs in.
    const long long id = simctl::DeviceIdByName(name);
    return id > 0 ? id : 0;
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

// Local recordings (and downloads) go into the folder, as MPEG-TS or MP4.
inline bool UseRecordFolder(const QString& folder, bool mp4 = false)
{
    CRecordParam settings;
    Svc()->GetSysConfig(SYSCONFIG_RECORD, &settings);
    settings.localPath = settings.downloadPath = QDir(folder).absolutePath().toStdString() + "/";
    settings.localFormat = settings.localFormat2 = mp4 ? 0 : 1;
    settings.downloadFormat = settings.downloadFormat2 = mp4 ? 0 : 1;
    return simctl::StoreSysConfig(SYSCONFIG_RECORD, &settings) == 0;
}

// A real video file written by the stand-in's local recording of a camera:
// `frames` frames (25 a second) into `folder`, MPEG-TS or MP4. Drives the
// frame clock. Empty when the recording failed.
inline QString RecordClip(const QString& folder, int frames, bool mp4 = false)
{
    if (!UseRecordFolder(folder, mp4))
        return QString();
    simctl::SetFrameClockDriven(true);
    const N_HWND wnd = Wnd(63);
    if (Svc()->AvPlayLive(Chn("NVR Lobby", 1), wnd, STREAM_TYPE_SUB) != 0)
        return QString();
    simctl::AdvanceFrameClock(40);
    const QStringList before = QDir(folder).entryList(QDir::Files);
    if (Svc()->AvStartRecord(wnd) != 0)
        return QString();
    for (int i = 1; i < frames; ++i)
        simctl::AdvanceFrameClock(40);
    const int stopped = Svc()->AvStopRecord(wnd);
    Svc()->AvStopPlay(wnd);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (stopped == 0 && !before.contains(name))
            return QDir(folder).absoluteFilePath(name);
    }
    return QString();
}

inline int LoginAs(const char* user)
{
    return Svc()->SessionLogin(user, QByteArray(user) == "admin" ? "Orvane#2026" : "Operator#2026", 0);
}

} // namespace videotest
