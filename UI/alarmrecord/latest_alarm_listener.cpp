/*
 * Keeps the latest-alarm list and the sound switch up to date from the alarm service. The
 * constructor registers for both event kinds and reads the stored sound setting. Alarms from the
 * service thread go through a queued signal to OnAlarmReport, which puts each one at the front and
 * trims the oldest past kMaxAlarms. A process-wide pointer, set by SetShared and cleared when that
 * listener is destroyed, lets later pages find the live instance.
 */
#include "alarmrecord/latest_alarm_listener.h"

#include "common/sys_config_access.h"
#include "service_manager.h"

namespace {

LatestAlarmListener* g_shared = nullptr;

} // namespace

LatestAlarmListener::LatestAlarmListener(QObject* parent)
    : QObject(parent)
{
    // The connection is queued to the listener itself: alarm_report is emitted on the service
    // thread, so the list only changes on the thread the listener lives on.
    connect(this, &LatestAlarmListener::alarm_report, this, &LatestAlarmListener::OnAlarmReport,
        Qt::QueuedConnection);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->AlarmAttachEvent(this))
        ORVANE_LOG(4, "AlarmAttachEvent failed: %d; the latest alarms stay empty", rc);
    if (const int rc = svc->AlarmSoundAttachEvent(this))
        ORVANE_LOG(4, "AlarmSoundAttachEvent failed: %d", rc);

    CAlarmParam param;
    if (const int rc = SysConfigAccess::Get(param))
        ORVANE_LOG(3, "GetSysConfig(200) failed: %d", rc);
    else
        m_bSound = param.enableSound != 0;
}

LatestAlarmListener::~LatestAlarmListener()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmSoundDetachEvent(this);
    svc->AlarmDetachEvent(this);
    // The shared pointer is cleared only when it names this listener, so destroying another
    // instance leaves the registered one reachable.
    if (g_shared == this)
        g_shared = nullptr;
}

LatestAlarmListener* LatestAlarmListener::Shared()
{
    return g_shared;
}

void LatestAlarmListener::SetShared(LatestAlarmListener* listener)
{
    g_shared = listener;
}

void LatestAlarmListener::OnAlarmEvent(CAlarmBean* alarm)
{
    if (alarm)
        emit alarm_report(*alarm);
}

void LatestAlarmListener::OnAlarmSoundEvent(int* value)
{
    if (!value)
        return;
    m_bSound = *value != 0;
    emit sound_changed();
}

void LatestAlarmListener::OnAlarmReport(const CAlarmBean& alarm)
{
    m_alarms.Prepend(alarm);
    // Trimming takes the back, which holds the oldest entries, and each drop is announced before
    // alarm_added. For example, 300 held plus one prepended gives 301, so the oldest id is dropped
    // once.
    while (m_alarms.Size() > kMaxAlarms) {
        const int last = m_alarms.Size() - 1;
        const qint64 id = m_alarms.At(last).alarmId;
        m_alarms.RemoveAt(last);
        emit alarm_dropped(id);
    }
    emit alarm_added();
}

void LatestAlarmListener::Reset()
{
    m_alarms.Clear();
}

void LatestAlarmListener::Remove(const QList<qint64>& ids)
{
    for (qint64 id : ids) {
        for (int r = 0; r < m_alarms.Size(); ++r) {
            if (m_alarms.At(r).alarmId == id) {
                m_alarms.RemoveAt(r);
                break;
            }
        }
    }
}

#include "moc_latest_alarm_listener.cpp"
