/*
 * Maps an alarm type to one of five sound kinds, then picks that kind's sound file from the alarm
 * settings, falling back to the common sound file.
 */
#include "common/alarm_sound_choice.h"

#include "records_alarm.h"

namespace alarmsound {

// The start and the end of the same alarm share a kind; any type not listed gets Other.
SoundKind KindOf(long long alarmType)
{
    switch (alarmType) {
    case ALARM_TYPE_MOTION_START:
    case ALARM_TYPE_MOTION_END:
        return SoundKind::MotionDetection;
    case ALARM_TYPE_TAMPERING_START:
    case ALARM_TYPE_TAMPERING_END:
        return SoundKind::Tampering;
    case ALARM_TYPE_ALARM_INPUT_START:
    case ALARM_TYPE_ALARM_INPUT_END:
        return SoundKind::AlarmInput;
    case ALARM_TYPE_DEVICE_OFFLINE:
    case ALARM_TYPE_IPC_OFFLINE:
        return SoundKind::DeviceOffline;
    default:
        return SoundKind::Other;
    }
}

QString SoundFileFor(const CAlarmParam& param, long long alarmType)
{
    const std::string* own = nullptr;
    switch (KindOf(alarmType)) {
    case SoundKind::MotionDetection:
        own = &param.motionDetectSound;
        break;
    case SoundKind::Tampering:
        own = &param.tamperingSound;
        break;
    case SoundKind::AlarmInput:
        own = &param.alarmInputSound;
        break;
    case SoundKind::DeviceOffline:
        own = &param.deviceOfflineSound;
        break;
    case SoundKind::Other:
        own = &param.otherAlarmSound;
        break;
    }
    // Every SoundKind has a case above, so own is always set. For example, a motion end alarm with
    // an empty motionDetectSound plays param.soundFile.
    return QString::fromStdString(own->empty() ? param.soundFile : *own);
}

} // namespace alarmsound
