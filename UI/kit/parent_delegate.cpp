/*
 * Shared helpers for the tree delegates: a pixmap cache keyed by file path, a 1-based lookup into
 * the theme colour table, and a log entry for rows that have no tree node.
 */
#include "kit/parent_delegate.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QThread>

#include "common/common_def.h"
#include "service_manager.h"

QPixmap ParentDelegate::CachedPixmap(const QString& path)
{
    QPixmap pixmap;
    // An empty path returns a null pixmap and never touches the cache.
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
    // Numbers start at 1, so 1 gives THEME_COLORS[0]; 0 or anything above THEME_COLOR_COUNT gives
    // an invalid QColor.
    if (number < 1 || number > THEME_COLOR_COUNT)
        return QColor();
    return THEME_COLORS[number - 1];
}

void ParentDelegate::LogNoItem(const char* source, int line)
{
    // The entry carries the process id and the current thread id, so lines from different threads
    // can be told apart.
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()), 4, source, line,
                            "%s", "pTreeItem is null");
}

#include "moc_parent_delegate.cpp"
