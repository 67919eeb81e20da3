#include "passenger/passenger_form.h"

PassengerForm::PassengerForm(QWidget* parent)
    : PlaceholderPage(tr("People Counting"), parent)
{
    setObjectName(QStringLiteral("PassengerForm"));
}
