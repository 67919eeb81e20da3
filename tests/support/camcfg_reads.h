#pragma once
// What the stand-in holds for a camera channel's picture, streams and
// on-screen display, read back for comparison with what a test or a page wrote.

#include <cstring>

#include "records_osd.h"
#include "service_manager.h"

namespace camcfgtest {

inline CImageBean Image(long long chnId)
{
    CImageBean image;
    CServiceManager::GetInstance()->DevGetImageInfo(chnId, image);
    return image;
}

// The first stream's bit rate (0 when the channel has none).
inline unsigned int MainBitRate(long long chnId)
{
    tagVideoStreamInfoList list;
    CServiceManager::GetInstance()->DevGetEncodeInfo(chnId, list);
    return list.count > 0 ? list.streams[0].bitRate : 0u;
}

inline tagOsdContent Osd(long long chnId)
{
    tagOsdContent content;
    CServiceManager::GetInstance()->DevGetOsdContentInfo(chnId, content);
    return content;
}

inline tagOsdContentStyle OsdStyle(long long chnId)
{
    tagOsdContentStyle style;
    CServiceManager::GetInstance()->DevGetOsdContentStyleInfo(chnId, style);
    return style;
}

// Byte for byte, words the client does not use included.
template <typename T>
bool Same(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace camcfgtest
