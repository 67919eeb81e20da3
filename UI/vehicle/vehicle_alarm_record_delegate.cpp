/*
 * Draws plate thumbnails in column 0. initStyleOption clears that cell's text, so the picture
 * bytes never show as text. paint draws the base cell first and then the image from Thumbnail,
 * centred. Thumbnail decodes the bytes, falls back to the bundled placeholder and scales to 100
 * pixels wide.
 */
#include "vehicle/vehicle_alarm_record_delegate.h"

#include <QPainter>
#include <QTableView>

namespace {
constexpr int kThumbWidth = 100;
}

VehicleAlarmRecordDelegate::VehicleAlarmRecordDelegate(QObject* parent, QTableView* view)
    : NoFocusDelegate(parent)
    , m_pView(view)
{
}

QImage VehicleAlarmRecordDelegate::Thumbnail(const QByteArray& bytes)
{
    QImage image;
    if (!bytes.isNull())
        image.loadFromData(bytes);
    // Bytes that do not decode draw the placeholder too, never a zero-width division.
    if (image.isNull() || image.width() == 0)
        image.load(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
    if (image.width() == 0)
        return image;
    // The height keeps the aspect ratio: a 400×120 picture gives 120 × 100 / 400 = 30.
    const int h = image.height() * kThumbWidth / image.width();
    return image.scaled(kThumbWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void VehicleAlarmRecordDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    NoFocusDelegate::initStyleOption(option, index);
    // Column 0 holds picture bytes: never drawn as text.
    if (index.column() == 0) {
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
}

void VehicleAlarmRecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != 0)
        return;
    const QImage thumb = Thumbnail(index.data(Qt::DisplayRole).toByteArray());
    const QRect r = option.rect;
    // In a cell from x 0 to 199 with a 30-high thumbnail in rows 0 to 49: x = (199 − 99) / 2 = 50
    // and y = (49 + 1 − 30) / 2 = 10.
    const int x = r.left() + (r.right() - r.left() - (kThumbWidth - 1)) / 2;
    const int y = r.top() + (r.bottom() - r.top() + 1 - thumb.height()) / 2;
    painter->drawImage(QPoint(x, y), thumb);
}

#include "moc_vehicle_alarm_record_delegate.cpp"
