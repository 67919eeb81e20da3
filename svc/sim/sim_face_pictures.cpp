// Pictures of the face stand-in: demo portraits and the scenes of face
// snapshots, real JPEGs drawn with QPainter (no widget, any thread).
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "sim_face.h"
#include "sim_face_runtime.h"

namespace sim {
namespace {

// Saves into an in-memory buffer and returns the bytes; if the save fails, the array is empty.
QByteArray Encode(const QImage& image, const char* format, int quality = 85)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A head and shoulders on a plain backdrop, coloured by the seed.
void DrawPerson(QPainter& p, const QRect& box, unsigned int seed)
{
    // Every colour comes from remainders of the seed, so one seed always draws the same figure.
    // Example: seed 100 gives a skin hue of 30 and saturation 130, a hair hue of 20 and value 60,
    // and a shirt hue of 100.
    const QColor skin = QColor::fromHsv(20 + static_cast<int>(seed % 15), 90 + static_cast<int>(seed % 60), 200);
    const QColor hair = QColor::fromHsv(static_cast<int>(seed % 40), 120, 40 + static_cast<int>(seed % 80));
    const QColor shirt = QColor::fromHsv(static_cast<int>((seed * 37) % 360), 140, 170);
    p.setPen(Qt::NoPen);
    // Shapes are placed as fractions of the box. DrawFaceScene depends on the head spanning 27% to
    // 73% of the width, and on its top sitting at one sixth of the height with a height of half
    // the box.
    const int w = box.width();
    const int h = box.height();
    p.setBrush(shirt);
    p.drawEllipse(QRect(box.left() + w / 10, box.top() + h * 7 / 10, w * 8 / 10, h * 6 / 10));
    p.setBrush(skin);
    p.drawRect(QRect(box.left() + w * 42 / 100, box.top() + h * 55 / 100, w * 16 / 100, h / 5));
    const QRect head(box.left() + w * 27 / 100, box.top() + h / 6, w * 46 / 100, h * 50 / 100);
    p.drawEllipse(head);
    p.setBrush(hair);
    // Qt angles are in sixteenths of a degree; 0 to 180 degrees fills the upper half of a slightly
    // enlarged head.
    p.drawChord(head.adjusted(-2, -4, 2, 0), 0, 180 * 16);
    p.setBrush(QColor(40, 40, 50));
    const int eyeY = head.top() + head.height() * 55 / 100;
    // The eye radius grows with the box: 240 pixels wide gives 3 + 2 = 5.
    p.drawEllipse(QPoint(head.left() + head.width() * 32 / 100, eyeY), 3 + w / 120, 3 + w / 120);
    p.drawEllipse(QPoint(head.left() + head.width() * 68 / 100, eyeY), 3 + w / 120, 3 + w / 120);
    p.setPen(QPen(QColor(150, 70, 70), 2 + w / 160));
    p.drawArc(QRect(head.left() + head.width() / 3, head.top() + head.height() * 68 / 100, head.width() / 3,
                  head.height() / 7),
        200 * 16, 140 * 16);
}

} // namespace

QByteArray DrawFacePortrait(long long memberId, const std::string& name)
{
    QImage image(240, 300, QImage::Format_RGB32);
    // Multiplying by 2654435761 spreads consecutive ids to distant seeds, and the cast keeps the
    // low 32 bits. The same id always yields the same portrait.
    const unsigned int seed = static_cast<unsigned int>(memberId * 2654435761u);
    image.fill(QColor::fromHsv(static_cast<int>(seed % 360), 30, 225));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawPerson(p, image.rect(), seed);
    p.setPen(QColor(60, 60, 60));
    QFont font = p.font();
    font.setPixelSize(16);
    p.setFont(font);
    // The name sits in the bottom strip, 270 to 298 of the 300 rows.
    p.drawText(QRect(0, 270, 240, 28), Qt::AlignCenter, QString::fromStdString(name));
    p.end();
    return Encode(image, "JPG");
}

// Draws a corridor with a person whose head fills the face box, and covers the box with the
// member's photo when that decodes. Returns the scene, the cropped face, and the box in
// ten-thousandths of the frame.
FaceScene DrawFaceScene(int variant, const QByteArray& memberPhoto)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const unsigned int seed = static_cast<unsigned int>(variant) * 7919u + 13u;
    // A corridor: floor, walls, a door.
    image.fill(QColor(70 + static_cast<int>(seed % 40), 80, 95));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, kHeight * 2 / 3, kWidth, kHeight / 3), QColor(105, 100, 90));
    p.fillRect(QRect(40 + static_cast<int>(seed % 300), 60, 90, 180), QColor(120, 90, 60));
    // The face box, edges in ten-thousandths.
    const int left = 3000 + static_cast<int>((seed * 31) % 3000);
    const int top = 1500 + static_cast<int>((seed * 17) % 2000);
    const QRect box(left * kWidth / 10000, top * kHeight / 10000, kWidth * 16 / 100, kHeight * 36 / 100);
    // The person drawn so that the head fills the face box.
    const int personWidth = box.width() * 100 / 46;
    const int personHeight = box.height() * 2;
    const QRect person(box.left() - personWidth * 27 / 100, box.top() - personHeight / 6, personWidth, personHeight);
    DrawPerson(p, person, seed);
    QImage photo;
    if (!memberPhoto.isEmpty() && photo.loadFromData(memberPhoto))
        p.drawImage(box, photo.scaled(box.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    p.end();
    FaceScene scene;
    // right() is one less than left plus width, hence the +1. Left 217 on a 640-pixel frame gives
    // 3390; right 319 gives 4984.
    scene.left = box.left() * 10000 / kWidth;
    scene.top = box.top() * 10000 / kHeight;
    scene.right = (box.right() + 1) * 10000 / kWidth;
    scene.bottom = (box.bottom() + 1) * 10000 / kHeight;
    scene.scene = Encode(image, "JPG", 75);
    // The crop is taken from the finished image, so it shows the member's photo when one was
    // drawn.
    scene.face = Encode(image.copy(box), "JPG");
    return scene;
}

} // namespace sim
