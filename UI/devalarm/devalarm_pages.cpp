// Registers the alarm configuration page with the main window, and the alarm
// host page, which no menu opens, under its key.
#include <QCoreApplication>

#include "devalarm/alarm_host_form.h"
#include "devalarm/velk_alarm_config_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kAlarmCfg({TAB_PAGE_ALARM_CFG, 6,
    [] { return QCoreApplication::translate("ModuleBtn", "Alarm Configuration"); },
    PageFactory<VelkAlarmConfigForm>()});

PageInfo AlarmHostPage()
{
    PageInfo info;
    info.key = kAlarmHostPageKey;
    info.title = [] { return QCoreApplication::translate("AlarmHostForm", "Alarm Host"); };
    info.create = PageFactory<AlarmHostForm>();
    return info;
}

const PageRegistrar kAlarmHost(AlarmHostPage());

} // namespace
