// Test control of the alarm history.
#include "sim_control.h"

#include "service_manager.h"
#include "sim_core.h"

using sim::SimCore;

namespace simctl {
namespace {
// Calls the service manager accessor only for its effect and drops the result, so each helper in
// this file touches the manager before it reaches the simulator core.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Stores the alarms one at a time, so the returned ids keep the input order; an empty list gives
// an empty vector.
std::vector<long long> StoreAlarms(const std::vector<CAlarmBean>& alarms)
{
    std::vector<long long> ids;
    ids.reserve(alarms.size());
    for (const CAlarmBean& alarm : alarms)
        ids.push_back(Core().Alarms().Store(alarm));
    return ids;
}

long long RaiseLinkedAlarm(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& actions)
{
    return Core().Alarms().RaiseLinked(alarm, actions);
}

void SetGeneratedAlarmDays(int days)
{
    Core().AlarmHistory().SetGeneratedDays(days);
}

void SetPicturesPerAlarm(int count)
{
    Core().AlarmHistory().SetPicturesPerAlarm(count);
}

size_t StoredAlarmCount()
{
    return Core().AlarmHistory().StoredCount();
}

int HistoryAlarm(long long alarmId, CAlarmBean& alarm)
{
    return Core().AlarmHistory().GetById(alarmId, alarm);
}

// Only calls Unload on the history; this function reads nothing back.
void ReloadAlarmHistory()
{
    Core().AlarmHistory().Unload();
}

std::vector<std::pair<int, unsigned int>> AlarmPageRequests()
{
    return Core().AlarmHistory().PageRequests();
}

// FilePath is static, so no core instance is fetched and the service manager is not touched here.
std::string AlarmHistoryPath()
{
    return sim::SimAlarmHistory::FilePath().toStdString();
}

} // namespace simctl
