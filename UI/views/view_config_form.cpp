#include "views/view_config_form.h"

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : PlaceholderPage(tr("View"), parent)
{
    setObjectName(QStringLiteral("ViewConfigForm"));
}
