#pragma once
// The alarm pages' tests: a fresh demo site without generated history, a
// logged-in user, alarms made to measure.

#include <QtTest>

#include "observer.h"
#include "records_alarm.h"
#include "records_event.h"
#include "service_manager.h"
#include "sim_control.h"

namespace alarmtest {

inline const char* const kAdmin = "admin";
inline const char* const kAdminPwd = "Orvane#2026";
// A camera channel of the demo: channel 1 of the first device (its id above 32 bits).
inline long long FirstChannel()
{
    return (1LL << 32) | simctl::DeviceIdByName("NVR Lobby");
}

inline bool FreshSite(bool login = true)
{
    simctl::SetActivity(false);
    CServiceManager::GetInstance()->StartupService();
    if (simctl::ResetSite() != 0)
        return false;
    simctl::SetGeneratedAlarmDays(0);
    if (!simctl::WaitEventsDelivered())
        return false;
    return !login || CServiceManager::GetInstance()->SessionLogin(kAdmin, kAdminPwd, 0) == 0;
}

// After each case: no fault left armed for the next, nobody logged in.
inline void EndCase()
{
    simctl::ClearFaults();
    CServiceManager::GetInstance()->SessionLogout();
}

inline CAlarmBean Alarm(int level, const std::string& time = std::string(), const std::string& source = "Gate")
{
    CAlarmBean a;
    a.sourceId = FirstChannel();
    a.alarmType = ALARM_TYPE_MOTION_START;
    a.alarmLevel = level;
    a.alarmTime = time;
    a.sourceName = source;
    return a;
}

// n stored alarms, one a minute from the time, sources "A0".."A<n-1>".
inline std::vector<long long> StoreMany(int n, const QDateTime& first = QDateTime(QDate(2001, 3, 1), QTime(8, 0)))
{
    std::vector<CAlarmBean> alarms;
    for (int i = 0; i < n; ++i)
        alarms.push_back(Alarm(i % 5, first.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
            "A" + std::to_string(i)));
    return simctl::StoreAlarms(alarms);
}

// Hands a linked alarm to a live-view observer as the service would and lets
// the queued report arrive.
inline void ReportLinked(IObserver<CEventBean>& view, const CAlarmBean& alarm, const std::list<CLinkLiveBean>& actions)
{
    CAlarmBean copy = alarm;
    std::list<CLinkLiveBean> linked = actions;
    CEventBean event;
    event.type = EVENT_ALARM_LIVE_VIEW;
    event.lParam[0] = static_cast<long long>(reinterpret_cast<intptr_t>(&copy));
    event.lParam[1] = static_cast<long long>(reinterpret_cast<intptr_t>(&linked));
    view.OnServiceEvent(&event);
    QCoreApplication::processEvents();
}

} // namespace alarmtest
