#pragma once
// Which alarm sound file plays for an alarm: the file the alarm settings
// (configuration 200) choose for the alarm's kind, the common sound when that
// kind has none.

#include <QString>

#include "records_sysconfig.h"

namespace alarmsound {

enum class SoundKind { MotionDetection, Tampering, AlarmInput, DeviceOffline, Other };

SoundKind KindOf(long long alarmType);
QString SoundFileFor(const CAlarmParam& param, long long alarmType);

} // namespace alarmsound
