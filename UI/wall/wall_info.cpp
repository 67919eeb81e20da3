/*
 * Fills the wall info dialog from a wall record and its device's capability. It keeps the LED size
 * fields in step with the LED check box and with the row and column edits, and refuses OK on empty
 * or odd values. The owner reads the result through GetWallInfo, which writes every field back
 * into a record.
 */
#include "wall/wall_info.h"

#include <algorithm>

#include "common_util.h"
#include "ui_wall_info.h"
#include "wall/wall_def_util.h"

namespace {

// Digits of an edit; empty counts as 0.
int Value(const QLineEdit* edit)
{
    return edit->text().toInt();
}

} // namespace

WallInfo::WallInfo(CVideoWallInfo* wall, CADUCapability* cap, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Video Wall Info"));
    // The four buttons share one object name, Star.
    for (QPushButton* star : { ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4 })
        star->setObjectName(QStringLiteral("Star"));
    connect(ui->cbLed, &CustomCheck::toggled, this, &WallInfo::OnLedCheckToggled);
    connect(ui->oRow, &QLineEdit::editingFinished, this, &WallInfo::OnRowChanged);
    connect(ui->oCol, &QLineEdit::editingFinished, this, &WallInfo::OnColChanged);
    // These two are shown only while the LED box is checked.
    ui->pushButton_3->hide();
    ui->pushButton_4->hide();

    // The upper bound is at least 1 even when the capability reports 0 or less.
    ui->oRow->SetRange(static_cast<quint64>(std::max(1, cap->maxRows)), 1);
    ui->oCol->SetRange(static_cast<quint64>(std::max(1, cap->maxColumns)), 1);
    CCommonUtil::GetRealPixel(wall->screenFormat, m_nPixelWidth, m_nPixelHeight);
    ui->oCol->setText(QString::number(wall->columns));
    ui->oRow->setText(QString::number(wall->rows));

    ui->cbLed->setChecked(wall->customSize != 0);
    // Called directly because setChecked emits toggled only on a change, and the box starts
    // unchecked.
    OnLedCheckToggled(wall->customSize != 0);
    // A format without pixels leaves the minimum as the only bound.
    const quint64 w = static_cast<quint64>(std::max(352, m_nPixelWidth));
    const quint64 h = static_cast<quint64>(std::max(288, m_nPixelHeight));
    ui->oLedWidth->SetRange(w, 352);
    ui->oSpecWidth->SetRange(w, 352);
    ui->oLedHeight->SetRange(h, 288);
    ui->oSpecHeight->SetRange(h, 288);
    // Written after OnLedCheckToggled, so the stored sizes replace the format defaults it filled
    // in.
    ui->oLedWidth->setText(QString::number(wall->screenWidth));
    ui->oLedHeight->setText(QString::number(wall->screenHeight));
    ui->oSpecWidth->setText(QString::number(wall->lastColumnWidth));
    ui->oSpecHeight->setText(QString::number(wall->lastRowHeight));
    if (wall->wallType != VIDEO_WALL_TYPE_QV || cap->ledSupport == 0)
        ui->cbLed->setEnabled(false);
}

WallInfo::~WallInfo()
{
    delete ui;
}

void WallInfo::OnLedCheckToggled(bool on)
{
    const int rows = Value(ui->oRow);
    const int columns = Value(ui->oCol);
    ui->oLedWidth->setEnabled(on);
    ui->oLedHeight->setEnabled(on);
    // A last-column width applies only with more than one column, and the last-row height only
    // with more than one row.
    ui->oSpecWidth->setEnabled(on && columns != 1);
    ui->oSpecHeight->setEnabled(on && rows != 1);
    ui->pushButton_3->setVisible(on);
    ui->pushButton_4->setVisible(on);
    if (!on)
        return;
    // Checking the box resets all sizes to the screen format's pixels.
    if (columns != 1)
        ui->oSpecWidth->setText(QString::number(m_nPixelWidth));
    if (rows != 1)
        ui->oSpecHeight->setText(QString::number(m_nPixelHeight));
    ui->oLedWidth->setText(QString::number(m_nPixelWidth));
    ui->oLedHeight->setText(QString::number(m_nPixelHeight));
}

void WallInfo::OnRowChanged()
{
    if (!ui->cbLed->isChecked())
        return;
    ui->oSpecHeight->setEnabled(Value(ui->oRow) != 1);
    // Emptied, so that GetWallInfo falls back to the screen height unless a new value is entered.
    ui->oSpecHeight->clear();
}

void WallInfo::OnColChanged()
{
    if (!ui->cbLed->isChecked())
        return;
    ui->oSpecWidth->setEnabled(Value(ui->oCol) != 1);
    ui->oSpecWidth->clear();
}

void WallInfo::on_btnOk_clicked()
{
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        walldef::PopFailure(tr("The row or column cannot be empty."));
        return;
    }
    if (!ui->cbLed->isChecked()) {
        accept();
        return;
    }
    if (ui->oLedWidth->text().isEmpty() || ui->oLedHeight->text().isEmpty()) {
        walldef::PopFailure(tr("Special LED width and height cannot be empty."));
        return;
    }
    // Empty fields count as 0 and pass; the first odd value stops the check.
    for (const QLineEdit* edit : { ui->oLedWidth, ui->oLedHeight, ui->oSpecWidth, ui->oSpecHeight }) {
        if (Value(edit) % 2 != 0) {
            walldef::PopFailure(tr("Please enter an even number."));
            return;
        }
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

void WallInfo::GetWallInfo(CVideoWallInfo* wall) const
{
    wall->rows = Value(ui->oRow);
    wall->columns = Value(ui->oCol);
    wall->customSize = ui->cbLed->isChecked() ? 1 : 0;
    wall->screenWidth = Value(ui->oLedWidth);
    wall->screenHeight = Value(ui->oLedHeight);
    wall->lastColumnWidth = Value(ui->oSpecWidth);
    wall->lastRowHeight = Value(ui->oSpecHeight);
    // Example: with one column oSpecWidth stays empty, so lastColumnWidth becomes screenWidth.
    if (wall->lastColumnWidth == 0)
        wall->lastColumnWidth = wall->screenWidth;
    if (wall->lastRowHeight == 0)
        wall->lastRowHeight = wall->screenHeight;
}

#include "moc_wall_info.cpp"
