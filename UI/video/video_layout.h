#pragma once
// Window layouts of a pane grid (the library's layout values, 0 to 20): the
// library names them (VIDEO_LAYOUT_E in records_video.h); the arrangement of
// each value is LayoutManager's.

#include "records_video.h"
