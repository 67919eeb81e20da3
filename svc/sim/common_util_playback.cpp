// CCommonUtil: the time helpers of the playback timeline.
#include "common_util.h"

#include <QDateTime>
#include <QTimeZone>

#include "records_video.h"

int CCommonUtil::GetTimeZone()
{
    // The standard offset: daylight saving is reported apart by GetDST.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Integer division truncates to whole hours; an offset of 5:30 gives 5.
    return zone.standardTimeOffset(QDateTime::currentDateTime()) / 3600;
}

int CCommonUtil::GetDST()
{
    return QTimeZone::systemTimeZone().isDaylightTime(QDateTime::currentDateTime()) ? 1 : 0;
}

// Both formats print local time for seconds since the epoch.
QString CCommonUtil::GetLocalTimeString2(long long time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("hh:mm"));
}

QString CCommonUtil::GetLocalTimeString4(long long time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Unknown speeds play at 1x. The file variants of 8x and 16x share the magnification of their
// plain counterparts.
double CCommonUtil::GetPlaybackSpeedMagnification(int speed)
{
    switch (speed) {
    case PLAYBACK_SPEED_QUARTER:
        return 0.25;
    case PLAYBACK_SPEED_HALF:
        return 0.5;
    case PLAYBACK_SPEED_NORMAL:
        return 1;
    case PLAYBACK_SPEED_2X:
        return 2;
    case PLAYBACK_SPEED_4X:
        return 4;
    case PLAYBACK_SPEED_8X_FILE:
    case PLAYBACK_SPEED_8X:
        return 8;
    case PLAYBACK_SPEED_16X_FILE:
    case PLAYBACK_SPEED_16X:
        return 16;
    case PLAYBACK_SPEED_BACK_1X:
        return -1;
    case PLAYBACK_SPEED_BACK_2X:
        return -2;
    case PLAYBACK_SPEED_BACK_4X:
        return -4;
    case PLAYBACK_SPEED_BACK_8X:
        return -8;
    case PLAYBACK_SPEED_BACK_16X:
        return -16;
    default:
        return 1;
    }
}

void CCommonUtil::GetDayBeginEndTime(const QDate& day, long long& begin, long long& end)
{
    // An invalid day yields -1 for both bounds.
    if (!day.isValid()) {
        begin = -1;
        end = -1;
        return;
    }
    begin = QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch();
    // End is the last second of the day in local time, not the next midnight.
    end = QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
}
