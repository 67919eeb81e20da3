#include "video/video_hooks.h"

#include "service_manager.h"

namespace videohooks {

void LogUnset(const char* name)
{
    ORVANE_LOG(4, "No folder set the video hook %s", name);
}

} // namespace videohooks
