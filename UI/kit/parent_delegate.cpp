#include "kit/parent_delegate.h"

#include <QPixmapCache>

#include "common/common_def.h"

QPixmap ParentDelegate::CachedPixmap(const QString& path)
{
    QPixmap pixmap;
    if (path.isEmpty())
        return pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QColor ParentDelegate::ThemeColor(int number)
{
    return THEME_COLORS[number - 1];
}
