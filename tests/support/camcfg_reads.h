#pragma once
// What the stand-in holds for a camera channel's on-screen display, read back
// for comparison with what a test or a page wrote.

#include <cstring>

#include "records_osd.h"
#include "service_manager.h"

namespace camcfgtest {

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
