// Registers the alarm records page with the main window.
#include <QCoreApplication>

#include "alarmrecord/alarm_record_form.h"
#include "kit/page_registry.h"

namespace {

// Built when a login begins: its latest list follows alarms from then on,
// also before the operator first opens the page.
const PageRegistrar kAlarmRecord({TAB_PAGE_ALARM_RECORD, 7,
    [] { return QCoreApplication::translate("ModuleBtn", "Alarm Records"); },
    PageFactory<AlarmRecordForm>(), -1, true});

} // namespace
