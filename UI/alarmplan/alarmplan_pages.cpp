// Registers the alarm plan page under its key: no menu opens it.
#include <QCoreApplication>

#include "alarmplan/alarmconfig_form.h"
#include "kit/page_registry.h"

namespace {

PageInfo AlarmPlanPage()
{
    PageInfo info;
    info.key = kAlarmConfigPageKey;
    info.title = [] { return QCoreApplication::translate("AlarmConfigForm", "Alarm Plan"); };
    info.create = PageFactory<AlarmConfigForm>();
    return info;
}

const PageRegistrar kAlarmPlan(AlarmPlanPage());

} // namespace
