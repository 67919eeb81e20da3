// Lets a playing pane open the clip dialog for the span marked on it.
#include "download/record_cut.h"
#include "video/video_hooks.h"

namespace {

const bool kRecordCutHook = [] {
    videohooks::RunRecordCut().Set(
        [](CHN_ID chn, N_TIME_T begin, N_TIME_T end, int recordSource, int recordType, QWidget* parent) {
            RecordCut dlg(chn, begin, end, recordSource, recordType, parent);
            dlg.exec(); // the dialog reports what fails; nothing to read back
        });
    return true;
}();

} // namespace
