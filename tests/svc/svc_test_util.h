#pragma once
// Helpers of the stand-in's tests: an observer that records what it gets, and
// the usual start of a test on a fresh demo site.

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include "service_manager.h"
#include "sim_control.h"

namespace svctest {

// Every alarm the service reports, in order, with an optional hook run on
// the dispatcher thread first.
class AlarmRecorder : public IObserver<CAlarmBean> {
public:
    void OnAlarmEvent(CAlarmBean* alarm) override
    {
        if (before)
            before(alarm);
        std::lock_guard<std::mutex> lock(mutex);
        alarms.push_back(*alarm);
        calls.fetch_add(1);
    }
    std::vector<CAlarmBean> Alarms()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return alarms;
    }
    std::function<void(CAlarmBean*)> before;
    std::atomic<int> calls { 0 };
    std::mutex mutex;
    std::vector<CAlarmBean> alarms;
};

class RecordingObserver : public IObserver<CEventBean> {
public:
    void OnServiceEvent(CEventBean* event) override
    {
        if (before)
            before(event);
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(*event);
        threads.push_back(std::this_thread::get_id());
        calls.fetch_add(1);
    }
    int Count(int type) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const CEventBean& e : events)
            n += e.type == type ? 1 : 0;
        return n;
    }
    std::vector<CEventBean> Events() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

    std::function<void(CEventBean*)> before; // runs on the dispatcher thread
    std::atomic<int> calls { 0 };
    mutable std::mutex mutex;
    std::vector<CEventBean> events;
    std::vector<std::thread::id> threads;
};

// Batch entries for the ids, results not yet filled.
inline std::list<CBatchTaskResult> Batch(const std::vector<long long>& ids)
{
    std::list<CBatchTaskResult> items;
    for (long long id : ids)
        items.emplace_back(id, -1);
    return items;
}

inline CEventBean MakeEvent(int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

// The Super Administrator logged in, as the client is after its login dialog
// (a started service has no session; the service refuses changes without one).
inline int LoginSuper()
{
    return CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0);
}

// Started service, still site, demo contents, no faults, no pending events;
// the Super Administrator logged in, as the client is after its login dialog
// (the service refuses changes without a login), unless a test asks for nobody.
inline void FreshDemoSite(bool loggedIn = true)
{
    simctl::SetActivity(false);
    CServiceManager::GetInstance()->StartupService();
    simctl::ResetSite();
    if (loggedIn)
        LoginSuper();
    simctl::WaitEventsDelivered();
}

inline QString DataDir()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath());
}

inline QString SitePath()
{
    return DataDir() + QStringLiteral("site.json");
}

// Every file below the data folder, as (path, contents).
inline std::vector<std::pair<QString, QByteArray>> DataFiles()
{
    std::vector<std::pair<QString, QByteArray>> files;
    QDirIterator it(DataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.emplace_back(f.fileName(), f.readAll());
    }
    return files;
}

// Files the site kept aside, "site.json.bad-<time>".
inline QStringList BadFiles()
{
    return QDir(DataDir()).entryList({ QStringLiteral("site.json.bad-*") },
        QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray TodaysLog()
{
    return ReadFile(DataDir() + QStringLiteral("log/client_")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
}

// The demo site, as far as the tree shows to its administrator: the root and
// its many devices.
inline bool IsDemoSite()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionGetLoginStatus() != SESSION_STATUS_LOGGED_IN && LoginSuper() != 0)
        return false;
    std::list<COrgBean> top;
    std::list<CDeviceBean> devs;
    return svc->OrgGetOrgList(0, top) == 0 && top.size() == 1 && top.front().id == 1
        && svc->OrgGetDevList(top.front().id, devs) == 0 && simctl::DeviceIds().size() > 10;
}

} // namespace svctest
