/*
 * Builds the box and label from the designer form, re-emits the box's clicked in both overloads,
 * and forwards toggled. setText changes only the label, never the box's own text.
 */
#include "kit/custom_check.h"

#include "ui_custom_check.h"

CustomCheck::CustomCheck(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomCheck)
{
    ui->setupUi(this);
    connect(ui->checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(ui->checkBox, &QCheckBox::toggled, this, &CustomCheck::toggled);
}

CustomCheck::~CustomCheck()
{
    delete ui;
}

void CustomCheck::setChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool CustomCheck::isChecked() const
{
    return ui->checkBox->isChecked();
}

void CustomCheck::setText(const QString& text)
{
    ui->label->setText(text);
}

#include "moc_custom_check.cpp"
