#include "face/face_record_pictures.h"

#include <QPainter>
#include <QPen>

namespace facerecpic {

QPixmap Decode(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    return picture;
}

QPixmap LoadFailed()
{
    return QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

QRect FaceBox(const CFaceAlarmLogInfo& record, int width, int height)
{
    const auto at = [](int edge, int size) {
        return static_cast<int>(static_cast<quint32>(edge) * static_cast<quint32>(size) / 10000u);
    };
    return QRect(QPoint(at(record.faceLeft, width), at(record.faceTop, height)),
        QPoint(at(record.faceRight, width), at(record.faceBottom, height)));
}

QPixmap FaceOf(const CFaceAlarmLogInfo& record)
{
    QPixmap face = Decode(record.facePicture);
    if (face.isNull() && !record.snapPicture.isNull()) {
        const QPixmap scene = Decode(record.snapPicture);
        if (!scene.isNull()) {
            const QRect box = FaceBox(record, scene.width(), scene.height()).normalized() & scene.rect();
            if (!box.isEmpty())
                face = scene.copy(box);
        }
    }
    return face.isNull() ? LoadFailed() : face;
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

void DrawFaceBox(QPixmap& picture, const QRect& box)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0xff, 0, 0), 2));
    painter.drawRect(box);
}

void DrawBorder(QPixmap& picture, int width, int height)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(210, 210, 210), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, width - 1, height - 1);
}

} // namespace facerecpic
