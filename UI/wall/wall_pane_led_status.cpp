#include "wall/wall_pane_led_status.h"

#include "ui_wall_pane_led_status.h"

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneLedStatus)
{
    ui->setupUi(this);
}

WallPaneLedStatus::~WallPaneLedStatus()
{
    delete ui;
}

QLabel* WallPaneLedStatus::Label() const
{
    return ui->labelWndNo;
}

QPushButton* WallPaneLedStatus::DisableButton() const
{
    return ui->DisableIcon;
}

QPushButton* WallPaneLedStatus::EditButton() const
{
    return ui->EditIcon;
}

QPushButton* WallPaneLedStatus::CloseButton() const
{
    return ui->CloseBtn3;
}
