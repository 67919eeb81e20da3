#pragma once
// Window layouts of a pane grid (the library's layout values, 0 to 20). The
// arrangement of each value is LayoutManager's; only the values the code
// names are named here.

enum VIDEO_LAYOUT_E {
    VIDEO_LAYOUT_1 = 0, // one pane
    VIDEO_LAYOUT_4 = 3, // 2x2
    VIDEO_LAYOUT_9 = 11, // 3x3
    VIDEO_LAYOUT_16 = 15, // 4x4
    VIDEO_LAYOUT_25 = 17, // 5x5
    VIDEO_LAYOUT_32 = 18,
    VIDEO_LAYOUT_36 = 19, // 6x6
    VIDEO_LAYOUT_64 = 20, // 8x8
    VIDEO_LAYOUT_COUNT = 21, // values from here on are no grid layout
    VIDEO_LAYOUT_M_N = 21, // the picker's free rows-by-columns entry; grids refuse it
    VIDEO_LAYOUT_NONE = 27 // no layout applied yet
};
