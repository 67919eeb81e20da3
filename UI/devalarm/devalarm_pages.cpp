// Registers the alarm configuration page with the main window.
#include <QCoreApplication>

#include "devalarm/velk_alarm_config_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kAlarmCfg({TAB_PAGE_ALARM_CFG, 6,
    [] { return QCoreApplication::translate("ModuleBtn", "Alarm Configuration"); },
    PageFactory<VelkAlarmConfigForm>()});

} // namespace
