/*
 * Builds the title strip from its form, then gives the caption and the three buttons fixed object
 * names and translated tooltips. The accessors hand out the form's own widgets, so the owning
 * window sets their text, visibility and connections; the form is deleted with the strip.
 */
#include "wall/wall_screen_status.h"

#include "ui_wall_screen_status.h"

WallScreenStatus::WallScreenStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallScreenStatus)
{
    ui->setupUi(this);
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnLock->setObjectName(QStringLiteral("LockIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->btnEdit->setToolTip(tr("Window Info"));
    ui->btnLock->setToolTip(tr("Locked"));
    ui->btnClose->setToolTip(tr("Close"));
}

WallScreenStatus::~WallScreenStatus()
{
    delete ui;
}

QLabel* WallScreenStatus::Caption() const
{
    return ui->labelArea;
}

QPushButton* WallScreenStatus::EditButton() const
{
    return ui->btnEdit;
}

QPushButton* WallScreenStatus::LockButton() const
{
    return ui->btnLock;
}

QPushButton* WallScreenStatus::CloseButton() const
{
    return ui->btnClose;
}

#include "moc_wall_screen_status.cpp"
