#include "views/patrol_form.h"

PatrolForm::PatrolForm(QWidget* parent)
    : PlaceholderPage(tr("Sequence Resource"), parent)
{
    setObjectName(QStringLiteral("PatrolForm"));
}
