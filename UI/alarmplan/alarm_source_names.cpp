/*
 * Caches alarm source names by alarm type and source id, invalidated from the service thread: a
 * device event bumps an atomic generation, and the next lookup on the owner's thread sees the new
 * value and empties the cache before answering. The owner is also told through a queued signal so
 * it can repaint.
 */
#include "alarmplan/alarm_source_names.h"

#include "alarmplan/alarmconfig_srclist.h"
#include "records_event.h"
#include "service_manager.h"

AlarmSourceNames::AlarmSourceNames(QObject* parent)
    : QObject(parent)
{
    const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
    // On failure every lookup goes to the library, and the destructor skips the detach.
    m_attached = rc == SVC_OK;
    if (!m_attached)
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; source names are not kept", EVENT_GROUP_DEVICE, rc);
}

AlarmSourceNames::~AlarmSourceNames()
{
    if (m_attached)
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

QString AlarmSourceNames::Name(const CAlarmSrcBean& src)
{
    // Without the events a kept name could go stale unnoticed: ask every time.
    if (!m_attached)
        return GetAlarmSourceName(src);
    const unsigned generation = m_generation.load(std::memory_order_acquire);
    if (generation != m_seenGeneration) {
        m_names.clear();
        m_seenGeneration = generation;
    }
    const Key key { src.alarmType, src.sourceId };
    auto it = m_names.constFind(key);
    if (it != m_names.constEnd())
        return it.value();
    const QString name = GetAlarmSourceName(src);
    // An empty name may be a failed read: ask again next time.
    if (!name.isEmpty())
        m_names.insert(key, name);
    return name;
}

void AlarmSourceNames::Clear()
{
    m_names.clear();
}

void AlarmSourceNames::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    if (event->type != EVENT_DEVICE_DATA_CHANGED && event->type != EVENT_DEVICE_LIST_CHANGED)
        return;
    m_generation.fetch_add(1, std::memory_order_acq_rel);
    // Queued so the signal is delivered on this object's thread, not the service thread.
    QMetaObject::invokeMethod(this, &AlarmSourceNames::names_changed, Qt::QueuedConnection);
}

#include "moc_alarm_source_names.cpp"
