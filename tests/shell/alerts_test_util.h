#pragma once
// Helpers of the alerts tests: a sound output that records what it is asked
// to play and ends each sound when the test says so, and small record makers.

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>

#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/alarm_sound_output.h"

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

class FakeSoundOutput : public IAlarmSoundOutput {
    Q_OBJECT
public:
    // autoFinishMs >= 0: every sound ends by itself after that long.
    explicit FakeSoundOutput(int autoFinishMs = -1)
        : m_autoFinishMs(autoFinishMs)
    {
    }

    bool Start(const QString& path) override
    {
        QMutexLocker lock(&m_mutex);
        if (m_playing)
            ++m_overlaps;
        m_started << path;
        m_playing = true;
        if (m_autoFinishMs >= 0)
            QTimer::singleShot(m_autoFinishMs, this, &FakeSoundOutput::FinishCurrent);
        return true;
    }

    // Ends the sound playing now; call on the output's thread (or queue it there).
    Q_INVOKABLE void FinishCurrent()
    {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_playing)
                return;
            m_playing = false;
        }
        emit finished();
    }

    void FinishFromAnyThread() { QMetaObject::invokeMethod(this, "FinishCurrent", Qt::QueuedConnection); }

    QStringList Started() const
    {
        QMutexLocker lock(&m_mutex);
        return m_started;
    }
    int StartCount() const { return Started().size(); }
    int Overlaps() const
    {
        QMutexLocker lock(&m_mutex);
        return m_overlaps;
    }
    bool IsPlaying() const
    {
        QMutexLocker lock(&m_mutex);
        return m_playing;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_started;
    bool m_playing = false;
    int m_overlaps = 0;
    int m_autoFinishMs;
};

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

// Alarm settings with the sound on, the given mode and repeats.
inline int SetAlarmSound(int enable, int mode, int repeats, const std::string& file = "/tmp/alarm.wav")
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
    param.enableSound = enable;
    param.soundType = mode;
    param.repeatTimes = repeats;
    param.soundFile = file;
    return CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_ALARM, &param);
}

} // namespace alertstest
