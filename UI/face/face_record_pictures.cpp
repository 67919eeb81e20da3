/*
 * Decodes record picture bytes into images QPainter can draw on, cuts out or frames the face from
 * its box, and draws the red face box and the grey border. The QImage functions do the work and
 * the QPixmap ones wrap them; FaceOf and FramedScene fall back to the load-failure picture.
 */
#include "face/face_record_pictures.h"

#include <QPainter>
#include <QPen>

namespace facerecpic {

namespace {

// A PNG may decode to a palette, one-bit or grey picture: QPainter cannot
// draw on the first two and would draw the red face box grey on the last.
QImage Paintable(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    default:
        return picture;
    }
}

} // namespace

QImage DecodeImage(const QByteArray& bytes)
{
    QImage picture;
    // Empty bytes are not loaded and give a null picture, which Paintable passes through
    // unchanged.
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    return Paintable(picture);
}

QPixmap Decode(const QByteArray& bytes)
{
    return QPixmap::fromImage(DecodeImage(bytes));
}

QImage LoadFailedImage()
{
    // The resource also goes through Paintable, so callers can draw on it like a decoded picture.
    return Paintable(QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")));
}

QPixmap LoadFailed()
{
    return QPixmap::fromImage(LoadFailedImage());
}

QRect FaceBox(const CFaceAlarmLogInfo& record, int width, int height)
{
    const auto at = [](int edge, int size) {
        // Edges are in ten-thousandths of the size: edge 2500 in a width of 640 gives 2500 * 640 /
        // 10000 = 160.
        return static_cast<int>(static_cast<quint32>(edge) * static_cast<quint32>(size) / 10000u);
    };
    return QRect(QPoint(at(record.faceLeft, width), at(record.faceTop, height)),
        QPoint(at(record.faceRight, width), at(record.faceBottom, height)));
}

QImage FaceOf(const CFaceAlarmLogInfo& record)
{
    QImage face = DecodeImage(record.facePicture);
    if (face.isNull() && !record.snapPicture.isNull()) {
        const QImage scene = DecodeImage(record.snapPicture);
        if (!scene.isNull()) {
            // Normalizing orders swapped edges, and the intersection keeps the box inside the
            // scene. An empty box leaves the face null, so the load-failure picture is returned.
            const QRect box = FaceBox(record, scene.width(), scene.height()).normalized() & scene.rect();
            if (!box.isEmpty())
                face = scene.copy(box);
        }
    }
    return face.isNull() ? LoadFailedImage() : face;
}

QPixmap FramedScene(const CFaceAlarmLogInfo& record, int width, int height)
{
    const QPixmap scene = Decode(record.snapPicture);
    if (scene.isNull())
        return LoadFailed();
    QPixmap shown = scene.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    DrawFaceBox(shown, FaceBox(record, width, height));
    return shown;
}

void DrawFaceBox(QPaintDevice& picture, const QRect& box)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0xff, 0, 0), 2));
    painter.drawRect(box);
}

void DrawBorder(QPaintDevice& picture, int width, int height)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(210, 210, 210), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The rectangle is drawn one pixel short so that its right and bottom lines fall inside a
    // picture of that size.
    painter.drawRect(0, 0, width - 1, height - 1);
}

} // namespace facerecpic
