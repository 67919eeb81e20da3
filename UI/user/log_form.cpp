#include "user/log_form.h"

LogForm::LogForm(QWidget* parent)
    : PlaceholderPage(tr("Operation Log"), parent)
{
    setObjectName(QStringLiteral("LogForm"));
}
