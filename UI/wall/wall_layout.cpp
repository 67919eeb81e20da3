/*
 * Names the bar and its buttons for the style sheet, and switches between two button sets: bind
 * and unbind all, or splice and unsplice.
 */
#include "wall/wall_layout.h"

#include "ui_wall_layout.h"

WallLayout::WallLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallLayout)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("walllayout_background"));
    ui->frame->setObjectName(QStringLiteral("walllayout_background"));
    ui->btnUnbind->setObjectName(QStringLiteral("Unbind"));
    ui->btnBindAll->setObjectName(QStringLiteral("BindAll"));
    ui->btnSplice->setObjectName(QStringLiteral("splice"));
    ui->btnUnsplice->setObjectName(QStringLiteral("unsplice"));
    ui->btnUnbind->setToolTip(tr("Unbind All"));
    ui->btnBindAll->setToolTip(tr("Bind All"));
    ui->btnSplice->setToolTip(tr("Splice"));
    ui->btnUnsplice->setToolTip(tr("Unsplice"));
}

WallLayout::~WallLayout()
{
    delete ui;
}

void WallLayout::ShowBindButtons()
{
    ui->btnBindAll->show();
    ui->btnUnbind->show();
    ui->btnSplice->hide();
    ui->btnUnsplice->hide();
}

void WallLayout::UpdateSpliceButtons(bool supported, bool spliced, bool enabled)
{
    if (supported) {
        // Exactly one of splice and unsplice is visible: unsplice when already spliced.
        ui->btnSplice->setVisible(!spliced);
        ui->btnUnsplice->setVisible(spliced);
        ui->btnSplice->setEnabled(enabled);
        ui->btnUnsplice->setEnabled(enabled);
    } else {
        ui->btnSplice->hide();
        ui->btnUnsplice->hide();
    }
    // The bind buttons are hidden in splice mode either way.
    ui->btnBindAll->hide();
    ui->btnUnbind->hide();
}

#include "moc_wall_layout.cpp"
