/*
 * Load checks a picture file cheapest step first: file type and size from the file system, then a
 * capped read, then the size the header declares, and only then a full decode. The outputs are
 * filled only after every check passes.
 */
#include "common/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace picturefile {

Result Load(const QString& path, qint64 maxBytes, QByteArray* bytes, QImage* image)
{
    if (bytes)
        bytes->clear();
    if (image)
        *image = QImage();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return PICTURE_NOT_A_FILE;
    if (info.size() > maxBytes)
        return PICTURE_TOO_MANY_BYTES;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PICTURE_NOT_A_FILE;
    // One byte past the cap is read, so a file that grew after the size check is caught.
    QByteArray read = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return PICTURE_NOT_A_FILE;
    if (read.size() > maxBytes)
        return PICTURE_TOO_MANY_BYTES; // grew while being read
    QBuffer buffer(&read);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header alone: what the picture would take before it is decoded.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        return PICTURE_NOT_A_PICTURE;
    // For example, 8000 x 8000 is within the side cap, but its 64,000,000 pixels exceed kMaxPixels
    // (33,554,432).
    if (declared.width() > kMaxSide || declared.height() > kMaxSide
        || static_cast<qint64>(declared.width()) * declared.height() > kMaxPixels)
        return PICTURE_TOO_LARGE;
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return PICTURE_NOT_A_PICTURE;
    if (bytes)
        *bytes = read;
    if (image)
        *image = decoded;
    return PICTURE_READ;
}

} // namespace picturefile
