#pragma once
// The service's alarm live-view events, listened to from start-up on, so that
// the alarm live-view pop-up can be built when the first alarm wants it. On
// the service thread it copies each alarm and emits show_alarm_view(), then
// report_event(); connected queued, both reach the user-interface thread in
// the order the alarms came.

#include <QObject>

#include "alarmrecord/alarm_view_widget.h"
#include "observer.h"
#include "records_event.h"

class AlarmLiveListener : public QObject, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // Listens until destroyed.
    explicit AlarmLiveListener(QObject* parent = nullptr);
    ~AlarmLiveListener() override;

    void OnServiceEvent(CEventBean* event) override; // service thread

    // The alarm and its actions of a live-view event; false for any other event.
    static bool ReadEvent(const CEventBean* event, AlarmLiveReport& report);

signals:
    void show_alarm_view();
    void report_event(const AlarmLiveReport& report);
};
