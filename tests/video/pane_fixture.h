#pragma once
// Shared pieces of the pane suites: the demo site with the administrator
// logged in, channel lookups by name, waits on a pane's play state, events
// aimed at a pane, and fakes for the hooks the panes call.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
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

// A second of a demo camera as a transport stream, recorded locally by the
// stand-in into a folder of its own (once a run; the settings are put back).
inline QByteArray RecordedTs()
{
    static QByteArray recorded;
    if (!recorded.isEmpty())
        return recorded;
    CServiceManager* svc = CServiceManager::GetInstance();
    CRecordParam kept;
    if (svc->GetSysConfig(SYSCONFIG_RECORD, &kept) != SVC_OK)
        return recorded;
    QTemporaryDir dir;
    CRecordParam settings = kept;
    settings.localFormat = settings.localFormat2 = 1;
    settings.localPath = (dir.path() + QLatin1Char('/')).toStdString();
    simctl::StoreSysConfig(SYSCONFIG_RECORD, &settings);
    const N_HWND hwnd = 0x7D000001ULL; // a window no widget shows
    CPlayStatusBean status;
    if (svc->AvPlayLive(Channel(QStringLiteral("NVR Lobby"), 1), hwnd, STREAM_TYPE_SUB) == SVC_OK
        && QTest::qWaitFor([&] { return svc->AvPlayGetStatus(hwnd, status) == SVC_OK && status.playing; }, 5000)
        && svc->AvStartRecord(hwnd) == SVC_OK) {
        QTest::qWait(1000);
        svc->AvStopRecord(hwnd);
    }
    svc->AvStopPlay(hwnd);
    simctl::StoreSysConfig(SYSCONFIG_RECORD, &kept);
    const QStringList files = QDir(dir.path()).entryList({ QStringLiteral("*.ts") }, QDir::Files);
    QFile file(files.isEmpty() ? QString() : dir.filePath(files.first()));
    if (file.open(QIODevice::ReadOnly))
        recorded = file.readAll();
    return recorded;
}

// A transport stream the library's file play takes (a real recording).
inline bool WriteTsFile(const QString& path)
{
    const QByteArray ts = RecordedTs();
    QFile file(path);
    return !ts.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(ts) == ts.size();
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
