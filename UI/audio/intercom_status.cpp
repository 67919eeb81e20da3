/*
 * Holds the two labels of the status strip; SetTexts writes both and repaints at once rather than
 * waiting for the next scheduled paint.
 */
#include "audio/intercom_status.h"

#include "ui_intercom_status.h"

IntercomStatus::IntercomStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomStatus)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("IntercomStatus"));
}

IntercomStatus::~IntercomStatus()
{
    delete ui;
}

void IntercomStatus::SetTexts(const QString& name, const QString& status)
{
    ui->lblName->setText(name);
    ui->lblStatus->setText(status);
    repaint();
}

#include "moc_intercom_status.cpp"
