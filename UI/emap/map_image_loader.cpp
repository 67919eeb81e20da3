/*
 * Refuses a map picture by its file size and by the dimensions its header declares, and decodes it
 * only when both checks pass.
 */
#include "emap/map_image_loader.h"

#include <QFileInfo>
#include <QImageReader>

namespace mapimage {

Result Load(const QString& path, QImage* image)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return LOAD_MISSING;
    if (info.size() > kMaxFileBytes)
        return LOAD_TOO_LARGE;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return LOAD_UNREADABLE;
    // Multiplied in 64 bits: 70000 x 70000 (4.9e9) would overflow int.
    if (static_cast<qint64>(size.width()) * size.height() > kMaxPixels)
        return LOAD_TOO_LARGE;
    QImage read;
    if (!reader.read(&read))
        return LOAD_UNREADABLE;
    if (image)
        *image = read;
    return LOAD_OK;
}

} // namespace mapimage
