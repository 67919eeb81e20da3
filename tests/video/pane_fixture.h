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
#include <memory>
#include <vector>

#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/video_background_search.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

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

// A shown pane of the first live page playing the channel live, its status
// and capabilities read; null when the video does not run.
inline std::unique_ptr<VideoPlay> ShownLivePane(CHN_ID chn, int stream = STREAM_TYPE_SUB)
{
    auto pane = std::make_unique<VideoPlay>(true, 0, 0);
    pane->resize(400, 300);
    pane->show();
    if (!PlayAndWait(*pane, chn, stream))
        return nullptr;
    pane->RefreshPlayStatus();
    return pane;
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

// A short real transport stream the stand-in decodes.
inline bool WriteTsFile(const QString& path)
{
    return simctl::WriteVideoFile(QFile::encodeName(path).toStdString(), 10) == 0;
}

// A recording of a channel and source from `begin` to `end`.
inline CRecordBean Recording(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src = RECORD_SRC_CENTER)
{
    CRecordBean record;
    record.chnId = chn;
    record.beginTime = begin;
    record.endTime = end;
    record.recordSrc = src;
    return record;
}

// Local time of a day at hh:mm:ss.
inline N_TIME_T At(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch();
}

// The controller learns of a channel as a day search would tell it: today,
// with one recording from 01:00 to 02:00 on the centre, or with none.
inline void AnswerDaySearch(VideoPlaybackMgr& mgr, CHN_ID chn, bool withRecording)
{
    const QDate today = QDate::currentDate();
    auto* map = new SOURCE_RECORD_MAP;
    if (withRecording)
        (*map)[RECORD_SRC_CENTER].push_back(Recording(chn, At(today, 1), At(today, 2)));
    mgr.OnFinishRecSearch(chn, SVC_OK, today, map);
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
