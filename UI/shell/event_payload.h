#pragma once
// Where the service library puts the records that come with an event.
// EVENT_ALARM_SOUND_TEXTS: the alarm and its sound texts; EVENT_ALARM_TRAP: the alarm trap.

#include <list>
#include <string>

#include "service_manager.h"

namespace eventpayload {

inline const CAlarmBean* Alarm(const CEventBean& event)
{
    return reinterpret_cast<const CAlarmBean*>(event.lParam[0]);
}

inline const std::list<std::string>* SoundTexts(const CEventBean& event)
{
    return reinterpret_cast<const std::list<std::string>*>(event.lParam[1]);
}

inline const CAlarmTrapBean* Trap(const CEventBean& event)
{
    return reinterpret_cast<const CAlarmTrapBean*>(event.lParam[0]);
}

inline void SetAlarm(CEventBean& event, CAlarmBean* alarm, std::list<std::string>* texts)
{
    event.lParam[0] = reinterpret_cast<long long>(alarm);
    event.lParam[1] = reinterpret_cast<long long>(texts);
}

inline void SetTrap(CEventBean& event, CAlarmTrapBean* trap)
{
    event.lParam[0] = reinterpret_cast<long long>(trap);
}

} // namespace eventpayload
