#pragma once
// The "Task Management" window. The recording-download tab is a stand-in
// until the recording-download subsystem builds it (a count of running
// downloads stands in for the download tasks); the batch configuration tab
// follows the schedule copies the service runs, one row per device with its
// result.

#include "download/task_event.h"
#include "kit/dialog_ex.h"
#include "observer.h"
#include "records_event.h"

class QTabWidget;
class TaskTreeModel;
class TaskTreeViewEx;

class TaskWindow : public DialogEx, public IObserver<CEventBean> {
    Q_OBJECT

public:
    enum Tab { TAB_RECORDING_DOWNLOAD = 1, TAB_BATCH_CONFIG = 2 };

    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // 1 the Recording Download tab, 2 the Batch Configuration tab; other
    // values change nothing.
    void ShowTab(int tab);
    int CurrentTab() const;

    // True while a recording download is downloading or waiting.
    bool HasRunningTask() const { return m_nRunning > 0; }
    // Stops every recording download that is downloading or waiting.
    void StopRunningTasks();

    // Until the download tasks exist, their number is set directly.
    void SetRunningTaskCount(int count);

    // Batch configurations: a started task with its devices, one device's result.
    void AddConfigTask(int taskId, const std::list<long long>& devIds);
    void UpdateConfigResult(int taskId, long long devId, int result);
    TaskTreeViewEx* BatchTree() const { return m_pBatchTree; }
    TaskTreeModel* BatchModel() const { return m_pBatchModel; }

    // Service thread: copies the task events and hands them on.
    void OnServiceEvent(CEventBean* event) override;

signals:
    // After every task event handled.
    void update_status();
    void report_event(const TaskEvent& event);

private slots:
    void onEventReport(const TaskEvent& event);

private:
    QTabWidget* m_pTabs;
    TaskTreeViewEx* m_pBatchTree;
    TaskTreeModel* m_pBatchModel;
    int m_nRunning = 0;
};
