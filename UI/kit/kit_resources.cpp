#include "kit/kit_resources.h"

#include <QHash>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace; the wrapper keeps the
// generated function name out of callers.
static void InitPicResource()
{
    Q_INIT_RESOURCE(pic);
}

void InitKitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitPicResource();
}

QPixmap CompiledPicture(const QString& path)
{
    if (!path.startsWith(QLatin1String(":/")))
        return QPixmap(path);
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(path);
    if (it == loaded.end())
        it = loaded.insert(path, QPixmap(path));
    return it.value();
}
