/*
 * Bridges the service's task events to the window's thread. The constructor subscribes, and
 * OnServiceEvent copies each known payload into a mutex-guarded queue on the service thread. After
 * reports_waiting arrives, the window drains the queue with Take. The destructor unsubscribes.
 */
#include "download/task_event_inbox.h"

#include "service_manager.h"
#include "svc_codes.h"

TaskEventInbox::TaskEventInbox(QObject* parent)
    : QObject(parent)
{
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no task is followed", EVENT_GROUP_TASK, rc);
}

TaskEventInbox::~TaskEventInbox()
{
    // Once this returns no call-back reaches the queue.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_TASK, rc);
}

void TaskEventInbox::OnServiceEvent(CEventBean* event)
{
    // Events of another type, or without a payload pointer, are dropped; the payload is read only
    // during this call, which is why it is copied.
    if (!event || event->type != EVENT_TASK_PROGRESS || event->lParam[0] == 0)
        return;
    TaskEvent copy;
    copy.kind = event->nParam[0];
    if (copy.kind == TASK_PAYLOAD_DOWNLOAD) {
        copy.download = *reinterpret_cast<const CDownloadTaskBean*>(event->lParam[0]);
    } else if (copy.kind == TASK_PAYLOAD_BATCH_START) {
        copy.taskId = event->nParam[1];
        copy.devIds = *reinterpret_cast<const std::list<long long>*>(event->lParam[0]);
    } else if (copy.kind == TASK_PAYLOAD_BATCH_RESULT) {
        copy.result = *reinterpret_cast<const CNewSubRecplanBean*>(event->lParam[0]);
    } else {
        return;
    }
    bool first = false;
    {
        QMutexLocker lock(&m_lock);
        // Tested under the same lock as the push, so only the report that finds the queue empty
        // signals. For example, three reports before Take runs give one signal, and the next
        // report after the queue is drained gives another.
        first = m_reports.empty();
        m_reports.push_back(std::move(copy));
    }
    // A batch already announced takes this one along: a download reports
    // every percent, one wake-up per batch instead of one per report.
    if (first)
        emit reports_waiting();
}

bool TaskEventInbox::Take(TaskEvent& event)
{
    QMutexLocker lock(&m_lock);
    if (m_reports.empty())
        return false;
    event = std::move(m_reports.front());
    m_reports.pop_front();
    return true;
}

bool TaskEventInbox::IsEmpty()
{
    QMutexLocker lock(&m_lock);
    return m_reports.empty();
}

#include "moc_task_event_inbox.cpp"
