// Lets the video layer's stream selection dialog name streams as the
// sequence list does.
#include "video/video_hooks.h"
#include "views/patrol_list.h"

namespace {

const bool kStreamNameHook = [] {
    videohooks::StreamName().Set(&PatrolList::GetStreamName);
    return true;
}();

} // namespace
