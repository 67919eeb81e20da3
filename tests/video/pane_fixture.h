#pragma once
// Shared pieces of the pane suites: the demo site with the administrator
// logged in, channel lookups by name, waits on a pane's play state, events
// aimed at a pane, and fakes for the hooks the panes call.

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QtTest>

#include <functional>
#include <vector>

#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/video_hooks.h"
#include "video/video_play.h"

namespace panetest {

// Started service, demo site, no faults, the administrator logged in.
inline bool StartSite()
{
    simctl::SetActivity(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != SVC_OK)
        return false;
    simctl::ResetSite();
    if (svc->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK)
        return false;
    return simctl::WaitEventsDelivered();
}

inline DEV_ID Device(const QString& name)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (CServiceManager::GetInstance()->DevGetElement(id, dev) == SVC_OK
            && QString::fromStdString(dev.name) == name)
            return id;
    }
    return -1;
}

// Channel `number` (from 1) of the named device.
inline CHN_ID Channel(const QString& deviceName, int number)
{
    const DEV_ID dev = Device(deviceName);
    return dev < 0 ? -1 : CChannelBean::MakeId(dev, number);
}

inline QString ChannelName(CHN_ID chn)
{
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(chn, bean);
    return QString::fromStdString(bean.name);
}

inline int PlayType(const VideoPlay& pane)
{
    return pane.GetPlayStatus().playType;
}

// Plays the channel live and waits until its video runs in the pane.
inline bool PlayAndWait(VideoPlay& pane, CHN_ID chn, int stream = STREAM_TYPE_AUTO)
{
    pane.PlayLive(chn, stream);
    return QTest::qWaitFor([&pane] { return pane.GetPlayStatus().playing != 0; }, 5000);
}

inline CEventBean PaneEvent(int type, N_HWND hWnd, int slot = 0, int code = 0)
{
    CEventBean event;
    event.type = type;
    event.lParam[slot] = static_cast<long long>(hWnd);
    event.nParam[0] = code;
    return event;
}

// Today's diagnostic log of the data folder.
inline QByteArray TodaysLog()
{
    QFile file(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("log/client_")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two transport-stream packets: enough for the library to take the file.
// A short real transport stream the stand-in decodes.
inline bool WriteTsFile(const QString& path)
{
    return simctl::WriteVideoFile(QFile::encodeName(path).toStdString(), 10) == 0;
}

inline QLabel* ErrorLabel(VideoPlay& pane)
{
    return pane.findChild<QLabel*>(QStringLiteral("label"));
}

// Records the calls a page's playing-channel registry gets; the hooks are
// put back as they were when the fake goes.
class RegistryFake {
public:
    explicit RegistryFake(videohooks::PlayingRegistryHooks& hooks)
        : m_hooks(hooks)
    {
        m_oldAdd = hooks.add.Set([this](CHN_ID chn, N_HWND hWnd) { added.append({ chn, hWnd }); });
        m_oldRemove = hooks.remove.Set([this](N_HWND hWnd) { removed.append(hWnd); });
    }
    ~RegistryFake()
    {
        m_hooks.add.Set(std::move(m_oldAdd));
        m_hooks.remove.Set(std::move(m_oldRemove));
    }
    QList<QPair<CHN_ID, N_HWND>> added;
    QList<N_HWND> removed;

private:
    videohooks::PlayingRegistryHooks& m_hooks;
    std::function<void(CHN_ID, N_HWND)> m_oldAdd;
    std::function<void(N_HWND)> m_oldRemove;
};

} // namespace panetest
