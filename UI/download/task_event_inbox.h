#pragma once
// The service's task events, copied on its thread and kept in order until
// the task window takes them. It listens from start-up on, so the window
// itself can be built when it is first needed: the first event wakes its
// owner, who builds the window, and the window takes everything kept.

#include <QMutex>
#include <QObject>

#include <deque>

#include "download/task_event.h"
#include "observer.h"
#include "records_event.h"

class TaskEventInbox : public QObject, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // Listens to the service's task events until destroyed.
    explicit TaskEventInbox(QObject* parent = nullptr);
    ~TaskEventInbox() override;

    // Service thread: copies what the call-back may keep, touches nothing else.
    void OnServiceEvent(CEventBean* event) override;

    // The oldest waiting event; false when none waits.
    bool Take(TaskEvent& event);
    bool IsEmpty();

signals:
    // Events wait to be taken: emitted when the first of a batch arrives
    // (from the service thread; connect it queued).
    void reports_waiting();

private:
    QMutex m_lock;
    std::deque<TaskEvent> m_reports;
};
