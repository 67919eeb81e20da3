#include "wall/wall_form.h"

WallForm::WallForm(QWidget* parent)
    : PlaceholderPage(tr("QV Video Wall"), parent)
{
    setObjectName(QStringLiteral("WallForm"));
}
