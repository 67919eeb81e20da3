// CServiceManager: alarm observers, the alarm-sound switch and alarm types.
#include "service_manager.h"

#include "sim_core.h"

using sim::SimCore;

namespace {
sim::SimAlarms& Alarms()
{
    return SimCore::Instance().Alarms();
}
} // namespace

int CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* observer)
{
    SIM_ENTER();
    return observer ? Alarms().Attach(observer) : SVC_ERR_INVALID_ARG;
}

// Never fails (an injected delay applies): an observer left attached after its
// owner is gone would be called through a dangling pointer.
int CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* observer)
{
    SimCore::Instance().Faults().Enter(__func__);
    return observer ? Alarms().Detach(observer) : SVC_ERR_INVALID_ARG;
}

int CServiceManager::AlarmSoundAttachEvent(IObserver<int>* observer)
{
    SIM_ENTER();
    return observer ? Alarms().AttachSound(observer) : SVC_ERR_INVALID_ARG;
}

int CServiceManager::AlarmSoundDetachEvent(IObserver<int>* observer)
{
    SimCore::Instance().Faults().Enter(__func__);
    return observer ? Alarms().DetachSound(observer) : SVC_ERR_INVALID_ARG;
}

int CServiceManager::GetAlarmType(int group, std::list<long long>& types)
{
    SIM_ENTER();
    types.clear();
    return Alarms().GroupTypes(group, types);
}

// Unknown ids and ids of the other kind are left out.
int CServiceManager::InitAlarmSubType(std::list<long long>& panelSubTypes, std::list<long long>& doorSubTypes)
{
    SIM_ENTER();
    return Alarms().SetSubTypes(panelSubTypes, doorSubTypes);
}

// Sub-type names exist in English only, so there is nothing to reload.
int CServiceManager::AlarmInitSubType()
{
    SIM_ENTER();
    return 0;
}

int CServiceManager::AlarmGetSubTypeList(std::list<long long>& ids)
{
    SIM_ENTER();
    sim::SimAlarms::SubTypeIds(ids);
    return 0;
}

int CServiceManager::AlarmGetSubTypeName(long long id, std::string& name)
{
    SIM_ENTER();
    return sim::SimAlarms::SubTypeName(id, name);
}

int CServiceManager::RemoveAlarmSubType(long long id)
{
    SIM_ENTER();
    return Alarms().RemoveSubType(id);
}

// A plan's sub-type stays on offer while the plan uses it.
int CServiceManager::CheckAlarmSubType(long long id)
{
    SIM_ENTER();
    return Alarms().KeepSubType(id);
}

bool CServiceManager::IsDeviceAlarm(long long alarmType, long long sourceId)
{
    (void)sourceId;
    SIM_ENTER_OR(false);
    return sim::SimAlarms::IsDeviceType(alarmType);
}
