#include "group/keyboard_widget.h"

#include <QLabel>
#include <QVBoxLayout>

KeyboardWidget::KeyboardWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyboardWidget"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Network keyboards and their camera and wall relations."), this);
    label->setObjectName(QStringLiteral("PlaceholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
