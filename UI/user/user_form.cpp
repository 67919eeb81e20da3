#include "user/user_form.h"

UserForm::UserForm(QWidget* parent)
    : PlaceholderPage(tr("User Management"), parent)
{
    setObjectName(QStringLiteral("UserForm"));
}
