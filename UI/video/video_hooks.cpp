#include "video/video_hooks.h"

#include "service_manager.h"

namespace videohooks {

void LogUnset(const char* name)
{
    ORVANE_LOG(4, "No folder set the video hook %s", name);
}

} // namespace videohooks

namespace videohooks {

// Function-local objects: the folders set them from static initialisers,
// which may run before this file's own.
VideoHook<PtzPanelBase*()>& CreatePtzPanel()
{
    static VideoHook<PtzPanelBase*()> hook("CreatePtzPanel");
    return hook;
}

VideoHook<void(QWidget* parent)>& RunSysConfigDlg()
{
    static VideoHook<void(QWidget* parent)> hook("RunSysConfigDlg");
    return hook;
}

} // namespace videohooks
