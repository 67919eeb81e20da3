#pragma once
// Helpers of the alerts tests: the pop-up host, the recording sound output and
// small record makers.

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>

#include "kit/pop_info.h"
#include "fake_sound_output.h"
#include "service_manager.h"
#include "sim_control.h"

namespace alertstest {

// A stand-in main window for the notification pop-ups, with the pop-ups
// held still (a minute per step) so tests see them where they appear.
class PopInfoHost {
public:
    PopInfoHost()
    {
        PopInfo::GetInstance()->SetMainFrame(&m_frame, 1920);
        PopInfo::GetInstance()->SetStepInterval(60000);
    }
    ~PopInfoHost() { PopInfo::DelInstance(); }

private:
    QWidget m_frame;
};

using soundtest::FakeSoundOutput;

inline CAlarmBean MakeAlarm(long long id, const std::string& time, int level = 0, long long type = 501)
{
    CAlarmBean alarm;
    alarm.alarmId = id;
    alarm.alarmType = type;
    alarm.alarmLevel = level;
    alarm.alarmTime = time;
    alarm.sourceName = "Source " + std::to_string(id);
    return alarm;
}

// Alarm settings with the sound switch, mode and repeats given (stored as they
// are, also repeats the settings page does not offer) and one sound file for
// every alarm kind: the common one, the kinds' own paths left empty.
inline int SetAlarmSound(int enable, int mode, int repeats, const std::string& file = "/tmp/alarm.wav")
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
    param.enableSound = enable;
    param.soundType = mode;
    param.repeatTimes = repeats;
    param.soundFile = file;
    param.alarmInputSound.clear();
    param.deviceOfflineSound.clear();
    param.tamperingSound.clear();
    param.motionDetectSound.clear();
    param.otherAlarmSound.clear();
    return simctl::StoreSysConfig(SYSCONFIG_ALARM, &param);
}

} // namespace alertstest
