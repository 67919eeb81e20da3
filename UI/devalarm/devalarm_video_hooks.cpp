// What the video panes reach of the device alarm folder: a pane's "Alarm
// Output Control" runs the dialog for its channel.
#include "devalarm/alarm_out_ctrl_dlg.h"
#include "video/video_hooks.h"

namespace {

const bool kAlarmOutHook = [] {
    videohooks::RunAlarmOutCtrlDlg().Set([](CHN_ID chn, QWidget* parent) {
        AlarmOutCtrlDlg dialog(chn, parent);
        dialog.exec();
    });
    return true;
}();

} // namespace
