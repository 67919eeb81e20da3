#include "devalarm/velk_alarm_config_form.h"

VelkAlarmConfigForm::VelkAlarmConfigForm(QWidget* parent)
    : PlaceholderPage(tr("Alarm Configuration"), parent)
{
    setObjectName(QStringLiteral("VelkAlarmConfigForm"));
}
