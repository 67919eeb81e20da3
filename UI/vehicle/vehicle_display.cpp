/*
 * Turns vehicle records into display texts and pictures. Decoded and StoreDecoded fall back to a
 * resource picture when the bytes are empty or do not decode. Framed scales to a width and draws
 * an outline, and ShowFramed applies it to a label.
 */
#include "vehicle/vehicle_display.h"

#include <QPainter>
#include <QPen>

#include "common_util.h"
#include "vehicle/vehicle_form.h"

namespace vehicledisplay {

QString TimeText(const CVehicleRecordLogInfo& record)
{
    return QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.nSnapTime).c_str());
}

QString SpeedText(const CVehicleRecordLogInfo& record)
{
    return QStringLiteral("%1%2").arg(record.uSpeed).arg(VehicleForm::SpeedUnitText(record.nSpeedUnit));
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QImage Decoded(const QByteArray& bytes, const QString& placeholder)
{
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes);
    if (image.isNull() || image.width() == 0)
        image.load(placeholder);
    return image;
}

QImage Framed(const QImage& image, int width, const QColor& outline)
{
    if (image.width() <= 0)
        return image;
    // Integer arithmetic: a 1920×1080 picture at width 400 gets 1080*400/1920 = 225 rows.
    const int height = image.height() * width / image.width();
    // A very flat picture, such as 3000×1 at width 400, rounds to 0 rows and is returned unscaled.
    if (height <= 0)
        return image;
    QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scaled);
    painter.setPen(QPen(outline, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width - 1, height - 1)));
    return scaled;
}

bool StoreDecoded(const QByteArray& bytes, QPixmap& stored)
{
    // Reset first, so a failed load never leaves the previous picture in place.
    stored = QPixmap();
    if (!bytes.isEmpty())
        stored.loadFromData(bytes);
    if (!stored.isNull() && stored.width() > 0)
        return true;
    stored.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    return false;
}

void ShowFramed(QLabel* label, const QPixmap& picture, int width)
{
    label->setPixmap(QPixmap::fromImage(Framed(picture.toImage(), width, DetailOutline())));
}

} // namespace vehicledisplay
