/*
 * Runs the rows-and-columns dialog. The line edits are held to a range, OK refuses empty fields,
 * and the caller reads the numbers back after accept.
 */
#include "wall/custom_wall.h"

#include <algorithm>

#include "kit/pop_info.h"
#include "ui_custom_wall.h"

CustomWall::CustomWall(int rows, int columns, int maxRows, int maxColumns, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CustomWall)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaxEnabled(false);
    // A limit below 1 is raised to 1, so each edit still accepts the value 1.
    ui->oRow->SetRange(static_cast<quint64>(std::max(1, maxRows)), 1);
    ui->oCol->SetRange(static_cast<quint64>(std::max(1, maxColumns)), 1);
    ui->btnOk->setText(tr("OK"));
    ui->oCol->setText(QString::number(columns));
    ui->oRow->setText(QString::number(rows));
}

CustomWall::~CustomWall()
{
    delete ui;
}

void CustomWall::GetRowsCols(int& rows, int& columns) const
{
    rows = ui->oRow->text().toInt();
    columns = ui->oCol->text().toInt();
}

void CustomWall::on_btnOk_clicked()
{
    // Only empty text is refused; after the message the dialog stays open.
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The row or column cannot be empty.")));
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}

#include "moc_custom_wall.cpp"
