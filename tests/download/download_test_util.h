#pragma once
// Fixtures of the download tests: the demo site with the administrator
// logged in, a download folder of the test's own, channels with known
// recordings, task reports handed to a task window, and catchers for what
// the windows open on the desktop.

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cstdint>
#include <list>

#include "common/sys_config_access.h"
#include "download/download_task_item.h"
#include "download/task_window.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_checks.h"

namespace dltest {

using ::Svc;

// Started service, demo site, no faults, the administrator logged in.
inline bool FreshSite()
{
    simctl::SetActivity(false);
    if (Svc()->StartupService() != SVC_OK)
        return false;
    simctl::ClearFaults();
    if (simctl::ResetSite() != SVC_OK)
        return false;
    simctl::ClearDayRecords();
    if (Svc()->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK)
        return false;
    return simctl::WaitEventsDelivered();
}

inline CHN_ID LobbyCam(int number)
{
    const long long dev = simctl::DeviceIdByName("NVR Lobby");
    return dev > 0 ? CChannelBean::MakeId(dev, number) : -1;
}

// Four days ago, 00:00:00 local time.
inline N_TIME_T DayStart()
{
    return QDateTime(QDate::currentDate().addDays(-4), QTime(0, 0)).toSecsSinceEpoch();
}

// The download folder of the recording settings, written past its checks.
inline bool UseDownloadFolder(const QString& folder)
{
    CRecordParam param;
    if (SysConfigAccess::Get(param) != SVC_OK)
        return false;
    param.downloadPath = QDir(folder).absolutePath().toStdString() + "/";
    return simctl::StoreSysConfig(SYSCONFIG_RECORD, &param) == SVC_OK;
}

inline int StoredSpeed()
{
    CRecordParam param;
    return SysConfigAccess::Get(param) == SVC_OK ? param.downloadSpeed : -1;
}

inline bool StoreSpeed(int speed)
{
    CRecordParam param;
    if (SysConfigAccess::Get(param) != SVC_OK)
        return false;
    param.downloadSpeed = speed;
    return SysConfigAccess::Set(param) == SVC_OK;
}

// The channel's device recordings on the fixture day: exactly these spans
// (seconds from the day's start), none the day before.
inline bool SetRecords(CHN_ID chn, const QList<QPair<int, int>>& spans)
{
    std::list<CRecordBean> records;
    for (const auto& s : spans) {
        CRecordBean r;
        r.chnId = chn;
        r.beginTime = DayStart() + s.first;
        r.endTime = DayStart() + s.second;
        records.push_back(r);
    }
    return simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, DayStart(), records) == SVC_OK
        && simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, DayStart() - 86400, {}) == SVC_OK;
}

// A download of the fixture day's span; the new task's id, 0 when refused.
inline unsigned int StartDownload(CHN_ID chn, int from, int to)
{
    if (Svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, DayStart() + from, DayStart() + to,
            DOWNLOAD_SPEED_NORMAL)
        != SVC_OK)
        return 0;
    const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
    return tasks.empty() ? 0 : tasks.back().taskId;
}

inline CDownloadTaskBean ServiceTask(unsigned int id)
{
    for (const CDownloadTaskBean& t : simctl::DownloadTasks()) {
        if (t.taskId == id)
            return t;
    }
    return CDownloadTaskBean();
}

// The row of a task in the window; null when it is not listed.
inline const DownloadTaskItem* Row(const TaskWindow& window, unsigned int id)
{
    for (const DownloadTaskItem* item : window.DownloadTasks()) {
        if (item->m_task.taskId == id)
            return item;
    }
    return nullptr;
}

inline int RowIndex(const TaskWindow& window, unsigned int id)
{
    const QList<DownloadTaskItem*>& rows = window.DownloadTasks();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r]->m_task.taskId == id)
            return r;
    }
    return -1;
}

// A task report as the service sends it, handed to the window and delivered.
inline void Report(TaskWindow& window, const CDownloadTaskBean& task)
{
    CEventBean event;
    event.type = EVENT_TASK_PROGRESS;
    event.nParam[0] = TASK_PAYLOAD_DOWNLOAD;
    event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(&task));
    window.OnServiceEvent(&event);
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
}

inline CDownloadTaskBean MakeTask(unsigned int id, int state, int progress = 0)
{
    CDownloadTaskBean task;
    task.taskId = id;
    task.state = state;
    task.progress = progress;
    task.chnId = LobbyCam(1);
    task.beginTime = DayStart();
    task.endTime = DayStart() + 3600;
    task.downloadFolder = "/tmp/";
    task.fileName = "Lobby Cam 01_x.ts";
    return task;
}

// A download folder of the test's own on a fresh site, emptied after each test.
class FolderFixture {
public:
    bool Init()
    {
        if (!FreshSite() || !m_dir.isValid() || !UseDownloadFolder(m_dir.path()))
            return false;
        simctl::SetDownloadPace(0);
        return true;
    }
    void Clean()
    {
        // What still runs stops: a long span would encode for minutes.
        for (const CDownloadTaskBean& t : simctl::DownloadTasks())
            Svc()->BatchTaskStop(t.taskId);
        simctl::SetDownloadPace(0);
        simctl::WaitDownloads();
        simctl::WaitEventsDelivered();
        for (const QString& f : Files())
            QFile::remove(m_dir.filePath(f));
    }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }
    // A plain file in the folder and, below it, a folder that cannot exist.
    bool UseFolderBelowAFile()
    {
        QFile plain(m_dir.filePath(QStringLiteral("plain")));
        if (!plain.open(QIODevice::WriteOnly))
            return false;
        plain.close();
        return UseDownloadFolder(m_dir.filePath(QStringLiteral("plain/below")));
    }

private:
    QTemporaryDir m_dir;
};

template <class T>
T* Child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QLatin1String(name));
}

// What the windows hand to the desktop: files and folders opened, files revealed.
class DesktopCatcher : public QObject {
    Q_OBJECT

public:
    DesktopCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
        TaskWindow::SetFileRevealer([this](const QString& file) {
            revealed << file;
            return 0;
        });
    }
    ~DesktopCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        TaskWindow::SetFileRevealer(nullptr);
    }
    QStringList opened; // local paths
    QList<QUrl> urls;
    QStringList revealed;

public slots:
    void Open(const QUrl& url)
    {
        urls << url;
        opened << url.toLocalFile();
    }
};

} // namespace dltest
