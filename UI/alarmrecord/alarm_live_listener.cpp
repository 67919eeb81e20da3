/*
 * Subscribes to the service's alarm live-view group for its whole lifetime and turns each such
 * event into a copied report, emitted as two signals.
 */
#include "alarmrecord/alarm_live_listener.h"

#include "service_manager.h"

AlarmLiveListener::AlarmLiveListener(QObject* parent)
    : QObject(parent)
{
    // A non-zero code is logged and the object stays alive, just without events.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LIVE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no alarm live view", EVENT_GROUP_ALARM_LIVE, rc);
}

AlarmLiveListener::~AlarmLiveListener()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LIVE);
}

bool AlarmLiveListener::ReadEvent(const CEventBean* event, AlarmLiveReport& report)
{
    if (!event || event->type != EVENT_ALARM_LIVE_VIEW)
        return false;
    // The event's parameters carry the alarm and its action list as pointers. Both are copied into
    // the report, so it outlives the event.
    const auto* alarm = reinterpret_cast<const CAlarmBean*>(static_cast<intptr_t>(event->lParam[0]));
    const auto* actions = reinterpret_cast<const std::list<CLinkLiveBean>*>(static_cast<intptr_t>(event->lParam[1]));
    if (!alarm)
        return false;
    report.alarm = *alarm;
    report.actions.clear();
    if (actions)
        report.actions = QList<CLinkLiveBean>(actions->begin(), actions->end());
    return true;
}

void AlarmLiveListener::OnServiceEvent(CEventBean* event)
{
    AlarmLiveReport report;
    if (!ReadEvent(event, report))
        return;
    // show_alarm_view comes first, so the pop-up can exist before its report arrives.
    emit show_alarm_view();
    emit report_event(report);
}

#include "moc_alarm_live_listener.cpp"
