// Hands the video layer's pane grids the live pages' PTZ panel.
#include "live/video_ptz.h"
#include "video/video_hooks.h"

namespace {

const bool kPtzPanelHook = [] {
    videohooks::CreatePtzPanel().Set([]() -> PtzPanelBase* { return new VideoPtz; });
    return true;
}();

} // namespace
