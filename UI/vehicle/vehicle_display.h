#pragma once
// How every vehicle page shows a record: time and speed texts, pictures
// decoded from their bytes with a placeholder in place of what does not
// decode, scaled to a width and outlined.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "records_vehicle.h"
#include "vehicle/vehicle_form.h"

namespace vehicledisplay {

QString TimeText(const CVehicleRecordLogInfo& record);
QString SpeedText(const CVehicleRecordLogInfo& record);
QString Utf8(const std::string& text);

// The picture of the bytes, or the placeholder when they do not decode.
QImage Decoded(const QByteArray& bytes, const QString& placeholder);
// Scaled to `width`, the height in proportion (integer arithmetic), with an
// outline of the colour along its edges; a picture without width stays as it is.
QImage Framed(const QImage& image, int width, const QColor& outline);
// The outline of the detail dialogs and views.
inline QColor DetailOutline()
{
    return QColor(210, 210, 210);
}

// The style names and alignments of a detail dialog's form (the realtime
// dialogs share their widget names).
template <class Form>
void NameDetailForm(Form* ui)
{
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    for (QLabel* caption : { ui->Title, ui->Time, ui->ChnName, ui->PlateNum, ui->PlateCor, ui->PlateType,
             ui->VehicleType, ui->VehicleCor, ui->Speed })
        caption->setObjectName(QStringLiteral("OptionLabel"));
    ui->label_largePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The snapshot (400 wide), the plate (200 wide) and the texts every detail shows.
template <class Form>
void FillDetailForm(Form* ui, const CVehicleRecordLogInfo& r)
{
    ui->label_largePic->setPixmap(QPixmap::fromImage(
        Framed(Decoded(r.baBigPic, QStringLiteral(":/pic/status/load_pic_fail_2.png")), 400, DetailOutline())));
    ui->label_littlePic->setPixmap(QPixmap::fromImage(Framed(
        Decoded(r.baPlatePic, QStringLiteral(":/pic/status/vehicle_unidentified_details.png")), 200, DetailOutline())));
    ui->labelChnName->setText(Utf8(r.strChnName));
    ui->labelPassingTime->setText(TimeText(r));
    ui->labelPlateColor->setText(VehicleForm::PlateColorText(r.nPlateColor));
    ui->labelPlateNum->setText(Utf8(r.strPlateNum));
    ui->labelPlateType->setText(VehicleForm::PlateTypeText(r.nPlateType));
    ui->labelSpeed->setText(SpeedText(r));
    ui->labelVehicleColor->setText(VehicleForm::VehicleColorText(r.nVehicleColor));
    ui->labelVehicleType->setText(VehicleForm::VehicleTypeText(r.nVehicleType));
}

// The record views' pictures: the decoded bytes into `stored`, or the
// load-failure picture (false then); shown in the label framed at a width.
bool StoreDecoded(const QByteArray& bytes, QPixmap& stored);
void ShowFramed(QLabel* label, const QPixmap& picture, int width);

// The values both record views show, in their order.
template <class Form>
void FillRecordValues(Form* ui, const CVehicleRecordLogInfo& r)
{
    ui->oName->setText(Utf8(r.strChnName));
    ui->oNum->setText(Utf8(r.strPlateNum));
    ui->oPlateCor->setText(VehicleForm::PlateColorText(r.nPlateColor));
    ui->oPlateType->setText(VehicleForm::PlateTypeText(r.nPlateType));
    ui->oSpeed->setText(SpeedText(r));
    ui->oVehicleCor->setText(VehicleForm::VehicleColorText(r.nVehicleColor));
    ui->oTime->setText(TimeText(r));
    ui->oVheicleType->setText(VehicleForm::VehicleTypeText(r.nVehicleType));
}

} // namespace vehicledisplay
