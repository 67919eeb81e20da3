#include "recplan/rec_plan_form.h"

RecPlanForm::RecPlanForm(QWidget* parent)
    : PlaceholderPage(tr("Recording Schedule"), parent)
{
    setObjectName(QStringLiteral("RecPlanForm"));
}
