// Lets the video panes' menu open the client configuration dialog.
#include "sysconfig/sys_config_dlg.h"
#include "video/video_hooks.h"

namespace {

const bool kSysConfigHook = [] {
    videohooks::RunSysConfigDlg().Set([](QWidget* parent) {
        SysConfigDlg dlg(0, parent);
        dlg.exec(); // the dialog saves what it changes; nothing to take back
    });
    return true;
}();

} // namespace
