// Registers the alarm records page with the main window.
#include <QCoreApplication>

#include "alarmrecord/alarm_record_form.h"
#include "kit/page_registry.h"

namespace {

// Its latest alarms are gathered before it is built, by the main window's listener.
const PageRegistrar kAlarmRecord({TAB_PAGE_ALARM_RECORD, 7,
    [] { return QCoreApplication::translate("ModuleBtn", "Alarm Records"); },
    PageFactory<AlarmRecordForm>()});

} // namespace
