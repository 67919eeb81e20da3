// CCommonUtil: the time texts of recording schedules.
#include "common_util.h"

#include <algorithm>
#include <cstdio>

#include <QDateTime>

#include "records_video.h"

namespace {
constexpr int kDaySeconds = 86400;

// Two decimal digits at text[pos]; -1 when they are not.
int TwoDigits(const std::string& text, size_t pos)
{
    // The caller has already checked the length, so pos + 1 is in range.
    const char a = text[pos];
    const char b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}
} // namespace

int CCommonUtil::TimeStringToSecCount2(const std::string& text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return 0;
    const int h = TwoDigits(text, 0);
    const int m = TwoDigits(text, 3);
    const int s = TwoDigits(text, 6);
    // An hour of 24 passes here, so "24:00:00" gives 86400, while "24:00:01" gives 86401 and is
    // rejected below. Malformed text also yields 0, the same as "00:00:00".
    if (h < 0 || m < 0 || s < 0 || h > 24 || m > 59 || s > 59)
        return 0;
    const int seconds = h * 3600 + m * 60 + s;
    return seconds > kDaySeconds ? 0 : seconds;
}

void CCommonUtil::SecCountToString2(int seconds, std::string& text)
{
    // Clamped to 0..86400, so 90000 prints as "24:00:00" and -5 as "00:00:00".
    seconds = std::max(0, std::min(seconds, kDaySeconds));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    text = buffer;
}

int CCommonUtil::IsPlayForward(int speed)
{
    // Only the backward speeds count as not forward; every other value, including unknown ones, is
    // forward.
    switch (speed) {
    case PLAYBACK_SPEED_BACK_1X:
    case PLAYBACK_SPEED_BACK_2X:
    case PLAYBACK_SPEED_BACK_4X:
    case PLAYBACK_SPEED_BACK_4X_FAST:
    case PLAYBACK_SPEED_BACK_8X:
    case PLAYBACK_SPEED_BACK_16X:
        return 0;
    default:
        return 1;
    }
}

std::string CCommonUtil::GetLocalTimeString(long long time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}
