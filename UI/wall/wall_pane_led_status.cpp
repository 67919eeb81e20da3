/*
 * Wraps the designer form of an LED area's bar and hands its label and three buttons to the owner,
 * which connects and shows them. The form is created in the constructor and deleted in the
 * destructor.
 */
#include "wall/wall_pane_led_status.h"

#include "ui_wall_pane_led_status.h"

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneLedStatus)
{
    ui->setupUi(this);
    // Makes Disable checkable so it keeps an on or off state across clicks.
    ui->btnDisable->setCheckable(true);
    // The style sheet draws the buttons by these names.
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnDisable->setObjectName(QStringLiteral("DisableIcon"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
}

WallPaneLedStatus::~WallPaneLedStatus()
{
    delete ui;
}

QLabel* WallPaneLedStatus::Label() const
{
    return ui->labelArea;
}

QPushButton* WallPaneLedStatus::DisableButton() const
{
    return ui->btnDisable;
}

QPushButton* WallPaneLedStatus::EditButton() const
{
    return ui->btnEdit;
}

QPushButton* WallPaneLedStatus::CloseButton() const
{
    return ui->btnClose;
}

#include "moc_wall_pane_led_status.cpp"
