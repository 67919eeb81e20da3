#include "kit/kit_resources.h"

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
