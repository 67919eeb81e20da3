// CCommonUtil: the pixel sizes of the output formats and the stream choices by layout.
#include "common_util.h"

#include "records_video.h"

namespace {

struct FormatSize {
    int width;
    int height;
};

// tagVideoFmt 0-26, in value order.
constexpr FormatSize kFormats[] = {
    { 720, 486 }, { 720, 576 }, { 1024, 768 }, { 1280, 720 }, { 1280, 720 }, { 1280, 720 }, { 1280, 720 },
    { 1280, 720 }, { 1280, 1024 }, { 1360, 768 }, { 1400, 1050 }, { 1440, 900 }, { 1600, 1200 },
    { 1920, 1080 }, { 1920, 1080 }, { 1920, 1080 }, { 1920, 1080 }, { 1920, 1080 }, { 1920, 1080 },
    { 1920, 1080 }, { 1920, 1080 }, { 1920, 1200 }, { 2048, 1536 }, { 2560, 1600 }, { 2560, 1440 },
    { 3840, 2160 }, { 3840, 2160 },
};
constexpr int kFormatCount = static_cast<int>(sizeof(kFormats) / sizeof(kFormats[0]));

} // namespace

bool CCommonUtil::GetRealPixel(int format, int& width, int& height)
{
    if (format < 0 || format >= kFormatCount)
        return false;
    width = kFormats[format].width;
    height = kFormats[format].height;
    return true;
}

int CCommonUtil::SwitchStreamId(int layout, int stream)
{
    if (stream != STREAM_TYPE_AUTO)
        return stream;
    const int panes = GetWndCountByViewLayout(layout);
    if (panes > 16)
        return STREAM_TYPE_THIRD;
    return panes > 4 ? STREAM_TYPE_SUB : STREAM_TYPE_MAIN;
}

int CCommonUtil::SwitchWallStreamId(int layout, int stream)
{
    // A decoder shows a window on whole monitors: the main stream until the
    // window is split finer than 3 x 3.
    if (stream != STREAM_TYPE_AUTO)
        return stream;
    return GetWndCountByViewLayout(layout) > 9 ? STREAM_TYPE_SUB : STREAM_TYPE_MAIN;
}

void CCommonUtil::GetDefaultWallLayout(unsigned int count, int& rows, int& columns)
{
    columns = 1;
    while (static_cast<unsigned int>(columns) * static_cast<unsigned int>(columns) < count)
        ++columns;
    rows = count == 0 ? 1 : static_cast<int>((count + columns - 1) / columns);
}
