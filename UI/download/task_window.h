#pragma once
// The "Task Management" window; a stand-in until the recording-download
// subsystem builds it: the same interface, two empty tabs and a count of
// running downloads that stands in for the download tasks.

#include "kit/dialog_ex.h"

class QTabWidget;

class TaskWindow : public DialogEx {
    Q_OBJECT

public:
    enum Tab { TAB_RECORDING_DOWNLOAD = 1, TAB_BATCH_CONFIG = 2 };

    explicit TaskWindow(QWidget* parent = nullptr);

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

signals:
    void update_status();

private:
    QTabWidget* m_pTabs;
    int m_nRunning = 0;
};
