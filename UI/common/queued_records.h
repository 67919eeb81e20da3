#pragma once
// Library records that a call-back hands to the user-interface thread travel
// in queued signals by value: a call still queued when its receiver is
// destroyed is dropped by Qt together with its copy, where a heap copy the
// receiver was meant to delete would leak.

#include <QMetaType>

#include "records_alarm.h"
#include "records_event.h"

Q_DECLARE_METATYPE(CEventBean)
Q_DECLARE_METATYPE(CAlarmBean)
Q_DECLARE_METATYPE(CAlarmTrapBean)
