#pragma once
// The alarms of the "Latest Alarm" tab and the alarm-sound switch, followed
// without the alarm records page: the main window keeps one from start-up on,
// resets it when a login starts, and the page, built when first opened, shows
// what it gathered and goes on from there. Alarms come on the service thread
// and join the list, newest first and bounded, on the user-interface thread.

#include <QObject>

#include <atomic>

#include "alarmrecord/latest_alarm_list.h"
#include "common/queued_records.h"
#include "observer.h"
#include "records_alarm.h"

class LatestAlarmListener : public QObject, public IObserver<CAlarmBean>, public IObserver<int> {
    Q_OBJECT

public:
    static constexpr int kMaxAlarms = 300;

    // Listens until destroyed; the sound switch is read now.
    explicit LatestAlarmListener(QObject* parent = nullptr);
    ~LatestAlarmListener() override;

    // The listener pages built later take: the main window's, while it lives.
    static LatestAlarmListener* Shared();
    static void SetShared(LatestAlarmListener* listener);

    void OnAlarmEvent(CAlarmBean* alarm) override; // service thread
    void OnAlarmSoundEvent(int* value) override; // service thread

    // A login starts: the list empties. Reports still queued join the new list.
    void Reset();
    // Each id's first alarm leaves the list.
    void Remove(const QList<qint64>& ids);

    const LatestAlarmList& Alarms() const { return m_alarms; }
    bool IsSoundOn() const { return m_bSound.load(); }
    void SetSoundOn(bool on) { m_bSound = on; }

signals:
    // An alarm came to the front of the list, after alarm_dropped() for any
    // that left the bound.
    void alarm_added();
    void alarm_dropped(qint64 alarmId);
    // The service's switch changed.
    void sound_changed();
    // Service thread to user-interface thread.
    void alarm_report(const CAlarmBean& alarm);

private slots:
    void OnAlarmReport(const CAlarmBean& alarm);

private:
    LatestAlarmList m_alarms;
    std::atomic<bool> m_bSound { true };
};
